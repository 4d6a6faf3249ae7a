// A vendor EXI2 library whose answers a test sets: Open's result, a plan of
// Read answers (result and count per call; the bytes delivered continue a
// running pattern), Write's result and the bytes written. Open and Write
// each ask the caller's question (SetCancel) once, as a library asks at a
// wait, and fail when it answers below zero. Built twice: with all four
// entry points, and without Write.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#define SCRIPT_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
struct ReadStep {
  int32_t result;
  int32_t count;
};
int32_t openResult = 0;
int32_t writeResult = 0;
int opens = 0, closes = 0, reads = 0;
std::vector<ReadStep> plan;
std::size_t next = 0;
uint32_t delivered = 0;  // position in the running pattern
std::vector<uint8_t> written;
int32_t (*ask)(void*) = nullptr;
void* askContext = nullptr;
bool Stopped() { return ask != nullptr && ask(askContext) < 0; }
}  // namespace

SCRIPT_EXPORT void SetCancel(int32_t (*question)(void*), void* context) {
  ask = question;
  askContext = context;
}
SCRIPT_EXPORT bool ScriptAsking() { return ask != nullptr; }

// The byte at position i of everything Read delivers.
SCRIPT_EXPORT uint8_t ScriptPatternByte(uint32_t i) { return static_cast<uint8_t>((i * 7 + 3) % 251); }

SCRIPT_EXPORT void ScriptReset(int32_t open, int32_t write) {
  openResult = open;
  writeResult = write;
  opens = closes = reads = 0;
  plan.clear();
  next = 0;
  delivered = 0;
  written.clear();
}
SCRIPT_EXPORT void ScriptAddRead(int32_t result, int32_t count) { plan.push_back({result, count}); }
SCRIPT_EXPORT int ScriptOpens() { return opens; }
SCRIPT_EXPORT int ScriptCloses() { return closes; }
SCRIPT_EXPORT int ScriptReads() { return reads; }
SCRIPT_EXPORT std::size_t ScriptWritten(uint8_t* out, std::size_t room) {
  std::size_t n = std::min(room, written.size());
  if (n > 0) std::memcpy(out, written.data(), n);
  return written.size();
}

SCRIPT_EXPORT int32_t Open() {
  ++opens;
  if (Stopped()) return -1;
  return openResult;
}
SCRIPT_EXPORT int32_t Close() {
  ++closes;
  return 0;
}
SCRIPT_EXPORT int32_t Read(void* buffer, int32_t count, int32_t, int32_t* got) {
  ++reads;
  if (next >= plan.size()) return -1;
  ReadStep step = plan[next++];
  // Only as many bytes as were asked for are written, whatever count the
  // step then reports.
  int32_t fill = std::clamp(step.count, 0, count);
  auto* out = static_cast<uint8_t*>(buffer);
  for (int32_t i = 0; i < fill; ++i) out[i] = ScriptPatternByte(delivered++);
  *got = step.count;
  return step.result;
}
#ifndef EXI2_WITHOUT_WRITE
SCRIPT_EXPORT int32_t Write(const void* buffer, int32_t count) {
  if (Stopped()) return -1;
  const auto* in = static_cast<const uint8_t*>(buffer);
  written.assign(in, in + count);
  return writeResult;
}
#endif
