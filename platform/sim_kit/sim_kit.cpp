// The simulated TDEV kit's debug monitor.
#include "sim_kit.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <vx/target/elf32.h>

namespace vx::simkit {

using namespace comm;
using namespace std::chrono_literals;

namespace {

// Base 0 takes the notation from the prefix: "0x10" is 16, "010" is 8 and "10" is 10. The whole
// text must be used up, so "12x" fails, and *out is left alone on failure. The catch covers
// stoul's exceptions for text without a number and for values out of range.
bool ParseNumber(const std::string& text, uint32_t* out) {
  try {
    std::size_t used = 0;
    unsigned long v = std::stoul(text, &used, 0);
    if (used != text.size() || v > 0xFFFFFFFFul) return false;
    *out = static_cast<uint32_t>(v);
    return true;
  } catch (...) {
    return false;
  }
}

// Where each register set lies in the kept bytes, and the bytes of one
// register in a write.
struct SetPlace {
  // Counted from the start of registers_, which is laid out like the body of a register answer;
  // hence the header size is taken off the message offsets below.
  std::size_t offset;
  std::size_t bytes;
  std::size_t unit;
};
// The sizes hold 148 / 4 = 37, 264 / 8 = 33, 388 / 4 = 97 and 256 / 8 = 32 registers. The set
// number from a message indexes this table, so it must be checked against 3 first.
constexpr SetPlace kPlaces[4] = {
    {qdx::kRegisterSet0 - kQdxHeaderSize, 148, 4},
    {qdx::kRegisterSet1 - kQdxHeaderSize, 264, 8},
    {qdx::kRegisterSet2 - kQdxHeaderSize, 388, 4},
    {qdx::kRegisterSet3 - kQdxHeaderSize, 256, 8},
};

std::string Hex(uint32_t v) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", v);
  return text;
}

}  // namespace

// peer_ is built from options_, so options_ has to be declared before it in the class.
SimKit::SimKit(SimKitOptions options)
    : options_(std::move(options)),
      peer_(testing::PeerOptions{.resendInterval = options_.resendInterval,
                                 .port = options_.port,
                                 .newSessions = true}) {
  // Started in the body, when the members the thread uses have been constructed.
  thread_ = std::thread([this] { Run(); });
}

// stop_ is set before the wake-up, since a thread woken while it was still false would go round
// its loop again. The join must come before the members go away.
SimKit::~SimKit() {
  stop_ = true;
  peer_.Interrupt();
  thread_.join();
}

// Memory is a sparse map of 4 KiB pages, and a page that was not written reads as zeros. Address
// 0x12345 is byte 0x345 of page 0x12000. Addresses are 32-bit, so a range that passes the top
// continues at 0.
std::vector<uint8_t> SimKit::ReadMemory(uint32_t address, std::size_t n) const {
  std::lock_guard hold(lock_);
  std::vector<uint8_t> out(n, 0);
  for (std::size_t i = 0; i < n; ++i) {
    uint32_t a = address + static_cast<uint32_t>(i);
    auto page = pages_.find(a & ~0xFFFu);
    if (page != pages_.end()) out[i] = page->second[a & 0xFFF];
  }
  return out;
}

void SimKit::WriteMemory(uint32_t address, std::span<const uint8_t> bytes) {
  std::lock_guard hold(lock_);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    uint32_t a = address + static_cast<uint32_t>(i);
    // Creates the page on first use; it is zeroed so that the bytes around the write read as they
    // did before.
    auto [page, made] = pages_.try_emplace(a & ~0xFFFu);
    if (made) page->second.fill(0);
    page->second[a & 0xFFF] = bytes[i];
  }
}

// Works in 64 bits so that the end may be exactly 2^32. For 0x1800 and 0x2000 bytes it zeroes the
// upper half of page 0x1000, erases page 0x2000 and zeroes the lower half of page 0x3000.
void SimKit::ClearMemory(uint32_t address, uint64_t n) {
  std::lock_guard hold(lock_);
  uint64_t at = address;
  const uint64_t end = at + n;
  while (at < end) {
    const uint64_t pageStart = at & ~uint64_t{0xFFF};
    const uint64_t pageEnd = std::min(pageStart + 0x1000, end);
    auto page = pages_.find(static_cast<uint32_t>(pageStart));
    if (page != pages_.end()) {
      // Dropping a wholly covered page is the same as zeroing it, because absent pages read as
      // zeros. A large cleared range thus costs no storage.
      if (at == pageStart && pageEnd == pageStart + 0x1000)
        pages_.erase(page);
      else
        std::fill(page->second.begin() + static_cast<std::ptrdiff_t>(at - pageStart),
                  page->second.begin() + static_cast<std::ptrdiff_t>(pageEnd - pageStart), 0);
    }
    at = pageEnd;
  }
}

std::array<uint8_t, kRegisterBytes> SimKit::Registers() const {
  std::lock_guard hold(lock_);
  return registers_;
}

void SimKit::SetRegisters(const std::array<uint8_t, kRegisterBytes>& bytes) {
  std::lock_guard hold(lock_);
  registers_ = bytes;
}

// Parses the whole text before changing anything: steps and memory contents are collected aside,
// and a bad line returns with the old program and memory intact. Blank lines and lines starting
// with # are skipped but still counted, so the reported number matches the text.
bool SimKit::LoadProgram(const std::string& text, std::string* problem) {
  std::vector<Step> steps;
  std::vector<std::pair<uint32_t, std::vector<uint8_t>>> memory;
  std::istringstream lines(text);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    Step step;
    if (!(words >> step.verb) || step.verb[0] == '#') continue;
    auto fail = [&](const std::string& what) {
      if (problem) *problem = "program line " + std::to_string(number) + ": " + what;
      return false;
    };
    // Reads the line again to keep the spacing that splitting into words loses. Exactly one
    // separating space is removed, so "print  hi" with two spaces yields " hi".
    auto restAfter = [&](std::size_t skip) {
      std::istringstream again(line);
      std::string w;
      for (std::size_t i = 0; i < skip; ++i) again >> w;
      std::string rest;
      std::getline(again, rest);
      if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
      return rest;
    };
    // The verb is already taken, so words[0] is the first operand.
    for (std::string w; words >> w;) step.words.push_back(w);
    const std::string& v = step.verb;
    uint32_t a = 0, b = 0;
    if (v == "print") {
      step.rest = restAfter(1);
    } else if (v == "save") {
      if (step.words.empty()) return fail("save needs a file name");
      step.rest = restAfter(2);
    } else if (v == "load") {
      if (step.words.size() != 2 || !ParseNumber(step.words[1], &a)) return fail("load NAME ADDRESS");
    } else if (v == "seek") {
      if (step.words.size() != 3 || !ParseNumber(step.words[1], &a) || !ParseNumber(step.words[2], &b))
        return fail("seek NAME OFFSET ORIGIN");
    } else if (v == "exception") {
      // The number is limited to 16 bits because RunProgram sends it as two bytes.
      if (step.words.size() != 2 || !ParseNumber(step.words[0], &a) || !ParseNumber(step.words[1], &b) ||
          b > 0xFFFF)
        return fail("exception ADDRESS NUMBER");
    } else if (v == "memory") {
      if (step.words.empty() || !ParseNumber(step.words[0], &a)) return fail("memory ADDRESS HEX...");
      std::vector<uint8_t> bytes;
      for (std::size_t i = 1; i < step.words.size(); ++i) {
        const std::string& hex = step.words[i];
        if (hex.size() % 2 != 0) return fail("odd number of hex digits");
        for (std::size_t j = 0; j < hex.size(); j += 2) {
          uint32_t byte = 0;
          // With the prefix, two digits such as "zz" stop the parse after the 0 and are refused,
          // while "0A" gives 10.
          if (!ParseNumber("0x" + hex.substr(j, 2), &byte)) return fail("bad hex digits " + hex);
          bytes.push_back(static_cast<uint8_t>(byte));
        }
      }
      // A memory line takes effect at load time and does not become a step, wherever it stands in
      // the text. Where two overlap, the later one wins.
      memory.emplace_back(a, std::move(bytes));
      continue;
    } else if (v != "notify" && v != "end") {
      return fail("unknown step " + v);
    }
    steps.push_back(std::move(step));
  }
  // WriteMemory takes lock_ itself, so the guard for program_ comes after this loop.
  for (auto& [address, bytes] : memory) WriteMemory(address, bytes);
  std::lock_guard hold(lock_);
  program_ = std::move(steps);
  return true;
}

bool SimKit::LoadElf(std::string_view file, std::string* problem) {
  auto fail = [&](const std::string& what) {
    if (problem) *problem = what;
    return false;
  };
  using namespace vx::target;
  const auto* image = reinterpret_cast<const uint8_t*>(file.data());
  // The size test must come first, as image[4] and image[5] are read right after it.
  if (file.size() < sizeof(Elf32Ehdr) || image[4] != kElfClass32 || image[5] != kElfData2Msb)
    return fail("not a 32-bit big-endian ELF file");
  const Elf32Ehdr header = ReadEhdr(image, kBigEndianOrder);
  const uint32_t phoff = header.e_phoff, phentsize = header.e_phentsize, phnum = header.e_phnum;
  // Comparing phoff with the size first keeps the subtraction from wrapping, and the product is
  // formed in 64 bits. Entries may be larger than Elf32Phdr; the loop then steps by the file's own
  // entry size.
  if (phnum != 0 && (phentsize < sizeof(Elf32Phdr) || phoff > file.size() ||
                     uint64_t{phnum} * phentsize > file.size() - phoff))
    return fail("program headers lie outside the file");
  // Every segment is checked before the first byte is written: a file
  // that is refused leaves memory as it was. A segment's size is the
  // file's word, so it is held against the kit's memory before anything
  // is made for it.
  std::vector<Elf32Phdr> loadable;
  uint64_t asked = 0;
  for (uint32_t i = 0; i < phnum; ++i) {
    const Elf32Phdr segment = ReadPhdr(image + phoff + std::size_t{i} * phentsize, kBigEndianOrder);
    if (segment.p_type != 1) continue;  // loadable segments only
    const uint32_t offset = segment.p_offset, filesz = segment.p_filesz, memsz = segment.p_memsz;
    const std::string name = "segment " + std::to_string(i);
    // In a 120-byte file, a segment at offset 100 may hold at most 20 bytes. The order of the
    // tests keeps file.size() - offset from wrapping.
    if (offset > file.size() || filesz > file.size() - offset || memsz < filesz)
      return fail(name + " lies outside the file");
    if (memsz > options_.memorySize)
      return fail(name + " asks for " + std::to_string(memsz) + " bytes, more than the kit's memory of " +
                  std::to_string(options_.memorySize) + " bytes");
    // A segment may end exactly at 2^32: 0xFFFFF000 with 0x1000 bytes passes, 0x1001 bytes do not.
    if (uint64_t{segment.p_vaddr} + memsz > (uint64_t{1} << 32))
      return fail(name + " at " + Hex(segment.p_vaddr) + " runs past the end of the address space");
    // The total is checked after each addition, so many segments that fit singly cannot exceed the
    // kit's memory together. Overlapping segments count twice.
    asked += memsz;
    if (asked > options_.memorySize)
      return fail("the loadable segments ask for " + std::to_string(asked) +
                  " bytes in all, more than the kit's memory of " +
                  std::to_string(options_.memorySize) + " bytes");
    loadable.push_back(segment);
  }
  for (const Elf32Phdr& segment : loadable) {
    WriteMemory(segment.p_vaddr, std::span<const uint8_t>(image + segment.p_offset, segment.p_filesz));
    // The part of the segment beyond its file bytes must start as zeros, even where an earlier
    // load left data. If the file bytes end at 2^32 the start wraps to 0, but then the length is 0
    // and nothing is cleared.
    ClearMemory(segment.p_vaddr + segment.p_filesz, segment.p_memsz - segment.p_filesz);
  }
  std::lock_guard hold(lock_);
  // An ELF image brings no script, so a run after this load plays no steps left from an earlier
  // program.
  program_.clear();
  // The entry point becomes the program counter (register set 0's last value).
  vx::target::Write32(&registers_[36 * 4], header.e_entry, vx::target::kBigEndianOrder);
  return true;
}

// Goes straight to the peer, so unlike Send it also works while silent_ is set and can carry bytes
// that form no valid message.
void SimKit::SendRaw(std::span<const uint8_t> bytes) { peer_.Send(bytes); }

std::vector<uint8_t> SimKit::Commands() const {
  std::lock_guard hold(lock_);
  return commands_;
}

std::vector<std::string> SimKit::Log() const {
  std::lock_guard hold(lock_);
  return log_;
}

std::vector<std::string> SimKit::Problems() const {
  std::lock_guard hold(lock_);
  return problems_;
}

// Looks through the whole log, so a line added before the call counts at once. The line must match
// in full; false means the limit passed.
bool SimKit::WaitForLog(const std::string& line, std::chrono::milliseconds limit) const {
  std::unique_lock hold(lock_);
  return changed_.wait_for(hold, limit, [&] {
    return std::find(log_.begin(), log_.end(), line) != log_.end();
  });
}

void SimKit::AddLog(std::string line) {
  std::lock_guard hold(lock_);
  log_.push_back(std::move(line));
  changed_.notify_all();
}

void SimKit::AddProblem(std::string line) {
  std::lock_guard hold(lock_);
  problems_.push_back(std::move(line));
  changed_.notify_all();
}

// A silent kit still receives and records commands; only its own messages are held back.
void SimKit::Send(const QdxMessage& m) {
  if (!silent_) peer_.Send(m.bytes());
}

QdxMessage SimKit::ConsoleText(const std::string& text) {
  // The text and its terminating zero, to the console's handle 1.
  const std::size_t n = std::min(text.size() + 1, kQdxMaxBody);
  QdxMessage m = QdxMessage::WithBody(kQdxFileWrite, n);
  m.SetU32(qdx::kHandle, 1);
  m.SetU16(qdx::kFileCount, static_cast<uint16_t>(n));
  std::copy(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n - 1), m.body().begin());
  return m;
}

void SimKit::SendConsoleText(const std::string& text) {
  // Not waited for: the host's answer comes as an acknowledgement the
  // kit passes over.
  Send(ConsoleText(text));
}

// Takes one message in two reads, since its length, header included, stands in the first four
// bytes. limit covers only the wait for the header. An empty result can mean that nothing came in
// time or that the bytes were unusable, so callers check the session and stop_ before they try
// again.
std::optional<QdxMessage> SimKit::Next(uint64_t session, std::chrono::milliseconds limit) {
  std::optional<std::vector<uint8_t>> head = peer_.Take(kQdxHeaderSize, limit, session);
  if (!head) return std::nullopt;
  uint32_t length = vx::target::Read32(head->data(), vx::target::kBigEndianOrder);
  // The lower bound also keeps length - kQdxHeaderSize below from wrapping.
  if (length < kQdxHeaderSize || length > kQdxMaxMessage) {
    AddProblem("host message (command " + Hex((*head)[4]) + ") has the length " +
               std::to_string(length) + "; its header is dropped");
    return std::nullopt;
  }
  std::vector<uint8_t> bytes = std::move(*head);
  if (length > kQdxHeaderSize) {
    // The rest follows at once: the host sends a message in one packet.
    std::optional<std::vector<uint8_t>> rest = peer_.Take(length - kQdxHeaderSize, 5000ms, session);
    if (!rest) {
      AddProblem("host message (command " + Hex(bytes[4]) + ") ended early");
      return std::nullopt;
    }
    bytes.insert(bytes.end(), rest->begin(), rest->end());
  }
  std::string problem;
  std::optional<QdxMessage> m = QdxMessage::FromBytes(std::move(bytes), &problem);
  if (!m) AddProblem(problem);
  return m;
}

void SimKit::Run() {
  // An idle kit waits for its host without waking: for the first host to
  // connect, then for a message or a new session (the destructor ends
  // both waits).
  constexpr std::chrono::hours kUnbounded{24};
  while (!stop_) {
    // 0 means the wait ended without a session, after which the loop looks at stop_ again. The id
    // is passed on so that later reads stay with this session.
    uint64_t session = peer_.WaitForSession(0, kUnbounded);
    if (session == 0) continue;
    std::optional<QdxMessage> m = Next(session, kUnbounded);
    if (!m) continue;
    // The run command is acknowledged here, before RunProgram sends its first request. Programs
    // start only from this loop; a run command that arrives during one is answered through Request
    // and starts nothing.
    Handle(*m);
    bool run = false;
    {
      std::lock_guard hold(lock_);
      run = m->command() == kQdxRun && !running_;
    }
    if (run && !silent_) RunProgram(session);
  }
}

void SimKit::Handle(const QdxMessage& m) {
  // The host's answers to the kit's own notices come unasked; they are not
  // commands.
  if (m.command() == kQdxAck) return;
  {
    // Recorded before the answer goes out, so a caller that has the answer finds the command in
    // Commands().
    std::lock_guard hold(lock_);
    commands_.push_back(m.command());
    changed_.notify_all();
  }
  switch (m.command()) {
    case kQdxReset: {
      if (!options_.loadFile.empty() && std::filesystem::exists(options_.loadFile)) {
        std::string problem;
        bool loaded = false;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(options_.loadFile, ec)) {
          // A folder or a device in the load file's place is nothing a load
          // script left: it is neither loaded nor removed.
          problem = "not a file";
        } else {
          // Opened as binary so that an ELF image arrives unchanged.
          std::ifstream in(options_.loadFile, std::ios::binary);
          std::stringstream text;
          text << in.rdbuf();
          std::string bytes = text.str();
          // The first four bytes choose the loader; a file shorter than that is read as a program
          // text. The literal is split because E is a hex digit and would otherwise join the \x7f
          // escape.
          loaded =
              bytes.compare(0, 4, "\x7f" "ELF") == 0 ? LoadElf(bytes, &problem) : LoadProgram(bytes, &problem);
          // The error code form is used because an exception that escaped this thread would end
          // the process.
          std::filesystem::remove(options_.loadFile, ec);
        }
        if (!loaded) {
          // The program the host meant to load is not there: the host is
          // told why on the console, and the reset that was to start it
          // goes unacknowledged, so the host's load fails instead of
          // passing for one that worked.
          AddProblem(options_.loadFile + ": " + problem);
          SendConsoleText("vxsimkit: refused the load file " + options_.loadFile + ": " + problem +
                          "; the reset is not acknowledged\n");
          return;
        }
        // Logged before the acknowledgement, so a host that has the answer can already find the
        // line.
        AddLog("loaded " + options_.loadFile);
      }
      Send(MakeAck());
      return;
    }
    case kQdxReadMemory: {
      uint16_t count = m.U16(qdx::kMemoryCount);
      // A count out of range is noted and still answered, with a bare acknowledgement, so the host
      // is not left waiting.
      if (count == 0 || count > kQdxMaxBody) {
        AddProblem("read memory of " + std::to_string(count) + " bytes");
        Send(MakeAck());
        return;
      }
      std::vector<uint8_t> bytes = ReadMemory(m.U32(qdx::kMemoryAddress), count);
      QdxMessage ack = QdxMessage::WithBody(kQdxAck, bytes.size());
      std::copy(bytes.begin(), bytes.end(), ack.body().begin());
      Send(ack);
      return;
    }
    case kQdxWriteMemory: {
      uint16_t count = m.U16(qdx::kMemoryCount);
      // When the named count and the carried bytes differ, memory stays untouched, yet the write
      // is acknowledged.
      if (count != m.body().size()) {
        AddProblem("write memory names " + std::to_string(count) + " bytes and carries " +
                   std::to_string(m.body().size()));
      } else {
        WriteMemory(m.U32(qdx::kMemoryAddress), m.body());
      }
      // Sleeps on the kit's only thread, so other commands wait as well.
      if (options_.writeAnswerDelay.count() > 0) std::this_thread::sleep_for(options_.writeAnswerDelay);
      Send(MakeAck());
      return;
    }
    case kQdxReadRegisters: {
      QdxMessage ack = QdxMessage::WithBody(kQdxAck, kRegisterBytes);
      std::array<uint8_t, kRegisterBytes> regs = Registers();
      std::copy(regs.begin(), regs.end(), ack.body().begin());
      Send(ack);
      return;
    }
    case kQdxWriteRegisters: {
      uint8_t set = m.U8(qdx::kRegisterSet);
      uint16_t first = m.U16(qdx::kFirstRegister);
      uint16_t last = m.U16(qdx::kLastRegister);
      if (set > 3 || first > last) {
        AddProblem("write registers of set " + std::to_string(set));
      } else {
        const SetPlace& place = kPlaces[set];
        std::size_t at = first * place.unit;
        std::size_t n = m.body().size();
        // Set 1 has 264 bytes in units of 8. Registers 31 to 32 start at 248 and their 16 bytes
        // end exactly at 264; 32 to 33 start at 256 with only 8 bytes left and are refused.
        // Testing at first keeps the subtraction from wrapping.
        if (n != (last - first + 1u) * place.unit || at > place.bytes || n > place.bytes - at) {
          AddProblem("write registers " + std::to_string(first) + " to " + std::to_string(last) +
                     " of set " + std::to_string(set) + " with " + std::to_string(n) + " bytes");
        } else {
          // Locked only in this branch, because AddProblem above takes lock_ itself.
          std::lock_guard hold(lock_);
          std::copy(m.body().begin(), m.body().end(), registers_.begin() + static_cast<std::ptrdiff_t>(place.offset + at));
        }
      }
      Send(MakeAck());
      return;
    }
    case kQdxStop: {
      // The stop is acknowledged first; the notice with the address follows as a message of its
      // own, and the host's answer to it is passed over by Handle.
      Send(MakeAck());
      QdxMessage notice = QdxMessage::HeaderOnly(kQdxStopped);
      // The program counter: the first value of register set 0's last word.
      std::array<uint8_t, kRegisterBytes> regs = Registers();
      // Copied byte by byte, since registers_ already holds target byte order.
      for (int i = 0; i < 4; ++i) notice.SetU8(qdx::kStopAddress + i, regs[36 * 4 + i]);
      Send(notice);
      return;
    }
    default:
      Send(MakeAck());
      return;
  }
}

// Waits for an acknowledgement for at most answerWait in total; host commands served meanwhile do
// not extend it. The 50 ms slices let the loop notice stop_ and a replaced session soon. An empty
// result makes RunProgram give up.
std::optional<QdxMessage> SimKit::Request(const QdxMessage& m, uint64_t session) {
  Send(m);
  auto until = std::chrono::steady_clock::now() + options_.answerWait;
  while (!stop_ && std::chrono::steady_clock::now() < until) {
    std::optional<QdxMessage> got = Next(session, 50ms);
    if (!got) {
      if (peer_.Session() != session) return std::nullopt;
      continue;
    }
    if (got->command() == kQdxAck) return got;
    Handle(*got);  // a host command in between is served and the wait goes on
  }
  return std::nullopt;
}

void SimKit::RunProgram(uint64_t session) {
  std::vector<Step> program;
  {
    std::lock_guard hold(lock_);
    // Works on a copy, because a reset served inside Request can load a new program_ while this
    // one is still running.
    program = program_;
    running_ = true;
  }
  auto fileRequest = [](uint8_t command, uint32_t handle) {
    QdxMessage m = QdxMessage::HeaderOnly(command);
    m.SetU32(qdx::kHandle, handle);
    return m;
  };
  // An empty result means the host did not answer, which ends the program. A handle of 0 is an
  // answer, the host's refusal to open, and the program goes on after it. The extra body byte is
  // for the zero after the name.
  auto open = [&](const std::string& name, uint8_t flags) -> std::optional<uint32_t> {
    QdxMessage m = QdxMessage::WithBody(kQdxFileOpen, name.size() + 1);
    m.SetU8(qdx::kOpenFlags, flags);
    std::copy(name.begin(), name.end(), m.body().begin());
    std::optional<QdxMessage> answer = Request(m, session);
    if (!answer) return std::nullopt;
    return answer->U32(qdx::kAnswerHandle);
  };
  bool ok = true;
  for (const Step& step : program) {
    if (!ok || stop_) break;
    const std::string& v = step.verb;
    uint32_t a = 0, b = 0;
    if (v == "print") {
      // Unlike SendConsoleText this waits, so the next step starts only when the host has
      // answered.
      ok = Request(ConsoleText(step.rest + "\n"), session).has_value();
    } else if (v == "save") {
      std::optional<uint32_t> h = open(step.words[0], 0x1A);
      if (!h) {
        ok = false;
        break;
      }
      // Logs the refusal and moves on; the continue also skips the "done" line.
      if (*h == 0) {
        AddLog("save " + step.words[0] + " failed");
        continue;
      }
      QdxMessage m = QdxMessage::WithBody(kQdxFileWrite, step.rest.size());
      m.SetU32(qdx::kHandle, *h);
      m.SetU16(qdx::kFileCount, static_cast<uint16_t>(step.rest.size()));
      std::copy(step.rest.begin(), step.rest.end(), m.body().begin());
      std::optional<QdxMessage> answer = Request(m, session);
      // The file is closed only if the write was answered, and both answers are needed for
      // success. The logged count is the one the host reports, not the size sent.
      ok = answer && Request(fileRequest(kQdxFileClose, *h), session);
      if (ok) AddLog("save " + step.words[0] + " " + std::to_string(answer->U16(qdx::kAnswerCount)));
    } else if (v == "load") {
      // The result needs no check, as LoadProgram has already refused operands that do not parse.
      ParseNumber(step.words[1], &a);
      std::optional<uint32_t> h = open(step.words[0], 0x09);
      if (!h) {
        ok = false;
        break;
      }
      if (*h == 0) {
        AddLog("load " + step.words[0] + " failed");
        continue;
      }
      QdxMessage m = fileRequest(kQdxFileRead, *h);
      // Asks for one full body in a single read, so a longer file is loaded only up to kQdxMaxBody
      // bytes.
      m.SetU16(qdx::kFileCount, static_cast<uint16_t>(kQdxMaxBody));
      std::optional<QdxMessage> answer = Request(m, session);
      ok = answer && Request(fileRequest(kQdxFileClose, *h), session);
      if (ok) {
        // The host's count is held to the bytes that really came, or first(n) would reach past the
        // body.
        std::size_t n = std::min<std::size_t>(answer->U16(qdx::kAnswerCount), answer->body().size());
        WriteMemory(a, answer->body().first(n));
        AddLog("load " + step.words[0] + " " + std::to_string(n) + " status " +
               std::to_string(answer->U32(qdx::kAnswerStatus)));
      }
    } else if (v == "seek") {
      ParseNumber(step.words[1], &a);
      ParseNumber(step.words[2], &b);
      std::optional<uint32_t> h = open(step.words[0], 0x01);
      if (!h) {
        ok = false;
        break;
      }
      // A failed open is not skipped here: the seek goes out with handle 0 and the host's status
      // is logged. Only the close is left out, as there is nothing to close.
      QdxMessage m = fileRequest(kQdxFileSeek, *h);
      m.SetU32(qdx::kSeekOffset, a);
      m.SetU8(qdx::kSeekOrigin, static_cast<uint8_t>(b));
      std::optional<QdxMessage> answer = Request(m, session);
      ok = answer && (*h == 0 || Request(fileRequest(kQdxFileClose, *h), session));
      if (ok)
        AddLog("seek " + step.words[0] + " status " + std::to_string(answer->U32(qdx::kAnswerStatus)) +
               " position " + std::to_string(answer->U32(qdx::kAnswerPosition)));
    } else if (v == "exception" || v == "end") {
      QdxMessage m = QdxMessage::HeaderOnly(kQdxStopped);
      // Both verbs send the same stop message. "end" uses the fixed address 0x00454E44 and sets no
      // exception number.
      if (v == "end") {
        const uint8_t ended[4] = {0x00, 0x45, 0x4E, 0x44};
        for (int i = 0; i < 4; ++i) m.SetU8(qdx::kStopAddress + i, ended[i]);
      } else {
        ParseNumber(step.words[0], &a);
        ParseNumber(step.words[1], &b);
        m.SetU32(qdx::kStopAddress, a);
        // The number goes out low byte first: 0x0300 is sent as 0x00, then 0x03.
        m.SetU8(qdx::kException, static_cast<uint8_t>(b));
        m.SetU8(qdx::kException + 1, static_cast<uint8_t>(b >> 8));
      }
      ok = Request(m, session).has_value();
    } else if (v == "notify") {
      ok = Request(QdxMessage::HeaderOnly(kQdxException), session).has_value();
    }
    // Written once the host has answered, so waiting for "done print" in the log shows that the
    // step is complete.
    if (ok) AddLog("done " + v);
  }
  // Must come before the guard below, since AddProblem takes lock_ too.
  if (!ok) AddProblem("the program was abandoned: the host did not answer");
  std::lock_guard hold(lock_);
  running_ = false;
}

}  // namespace vx::simkit
