// The section stack of each dialect, in one place. The native one: each
// section remembers the section the location came from. GNU as's: one
// previous section for the whole assembly, kept and restored by the stack
// of `.pushsection`, and numbered subsections laid out in number order.
#include "section_stack.h"

#include <algorithm>
#include <unordered_set>

#include "dialect.h"
#include "messages.h"
#include "symbols.h"
#include "vx/target/byte_order.h"
#include "vx/target/ppc_relocations.h"

namespace vx::assembler {

namespace {

bool GnuStack(const Assembler& as) { return as.dialect->sectionStack == SectionStackKind::kGnu; }

}  // namespace

void ChangeSection(Assembler& as, Section& to) {
  // GNU as makes the current section the previous one on every change,
  // to the same section too.
  if (GnuStack(as)) as.previousSection = as.section;
  SwitchSection(as, to);
}

bool EnterPreviousSection(Assembler& as) {
  Section* back = GnuStack(as) ? as.previousSection : as.section != nullptr ? as.section->previous : nullptr;
  if (back == nullptr) {
    ReportError(as, "No previous section to return to");
    return false;
  }
  Section* left = as.section;
  SwitchSection(as, *back);
  if (GnuStack(as)) as.previousSection = left;
  return true;
}

Assembler::PushedSection CurrentPlace(const Assembler& as) { return {as.section, as.previousSection}; }

void PushPlace(Assembler& as, const Assembler::PushedSection& place) { as.sectionStack.push_back(place); }

bool PopPlace(Assembler& as) {
  if (as.sectionStack.empty()) {
    ReportError(as, "No pushed section to return to");
    return false;
  }
  Assembler::PushedSection back = as.sectionStack.back();
  as.sectionStack.pop_back();
  if (back.section != nullptr) {
    SwitchSection(as, *back.section);
  } else if (as.section != nullptr) {
    as.section->size = std::max(as.section->size, as.location);
    as.section = nullptr;
    as.location = 0;
  }
  if (GnuStack(as)) as.previousSection = back.previous;
  return true;
}

Section& Subsection(Assembler& as, Section& of, int32_t number) {
  Section& section = of.parent != nullptr ? *of.parent : of;
  if (number == 0) return section;
  for (Section* part : section.subsections)
    if (part->subsection == number) return *part;
  // A part starts unaligned: its alignment directives raise it, and its
  // place in the section keeps what they ask.
  Section& part = CreateSection(as, section.name, section.kind, 1);
  part.userType = section.userType;
  part.userFlags = section.userFlags;
  part.entrySize = section.entrySize;
  part.group = section.group;
  part.parent = &section;
  part.subsection = number;
  section.subsections.push_back(&part);
  return part;
}

namespace {

// A branch between two parts of a section, or the distance from a place in
// one to a label in another, to a label that stays in the file, is
// resolved as one within a part was: the displacement goes into the word
// and the relocation goes. One out of reach is left to the link.
bool ResolveWithin(Assembler& as, Section& section, const Relocation& r) {
  using namespace vx::target;
  const Symbol* target = r.symbol;
  if (target == nullptr || target->section != &section || !section.HasContents()) return false;
  if (target->kind != kSectionSym && (target->flags & (kGlobal | kWeak | kGnuUnique | kExternal | kCommon)))
    return false;
  uint32_t mask = 0;
  int64_t limit = 0;
  uint32_t at = r.offset;
  if (r.type == R_PPC_REL24) {
    mask = 0x03FF'FFFC;
    limit = int64_t{1} << 25;
  } else if (r.type == R_PPC_REL14) {
    mask = 0x0000'FFFC;
    limit = int64_t{1} << 15;
  } else if (r.type == R_PPC_REL32) {
    mask = 0xFFFF'FFFF;
    limit = int64_t{1} << 31;
  } else {
    return false;
  }
  const int64_t address = (target->kind == kSectionSym ? 0 : int64_t{target->value}) + r.addend;
  const int64_t displacement = address - at;
  if (displacement < -limit || displacement >= limit || (displacement & ~int64_t{mask} & 3) != 0) return false;
  if (section.bytes.size() < at + 4) return false;
  uint32_t word = vx::target::Read32(&section.bytes[at], as.bigEndian);
  word = (word & ~mask) | (static_cast<uint32_t>(displacement) & mask);
  // "+" or "-" sets the y bit by the sign of the displacement, as for a
  // branch resolved at once.
  if (r.prediction != 0) {
    constexpr uint32_t kYBit = 0x0020'0000;
    word = PredictionSetsY(r.prediction, displacement < 0) ? word | kYBit : word & ~kYBit;
  }
  vx::target::Write32(&section.bytes[at], word, as.bigEndian);
  return true;
}

// Where an offset of a part without contents lands once the part starts at
// `base`: each of its alignments is made again there.
uint32_t Realigned(const Section& part, uint32_t base, uint32_t offset) {
  int64_t shift = 0;
  for (const Section::Alignment& a : part.alignments) {
    if (offset < a.at + a.added) break;
    const uint64_t place = base + a.at + shift;
    const uint32_t needed = static_cast<uint32_t>((a.alignment - place % a.alignment) % a.alignment);
    shift += static_cast<int64_t>(needed) - a.added;
  }
  return static_cast<uint32_t>(base + offset + shift);
}

void Join(Assembler& as, Section& section) {
  std::vector<Section*> parts = section.subsections;
  std::stable_sort(parts.begin(), parts.end(),
                   [](const Section* a, const Section* b) { return a->subsection < b->subsection; });
  uint32_t end = section.size;
  for (Section* part : parts) {
    // A part of room only with alignments of its own starts where the
    // section stands, its pieces each aligned again; any other part starts
    // at its alignment.
    const bool realigned = !part->alignments.empty();
    uint32_t base = part->alignment > 1 && !realigned
                        ? (end + part->alignment - 1) / part->alignment * part->alignment
                        : end;
    auto place = [&](uint32_t offset) { return Realigned(*part, base, offset); };
    section.alignment = std::max(section.alignment, part->alignment);
    if (section.HasContents()) {
      section.bytes.resize(base, 0);
      std::vector<uint8_t> bytes = part->bytes;
      bytes.resize(part->size, 0);
      section.bytes.insert(section.bytes.end(), bytes.begin(), bytes.end());
    }
    for (Relocation r : part->relocations) {
      r.offset += base;
      section.relocations.push_back(r);
    }
    part->relocations.clear();
    for (Symbol& s : as.symbols) {
      if (s.section != part) continue;
      if (s.kind == kSectionSym) {
        s.flags &= ~kEmit;
      } else {
        s.section = &section;
        s.value = static_cast<int32_t>(place(static_cast<uint32_t>(s.value)));
      }
    }
    // What reached the part's start now reaches its place in the section.
    for (Section& other : as.sections)
      for (Relocation& r : other.relocations)
        if (r.symbol == part->symbol) {
          r.symbol = section.symbol;
          r.addend = static_cast<int32_t>(place(static_cast<uint32_t>(r.addend)));
        }
    end = place(part->size);
    part->size = 0;
  }
  section.size = end;
  std::erase_if(section.relocations, [&](const Relocation& r) { return ResolveWithin(as, section, r); });
}

}  // namespace

void JoinSubsections(Assembler& as) {
  for (Section& s : as.sections) {
    if (s.parent != nullptr) continue;
    // A merged section holds whole entries: GNU as pads each of its parts
    // with zeros, so that a link merging it reads no bytes of the next, to
    // the largest power of two the entry size is a multiple of (an entry
    // of 16 bytes: 16; of 6: 2; of 3 or 0x7FFF: none).
    const uint32_t unit = s.entrySize & (~s.entrySize + 1);
    if (s.paddedToEntrySize && s.Merged() && s.userType == vx::target::kShtProgbits && unit > 1) {
      auto pad = [unit](Section& part) {
        if (part.size % unit == 0) return;
        part.size += unit - part.size % unit;
        part.bytes.resize(part.size, 0);
      };
      pad(s);
      for (Section* part : s.subsections) pad(*part);
    }
    if (!s.subsections.empty()) Join(as, s);
  }
}

namespace {

// Which symbol a reference of the section `from` reaches once the file is
// read; true when it is resolved in the word and goes.
bool Settle(const Section& from, Relocation& r) {
  Symbol* s = r.symbol;
  if (s == nullptr || s->kind == kSectionSym || !(s->flags & kDefined) || (s->flags & kCommon) ||
      s->section == nullptr || s->aliasOf != nullptr)
    return false;
  const bool own = (s->flags & (kGlobal | kWeak | kGnuUnique)) != 0;
  if (r.settled) {
    if (!own) return true;
    r.settled = false;
    return false;
  }
  if (own) return false;
  // A named label of a COMDAT group's section, or of a `.gnu.linkonce.`
  // section (a group by its name), stays the symbol of a reference from
  // another section, as GNU as keeps it: a link that drops this copy then
  // names the label rather than move the reference into the copy it keeps.
  const bool dropped =
      s->section->group != nullptr || s->section->name.starts_with(".gnu.linkonce");
  if (dropped && s->section != &from && (s->flags & kEmit) && !CompilerLocalName(s->spelling))
    return false;
  if (s->section->Merged() && r.addend != 0) {
    s->flags |= kEmit;
    return false;
  }
  r.addend = static_cast<int32_t>(static_cast<uint32_t>(r.addend) + static_cast<uint32_t>(s->value));
  r.symbol = s->section->symbol;
  return false;
}

}  // namespace

void SettleReferences(Assembler& as) {
  using vx::target::R_PPC_REL14;
  using vx::target::R_PPC_REL24;
  // GNU mode's `@local` branch is a branch of 24 bits as any other.
  auto branch24 = [](const Relocation& r) { return r.type == R_PPC_REL24 || r.type == vx::target::R_PPC_LOCAL24PC; };
  for (Section& section : as.sections) {
    std::erase_if(section.relocations, [&](Relocation& r) {
      if (!r.bindingDecides) return false;
      if (Settle(section, r)) return true;
      if ((!branch24(r) && r.type != R_PPC_REL14) || section.bytes.size() < r.offset + 4) return false;
      // A branch left to the link holds no displacement, but one written
      // with "+" or "-" holds the relocation's addend, its y bit following
      // the addend's sign, as GNU as writes it.
      const uint32_t mask = branch24(r) ? 0x03FF'FFFC : 0x0000'FFFC;
      uint32_t word = vx::target::Read32(&section.bytes[r.offset], as.bigEndian) & ~mask;
      if (r.prediction != 0) {
        constexpr uint32_t kYBit = 0x0020'0000;
        word = (word & ~kYBit) | (static_cast<uint32_t>(r.addend) & mask);
        if (PredictionSetsY(r.prediction, r.addend < 0)) word |= kYBit;
      }
      vx::target::Write32(&section.bytes[r.offset], word, as.bigEndian);
      return false;
    });
  }
  // A weak symbol defined nowhere that nothing reaches is left out (but
  // for a `.L` name, which GNU as keeps), as is a compiler's local name
  // (`.L1`, a numeric label) that nothing reaches and no declaration makes
  // global, whatever its visibility or `.lcomm` gives it, as GNU as
  // leaves them.
  std::unordered_set<const Symbol*> reached;
  for (const Section& section : as.sections)
    for (const Relocation& r : section.relocations) reached.insert(r.symbol);
  for (Symbol& s : as.symbols) {
    if (!s.dialect->namesInSymbolTable || s.kind == kSectionSym || reached.contains(&s)) continue;
    const bool compilerName = CompilerLocalName(s.spelling);
    const bool unreachedWeak = (s.flags & kWeak) && !(s.flags & (kDefined | kCommon)) && !compilerName;
    const bool compilerLocal =
        compilerName && !(s.flags & (kGlobal | kWeak | kGnuUnique | kExternal | kCommon | kGlobalOrExternal));
    if (unreachedWeak || compilerLocal) s.flags &= ~kEmit;
  }
}

}  // namespace vx::assembler
