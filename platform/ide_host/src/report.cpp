// The stable text report of a run: every request with what it left, then the
// documents, stored object data, target information and files written.
// Paths below the report's base folder are shown relative to it, and every
// text is escaped onto one line, so that a report can be compared as a whole.
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "internal.h"

namespace fs = std::filesystem;

namespace vx::host {

namespace {

// Works byte by byte, so text outside ASCII comes out as hex: a UTF-8 é is written \xC3\xA9. The
// backslash is doubled so that an escape made here cannot be mistaken for one that stood in the
// text.
std::string Escape(std::string_view s) {
  std::string out;
  // Read as unsigned, or bytes from 0x80 up would be negative on some platforms and format
  // wrongly.
  for (unsigned char c : s) {
    switch (c) {
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\\': out += "\\\\"; break;
      default:
        if (c < 0x20 || c >= 0x7f) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\x%02X", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out;
}

std::string LevelName(int16_t level) {
  switch (level) {
    case kLevelNote: return "note";
    case kLevelWarning: return "warning";
    case kLevelError: return "error";
    default: return "level " + std::to_string(level);
  }
}

// Prints events and shortens paths for WriteReport. It keeps a reference to the stream, which must
// outlive it, and the base folder without a closing slash, since both path methods append their
// own.
class Reporter {
 public:
  Reporter(std::ostream& out, const ReportOptions& options) : out_(out), base_(options.baseFolder) {
    // Normalising turns "/w/./p/" into "/w/p/", and the loop below then trims it to "/w/p". A lone
    // "/" is left whole.
    if (!base_.empty()) base_ = fs::path(base_).lexically_normal().string();
    while (base_.size() > 1 && base_.back() == '/') base_.pop_back();
  }

  // Every occurrence of the base folder in a text is dropped, so that a
  // report reads the same wherever the run took place.
  std::string Rel(const std::string& text) const {
    // With no base, or the root as base, there is no prefix worth dropping.
    if (base_.empty() || base_ == "/") return text;
    std::string out = text;
    // The slash belongs to the needle, so with base "/w/p" the text "in /w/p/a.c" becomes "in a.c"
    // while "/w/p2/a.c" is untouched.
    const std::string needle = base_ + "/";
    // The search resumes at the same position because the erase has moved the following text
    // there.
    for (size_t at = out.find(needle); at != std::string::npos; at = out.find(needle, at))
      out.erase(at, needle.size());
    return out;
  }

  // For a string that is one path: only a leading base is removed, and the base folder itself
  // reads ".". Rel is for free text, where a path may stand anywhere.
  std::string Path(const std::string& p) const {
    if (!base_.empty() && p.starts_with(base_ + "/")) return p.substr(base_.size() + 1);
    if (!base_.empty() && p == base_) return ".";
    return p;
  }

  void Event(const host::Event& e, const Project& project) {
    switch (e.kind) {
      case EventKind::Message:
        out_ << "  " << LevelName(e.level) << " " << e.number << ": " << Escape(Rel(e.text1)) << "\n";
        if (e.hasText2) out_ << "    | " << Escape(Rel(e.text2)) << "\n";
        // Either a file or a nonzero line is enough to print the position, so the file part can be
        // blank.
        if (!e.file.empty() || e.line != 0)
          out_ << "    @ " << Path(e.file) << ":" << e.line << "\n";
        break;
      case EventKind::Alert:
        out_ << "  alert: " << Escape(Rel(e.text1));
        if (e.hasText2) out_ << " | " << Escape(Rel(e.text2));
        out_ << "\n";
        break;
      case EventKind::Status:
        out_ << "  status: " << Escape(Rel(e.text1));
        // An empty second text is left out here, whereas an alert prints its separator even for an
        // empty one.
        if (e.hasText2 && !e.text2.empty()) out_ << " | " << Escape(Rel(e.text2));
        out_ << "\n";
        break;
      case EventKind::Document:
        out_ << "  document " << e.number << ": " << e.text1 << "\n";
        break;
      case EventKind::StoredObject: {
        // The cast only serves to call File, which is not const; nothing but the path is read. The
        // number may match no file, and then it stands alone.
        const ProjectFile* f = const_cast<Project&>(project).File(e.number);
        out_ << "  stored object data for file " << e.number;
        if (f != nullptr) out_ << " (" << Path(f->path) << ")";
        out_ << "\n";
        break;
      }
      case EventKind::TargetInfo: out_ << "  target info: " << Escape(Rel(e.text1)) << "\n"; break;
      case EventKind::Editor: out_ << "  opened in editor: " << Path(e.text1) << "\n"; break;
      case EventKind::Dependency: out_ << "  dependency: " << Path(e.text1) << "\n"; break;
      case EventKind::Problem: out_ << "  problem: " << Escape(Rel(e.text1)) << "\n"; break;
      case EventKind::Leak: out_ << "  leak: " << Escape(Rel(e.text1)) << "\n"; break;
    }
  }

 private:
  std::ostream& out_;
  std::string base_;
};

// Accepts CR, LF and CR LF as line ends, also mixed in one text. "a\r\n\rb\n" prints a, an empty
// line and b; the closing line end adds no further line.
void DocumentLines(std::ostream& out, std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    size_t end = text.find_first_of("\r\n", i);
    if (end == std::string_view::npos) end = text.size();
    out << "    | " << Escape(text.substr(i, end - i)) << "\n";
    // Steps over the LF of a CR LF pair, which would otherwise show as an extra empty line.
    if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n')
      ++end;
    i = end + 1;
  }
}

}  // namespace

// Takes the high byte first, so 0x41424344 reads 'ABCD' on any machine. Bytes that cannot be
// printed become '?', so two different codes may look the same.
std::string FourCCText(uint32_t code) {
  if (code == 0) return "none";
  std::string s = "'";
  for (int shift = 24; shift >= 0; shift -= 8) {
    unsigned char c = static_cast<unsigned char>(code >> shift);
    s += (c >= 0x20 && c < 0x7f) ? static_cast<char>(c) : '?';
  }
  return s + "'";
}

namespace {

// A template because both target records have the fields read here under the same names. Their
// file fields differ in type, so the callers turn those into text first.
template <typename Info>
std::string DescribeCommon(const Info& info, std::string files[4]) {
  std::string s = "version " + std::to_string(info.version);
  // Must stay in the order in which the callers fill files; an empty entry is left out.
  const char* names[] = {"output", "run", "symbols", "debugger"};
  for (int i = 0; i < 4; ++i)
    if (!files[i].empty()) s += ", " + std::string(names[i]) + " " + files[i];
  s += ", link type " + std::to_string(info.linkType) + ", can run " +
       std::to_string(info.canRun) + ", symbolics " + std::to_string(info.hasSymbolics) +
       ", cpu " + FourCCText(info.targetCpu) + ", os " + FourCCText(info.targetOs);
  return s;
}

// Lists the nonzero bytes of [from, to) by their offset in the whole record, not in the range. If
// only bytes 4 and 6 are set, to 1 and 255, the result is ", other bytes 0x4=0x01 0x6=0xFF"; with
// none set it is empty.
std::string NonZeroReserved(const uint8_t* bytes, size_t from, size_t to) {
  std::string s;
  for (size_t i = from; i < to; ++i) {
    if (bytes[i] == 0) continue;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s0x%zX=0x%02X", s.empty() ? ", other bytes " : " ", i,
                  bytes[i]);
    s += buf;
  }
  return s;
}

}  // namespace

// Needs the host because this record names its files by spec, which only the host's file system
// can turn into a path.
std::string DescribeTargetInfo3(Host& host, const TargetInfo3& info) {
  auto path = [&](const FileSpec& spec) {
    // A spec with no volume, folder or name stands for no file, and its empty text makes
    // DescribeCommon skip it.
    if (spec.volume == 0 && spec.parentDir == 0 && spec.name[0] == 0) return std::string();
    std::string p;
    // A spec that cannot be resolved is still reported, by its numbers, rather than failing the
    // description.
    if (host.files().PathFor(spec, &p) != kNoErr)
      p = "(unknown spec " + std::to_string(spec.volume) + ":" + std::to_string(spec.parentDir) +
          ")";
    return p;
  };
  std::string files[4] = {path(info.outputFile), path(info.runFile), path(info.symbolFile),
                          path(info.debuggerFile)};
  auto* bytes = reinterpret_cast<const uint8_t*>(&info);
  // The range runs from the reserved field up to debuggerFile, so it follows the layout of the
  // record: a field placed between the two would be listed here as well.
  return DescribeCommon(info, files) +
         NonZeroReserved(bytes, offsetof(TargetInfo3, reserved320), offsetof(TargetInfo3, debuggerFile));
}

std::string DescribeTargetInfo4(const TargetInfo4& info) {
  std::string files[4] = {PathText(info.outputFile), PathText(info.runFile),
                          PathText(info.symbolFile), PathText(info.debuggerFile)};
  auto* bytes = reinterpret_cast<const uint8_t*>(&info);
  return DescribeCommon(info, files) +
         NonZeroReserved(bytes, offsetof(TargetInfo4, reserved), offsetof(TargetInfo4, debuggerFile));
}

void Host::WriteReport(std::ostream& out, const ReportOptions& options) const {
  Reporter r(out, options);
  // The cast is for Reporter::Event and the loops below, which only read the project.
  Project& project = const_cast<Project&>(project_);
  size_t next = 0;
  // One cursor runs through all events and never goes back, so each is printed once. This relies
  // on events and requests both being stored in rising request order.
  auto eventsUpTo = [&](int request) {
    while (next < events_.size() && events_[next].request <= request) r.Event(events_[next++], project);
  };
  // Events from before the first request come ahead of any heading.
  eventsUpTo(0);
  for (const RequestRecord& q : requests_) {
    out << "request " << q.index << ": " << q.plugin << " " << q.code << " (main file "
        << q.mainFile << ")\n";
    eventsUpTo(q.index);
    if (!q.exception.empty()) out << "  exception: " << Escape(q.exception) << "\n";
    out << "  answer " << q.result;
    if (q.done) out << ", done " << q.doneResult;
    else out << ", not done";
    out << "\n";
  }
  // Prints whatever is numbered above the last request, so no event is lost.
  eventsUpTo(INT32_MAX);

  if (!documents_.empty()) {
    out << "documents\n";
    for (size_t i = 0; i < documents_.size(); ++i) {
      out << "  document " << i + 1 << " (request " << documents_[i].request << "): "
          << documents_[i].size << " bytes\n";
      DocumentLines(out, documents_[i].text());
    }
  }

  // Delays the heading until a file with stored data turns up; without one the section is absent.
  bool any = false;
  for (size_t i = 0; i < project.files.size(); ++i) {
    const ProjectFile& f = project.files[i];
    if (!f.stored) continue;
    if (!any) out << "stored object data\n";
    any = true;
    const StoredObject& s = *f.stored;
    out << "  file " << i << " " << r.Path(f.path) << ": ";
    if (s.hasData) out << s.data.size() << " bytes";
    else out << "no object";
    // The sizes are byte counts, unsigned whatever type the record gives them.
    out << ", code " << static_cast<uint32_t>(s.codeSize) << ", uninitialised data "
        << static_cast<uint32_t>(s.uninitializedDataSize) << ", initialised data "
        << static_cast<uint32_t>(s.initializedDataSize) << ", lines " << s.compiledLines;
    if (!s.browseData.empty()) out << ", browse data " << s.browseData.size() << " bytes";
    if (!s.objectFile.empty()) out << ", object file " << r.Path(s.objectFile);
    out << "\n";
  }

  if (!files_->Written().empty()) {
    out << "files written\n";
    for (const std::string& p : files_->Written()) {
      struct stat st {};
      out << "  " << r.Path(p) << ": ";
      // The size is read from disk when the report is made, not when the file was written, so a
      // file removed since is listed as deleted.
      if (::stat(p.c_str(), &st) != 0) {
        out << "deleted\n";
        continue;
      }
      FileSystem::Catalog c;
      int32_t len = 0;
      files_->GetCatalog(p, &c, &len);
      out << st.st_size << " bytes";
      // Shown when either code is set; the other then reads "none".
      if (c.creator != 0 || c.fileType != 0)
        out << ", creator " << FourCCText(c.creator) << ", type " << FourCCText(c.fileType);
      out << "\n";
    }
  }

  if (!project.settings.empty()) {
    out << "settings\n";
    for (const auto& [key, s] : project.settings)
      out << "  " << Escape(key) << " = "
          << (s.isBoolean ? (s.value ? "true" : "false") : "\"" + Escape(s.text) + "\"") << "\n";
  }
  // The revert and factory states belong to the dialog and are printed only when it has items.
  if (!project.items.empty()) {
    out << "dialog items\n";
    for (const auto& [id, item] : project.items)
      out << "  " << id << ": text \"" << Escape(item.text) << "\", value " << item.value << "\n";
    out << "  revert " << (project.revertEnabled ? "on" : "off") << ", factory "
        << (project.factoryEnabled ? "on" : "off") << "\n";
  }
  // Written in every report, even when all the sections above are absent.
  out << "counts: allocations " << counters_.allocations << ", resizes " << counters_.resizes
      << ", file writes " << counters_.fileWrites << ", user-break polls " << counters_.breakPolls
      << "\n";
}

}  // namespace vx::host
