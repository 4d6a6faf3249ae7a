// The listing is put together in memory, where the fix-ups of phase 2 are
// written in place, and goes to the file when it is closed; the file is
// made when the assembly starts, so that a folder that cannot take it
// stops the assembly before any work is done.
#include "listing.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "lexer.h"
#include "messages.h"
#include "vx/plugin/obrinppc.h"
#include "vx/plugin/zentrel.h"

namespace vx::assembler {

namespace z3 = vx::zentrel3;
namespace ob = vx::obrinppc;

namespace {

// Builds the text of an assembly listing and of preprocessed output. OpenListingFile makes the
// Listing that the other listing functions reach through as.listing; while Listed answers true,
// ListStatement can append lines and hand back offsets into the text. The fix-up functions
// overwrite characters at such an offset without changing the length, so offsets handed out
// earlier stay right. WritePreprocessedLine works apart from this, on as.preprocessed.
constexpr size_t kBytesPerLine = 8;
constexpr size_t kMaxListedBytes = 128;
constexpr uint32_t kCreator = 0x43574945;  // 'CWIE'
constexpr uint32_t kTextType = 0x54455854;  // 'TEXT'

// Puts a length byte before the characters: "a.lst" becomes 5 and then its five characters. Longer
// names are cut at 255, the most one byte can count.
std::string Counted(const std::string& name) {
  std::string c(1, static_cast<char>(std::min<size_t>(name.size(), 255)));
  c += name.substr(0, 255);
  return c;
}

// With `known` false, `b` is not read; each byte still takes two digits, which keeps the room a
// fix-up fills later.
std::string Hex(const uint8_t* b, size_t n, bool known) {
  std::string out;
  char buf[4];
  for (size_t i = 0; i < n; ++i) {
    if (known) {
      std::snprintf(buf, sizeof buf, "%02x", b[i]);
      out += buf;
    } else {
      out += "00";
    }
  }
  return out;
}

// A field left-aligned in a column of `width`, and the blank after it;
// longer texts are written whole and push what follows to the right.
void AppendColumn(std::string* out, std::string_view field, size_t width) {
  out->append(field);
  if (field.size() < width) out->append(width - field.size(), ' ');
  *out += ' ';
}

std::string Fields(const Statement& st) {
  std::string out = " ";
  AppendColumn(&out, st.label, 18);
  AppendColumn(&out, st.mnemonic, 12);
  AppendColumn(&out, st.operands, 16);
  out += st.comment;
  out += '\n';
  return out;
}

}  // namespace

void OpenListingFile(Assembler& as) {
  const std::string& name = as.listingName;
  // as.listing stays null here, which Listed, the fix-ups, CloseListingFile and AbandonListing all
  // check for.
  if (name.empty() || as.PreprocessOnly()) return;
  as.listing = std::make_unique<Listing>();
  Listing& l = *as.listing;
  TargetInfo3 info{};
  if (z3::VXGetTargetInfo(as.ctx, &info) != kNoErr)
    ReportFatalIO(as, "Cannot open listing file %s", {name});
  int16_t volume = 0;
  int32_t folder = 0;
  ob::GetCurrentFolder(&volume, &folder);
  ob::SetCurrentFolder(info.outputFile.volume, info.outputFile.parentDir);
  std::string counted = Counted(name);
  auto* cname = reinterpret_cast<const uint8_t*>(counted.data());
  // The result is ignored, since there may be no old file to delete; the creation below decides.
  ob::DeleteFileIn(info.outputFile.volume, info.outputFile.parentDir, cname);
  VXErr e = ob::CreateFileIn(info.outputFile.volume, info.outputFile.parentDir, cname, kCreator, kTextType);
  if (e == kNoErr)
    e = ob::OpenFileIn(info.outputFile.volume, info.outputFile.parentDir, cname, ob::kPermReadWrite, &l.ref);
  ob::SetCurrentFolder(volume, folder);
  if (e != kNoErr) {
    // Dropped before the report, so that AbandonListing finds nothing to close or delete.
    as.listing.reset();
    ReportFatalIO(as, "Cannot open listing file %s", {name});
  }
  l.open = true;
  l.volume = info.outputFile.volume;
  l.folder = info.outputFile.parentDir;
  l.name = name;
}

bool Listed(const Assembler& as) {
  return as.listing != nullptr && as.listing->open && as.listCounter >= 1;
}

// Callers must check Listed first, as as.listing is used here without a null check. The offset
// returned is that of the line's address, not of its bytes; npos means the line has nothing to fix
// up.
size_t ListStatement(Assembler& as, const Statement& st, ListKind kind, uint32_t address,
                     const uint8_t* bytes, size_t count, bool known) {
  std::string& out = as.listing->text;
  if (kind == ListKind::kNever) return std::string::npos;
  if (st.label.empty() && st.mnemonic.empty() && st.operands.empty()) {
    if (st.comment.empty()) {
      out += "\n";
    } else {
      // 29 is the address (12), the hex column (16) and a blank, where labels start; 78 adds the
      // label, mnemonic and operand columns with their blanks (19 + 13 + 17), where comments
      // start.
      out.append(st.commentColumn == 0 ? 29 : 78, ' ');
      out += st.comment;
      out += "\n";
    }
    return std::string::npos;
  }
  size_t at = std::string::npos;
  char head[32];
  if (kind == ListKind::kPlain) {
    out.append(12, ' ');
    char col[20];
    std::snprintf(col, sizeof col, "%-16s", "");
    out += col;
    out += Fields(st);
    return at;
  }
  std::snprintf(head, sizeof head, "0x%08x: ", address);
  at = out.size();
  out += head;
  // An equate takes no bytes, so its hex column stays blank.
  size_t first = kind == ListKind::kBytes ? std::min(count, kBytesPerLine) : 0;
  char col[40];
  std::snprintf(col, sizeof col, "%-16s", Hex(bytes, first, known).c_str());
  out += col;
  out += Fields(st);
  if (kind == ListKind::kBytes) {
    // Bytes past 128 are not shown. A count of 20 gives lines of 8, 8 and 4 bytes.
    size_t total = std::min(count, kMaxListedBytes);
    for (size_t i = kBytesPerLine; i < total; i += kBytesPerLine) {
      out.append(12, ' ');
      std::snprintf(col, sizeof col, "%-16s", Hex(bytes + i, std::min(kBytesPerLine, total - i), known).c_str());
      out += col;
      out += "\n";
    }
  }
  return at;
}

// Rewrites the first line's hex only, at most 8 bytes; continuation lines stay as listed.
void FixupListingBytes(Assembler& as, size_t at, const uint8_t* bytes, size_t count) {
  if (as.listing == nullptr || at == std::string::npos) return;
  if (bytes == nullptr) {
    ReportInternalFailure(as, "fixup_listing_object: wrong object type");
    return;
  }
  std::string& out = as.listing->text;
  std::string hex = Hex(bytes, std::min(count, kBytesPerLine), true);
  size_t column = at + 12;  // past "0x%08x: "
  // The remembered place must still lie inside what was listed.
  if (column + hex.size() > out.size()) ReportFatal(as, "Error seeking within listing file");
  std::memcpy(&out[column], hex.data(), hex.size());
}

void FixupListingEquate(Assembler& as, size_t at, uint32_t value) {
  if (as.listing == nullptr || at == std::string::npos) return;
  std::string& out = as.listing->text;
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%08x", value);
  if (at + 10 > out.size()) ReportFatal(as, "Error writing equate fixup data to listing file");
  // Ten characters, "0x" and eight digits, so the ": " after them stays.
  std::memcpy(&out[at], buf, 10);
}

void CloseListingFile(Assembler& as) {
  if (as.listing == nullptr || !as.listing->open) return;
  Listing& l = *as.listing;
  int32_t count = static_cast<int32_t>(l.text.size());
  VXErr e = kNoErr;
  if (count > 0) e = ob::WriteFileData(l.ref, &count, l.text.data());
  // `count` is compared again after the call, so a short write it reports counts as a failure too.
  if (e != kNoErr || count != static_cast<int32_t>(l.text.size())) {
    ReportFatal(as, "Error writing to listing file");
  }
  // Cleared before closing, so that a later AbandonListing does not close the same file again.
  l.open = false;
  if (ob::CloseFile(l.ref) != kNoErr) ReportFatal(as, "Cannot close listing file");
}

// Deletes a listing already closed as well, because CloseListingFile leaves as.listing set.
void AbandonListing(Assembler& as) {
  if (as.listing == nullptr) return;
  Listing& l = *as.listing;
  if (l.open) ob::CloseFile(l.ref);
  l.open = false;
  std::string counted = Counted(l.name);
  ob::DeleteFileIn(l.volume, l.folder, reinterpret_cast<const uint8_t*>(counted.data()));
  as.listing.reset();
}

void WritePreprocessedLine(Assembler& as, const Statement& st) {
  // Blank and comment-only lines leave no line behind, so line numbers differ from the source's.
  if (st.label.empty() && st.mnemonic.empty() && st.operands.empty()) return;
  // Comments are dropped, but the value of ".option keyword value" stands
  // where a comment would.
  std::string operands = IsOptionStatement(st) ? OptionOperands(st) : st.operands;
  // Under the "colon" option a label is known only by its colon.
  std::string label = st.label;
  if (!label.empty() && (as.options & kOptColon) != 0) label += ':';
  std::string& out = as.preprocessed;
  AppendColumn(&out, label, 12);
  AppendColumn(&out, st.mnemonic, 16);
  out += operands;
  out += '\n';
}

}  // namespace vx::assembler
