// The compiler's 44-byte ".comment" header: the one the linker makes for its
// own output, and the checks of every input's header against the project
// (floating-point model, optimized partial links, EABI compliance).
#pragma once

#include <cstdint>

#include "linker.h"

namespace vx::linker {

// Offsets in the header.
enum : uint32_t {
  kCommentVersion = 11,
  kCommentToolVersion = 12,
  kCommentProducer = 15,
  kCommentFloat = 17,
  kCommentProcessor = 18,
  kCommentHeaderSizeByte = 20,
  kCommentCompliance = 21,
};

void BuildCommentHeader(Linker& lk, uint8_t* header);
// Checks an input ".comment" section (its contents start with the magic and
// hold at least the header's first 12 bytes).
void CheckObjectComment(Linker& lk, const InputSection& section);
void CheckEabiCompliance(Linker& lk);
// The text of a compliance value.
const char* ComplianceText(int value);

}  // namespace vx::linker
