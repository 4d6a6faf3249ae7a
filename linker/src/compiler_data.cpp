// Inputs are compared with the project only on the fields their header
// version has: the floating-point byte from version 3, the producer kind and
// the compliance byte from version 8. Every finding is a warning.
#include "compiler_data.h"

#include <cstring>

#include "messages.h"
#include "symbols.h"
#include "vx/target/byte_order.h"

namespace vx::linker {

namespace {

// Fills the header for the linker's own output and compares the headers of the inputs with it.
// Both checks work on `eabi.outputComment`: CheckObjectComment reads its floating-point byte for
// one section at a time, and CheckEabiCompliance walks the ".comment" inputs and stores the
// highest compliance value in it. BuildCommentHeader clears the whole header, so it has to run
// before that value is stored.
constexpr const char* kComplianceTexts[] = {
    "PPC EABI compliant",
    "Non-PPC EABI compliant (#pragma incompatible_return_small_structs)",
    "Non-PPC EABI compliant (#pragma incompatible_sfpe_double_params)",
    "Non-PPC EABI compliant (#pragma incompatible_return_small_structs and #pragma "
    "incompatible_sfpe_double_params)",
    "Non-PPC EABI compliant (#pragma unsafe_global_reg_vars)",
    "Non-PPC EABI compliant (#pragma incompatible_return_small_structs and #pragma "
    "unsafe_global_reg_vars)",
    "Non-PPC EABI compliant (#pragma incompatible_sfpe_double_params and #pragma "
    "unsafe_global_reg_vars)",
    "Non-PPC EABI compliant (#pragma incompatible_return_small_structs, #pragma "
    "incompatible_sfpe_double_params and #pragma unsafe_global_reg_vars)",
};

// The three texts that name an input: its file, a blank when a member name
// follows, the member.
struct FileTexts {
  const char* file;
  const char* gap;
  const char* member;
};

FileTexts TextsOf(Linker& lk, int32_t objectIndex) {
  if (objectIndex < 0 || objectIndex >= lk.run.objectCapacity)
    return {"linker generated symbol", "", ""};
  const ObjectFileEntry& o = lk.run.objects[objectIndex];
  const char* file = o.inputFile != nullptr ? o.inputFile->name : "";
  if (o.archiveMember != nullptr && o.memberName != nullptr) return {file, " ", o.memberName};
  return {file, "", ""};
}

// A no-bits section has a size but no bytes behind it, so it counts as empty and HeaderByte never
// reads its contents.
uint32_t ContentSize(const InputSection& s) {
  return s.header != nullptr && s.header->sh_type != kShtNobits ? s.header->sh_size : 0;
}

// A header byte, or 0 when the section is shorter than the header.
int8_t HeaderByte(const InputSection& s, uint32_t offset) {
  // The byte is signed: 0xFF comes back as -1, so such a version counts as older than 3.
  return offset < ContentSize(s) ? static_cast<int8_t>(s.contents[offset]) : 0;
}

}  // namespace

const char* ComplianceText(int value) {
  // Values above 7 have no text of their own; they are shown by the bits
  // that are known.
  if (value < 0) return kComplianceTexts[0];
  // The table's index is a bit set: 1 small structs, 2 double parameters, 4 global register
  // variables. So 5 gives the text naming the first and last, and 9 gives that of 1.
  return kComplianceTexts[value & 7];
}

void BuildCommentHeader(Linker& lk, uint8_t* h) {
  std::memset(h, 0, kCommentHeaderSize);
  std::memcpy(h, kCompilerMagic, 11);
  h[kCommentVersion] = 10;
  h[kCommentToolVersion] = 2;
  h[kCommentToolVersion + 1] = 4;
  h[kCommentToolVersion + 2] = 7;
  const LinkSettings& s = lk.settings;
  // 3 is the value CheckObjectComment warns about when such an output is linked again.
  h[kCommentProducer] = s.partialLink ? (s.optimizePartialLink ? 3 : 2) : 1;
  h[kCommentFloat] = !s.fpEnabled ? 0 : (s.fpKindOne ? 1 : 2);
  vx::target::Write16(h + kCommentProcessor, static_cast<uint16_t>(s.processorCode),
                      !s.littleEndian);
  h[kCommentHeaderSizeByte] = 0x2C;
  h[kCommentCompliance] = 0;
}

void CheckObjectComment(Linker& lk, const InputSection& s) {
  int version = HeaderByte(s, kCommentVersion);
  if (version < 3) return;
  FileTexts t = TextsOf(lk, s.objectIndex);
  const uint8_t* out = lk.run.eabi.outputComment;
  // Without an output header the project counts as model 0, and any input with another model is
  // warned about.
  int linkModel = out != nullptr ? out[kCommentFloat] : 0;
  int model = HeaderByte(s, kCommentFloat);
  if (model != linkModel) {
    // Not symmetric: a link of model 0 objects to every other model, but an input of model 0
    // passes in a link of 1 or 2, as does an input of 3 in a link of 2.
    bool warn = linkModel == 0 || (linkModel == 1 && (model == 2 || model == 3)) ||
                (linkModel == 2 && model == 1);
    if (warn) ReportWarning(lk, kMsgFloatSettingsMismatch, {t.file, t.gap, t.member});
  }
  if (version >= 8 && HeaderByte(s, kCommentProducer) == 3)
    ReportWarning(lk, kMsgOptimizedPartialLink, {t.file, t.gap, t.member});
}

void CheckEabiCompliance(Linker& lk) {
  EabiState& e = lk.run.eabi;
  if (e.commentSection == nullptr) return;
  int worst = 0;
  bool seen = false;
  FileTexts worstFile{"", "", ""};
  const char* worstText = ComplianceText(0);
  for (InputGroup* g = e.commentSection->inputs; g != nullptr; g = g->next) {
    if (g->sectionName == nullptr || std::strcmp(g->sectionName, ".comment") != 0) continue;
    for (InputSection* s = g->matched; s != nullptr; s = s->nextMatched) {
      if (s->objectIndex < 0 || s->objectIndex >= lk.run.objectCount) continue;
      InputFile* f = lk.run.objects[s->objectIndex].inputFile;
      if (f != nullptr) {
        // Objects that share an input file are counted once, by the first section met. The flag is
        // not cleared here, so a second run would skip these files.
        if ((f->directiveFlags & kInputComplianceCounted) != 0) continue;
        f->directiveFlags |= kInputComplianceCounted;
      }
      FileTexts here = TextsOf(lk, s->objectIndex);
      int version = HeaderByte(*s, kCommentVersion);
      if (version < 8) {
        // An input older than version 8 counts as value 0: it can differ from the worst so far but
        // never replace it.
        if (worst != 0) {
          ReportWarning(lk, kMsgIncompatibleFiles,
                        {worstFile.file, worstFile.gap, worstFile.member, here.file, here.gap,
                         here.member, worstText, ComplianceText(0)});
        } else if (!seen) {
          worstFile = here;
          worstText = ComplianceText(0);
        }
        seen = true;
        continue;
      }
      int v = HeaderByte(*s, kCommentCompliance);
      // The first input only sets the baseline; there is nothing yet to compare it with.
      if (!seen) {
        worst = v;
        worstFile = here;
        worstText = ComplianceText(v);
        seen = true;
        continue;
      }
      if (worst != v)
        ReportWarning(lk, kMsgIncompatibleFiles,
                      {worstFile.file, worstFile.gap, worstFile.member, here.file, here.gap,
                       here.member, worstText, ComplianceText(v)});
      // The highest number wins and bits are not merged: inputs 1, 2, 1 warn at the second and the
      // third, and leave 2.
      if (v > worst) {
        worst = v;
        worstFile = here;
        worstText = ComplianceText(v);
      }
    }
  }
  // Stays 0 when no input was counted.
  if (e.outputComment != nullptr) e.outputComment[kCommentCompliance] = static_cast<uint8_t>(worst);
}

}  // namespace vx::linker
