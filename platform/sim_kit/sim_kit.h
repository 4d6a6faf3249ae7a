// The simulated TDEV kit: the console's debug monitor as a test program
// speaks it, over the reliable-datagram link on loopback UDP. It keeps the
// target's memory (the whole 32-bit address space, zero until written) and
// its four register sets, answers every host command, and runs a loaded
// "program": a text of steps that make the console's own traffic (console
// text, host file requests, stop and exception notices), so that a host can
// be tested against all of it.
//
// Program text, one step a line ('#' starts a comment line):
//   memory ADDRESS HEX...         bytes placed in memory when the program loads
//   print TEXT                    console text on handle 1 (the text, LF, NUL)
//   save NAME TEXT                open NAME for binary writing, write TEXT, close
//   load NAME ADDRESS             open NAME for binary reading, read up to 2048
//                                 bytes into memory at ADDRESS, close
//   seek NAME OFFSET ORIGIN       open NAME, set its position, close
//   exception ADDRESS NUMBER      stop notice with that address and exception
//   notify                        exception notice (0x91)
//   end                           the program has ended
// The steps run when the host sends run; each waits for the host's answer.
// A program is loaded at reset from the load file (which the host's load
// script writes) or by LoadProgram; a load file that is a PowerPC ELF
// executable is loaded into memory instead (LoadElf).
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <vx/comm/monitor_message.h>

#include "transport_peer.h"

namespace vx::simkit {

struct SimKitOptions {
  uint16_t port = 0;      // 0: a port the system picks
  std::string loadFile;   // read (and removed) at each reset when it exists
  // How long a program step waits for the host's answer before the program
  // is abandoned.
  std::chrono::milliseconds answerWait{10000};
  // How long the kit takes over each memory write before it acknowledges
  // it (the bytes are in memory at once): a slow kit, or a slow link.
  std::chrono::milliseconds writeAnswerDelay{0};
  // The link's resend interval (the kit's side).
  std::chrono::milliseconds resendInterval{10};
  // The kit's memory in bytes: the most that the loadable segments of one
  // program may ask for. Commands may still write anywhere in the 32-bit
  // space.
  uint32_t memorySize = kDefaultMemorySize;
  static constexpr uint32_t kDefaultMemorySize = 48u << 20;
};

// The register sets as they stand in a register-read acknowledgement,
// bytes 64 to 1127 (big-endian values).
inline constexpr std::size_t kRegisterBytes = comm::qdx::kRegisterAckSize - comm::kQdxHeaderSize;

class SimKit {
 public:
  explicit SimKit(SimKitOptions options = {});
  ~SimKit();
  SimKit(const SimKit&) = delete;
  SimKit& operator=(const SimKit&) = delete;

  uint16_t port() const { return peer_.port(); }

  std::vector<uint8_t> ReadMemory(uint32_t address, std::size_t n) const;
  void WriteMemory(uint32_t address, std::span<const uint8_t> bytes);
  std::array<uint8_t, kRegisterBytes> Registers() const;
  void SetRegisters(const std::array<uint8_t, kRegisterBytes>& bytes);

  // Replaces the program; false (with the line in `problem`) when a line
  // cannot be read.
  bool LoadProgram(const std::string& text, std::string* problem = nullptr);
  // Puts the loadable segments of a 32-bit big-endian ELF executable into
  // memory (zero-filling each past its file bytes), makes its entry the
  // program counter and leaves no steps to run; false (with the reason in
  // `problem`, memory untouched) when the file does not hold together, or
  // when its segments ask for more than the kit's memory or run past the
  // end of the address space.
  bool LoadElf(std::string_view file, std::string* problem = nullptr);
  // Sends a message of the kit's own (a notice) without waiting.
  void SendRaw(std::span<const uint8_t> bytes);
  // While silent the kit takes commands but answers none.
  void SetSilent(bool silent) { silent_ = silent; }

  // Every command byte the host sent, in order (its answers left out).
  std::vector<uint8_t> Commands() const;
  // What the program did ("save NAME 5", "load NAME 12", ...) and what the
  // kit refused; both in order.
  std::vector<std::string> Log() const;
  std::vector<std::string> Problems() const;
  // Waits until the log holds `line`.
  bool WaitForLog(const std::string& line, std::chrono::milliseconds limit) const;
  uint64_t Sessions() const { return peer_.Session(); }

 private:
  struct Step {
    std::string verb;
    std::vector<std::string> words;
    std::string rest;  // the text after the verb (and after NAME for save)
  };
  void Run();
  std::optional<comm::QdxMessage> Next(uint64_t session, std::chrono::milliseconds limit);
  void Handle(const comm::QdxMessage& m);
  void Send(const comm::QdxMessage& m);
  // Console text of the kit's own (handle 1), at most one message's body.
  static comm::QdxMessage ConsoleText(const std::string& text);
  void SendConsoleText(const std::string& text);
  void RunProgram(uint64_t session);
  std::optional<comm::QdxMessage> Request(const comm::QdxMessage& m, uint64_t session);
  // Zeroes n bytes from `address`: whole pages are dropped (memory reads
  // as zero until written), so a large zero fill costs no memory.
  void ClearMemory(uint32_t address, uint64_t n);
  void AddLog(std::string line);
  void AddProblem(std::string line);

  SimKitOptions options_;
  comm::testing::TransportPeer peer_;
  mutable std::mutex lock_;
  mutable std::condition_variable changed_;
  std::map<uint32_t, std::array<uint8_t, 4096>> pages_;
  std::array<uint8_t, kRegisterBytes> registers_{};
  std::vector<Step> program_;
  std::vector<std::string> memoryLines_;
  std::vector<uint8_t> commands_;
  std::vector<std::string> log_;
  std::vector<std::string> problems_;
  std::atomic<bool> silent_{false};
  bool running_ = false;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace vx::simkit
