// The dev-kit common layer in-process: error texts and the last error,
// console text, open modes, the host I/O channel's requests as a client
// receives them, and the slots every dev-kit object answers alike.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "devkit_common.h"

namespace vx::comm::devkit {
namespace {

// ---- What the callbacks saw -------------------------------------------------------

struct Event {
  Context context;
  uint32_t event;
  std::vector<EventWord> words;
  std::string text;
};
// The recorders are globals because the callbacks are plain functions with no object to write to;
// DevKitLayer::SetUp empties them before each test, so counts start at zero.
std::vector<Event> gEvents;

// Word 1 of the record is the address of the text and word 2 its length, so the text is taken by
// length and not up to a zero. The function reads four words and follows the pointer whatever the
// event is, so it suits only events that carry text this way.
void RecordEvent(Context context, uint32_t event, const EventWord* record) {
  Event e{context, event, {record[0], record[1], record[2], record[3]}, {}};
  e.text.assign(reinterpret_cast<const char*>(record[1]), record[2]);
  gEvents.push_back(e);
}

std::string EventTexts() {
  std::string all;
  for (const Event& e : gEvents) all += e.text;
  return all;
}

// A client answering host requests: records each request and answers with
// the next scripted result; a read's answer data is written at offset 20.
struct Request {
  Context context;
  std::vector<uint8_t> bytes;
  // Reads a word in this host's byte order through memcpy, so the offset need not be aligned.
  // Nothing checks the bounds: a test asserts how many requests came before it looks into one.
  uint32_t U32(size_t offset) const {
    uint32_t v;
    std::memcpy(&v, bytes.data() + offset, 4);
    return v;
  }
  // Reads up to the first zero, so it suits only the zero-ended path and mode fields. Write data
  // has no zero and is compared by its length instead.
  std::string Text(size_t offset) const { return reinterpret_cast<const char*>(bytes.data() + offset); }
};
std::vector<Request> gRequests;
// Answers are used up from the front, one for each request of any kind, so a script must also
// count the closes. Once the list is empty the answer is 0, which HostOpen turns into a failure.
std::vector<int32_t> gResults;
std::string gReadData;

int32_t AnswerRequest(Context context, uint8_t* request) {
  uint32_t length;
  std::memcpy(&length, request, 4);
  // The copy is made before any read data is written into the buffer, so the record shows the
  // request as it was sent. Its size comes from the request's own first word.
  gRequests.push_back({context, std::vector<uint8_t>(request, request + length)});
  uint32_t type;
  std::memcpy(&type, request + 8, 4);
  // Copies all of gReadData without looking at the count asked for, so a test must not script more
  // bytes than its read request has room for.
  if (type == kHostRead) std::memcpy(request + kHostIoDataOffset, gReadData.data(), gReadData.size());
  int32_t result = gResults.empty() ? 0 : gResults.front();
  if (!gResults.empty()) gResults.erase(gResults.begin());
  return result;
}

class DevKitLayer : public ::testing::Test {
 protected:
  void SetUp() override {
    // Sets the module name again for each test, since ModuleNameIsCutTo31Characters attaches
    // another one and the text for an unknown error number contains it.
    AttachModule("KVCPTDev");
    gEvents.clear();
    gRequests.clear();
    gResults.clear();
    gReadData.clear();
  }
};

// ---- Error texts ------------------------------------------------------------------------

TEST_F(DevKitLayer, ErrorTextsByNumber) {
  const std::pair<uint32_t, const char*> cases[] = {
      {0, "[000] Operation Successful"},   {1, "[001] Unimplemented function"},
      {3, "[003] Reset has failed"},       {15, "[015] Operation has been canceled by user"},
      {16, "[016] Error in sending a message"}, {18, "[018] Error in launch."},
  };
  for (auto [number, text] : cases) EXPECT_EQ(ErrorText(number), text) << number;
  // Number 19 has no text in the table, so the answer is built from the number, the language and
  // the attached module's name.
  EXPECT_EQ(ErrorText(19),
            "\nResource string not found.\n\tNumber : 19\n\tLanguage : 0\n\tModule : KVCPTDev\n");
}

TEST_F(DevKitLayer, TableCheckFindsTheSecondLanguageShort) {
  EXPECT_EQ(TableCheckText(), "\nMissing strings in Japanese. Module : KVCPTDev\n");
}

TEST_F(DevKitLayer, ModuleNameIsCutTo31Characters) {
  AttachModule(std::string(40, 'm'));
  // The line end directly after the 31st character is what proves the cut: with all 40 characters
  // kept, the 31 would be followed by another "m" and the search would find nothing.
  EXPECT_NE(ErrorText(25).find("Module : " + std::string(31, 'm') + "\n"), std::string::npos);
}

TEST_F(DevKitLayer, LastErrorAndItsReport) {
  EXPECT_EQ(LastErrorNumber(), 0u);
  EXPECT_EQ(LastErrorReport(), "Last Operation Successful\n");
  SetError(19);
  EXPECT_EQ(LastErrorNumber(), 19u);
  EXPECT_EQ(LastErrorText(), ErrorText(19));
  ClearError();
  EXPECT_EQ(LastErrorReport(), "Last Operation Successful\n");
}

TEST_F(DevKitLayer, ReportErrorSendsItsTextAsConsoleText) {
  // Only the address of this variable matters. It stands for a client's session, and the event
  // must arrive with the same pointer as its context.
  int session = 0;
  SetCallbackContext(&session);
  ReportError(kErrorReset, RecordEvent);
  EXPECT_EQ(LastErrorNumber(), 3u);
  ASSERT_EQ(gEvents.size(), 1u);
  EXPECT_EQ(gEvents[0].context, &session);
  EXPECT_EQ(gEvents[0].event, kEventConsoleText);
  EXPECT_EQ(gEvents[0].text, "[003] Reset has failed\r\n");
  ReportError(kErrorNone, RecordEvent);
  // The success report already ends in "\n", but only a full "\r\n" counts as a line end, so one
  // is added after it.
  EXPECT_EQ(gEvents.back().text, "Last Operation Successful\n\r\n");
  ReportError(kErrorSend, nullptr);  // no callback: only the error is set
  EXPECT_EQ(LastErrorNumber(), 16u);
}

// ---- Console text -----------------------------------------------------------------------

TEST_F(DevKitLayer, ConsoleTextEndsWithOneLineEnd) {
  // A lone "\n" or "\r" is not taken for a line end: "a\n" goes out as "a\n\r\n". Empty text still
  // sends one event, holding just the line end.
  const std::pair<const char*, const char*> cases[] = {
      {"abc", "abc\r\n"}, {"abc\r\n", "abc\r\n"}, {"", "\r\n"}, {"a\n", "a\n\r\n"}, {"\r", "\r\r\n"}};
  for (auto [text, sent] : cases) {
    gEvents.clear();
    SendConsoleText(RecordEvent, text);
    ASSERT_EQ(gEvents.size(), 1u) << text;
    EXPECT_EQ(gEvents[0].text, sent);
    EXPECT_EQ(gEvents[0].words[0], kEventConsoleText);
    // The length counts the added line end but no closing zero: "abc" is sent with length 5.
    EXPECT_EQ(gEvents[0].words[2], std::strlen(sent));
    EXPECT_EQ(gEvents[0].words[3], kConsoleTextCode);
  }
}

TEST_F(DevKitLayer, LongConsoleTextArrivesWholeInPieces) {
  std::string text;
  // Lines of 8, 9 and 10 bytes add up to exactly 3000 here. With "tail" and the added line end
  // 3006 bytes are sent, which takes at least three pieces of up to 1023 bytes.
  for (int i = 0; text.size() < 3000; ++i) text += "line " + std::to_string(i) + "\r\n";
  text += "tail";
  SendConsoleText(RecordEvent, text);
  ASSERT_GT(gEvents.size(), 1u);
  for (const Event& e : gEvents) EXPECT_LE(e.text.size(), 1023u);
  // Joining the pieces must give the text with one line end after it. A piece that added its own,
  // wherever the text was cut, would show up in the middle.
  EXPECT_EQ(EventTexts(), text + "\r\n");
}

// ---- Open modes -------------------------------------------------------------------------

TEST(OpenModeText, FirstMatchingRuleWins) {
  // The order of the rules decides: 0x1F also holds every bit of 0x0B ("r+b") and 0x1A ("w+b"),
  // yet gives "a+b". The bit 0x10 turns 0x02 from "w" into "w+", while 0x08 and 0x10, alone or
  // together, give an empty mode.
  const std::pair<uint8_t, const char*> cases[] = {
      {0x0F, "a+b"}, {0x0B, "r+b"}, {0x1A, "w+b"}, {0x07, "a+"}, {0x0C, "ab"}, {0x0A, "wb"},
      {0x09, "rb"},  {0x03, "r+"},  {0x12, "w+"},  {0x04, "a"},  {0x02, "w"},  {0x01, "r"},
      {0x00, ""},    {0x10, ""},    {0x08, ""},    {0x1F, "a+b"}, {0x18, ""},   {0x05, "a"},
  };
  // The flags are cast to int because a uint8_t would be printed as a character in the failure
  // message.
  for (auto [flags, mode] : cases) EXPECT_STREQ(OpenModeText(flags), mode) << int(flags);
}

// ---- Host I/O channel ---------------------------------------------------------------------

class HostChannel : public DevKitLayer {
 protected:
  // The test framework builds a new fixture for each test, so a channel starts with no handles,
  // folder or context from the test before.
  HostIoChannel channel{AnswerRequest};
};

TEST_F(HostChannel, OpenJoinsTheBaseFolderWithThisHostsSeparator) {
  // The client opens the path on this host: "/" goes between folder and
  // name, none after a folder that ends in a separator of either form.
  const std::pair<const char*, const char*> cases[] = {
      {"/tmp/data", "/tmp/data/save.bin"}, {"/tmp/data/", "/tmp/data/save.bin"},
      {"C:\\data\\", "C:\\data\\save.bin"}, {"C:\\data", "C:\\data/save.bin"},
      {"", "save.bin"}};
  for (auto [folder, path] : cases) {
    gRequests.clear();
    gResults = {7};
    channel.SetBaseFolder(folder);
    EXPECT_EQ(channel.HostOpen("save.bin", 0x1A), 7);
    ASSERT_EQ(gRequests.size(), 1u);
    const Request& r = gRequests[0];
    // The sizes add up as 12 bytes of header words, a path field of 255 from offset 12 and a mode
    // field of 32 from offset 267, together 299. The request has this size however short the path
    // is.
    EXPECT_EQ(r.bytes.size(), 299u);
    EXPECT_EQ(r.U32(0), 299u);
    EXPECT_EQ(r.U32(4), 24u);
    EXPECT_EQ(r.U32(8), kHostOpen);
    EXPECT_EQ(r.Text(12), path);
    EXPECT_EQ(r.Text(267), "w+b");
  }
}

TEST_F(HostChannel, OpenKeepsHandlesNewestFirstAndFailsOnZero) {
  int session = 0;
  channel.SetContext(&session);
  // The 0 in the middle is the client's failed open: the caller gets -1 and no handle is kept, so
  // the list ends as 9, 5.
  gResults = {5, 0, 9};
  EXPECT_EQ(channel.HostOpen("a", 0x01), 5);
  EXPECT_EQ(channel.HostOpen("b", 0x01), -1);
  EXPECT_EQ(channel.HostOpen("c", 0x01), 9);
  EXPECT_EQ(std::vector<uint32_t>(channel.OpenHandles().begin(), channel.OpenHandles().end()),
            (std::vector<uint32_t>{9, 5}));
  for (const Request& r : gRequests) EXPECT_EQ(r.context, &session);
}

TEST_F(HostChannel, OpenRefusesAPathLongerThanItsField) {
  // 250 characters of folder, the separator and 8 of name make 259, more than the path field
  // holds. The open fails before the callback is called, instead of sending a shortened path that
  // would name another file.
  channel.SetBaseFolder(std::string(250, 'd'));
  EXPECT_EQ(channel.HostOpen("long.bin", 0x01), -1);
  EXPECT_TRUE(gRequests.empty());
  channel.SetBaseFolder("");
  gResults = {4};
  EXPECT_EQ(channel.HostOpen(std::string(254, 'n').c_str(), 0x01), 4);  // just fits with its zero
  EXPECT_EQ(channel.HostOpen(std::string(255, 'n').c_str(), 0x01), -1);
  EXPECT_EQ(gRequests.size(), 1u);
}

TEST_F(HostChannel, CloseSendsNothingForTheConsolesOwnHandles) {
  for (uint32_t handle : {0u, 1u, 2u}) EXPECT_EQ(channel.HostClose(handle), -1);
  EXPECT_TRUE(gRequests.empty());
  // The first two answers become the handles 6 and 8; the -1 goes to the close, which still
  // returns 0 and drops handle 6 from the list.
  gResults = {6, 8, -1};
  channel.HostOpen("a", 1);
  channel.HostOpen("b", 1);
  EXPECT_EQ(channel.HostClose(6), 0);  // the client's result is not used
  ASSERT_EQ(gRequests.size(), 3u);
  EXPECT_EQ(gRequests[2].bytes.size(), 16u);
  EXPECT_EQ(gRequests[2].U32(8), kHostClose);
  EXPECT_EQ(gRequests[2].U32(12), 6u);
  EXPECT_EQ(std::vector<uint32_t>(channel.OpenHandles().begin(), channel.OpenHandles().end()),
            (std::vector<uint32_t>{8}));
}

TEST_F(HostChannel, CloseAllClosesNewestFirst) {
  gResults = {3, 4, 5};
  for (const char* name : {"a", "b", "c"}) channel.HostOpen(name, 1);
  // Drops the three open requests, so that the indexes below count closes only. The scripted
  // answers are used up by then, and each close is answered with 0.
  gRequests.clear();
  channel.CloseAll();
  ASSERT_EQ(gRequests.size(), 3u);
  EXPECT_EQ(gRequests[0].U32(12), 5u);
  EXPECT_EQ(gRequests[1].U32(12), 4u);
  EXPECT_EQ(gRequests[2].U32(12), 3u);
  EXPECT_TRUE(channel.OpenHandles().empty());
}

TEST_F(HostChannel, ReadResultsAsTheCallerSeesThem) {
  struct Case {
    int32_t answer;
    int32_t result;
  };
  // 0 bytes: nothing read (-1); -1: an error (-2); more than asked: the count.
  const Case cases[] = {{0, -1}, {-1, -2}, {5, 5}, {3, 3}, {10, 5}, {-7, -7}};
  for (const Case& c : cases) {
    gRequests.clear();
    gResults = {c.answer};
    gReadData = "hello";
    char into[6] = {};
    EXPECT_EQ(channel.HostRead(9, 5, into), c.result) << c.answer;
    // All five bytes reach the caller whatever the answer was, even for 0, 3 or -1, so the result
    // and not the buffer tells how much is valid. The sixth byte must stay zero, or the strings
    // would differ.
    EXPECT_STREQ(into, "hello");
    ASSERT_EQ(gRequests.size(), 1u);
    // A read request already carries room for its answer: 20 bytes of header and the 5 asked for.
    // The client writes the data into that same buffer.
    EXPECT_EQ(gRequests[0].bytes.size(), 25u);
    EXPECT_EQ(gRequests[0].U32(8), kHostRead);
    EXPECT_EQ(gRequests[0].U32(12), 9u);
    EXPECT_EQ(gRequests[0].U32(16), 5u);
  }
}

TEST_F(HostChannel, WriteCarriesItsData) {
  gResults = {4};
  EXPECT_EQ(channel.HostWrite(9, 4, "data"), 4);
  ASSERT_EQ(gRequests.size(), 1u);
  EXPECT_EQ(gRequests[0].bytes.size(), 24u);
  EXPECT_EQ(gRequests[0].U32(0), 24u);
  EXPECT_EQ(gRequests[0].U32(8), kHostWrite);
  EXPECT_EQ(gRequests[0].U32(16), 4u);
  // The data begins at offset 20 and ends with the request, without a zero, so the string is built
  // from the two ends.
  EXPECT_EQ(std::string(gRequests[0].bytes.begin() + 20, gRequests[0].bytes.end()), "data");
}

TEST_F(HostChannel, TransfersLargerThanOneRequestAreRefused) {
  std::vector<char> big(kHostIoMaxData + 1, 'x');
  // One byte over the limit is refused whole, not split into several requests. Write reports this
  // as -1 but read as -2, because -1 from a read means that nothing was read.
  EXPECT_EQ(channel.HostWrite(9, kHostIoMaxData + 1, big.data()), -1);
  EXPECT_EQ(channel.HostRead(9, kHostIoMaxData + 1, big.data()), -2);
  EXPECT_TRUE(gRequests.empty());
  gResults = {static_cast<int32_t>(kHostIoMaxData)};
  EXPECT_EQ(channel.HostWrite(9, kHostIoMaxData, big.data()), static_cast<int32_t>(kHostIoMaxData));
  ASSERT_EQ(gRequests.size(), 1u);
  // The largest transfer fills the request buffer to its last byte, so the two constants must
  // change together.
  EXPECT_EQ(gRequests[0].bytes.size(), kHostIoRequestBufferSize);
}

TEST_F(HostChannel, SeekPassesOnlyTheThreeOrigins) {
  // Origins other than 0, 1 and 2 are refused here and the client is never asked.
  EXPECT_EQ(channel.HostSeek(9, 10, 3), -1);
  EXPECT_TRUE(gRequests.empty());
  gResults = {100, -1};
  EXPECT_EQ(channel.HostSeek(9, -16, 2), 100);
  EXPECT_EQ(channel.HostSeek(9, 0, 0), -1);
  ASSERT_EQ(gRequests.size(), 2u);
  EXPECT_EQ(gRequests[0].bytes.size(), 24u);
  EXPECT_EQ(gRequests[0].U32(8), kHostSeek);
  // The offset travels as a plain 32-bit word, so a negative one needs the cast back to a signed
  // type before it is compared.
  EXPECT_EQ(static_cast<int32_t>(gRequests[0].U32(16)), -16);
  EXPECT_EQ(gRequests[0].U32(20), 2u);
}

TEST_F(HostChannel, WithoutACallbackEveryRequestFails) {
  // A null callback is a permitted state: each call returns its own failure value, -2 for the read
  // and -1 for the others, and does not call through the pointer.
  HostIoChannel none(nullptr);
  char into[4];
  EXPECT_EQ(none.HostOpen("a", 1), -1);
  EXPECT_EQ(none.HostRead(9, 4, into), -2);
  EXPECT_EQ(none.HostWrite(9, 4, "abcd"), -1);
  EXPECT_EQ(none.HostSeek(9, 0, 0), -1);
}

// ---- Common slots ---------------------------------------------------------------------------

// The slots a real kit answers with its hardware, answered here as nothing.
class LocalKit final : public DevKitCommon {
 public:
  bool SetPreferences(const void* block, uint32_t size) override {
    StorePreferences(block, size);
    return true;
  }
  uint32_t Poll(Context) override { return 0; }
  bool Initialise(Context) override { return true; }
  bool Disconnect(Context) override {
    // Releasing the channel also closes the handles still open on it, which
    // DisconnectClosesWhatTheConsoleLeftOpen relies on.
    ReleaseChannel();
    return true;
  }
  bool Reset(Context) override { return true; }
  bool LoadWithScript(Context, uint32_t, const char*, uint32_t*, uint32_t*, uint32_t*, uint32_t*) override {
    return true;
  }
  bool Stop(Context, uint32_t) override { return true; }
  bool Run(Context, uint32_t) override { return true; }
  bool WriteMemory(Context, uint32_t, uint32_t, const void*, int32_t) override { return true; }
  bool ReadMemory(Context, uint32_t, uint32_t, void**, int32_t) override { return true; }
  bool ReadRegisters(Context, uint32_t, void*, uint32_t, uint32_t, uint32_t) override { return true; }
  bool WriteRegisters(Context, uint32_t, void*, uint32_t, uint32_t, uint32_t) override { return true; }
  bool RunScript(Context, uint32_t) override { return true; }
  // UnknownStateQuery sets the error, sends its text to the event callback and returns false, so
  // its result can be returned directly for every query but 0.
  bool GetState(Context, uint32_t query) override { return query == 0 || UnknownStateQuery(); }
};

class CommonSlots : public DevKitLayer {
 protected:
  LocalKit kit;
  // The slots are called through the interface, as a client does; `kit` itself is used only to
  // reach the channel, which the tests get from Channel().
  IKVCPCommIntf& intf = kit;
};

TEST_F(CommonSlots, ReservedSlotsAreUnimplementedAndSendNothing) {
  // With a callback registered, the empty event list at the end proves that reserved slots set the
  // error silently, unlike an unknown state query.
  intf.SetEventCallback(RecordEvent);
  int session = 0;
  EXPECT_FALSE(intf.Reserved0(1));
  EXPECT_EQ(LastErrorNumber(), 1u);
  EXPECT_EQ(LastErrorText(), "[001] Unimplemented function");
  // Clears the error so that the next slot has to set it again itself.
  ClearError();
  EXPECT_FALSE(intf.Reserved22(&session, 1, 2, 3));
  EXPECT_EQ(CallbackContext(), &session);  // a reserved slot taking a context keeps it
  EXPECT_EQ(LastErrorNumber(), 1u);
  ClearError();
  EXPECT_EQ(intf.Reserved51(), 0u);
  EXPECT_EQ(LastErrorNumber(), 1u);
  uint32_t ids[100] = {};
  EXPECT_FALSE(intf.Reserved20(&session, ids, sizeof ids));
  ModuleInfo info{};
  EXPECT_FALSE(intf.Reserved21(&session, 1, &info));
  intf.Reserved10(1, 2, 3, 4);
  intf.Reserved52(1);
  EXPECT_TRUE(gEvents.empty());
}

TEST_F(CommonSlots, GetLastErrorTextAfterSuccessAndAfterAnError) {
  uint32_t number = 99;
  char text[256];
  // The buffer and the number start with values that no answer gives, so a slot that wrote
  // nothing, or left out the closing zero, would be noticed.
  std::memset(text, 'x', sizeof text);
  EXPECT_TRUE(intf.GetLastErrorText(nullptr, &number, text));
  EXPECT_EQ(number, 0u);
  EXPECT_STREQ(text, "Last Operation Successful\n");
  SetError(19);
  EXPECT_TRUE(intf.GetLastErrorText(nullptr, &number, text));
  EXPECT_EQ(number, 19u);
  EXPECT_EQ(std::string(text), ErrorText(19));
}

// Two clients' commands on one kit run on two threads: a command of the
// one between the other's failed command and its question for the reason
// changes nothing of that reason.
TEST_F(CommonSlots, EachThreadAsksForTheReasonOfItsOwnCommand) {
  EXPECT_FALSE(intf.Reserved0(1));  // fails, with error 1
  uint32_t otherNumber = 99;
  std::thread other([&] {
    EXPECT_TRUE(intf.CheckPreferences(nullptr, 0));  // succeeds, clearing its error
    char text[256];
    intf.GetLastErrorText(nullptr, &otherNumber, text);
  });
  // The join must come before `otherNumber` is read: it puts the other thread's command between
  // this thread's failure and its question, and it keeps the two threads from using the variable
  // at once.
  other.join();
  EXPECT_EQ(otherNumber, 0u);
  uint32_t number = 0;
  char text[256];
  EXPECT_TRUE(intf.GetLastErrorText(nullptr, &number, text));
  EXPECT_EQ(number, 1u);
  EXPECT_STREQ(text, "[001] Unimplemented function");
}

TEST_F(CommonSlots, UnknownStateQueryIsReportedAsConsoleText) {
  intf.SetEventCallback(RecordEvent);
  EXPECT_TRUE(intf.GetState(nullptr, 0));
  EXPECT_FALSE(intf.GetState(nullptr, 7));
  EXPECT_EQ(LastErrorNumber(), 1u);
  // The texts of both calls are joined here, so the known query 0 must have sent nothing.
  EXPECT_EQ(EventTexts(), "[001] Unimplemented function\r\n");
}

TEST_F(CommonSlots, SimpleSlotsClearTheErrorAndAnswerAsTheyDo) {
  int session = 0;
  uint32_t version = 0;
  EXPECT_TRUE(intf.GetInterfaceVersion(&version, 0));
  EXPECT_EQ(version, 101u);
  // Braced initialisers run in order, and the comma operator sets error 3 just before each slot
  // after the first is called, so every such call starts with an error to clear.
  const std::pair<const char*, bool> results[] = {
      {"CheckPreferences", intf.CheckPreferences(nullptr, 0)},
      {"KeepContext", (SetError(3), intf.KeepContext(&session))},
      {"ConnectStep", (SetError(3), intf.ConnectStep(&session))},
      {"SetEventCallback", (SetError(3), intf.SetEventCallback(RecordEvent))},
      {"SetProgressCallback", (SetError(3), intf.SetProgressCallback(nullptr))},
      {"SetRequestCallback", (SetError(3), intf.SetRequestCallback(AnswerRequest))},
  };
  // The last two slots return false although they do their work: SetRequestCallback still makes
  // the channel that other tests use. A false from them is not a failure, and the error stays 0.
  const bool expected[] = {true, true, true, true, false, false};
  for (size_t i = 0; i < std::size(results); ++i) EXPECT_EQ(results[i].second, expected[i]) << results[i].first;
  EXPECT_EQ(LastErrorNumber(), 0u);
  EXPECT_EQ(CallbackContext(), &session);
  intf.SetContext(nullptr, 0, 0, 0);
  EXPECT_EQ(CallbackContext(), nullptr);
}

TEST_F(CommonSlots, EachRequestCallbackMakesAFreshChannel) {
  intf.SetRequestCallback(AnswerRequest);
  kit.Channel()->SetContext(&kit);
  kit.Channel()->SetBaseFolder("C:\\old");
  // A second callback replaces the channel, so a context or folder set directly on the old one is
  // gone. Ask the kit for its channel again after this call.
  intf.SetRequestCallback(AnswerRequest);
  ASSERT_NE(kit.Channel(), nullptr);
  EXPECT_EQ(kit.Channel()->GetContext(), nullptr);
  EXPECT_EQ(kit.Channel()->BaseFolder(), "");
  EXPECT_TRUE(kit.Channel()->OpenHandles().empty());
}

TEST_F(CommonSlots, PreferencesHandTheBaseFolderToTheChannel) {
  // Comes before the preferences because the channel that is to receive the folder exists only
  // once a request callback is set.
  intf.SetRequestCallback(AnswerRequest);
  DevKitPrefs block{};
  // Copies the 7 characters without a zero; the rest of the block was set to zero above and ends
  // the text.
  std::memcpy(block.data() + kPrefsBaseFolder, "C:\\data", 7);
  intf.SetPreferences(block.data(), kPrefsSize);
  EXPECT_EQ(kit.Channel()->BaseFolder(), "C:\\data");
  // A folder without its zero ends with the block.
  std::memset(block.data() + kPrefsBaseFolder, 'f', kPrefsSize - kPrefsBaseFolder);
  intf.SetPreferences(block.data(), kPrefsSize);
  EXPECT_EQ(kit.Channel()->BaseFolder(), std::string(kPrefsSize - kPrefsBaseFolder, 'f'));
}

TEST_F(CommonSlots, DisconnectClosesWhatTheConsoleLeftOpen) {
  intf.SetRequestCallback(AnswerRequest);
  gResults = {12};
  kit.Channel()->HostOpen("left-open", 0x02);
  // Forgets the open, so the one request left to find is the close that Disconnect sends for
  // handle 12.
  gRequests.clear();
  intf.Disconnect(nullptr);
  ASSERT_EQ(gRequests.size(), 1u);
  EXPECT_EQ(gRequests[0].U32(8), kHostClose);
  EXPECT_EQ(gRequests[0].U32(12), 12u);
  EXPECT_EQ(kit.Channel(), nullptr);
}

TEST_F(CommonSlots, NamedValues) {
  int32_t value = 55;
  // An array has an address of its own, unlike the literals below, so finding "speed" again shows
  // that names are compared by text and not by pointer.
  char name[] = "speed";
  intf.GetNamedValue1(name, &value);
  EXPECT_EQ(value, 0);  // entered with 0
  intf.SetNamedValue1("speed", 0);  // 0 changes nothing in the first table
  intf.SetNamedValue1("speed", 9);
  value = 0;
  intf.GetNamedValue1(std::string("speed").c_str(), &value);  // found by its text
  EXPECT_EQ(value, 9);
  intf.SetNamedValue2("level", 0);
  // Starts at a value other than the expected one, so the 0 must come from the table.
  value = 7;
  intf.GetNamedValue2("level", &value);
  EXPECT_EQ(value, 0);
  intf.SetNamedValue3("level", -4);
  intf.GetNamedValue3("level", &value);
  EXPECT_EQ(value, -4);
  intf.GetNamedValue2("level", &value);
  EXPECT_EQ(value, 0);  // the tables are separate
  // A null name and a null destination must be accepted. Nothing is checked afterwards; the calls
  // only have to return.
  intf.SetNamedValue1(nullptr, 5);
  intf.GetNamedValue1(nullptr, &value);
  intf.GetNamedValue1("speed", nullptr);
}

}  // namespace
}  // namespace vx::comm::devkit
