// Debug-monitor messages: the bytes of the host's commands and answers, the
// decoding of the monitor's notices and requests, and messages cut from a
// byte stream.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include <vx/comm/monitor_message.h>

namespace vx::comm {
namespace {

using Bytes = std::vector<uint8_t>;

// Copies header and body into one vector, so that a single EXPECT_EQ compares both length and
// content.
Bytes ToBytes(const QdxMessage& m) { return Bytes(m.bytes().begin(), m.bytes().end()); }

// A header of 64 bytes with the given bytes set at their offsets.
Bytes Header(std::initializer_list<std::pair<std::size_t, uint8_t>> set, std::size_t size = 64) {
  // Bytes not named stay zero, so a comparison with a Header also checks that the message leaves
  // its other fields zero. Offsets must be below size, since b[at] is not range-checked.
  Bytes b(size, 0);
  for (auto [at, v] : set) b[at] = v;
  return b;
}

TEST(MonitorMessage, HeaderOnlyCommandsAreSixtyFourBytes) {
  struct Case {
    QdxMessage message;
    uint8_t command;
  };
  const Case cases[] = {{MakeConnect(), 0x01}, {MakeReset(), 0x07}, {MakeRun(), 0x18},
                        {MakeStop(), 0x1A},    {MakeAck(), 0x80}};
  for (const Case& c : cases) {
    SCOPED_TRACE(QdxCommandName(c.command));
    // The length field is big-endian at bytes 0 to 3, so 64 shows up as 0x40 in byte 3.
    EXPECT_EQ(ToBytes(c.message), Header({{3, 0x40}, {4, c.command}}));
  }
}

TEST(MonitorMessage, CommandLayouts) {
  // A 4-byte memory write at 0x40: 68 bytes, count at 12, address at 16.
  std::optional<QdxMessage> write = MakeWriteMemory(0x40, Bytes{0xDE, 0xAD, 0xBE, 0xEF});
  ASSERT_TRUE(write);
  // The length is 64 + 4 = 68, or 0x44. Count and address are big-endian too, so their small
  // values land in the last byte of each field, 13 and 19.
  Bytes expected = Header({{3, 0x44}, {4, 0x11}, {13, 0x04}, {19, 0x40}}, 68);
  std::copy_n(Bytes{0xDE, 0xAD, 0xBE, 0xEF}.begin(), 4, expected.begin() + 64);
  EXPECT_EQ(ToBytes(*write), expected);

  // A read carries no body, so the length stays 64 and the wanted size appears only in the count:
  // 2048 is 0x0800, which puts 8 in byte 12 and 0 in byte 13.
  EXPECT_EQ(ToBytes(MakeReadMemory(0x8000'1234, 2048)),
            Header({{3, 0x40}, {4, 0x10}, {12, 0x08}, {16, 0x80}, {18, 0x12}, {19, 0x34}}));
  EXPECT_EQ(ToBytes(MakeReadRegisters(2, 5, 96)),
            Header({{3, 0x40}, {4, 0x12}, {8, 2}, {13, 5}, {17, 96}}));
  EXPECT_EQ(ToBytes(MakeStartupOption()), Header({{3, 0x40}, {4, 0x17}, {8, 1}, {12, 1}}));

  // Parentheses make eight bytes of 0x11; braces would make a vector of the two bytes 8 and 0x11.
  // The length is then 64 + 8 = 72.
  std::optional<QdxMessage> regs = MakeWriteRegisters(1, 3, 3, Bytes(8, 0x11));
  ASSERT_TRUE(regs);
  EXPECT_EQ(regs->length(), 72u);
  EXPECT_EQ(regs->U8(8), 1);
  EXPECT_EQ(regs->U16(12), 3);
  EXPECT_EQ(regs->U16(16), 3);
}

TEST(MonitorMessage, WriteMemoryRefusesEmptyAndOversizedChunks) {
  EXPECT_FALSE(MakeWriteMemory(0, {}));
  EXPECT_FALSE(MakeWriteMemory(0, Bytes(2049)));
  // 2048 bytes of data is the last size accepted, and 64 + 2048 = 2112 is also the largest length
  // the stream reader takes, as the bad-length test below shows with 2113.
  std::optional<QdxMessage> largest = MakeWriteMemory(0, Bytes(2048, 7));
  ASSERT_TRUE(largest);
  EXPECT_EQ(largest->length(), 2112u);
}

TEST(MonitorMessage, AnswersToTargetRequests) {
  // Write answers: little-endian status at 16, big-endian count at 20.
  EXPECT_EQ(ToBytes(MakeFileWriteAnswer(5)), Header({{3, 0x40}, {4, 0x80}, {21, 5}}));
  // A failure sets both fields: status 1 has its low byte first, at 16, and the 16-bit count holds
  // -1 as FF FF.
  EXPECT_EQ(ToBytes(MakeFileWriteAnswer(-1)),
            Header({{3, 0x40}, {4, 0x80}, {16, 1}, {20, 0xFF}, {21, 0xFF}}));
  // A failed open: status byte 16 = 1, handle bytes 8 to 11 zero.
  EXPECT_EQ(ToBytes(MakeFileOpenAnswer(0)), Header({{3, 0x40}, {4, 0x80}, {16, 1}}));
  EXPECT_EQ(ToBytes(MakeFileOpenAnswer(0x0102'0304)),
            Header({{3, 0x40}, {4, 0x80}, {8, 1}, {9, 2}, {10, 3}, {11, 4}}));
  // A refused seek: big-endian status 00 00 00 01, the result as position.
  EXPECT_EQ(ToBytes(MakeFileSeekAnswer(-1)),
            Header({{3, 0x40}, {4, 0x80}, {19, 1}, {24, 0xFF}, {25, 0xFF}, {26, 0xFF}, {27, 0xFF}}));
  // Position 0x100 is 00 00 01 00 in bytes 24 to 27, so only byte 26 is set and the status stays
  // zero.
  EXPECT_EQ(ToBytes(MakeFileSeekAnswer(0x100)), Header({{3, 0x40}, {4, 0x80}, {26, 1}}));
  EXPECT_EQ(ToBytes(MakeFileCloseAnswer()), Header({{3, 0x40}, {4, 0x80}}));
  // The same bytes as a failed open, while the close answer above equals a plain acknowledgement.
  EXPECT_EQ(ToBytes(MakeNotConnectedAnswer()), Header({{3, 0x40}, {4, 0x80}, {16, 1}}));
}

TEST(MonitorMessage, ReadAnswers) {
  Bytes data(10);
  // Ten different values, so a body that is shifted or reordered cannot compare equal.
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i + 1);
  QdxMessage ten = MakeFileReadAnswer(10, data);
  EXPECT_EQ(ten.length(), 74u);
  EXPECT_EQ(ten.U32(0), 74u);
  EXPECT_EQ(ten.U32(16), 0u);
  EXPECT_EQ(ten.U8(20), 0x00);
  EXPECT_EQ(ten.U8(21), 0x0A);
  EXPECT_EQ(Bytes(ten.body().begin(), ten.body().end()), data);

  // Negative results choose the status and drop the body even though data is passed: -1 gives 2
  // for end of file, -2 gives 1 for an error. This status is big-endian, unlike that of the write
  // answer.
  QdxMessage endOfFile = MakeFileReadAnswer(-1, data);
  EXPECT_EQ(endOfFile.length(), 64u);
  EXPECT_EQ(endOfFile.U32(16), 2u);
  QdxMessage error = MakeFileReadAnswer(-2, data);
  EXPECT_EQ(error.length(), 64u);
  EXPECT_EQ(error.U32(16), 1u);

  // A host answer claiming more bytes than the host holds sends only those.
  QdxMessage claimed = MakeFileReadAnswer(500, data);
  EXPECT_EQ(claimed.length(), 74u);
  EXPECT_EQ(claimed.U16(20), 10u);
}

TEST(MonitorMessage, StopNotices) {
  auto notice = [](Bytes b) {
    std::optional<QdxMessage> m = QdxMessage::FromBytes(std::move(b), nullptr);
    // EXPECT, not ASSERT: a fatal assertion returns without a value, which does not compile in a
    // lambda that returns a notice.
    EXPECT_TRUE(m);
    return DecodeStopNotice(*m);
  };
  // 00 45 4E 44 marks the end of the program, whatever follows.
  QdxStopNotice ended = notice(Header({{3, 0x40}, {4, 0x90}, {6, 0x45}, {7, 0x4E}, {8, 0x44},
                                       {9, 0x12}, {10, 0x34}}));
  EXPECT_TRUE(ended.programEnded);
  // The stop address is big-endian, the exception number little-endian.
  QdxStopNotice stopped = notice(Header({{3, 0x40}, {4, 0x90}, {5, 0x80}, {6, 0x00}, {7, 0x31},
                                         {8, 0x00}, {9, 0x07}, {10, 0x01}}));
  EXPECT_FALSE(stopped.programEnded);
  EXPECT_EQ(stopped.stopAddress, 0x8000'3100u);
  // Byte 9 is 07 and byte 10 is 01; read low byte first they give 0x0107, where big-endian order
  // would give 0x0701.
  EXPECT_EQ(stopped.exception, 0x0107u);
}

TEST(MonitorMessage, TargetRequests) {
  struct Case {
    const char* what;
    Bytes bytes;
    bool accepted;
    const char* problem;  // part of the refusal's text
  };
  Bytes write = Header({{3, 0x45}, {4, 0xD0}, {11, 1}, {13, 5}}, 69);
  // Five bytes take in the literal's terminating NUL, matching the count of 5 and the length 64 +
  // 5 = 69 (0x45).
  std::copy_n("abc\n", 5, write.begin() + 64);
  Bytes open = Header({{3, 0x49}, {4, 0xD2}, {8, 0x0B}}, 73);
  std::copy_n("save.bin", 9, open.begin() + 64);
  Bytes openNoNul = open;
  // Index 72 is the last body byte, the NUL after the eight characters of the name, so overwriting
  // it leaves the name unterminated with the length unchanged.
  openNoNul[72] = 'x';
  const Case cases[] = {
      {"console write", write, true, ""},
      {"write naming more than its body", Header({{3, 0x45}, {4, 0xD0}, {13, 6}}, 69), false,
       "names 6 bytes but carries 5"},
      {"read of 2048", Header({{3, 0x40}, {4, 0xD1}, {12, 0x08}}), true, ""},
      {"read beyond the transfer limit", Header({{3, 0x40}, {4, 0xD1}, {12, 0x08}, {13, 1}}),
       false, "2048-byte transfer limit"},
      {"open", open, true, ""},
      {"open without a NUL", openNoNul, false, "no terminating NUL"},
      {"close", Header({{3, 0x40}, {4, 0xD3}, {11, 9}}), true, ""},
      {"seek", Header({{3, 0x40}, {4, 0xD4}, {11, 9}, {15, 0x10}, {16, 2}}), true, ""},
      {"not a request", Header({{3, 0x40}, {4, 0x90}}), false, "not a file request"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::optional<QdxMessage> m = QdxMessage::FromBytes(c.bytes, nullptr);
    // The length fields in the table match their byte counts, so FromBytes accepts even the bad
    // requests and the refusal has to come from DecodeTargetRequest.
    ASSERT_TRUE(m);
    // Declared inside the loop, so text left by one case cannot satisfy the next.
    std::string problem;
    std::optional<QdxTargetRequest> r = DecodeTargetRequest(*m, &problem);
    EXPECT_EQ(r.has_value(), c.accepted);
    // For accepted cases the expected text is empty, and find of an empty string succeeds at 0, so
    // this line only constrains refusals.
    EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
  }

  std::optional<QdxMessage> m = QdxMessage::FromBytes(write, nullptr);
  std::optional<QdxTargetRequest> w = DecodeTargetRequest(*m, nullptr);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->handle, 1u);
  // The explicit length 5 keeps the NUL in the expected string; built from the literal alone it
  // would end after four characters.
  EXPECT_EQ(std::string(w->data.begin(), w->data.end()), std::string("abc\n", 5));
  m = QdxMessage::FromBytes(open, nullptr);
  std::optional<QdxTargetRequest> o = DecodeTargetRequest(*m, nullptr);
  ASSERT_TRUE(o);
  EXPECT_EQ(o->name, "save.bin");
  EXPECT_EQ(o->openFlags, 0x0B);
  m = QdxMessage::FromBytes(Header({{3, 0x40}, {4, 0xD4}, {11, 9}, {15, 0x10}, {16, 2}}), nullptr);
  std::optional<QdxTargetRequest> s = DecodeTargetRequest(*m, nullptr);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->handle, 9u);
  // The offset is big-endian in bytes 12 to 15, between the handle at 8 to 11 and the origin byte
  // at 16.
  EXPECT_EQ(s->offset, 0x10u);
  EXPECT_EQ(s->origin, 2);
}

TEST(MonitorMessage, ReceivedBytesMustMatchTheirLength) {
  std::string problem;
  EXPECT_FALSE(QdxMessage::FromBytes(Bytes(63), &problem));
  EXPECT_NE(problem.find("shorter than its 64-byte header"), std::string::npos);
  // The field claims 0x41 = 65 bytes while 64 are held.
  EXPECT_FALSE(QdxMessage::FromBytes(Header({{3, 0x41}}), &problem));
  EXPECT_NE(problem.find("length field 65"), std::string::npos);
}

TEST(MonitorMessage, RegisterAcknowledgementNeedsAllFourSets) {
  // 0x0467 is 1127, so the length is consistent and the message is accepted as such, yet it is one
  // byte short of the 1128 that the register sets need.
  std::optional<QdxMessage> shortAck = QdxMessage::FromBytes(
      Header({{2, 0x04}, {3, 0x67}, {4, 0x80}}, 1127), nullptr);
  ASSERT_TRUE(shortAck);
  EXPECT_FALSE(HasRegisterSets(*shortAck));
  QdxMessage full = QdxMessage::WithBody(kQdxAck, 1128 - 64);
  // The second word of the last eight-byte entry in set 3: 31 * 8 + 4 = 252 bytes into the set,
  // which is offset 1124, the final four bytes of the message.
  full.SetU32(qdx::kRegisterSet3 + 31 * 8 + 4, 0xCAFE'F00D);
  EXPECT_TRUE(HasRegisterSets(full));
  EXPECT_EQ(full.U32(1124), 0xCAFE'F00Du);
  // Fields past the end are refused, not read.
  EXPECT_THROW(shortAck->U32(1124), std::out_of_range);
}

// A byte stream served in pieces of the sizes given, as a transport would:
// each read returns exactly the count asked for, or fails when the stream
// runs dry.
class PieceStream {
 public:
  explicit PieceStream(Bytes bytes) : bytes_(bytes.begin(), bytes.end()) {}
  // The reader holds a pointer to this stream, so the stream must outlive it. The position lives
  // in bytes_, so a new Reader() goes on where the last one stopped.
  QdxStreamRead Reader() {
    return [this](uint8_t* out, uint32_t length) -> int32_t {
      // A read that cannot be met in full takes nothing from the stream and returns a negative
      // result.
      if (bytes_.size() < length) return -10001;
      std::copy_n(bytes_.begin(), length, out);
      bytes_.erase(bytes_.begin(), bytes_.begin() + length);
      return static_cast<int32_t>(length);
    };
  }

 private:
  std::deque<uint8_t> bytes_;
};

TEST(MonitorMessage, MessagesCutFromAStream) {
  // The sizes run from a bare header to the largest message, 2112 bytes. The body 00 00 04 44
  // would pass for a length of 1092 if a reader lost its place.
  std::vector<QdxMessage> sent = {MakeConnect(), *MakeWriteMemory(0x44, Bytes{0, 0, 4, 0x44}),
                                  MakeFileReadAnswer(2048, Bytes(2048, 0x5A)), MakeStop()};
  Bytes stream;
  for (const QdxMessage& m : sent) stream.insert(stream.end(), m.bytes().begin(), m.bytes().end());
  PieceStream source(stream);
  for (const QdxMessage& m : sent) {
    QdxReadResult r = ReadQdxMessage(source.Reader());
    ASSERT_TRUE(r.message) << r.problem;
    EXPECT_EQ(ToBytes(*r.message), ToBytes(m));
  }
  // With the stream dry, the transport's own result comes through and problem stays empty, which
  // tells this end apart from a malformed message.
  QdxReadResult end = ReadQdxMessage(source.Reader());
  EXPECT_FALSE(end.message);
  EXPECT_EQ(end.transportResult, -10001);
  EXPECT_TRUE(end.problem.empty());
}

TEST(MonitorMessage, BadLengthsDropTheHeaderAndTheStreamGoesOn) {
  struct Case {
    uint32_t length;
    const char* what;
  };
  // 63 and 2113 lie just outside the accepted range of 64 to 2112.
  for (Case c : {Case{0, "zero"}, Case{63, "below the header"}, Case{2113, "above the largest"},
                 Case{0xFFFF'FFFF, "huge"}}) {
    SCOPED_TRACE(c.what);
    Bytes stream = Header({{0, static_cast<uint8_t>(c.length >> 24)},
                           {1, static_cast<uint8_t>(c.length >> 16)},
                           {2, static_cast<uint8_t>(c.length >> 8)},
                           {3, static_cast<uint8_t>(c.length)},
                           {4, 0xD0}});
    QdxMessage next = MakeRun();
    stream.insert(stream.end(), next.bytes().begin(), next.bytes().end());
    PieceStream source(stream);
    QdxReadResult bad = ReadQdxMessage(source.Reader());
    EXPECT_FALSE(bad.message);
    EXPECT_NE(bad.problem.find("has the length " + std::to_string(c.length)), std::string::npos)
        << bad.problem;
    // Just the 64 header bytes were consumed, whatever length they claimed, so this read starts
    // exactly at the run command.
    QdxReadResult good = ReadQdxMessage(source.Reader());
    ASSERT_TRUE(good.message);
    EXPECT_EQ(good.message->command(), kQdxRun);
  }
}

TEST(MonitorMessage, BodyCutShortByTheTransportIsDropped) {
  QdxMessage m = *MakeWriteMemory(0, Bytes(100, 1));
  // The message is 164 bytes long; 120 of them give the whole header but only 56 of the 100 body
  // bytes, so the failure comes while reading the body.
  Bytes stream(m.bytes().begin(), m.bytes().begin() + 120);
  PieceStream source(stream);
  QdxReadResult r = ReadQdxMessage(source.Reader());
  EXPECT_FALSE(r.message);
  EXPECT_EQ(r.transportResult, -10001);
}

}  // namespace
}  // namespace vx::comm
