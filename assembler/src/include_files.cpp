// The include stack; see include_files.h.
#include "include_files.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "macros.h"
#include "messages.h"
#include "vx/plugin/zentrel.h"

namespace vx::assembler {

namespace z3 = vx::zentrel3;

namespace {

constexpr size_t kMaxIncludeLevels = 200;

size_t PushFile(Assembler& as, std::string name, const char* text, int32_t length,
                const FileSpec& spec) {
  auto f = std::make_unique<IncludeFile>();
  f->name = std::move(name);
  f->text.assign(text, static_cast<size_t>(std::max(length, 0)));
  f->spec = spec;
  const std::string& t = f->text;
  f->preprocessorText = t.find('#') != std::string::npos || t.find("??") != std::string::npos ||
                        t.find("__") != std::string::npos;
  as.files.push_back(std::move(f));
  as.includeStack.push_back(as.files.size() - 1);
  return as.files.size() - 1;
}

// A NUL byte is no character of the language. Taken for the end of the
// line, it would let what follows it (the rest of a comment, say) be read
// as a statement of its own and put every later line number one off; so
// the line is refused whole and read as an empty one. The message quotes
// the line and points at the byte. It is said while only preprocessing
// too: the preprocessed text would otherwise lack the line unseen.
void RefuseLineWithNul(Assembler& as, size_t column, std::string_view* line) {
  as.statement.text.assign(*line);
  MarkColumns(as, static_cast<int>(column), 1);
  const bool reporting = as.reporting;
  as.reporting = true;
  ReportError(as, "A NUL byte at column %d: the line is not assembled", {static_cast<int64_t>(column + 1)});
  as.reporting = reporting;
  *line = {};
}

}  // namespace

bool ReadPhysicalLine(Assembler& as, std::string_view* line) {
  while (!as.includeStack.empty()) {
    IncludeFile& f = *as.files[as.includeStack.back()];
    if (f.position >= f.text.size() || as.endOfInput) {
      // What the file left open is reported where it ends.
      if (!as.endOfInput) EndOfFile(as, as.includeStack.size());
      as.includeStack.pop_back();
      if (as.endOfInput) as.includeStack.clear();
      continue;
    }
    f.lineOffset = static_cast<int32_t>(f.position);
    ++f.lineNumber;
    const std::string& t = f.text;
    size_t i = f.position;
    const size_t n = t.size();
    // The line ends at the first CR or LF.
    const char* from = t.data() + i;
    size_t end = n - i;
    if (const void* lf = std::memchr(from, '\n', end)) end = static_cast<size_t>(static_cast<const char*>(lf) - from);
    if (const void* cr = std::memchr(from, '\r', end)) end = static_cast<size_t>(static_cast<const char*>(cr) - from);
    i += end;
    // A line is taken whole, however long: a cut line would assemble into
    // something other than what was written.
    *line = std::string_view(t).substr(f.position, i - f.position);
    if (i < n) {
      if (t[i] == '\r' && i + 1 < n && t[i + 1] == '\n') ++i;
      ++i;
    }
    f.position = i;
    as.fileIndex = as.includeStack.back();
    as.lineNumber = f.lineNumber;
    as.lineOffset = f.lineOffset;
    ++as.lines;
    if (size_t nul = line->find('\0'); nul != std::string_view::npos) RefuseLineWithNul(as, nul, line);
    return true;
  }
  return false;
}

void OpenMainFile(Assembler& as) {
  const char* text = nullptr;
  int32_t length = 0;
  if (z3::VXGetMainFileText(as.ctx, &text, &length) != kNoErr || text == nullptr)
    ReportFatalIO(as, "Cannot open input file %s", {as.SourceName()});
  PushFile(as, as.SourceName(), text, length, as.mainSpec);
  z3::VXReleaseFileText(as.ctx, text);
}

void PushInclude(Assembler& as, std::string_view name, bool prefix) {
  if (as.includeStack.size() + 1 >= kMaxIncludeLevels)
    ReportFatal(as, "include: Too many include files");
  std::string n(name);
  FileLoadInfo3 info{};
  info.fullSearch = 1;
  info.recordDependency = 1;
  info.dependencyKind = -1;
  if (z3::VXFindAndLoadFile(as.ctx, n.c_str(), &info) != kNoErr || info.text == nullptr) {
    if (prefix) {
      ReportError(as, "Cannot open prefix file %s\n", {n});
      ReportFatalIO(as, "Cannot continue");
    }
    ReportError(as, "Cannot open file %s", {n});
    ReportFatalIO(as, "include: Can't continue");
  }
  PushFile(as, n, info.text, info.textLength, info.file);
  z3::VXReleaseFileText(as.ctx, info.text);
}

bool LoadBinaryFile(Assembler& as, const std::string& name, std::string* bytes) {
  FileLoadInfo3 info{};
  info.fullSearch = 1;
  info.recordDependency = 1;
  info.dependencyKind = -1;
  if (z3::VXFindAndLoadFile(as.ctx, name.c_str(), &info) != kNoErr || info.text == nullptr) return false;
  bytes->assign(info.text, static_cast<size_t>(std::max(info.textLength, 0)));
  z3::VXReleaseFileText(as.ctx, info.text);
  return true;
}

}  // namespace vx::assembler
