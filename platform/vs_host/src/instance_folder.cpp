// The running-instance folder: instance files, their text form and the
// lock that keeps the processes sharing one instance from losing writes.
#include "vx/vs/instance_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <list>
#include <mutex>

#include "vx/output_file.h"
#include "vx/read_input.h"
#include "vx/vs/text.h"

namespace vx::vs {

namespace {

std::string Escape(std::wstring_view wide) {
  std::string out;
  for (char c : Narrow(wide)) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

// Answers false for an escape the writer never makes.
bool Unescape(std::string_view field, std::wstring& out) {
  if (field.find('\\') == std::string_view::npos) {
    out = Widen(field);
    return true;
  }
  std::string bytes;
  for (size_t i = 0; i < field.size(); ++i) {
    if (field[i] != '\\') {
      bytes += field[i];
      continue;
    }
    if (++i == field.size()) return false;
    switch (field[i]) {
      case '\\': bytes += '\\'; break;
      case 't': bytes += '\t'; break;
      case 'n': bytes += '\n'; break;
      case 'r': bytes += '\r'; break;
      default: return false;
    }
  }
  out = Widen(bytes);
  return true;
}

std::string Line(std::initializer_list<std::string> fields) {
  std::string line;
  for (const std::string& f : fields) {
    if (!line.empty()) line += '\t';
    line += f;
  }
  return line + "\n";
}

// The line added after the end line when a build starts: the "Build" pane
// and the Task List are emptied from there on, as a rewrite would leave
// them, without writing the whole file again for every build.
constexpr const char* kBuildStartedLine = "build-started";
// Lines added after the end line are read by every reader of the file: once
// they take more than this, a build's start writes the file whole without
// the earlier builds' lines.
constexpr size_t kAppendedBeforeRewrite = 16 * 1024;

void EmptyBuildPane(SolutionData& s) {
  auto pane = s.panes.find(L"Build");
  if (pane != s.panes.end()) pane->second.clear();
  s.tasks.clear();
}

bool BuildPaneEmpty(const SolutionData& s) {
  auto pane = s.panes.find(L"Build");
  return (pane == s.panes.end() || pane->second.empty()) && s.tasks.empty();
}

std::string ValueFields(const GlobalValue& g) {
  std::string kind = "e", value;
  if (const auto* text = std::get_if<std::wstring>(&g.value)) {
    kind = "s";
    value = Escape(*text);
  } else if (const auto* number = std::get_if<int32_t>(&g.value)) {
    kind = "i";
    value = std::to_string(*number);
  }
  return kind + "\t" + value + "\t" + (g.persists ? "1" : "0");
}

// A lock on the folder's lock file, held for one read-modify-write.
class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& folder) {
    fd_ = ::open((folder / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A signal the process catches (a driver's Ctrl-C) must not leave it
    // working without the lock.
    if (fd_ >= 0)
      while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
      }
  }
  ~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int fd_ = -1;
};

std::string ReadFile(const std::filesystem::path& file) {
  std::string text;
  if (std::string why = vx::files::ReadInput(file.string(), SIZE_MAX, &text); !why.empty())
    throw InstanceError(file.string() + ": cannot read the instance file: " + why);
  return text;
}

std::atomic<uint64_t> diskWaits{0};

// Adds one or more whole lines at the end of an instance file in a single
// write; the file must exist (an instance that has gone is not made again).
// Unless `wait` is false, the lines reach the disk before the call returns.
void AppendFile(const std::filesystem::path& file, const std::string& lines, bool wait = true) {
  int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  if (fd < 0) throw InstanceError(file.string() + ": cannot open the instance file to add to it");
  size_t done = 0;
  while (done < lines.size()) {
    ssize_t n = ::write(fd, lines.data() + done, lines.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ::close(fd);
      throw InstanceError(file.string() + ": cannot add to the instance file");
    }
    done += static_cast<size_t>(n);
  }
  // The lines are the user's Build pane and Task List: on the disk before
  // the append counts, or a power cut leaves NUL bytes in their place.
  if (wait) ++diskWaits;
  if (wait && ::fdatasync(fd) != 0) {
    const int error = errno;
    ::close(fd);
    throw InstanceError(file.string() + ": the lines added to the instance file did not reach the disk: " +
                        std::strerror(error));
  }
  ::close(fd);
}

std::string TaskLine(const TaskItem& t) {
  return Line({"task", Escape(t.text), std::to_string(t.priority), Escape(t.subcategory), std::to_string(t.icon),
               Escape(t.file), std::to_string(t.line), Escape(t.description)});
}

// What the last few instance files read held, with their text: a build
// reads its instance to find the solution, to start the build and for the
// project, and parsing a thousand sources' lines three times cost more
// than reading the bytes. The bytes are read every time and compared, so
// whatever changed the file, and however, is seen.
class ParsedInstances {
 public:
  std::shared_ptr<const SolutionData> Parse(const std::filesystem::path& instance, std::string text) {
    std::lock_guard<std::mutex> hold(mutex_);
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if (it->file == instance) {
        if (it->text != text) break;
        entries_.splice(entries_.begin(), entries_, it);
        return it->data;
      }
    auto data = std::make_shared<const SolutionData>(ParseInstance(text, instance.string()));
    std::erase_if(entries_, [&](const Entry& e) { return e.file == instance; });
    entries_.push_front({instance, std::move(text), data});
    if (entries_.size() > kKept) entries_.pop_back();
    return data;
  }

 private:
  static constexpr size_t kKept = 4;
  struct Entry {
    std::filesystem::path file;
    std::string text;
    std::shared_ptr<const SolutionData> data;
  };
  std::mutex mutex_;
  std::list<Entry> entries_;
};

// Reads and parses `instance`; under the folder's lock.
std::shared_ptr<const SolutionData> ReadParsed(const std::filesystem::path& instance) {
  static ParsedInstances parsed;
  return parsed.Parse(instance, ReadFile(instance));
}

SolutionData ReadInstance(const std::filesystem::path& instance) { return *ReadParsed(instance); }

// Written whole or not at all, so a reader never sees half a file, and on
// the disk before it counts: the project's Globals are the user's own.
void WriteFile(const std::filesystem::path& file, const std::string& text) {
  ++diskWaits;
  if (std::string why = vx::files::WriteWholeFile(file.string(), text, 0666, vx::files::Durability::kUserData);
      !why.empty())
    throw InstanceError(file.string() + ": cannot write the instance file: " + why);
}

class FolderProjectStore : public ProjectStore {
 public:
  FolderProjectStore(InstanceFolder folder, std::filesystem::path instance, std::wstring project)
      : folder_(std::move(folder)), instance_(std::move(instance)), project_(std::move(project)) {}

  ~FolderProjectStore() override { Forget(); }
  FolderProjectStore(const FolderProjectStore&) = delete;
  FolderProjectStore& operator=(const FolderProjectStore&) = delete;

  // A project that vanished, or an instance that can no longer be read,
  // answers every call as failed, as a disconnected automation object does.
  bool Access(const std::function<bool(ProjectData&)>& use) override {
    bool answer = false;
    lastError_.clear();
    // What is read again after a change is the file as this call left it.
    Forget();
    try {
      folder_.Update(instance_, [&](SolutionData& s) {
        ProjectData* p = s.Find(project_);
        if (p == nullptr) return false;
        ProjectData before = *p;
        answer = use(*p);
        return !(before == *p);
      });
    } catch (const std::exception& e) {
      // A full disk fails a call as much as a missing file does, and the
      // caller must be able to name that rather than a missing value.
      lastError_ = e.what();
      return false;
    }
    return answer;
  }

  // A read looks at the instance as this store last read it while the file
  // is still that one, unchanged: a build asks for each of a thousand
  // sources' name and configurations, and reading and parsing the whole
  // file for each call made it grow with the square of the project.
  // Within a hold the file is looked at by the first read alone.
  bool Read(const std::function<bool(const ProjectData&)>& use) override {
    lastError_.clear();
    try {
      if (!(holds_ > 0 && lookedInHold_ && seen_.fd >= 0) && !Fresh()) Load();
    } catch (const std::exception& e) {
      lastError_ = e.what();
      return false;
    }
    lookedInHold_ = holds_ > 0;
    const ProjectData* p = FindIn(*read_);
    return p != nullptr && use(*p);
  }

  void HoldReads(bool hold) override {
    holds_ += hold ? 1 : -1;
    if (holds_ <= 0) holds_ = 0, lookedInHold_ = false;
  }

  std::string LastError() const override { return lastError_; }

 private:
  // The file this store read: held open, so that its inode is not reused
  // while the store compares the name's file with it.
  struct Seen {
    int fd = -1;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
  };

  static bool Same(const struct stat& a, const Seen& b) {
    return a.st_dev == b.device && a.st_ino == b.inode && a.st_size == b.size &&
           a.st_mtim.tv_sec == b.modified.tv_sec && a.st_mtim.tv_nsec == b.modified.tv_nsec;
  }

  // Whether the instance file is the one read last, as it was: every
  // writer replaces it whole, renaming a new file over it (which leaves
  // the file held without a name), or adds to its end (which changes its
  // size and time). The file held is asked, not its name: a build asks
  // thousands of times.
  bool Fresh() const {
    struct stat st {};
    return seen_.fd >= 0 && ::fstat(seen_.fd, &st) == 0 && st.st_nlink > 0 && Same(st, seen_);
  }

  // Reads the instance under the folder's lock, with the file it read.
  void Load() {
    Forget();
    FolderLock lock(folder_.folder());
    read_ = ReadParsed(instance_);
    // The file held is the one read, as no writer comes between under the
    // lock; a file that cannot be held is read again by the next call.
    const int fd = ::open(instance_.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd >= 0 && ::fstat(fd, &st) == 0) seen_ = {fd, st.st_dev, st.st_ino, st.st_size, st.st_mtim};
    else if (fd >= 0) ::close(fd);
  }

  void Forget() {
    if (seen_.fd >= 0) ::close(seen_.fd);
    seen_ = {};
  }

  const ProjectData* FindIn(const SolutionData& s) const {
    for (const ProjectData& p : s.projects)
      if (p.fullName == project_) return &p;
    return nullptr;
  }

  InstanceFolder folder_;
  std::filesystem::path instance_;
  std::wstring project_;
  std::string lastError_;
  std::shared_ptr<const SolutionData> read_;
  Seen seen_;
  int holds_ = 0;
  bool lookedInHold_ = false;
};

// The pane's text and Task List items are appended to the instance file;
// only activating the pane rewrites it. The folder lock still orders every
// append against every rewrite.
class FolderPane : public OutputPane {
 public:
  // `startPending`: the start of a build that empties the pane is still to
  // be added, ahead of the pane's first lines.
  FolderPane(InstanceFolder folder, std::filesystem::path instance, std::wstring name, bool startPending = false)
      : folder_(std::move(folder)), instance_(std::move(instance)), name_(std::move(name)),
        startPending_(startPending) {}

  bool OutputString(std::wstring_view text) override { return Append(TextLine(text)); }
  bool OutputTaskItemString(std::wstring_view text, int32_t priority, std::wstring_view subcategory, int32_t icon,
                            std::wstring_view file, int32_t line, std::wstring_view description, bool) override {
    return Append(TextLine(text) + TaskLine({std::wstring(text), priority, std::wstring(subcategory), icon,
                                             std::wstring(file), line, std::wstring(description)}));
  }
  // All the entries' lines in one write, on the disk with one wait.
  bool OutputEntries(const std::vector<PaneEntry>& entries) override {
    if (entries.empty()) return true;
    std::string lines;
    for (const PaneEntry& e : entries) {
      lines += TextLine(e.text);
      if (e.task) lines += TaskLine(e);
    }
    return Append(lines);
  }
  bool Activate() override {
    try {
      bool present = false;
      folder_.Update(instance_, [&](SolutionData& s) {
        present = s.panes.count(name_) != 0;  // false: the pane has gone
        // A pane active already is left so, and the file is not written.
        if (!present || s.activePane == name_) return false;
        s.activePane = name_;
        return true;
      });
      return present;
    } catch (const std::exception&) {
      return false;
    }
  }
  // Every item is in the file as soon as it is added; this only tells
  // whether the instance is still there.
  bool ForceItemsToTaskList() override {
    std::error_code ec;
    return std::filesystem::is_regular_file(instance_, ec);
  }

 private:
  std::string TextLine(std::wstring_view text) const { return Line({"output", Escape(name_), Escape(text)}); }
  bool Append(const std::string& lines) {
    try {
      FolderLock lock(folder_.folder());
      AppendFile(instance_, startPending_ ? std::string(kBuildStartedLine) + "\n" + lines : lines);
      startPending_ = false;
      return true;
    } catch (const std::exception&) {
      return false;
    }
  }
  InstanceFolder folder_;
  std::filesystem::path instance_;
  std::wstring name_;
  bool startPending_;
};

}  // namespace

std::string FormatInstance(const SolutionData& s) {
  std::string out = "vs-instance 1\n";
  out += Line({"solution", Escape(s.fullName)});
  for (const auto& [name, text] : s.panes) out += Line({"pane", Escape(name), Escape(text)});
  if (!s.activePane.empty()) out += Line({"active-pane", Escape(s.activePane)});
  for (const TaskItem& t : s.tasks) out += TaskLine(t);
  if (s.rewrites != 0) out += Line({"rewrites", std::to_string(s.rewrites)});
  for (const auto& [path, view] : s.documents) out += Line({"document", Escape(path), Escape(view)});
  for (const ProjectData& p : s.projects) {
    out += Line({"project", Escape(p.fullName)});
    out += Line({"name", Escape(p.name)});
    out += Line({"unique", Escape(p.uniqueName)});
    out += Line({"flags", p.hasGlobals ? "1" : "0", p.hasConfigurationManager ? "1" : "0",
                 p.hasVcProject ? "1" : "0", p.saved ? "1" : "0"});
    for (const std::wstring& c : p.configurations) out += Line({"config", Escape(c)});
    out += Line({"active", Escape(p.activeConfiguration)});
    for (const auto& [name, g] : p.globals) out += Line({"global", Escape(name), ValueFields(g)});
    for (const auto& [name, g] : p.storedGlobals) out += Line({"stored", Escape(name), ValueFields(g)});
    for (const auto& [action, line] : p.nmake) out += Line({"nmake", Escape(action), Escape(line)});
    for (const ProjectFile& f : p.files) {
      std::string line = "file\t" + Escape(f.path);
      for (const std::wstring& e : f.excludedIn) line += "\t" + Escape(e);
      out += line + "\n";
    }
    out += Line({"saved-as", Escape(p.savedAs)});
    auto faults = [&](const char* kind, const std::set<std::wstring>& names) {
      for (const std::wstring& n : names) out += Line({"fault", kind, Escape(n)});
    };
    faults("exists", p.faults.exists);
    faults("read", p.faults.read);
    faults("write", p.faults.write);
    faults("persist", p.faults.persist);
    if (p.faults.saveByName) out += Line({"fault", "save-by-name"});
    if (p.faults.vcSave) out += Line({"fault", "vc-save"});
    faults("engine", p.faults.engine);
    for (const auto& [name, count] : p.valueReads)
      out += Line({"reads", Escape(name), std::to_string(count)});
  }
  // The end of what is written whole: a file without it was cut short.
  return out + "end\n";
}

namespace {

constexpr const char* kInstanceHeader = "vs-instance 1";

std::string NotAnInstanceMessage(const std::string& fileName) {
  return fileName + ":1: not an instance file (the first line must be \"" + kInstanceHeader + "\")";
}

}  // namespace

std::string NotAnInstanceFile(const std::filesystem::path& instance) {
  // An instance is a file the folder replaces whole: a device or a FIFO is
  // none, and only its first line is read (a device has no end).
  struct stat st {};
  if (::stat(instance.c_str(), &st) == 0)
    if (std::string_view kind = vx::files::NotAFileKind(st); !kind.empty())
      return instance.string() + ": it is " + std::string(kind) + ", not an instance file";
  const std::string header = std::string(kInstanceHeader) + "\n";
  std::string first;
  if (vx::files::ReadInput(instance.string(), header.size(), &first).empty() && first == header) return {};
  return NotAnInstanceMessage(instance.string());
}

SolutionData ParseInstance(const std::string& text, const std::string& fileName) {
  SolutionData s;
  // A last line without its line end was never finished (its writer was
  // killed while adding it, or a power cut left NUL bytes where lines were
  // being added): it is not part of the instance, and the reader is told.
  const size_t whole = text.rfind('\n') + 1;
  if (whole < text.size()) {
    const std::string_view tail = std::string_view(text).substr(whole);
    s.damage = fileName + ": the last " + std::to_string(tail.size()) + " bytes are no whole line (" +
               (tail.find('\0') != std::string_view::npos
                    ? "NUL bytes: lines added before a power cut did not reach the disk"
                    : "a line its writer did not finish") +
               "); they are not read";
  }
  // The whole lines, one after another.
  const std::string_view body(text.data(), whole);
  size_t at = 0;
  std::string line;
  auto nextLine = [&] {
    if (at >= body.size()) return false;
    const size_t end = body.find('\n', at);
    line.assign(body.substr(at, end - at));
    at = end + 1;
    return true;
  };
  int number = 0;
  auto fail = [&](const std::string& what) {
    throw InstanceError(fileName + ":" + std::to_string(number) + ": " + what);
  };
  if (!nextLine() || line != kInstanceHeader) throw InstanceError(NotAnInstanceMessage(fileName));
  number = 1;
  ProjectData* project = nullptr;
  bool ended = false;  // the end line of the part written whole was read
  std::vector<std::wstring> f;
  while (nextLine()) {
    ++number;
    if (line.empty()) continue;
    if (line == "end") {
      if (ended) fail("a second end line");
      ended = true;
      s.appended = whole - at;
      continue;
    }
    // After the end come only the lines a build appends.
    if (ended && !line.starts_with("output\t") && !line.starts_with("task\t") && line != kBuildStartedLine)
      fail("\"" + line.substr(0, line.find('\t')) +
           "\" after the end line, where only Output pane text, Task List items and the start of a build are "
           "added");
    if (line == kBuildStartedLine) {
      EmptyBuildPane(s);
      continue;
    }
    f.clear();
    size_t start = 0;
    for (;;) {
      size_t tab = line.find('\t', start);
      std::wstring field;
      if (!Unescape(std::string_view(line).substr(start, tab == std::string::npos ? std::string::npos : tab - start), field))
        fail("bad escape in \"" + line + "\"");
      f.push_back(std::move(field));
      if (tab == std::string::npos) break;
      start = tab + 1;
    }
    const std::wstring& key = f[0];
    auto need = [&](size_t count) {
      if (f.size() < count) fail("too few fields in \"" + line + "\"");
    };
    auto flag = [&](const std::wstring& v) {
      if (v != L"0" && v != L"1") fail("a flag must be 0 or 1 in \"" + line + "\"");
      return v == L"1";
    };
    auto number32 = [&](const std::wstring& text) {
      std::string digits = Narrow(text);
      char* end = nullptr;
      errno = 0;
      long n = std::strtol(digits.c_str(), &end, 10);
      if (digits.empty() || *end != '\0' || errno != 0 || n < INT32_MIN || n > INT32_MAX)
        fail("bad number in \"" + line + "\"");
      return static_cast<int32_t>(n);
    };
    auto value = [&](size_t at) {
      need(at + 3);
      GlobalValue g;
      if (f[at] == L"s") {
        g.value = f[at + 1];
      } else if (f[at] == L"i") {
        g.value = number32(f[at + 1]);
      } else if (f[at] != L"e") {
        fail("unknown value kind in \"" + line + "\"");
      }
      g.persists = flag(f[at + 2]);
      return g;
    };
    if (key == L"solution") {
      need(2);
      s.fullName = f[1];
    } else if (key == L"pane") {
      need(3);
      s.panes[f[1]] = f[2];
    } else if (key == L"output") {
      need(3);
      s.panes[f[1]] += f[2];
    } else if (key == L"rewrites") {
      need(2);
      s.rewrites = number32(f[1]);
    } else if (key == L"active-pane") {
      need(2);
      s.activePane = f[1];
    } else if (key == L"task") {
      need(8);
      s.tasks.push_back({f[1], number32(f[2]), f[3], number32(f[4]), f[5], number32(f[6]), f[7]});
    } else if (key == L"document") {
      need(3);
      s.documents.emplace_back(f[1], f[2]);
    } else if (key == L"project") {
      need(2);
      s.projects.emplace_back().fullName = f[1];
      project = &s.projects.back();
    } else if (project == nullptr) {
      static const std::set<std::wstring> kProjectLines = {
          L"name", L"unique", L"flags", L"config", L"active", L"global",
          L"stored", L"file", L"saved-as", L"fault", L"reads", L"nmake"};
      if (kProjectLines.count(key)) fail("\"" + Narrow(key) + "\" before the first project");
      fail("unknown line \"" + line + "\"");
    } else if (key == L"name") {
      need(2);
      project->name = f[1];
    } else if (key == L"unique") {
      need(2);
      project->uniqueName = f[1];
    } else if (key == L"flags") {
      need(5);
      project->hasGlobals = flag(f[1]);
      project->hasConfigurationManager = flag(f[2]);
      project->hasVcProject = flag(f[3]);
      project->saved = flag(f[4]);
    } else if (key == L"config") {
      need(2);
      project->configurations.push_back(f[1]);
    } else if (key == L"active") {
      need(2);
      project->activeConfiguration = f[1];
    } else if (key == L"global") {
      need(2);
      project->globals[f[1]] = value(2);
    } else if (key == L"stored") {
      need(2);
      project->storedGlobals[f[1]] = value(2);
    } else if (key == L"file") {
      need(2);
      project->files.push_back({f[1], {f.begin() + 2, f.end()}});
    } else if (key == L"nmake") {
      need(3);
      project->nmake[f[1]] = f[2];
    } else if (key == L"saved-as") {
      need(2);
      project->savedAs = f[1];
    } else if (key == L"fault") {
      need(2);
      if (f[1] == L"save-by-name") {
        project->faults.saveByName = true;
      } else if (f[1] == L"vc-save") {
        project->faults.vcSave = true;
      } else {
        need(3);
        std::set<std::wstring>* names = f[1] == L"exists"    ? &project->faults.exists
                                        : f[1] == L"read"    ? &project->faults.read
                                        : f[1] == L"write"   ? &project->faults.write
                                        : f[1] == L"persist" ? &project->faults.persist
                                        : f[1] == L"engine"  ? &project->faults.engine
                                                             : nullptr;
        if (names == nullptr) fail("unknown fault in \"" + line + "\"");
        names->insert(f[2]);
      }
    } else if (key == L"reads") {
      need(3);
      project->valueReads[f[1]] = number32(f[2]);
    } else {
      fail("unknown line \"" + line + "\"");
    }
  }
  // A file cut short (a full disk, a copy that stopped) has lost what
  // followed; it is refused, so that nothing writes the rest of it away.
  if (!ended)
    throw InstanceError(fileName + ": the instance file is cut short (it has no end line); it is neither read nor "
                                   "written over");
  return s;
}

std::optional<InstanceFolder> InstanceFolder::FromEnvironment() {
  const char* folder = std::getenv(kInstanceFolderVariable);
  if (folder == nullptr || *folder == '\0') return std::nullopt;
  return InstanceFolder(folder);
}

std::filesystem::path InstanceFolder::Register(const SolutionData& solution) const {
  static std::atomic<int> counter{0};
  std::filesystem::create_directories(folder_);
  std::filesystem::path file =
      folder_ / (std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".vsinstance");
  FolderLock lock(folder_);
  WriteFile(file, FormatInstance(solution));
  return file;
}

void InstanceFolder::SetActive(const std::filesystem::path& instance) const {
  FolderLock lock(folder_);
  WriteFile(folder_ / ".active", instance.filename().string());
}

std::optional<std::filesystem::path> InstanceFolder::Active() const {
  FolderLock lock(folder_);
  std::ifstream in(folder_ / ".active", std::ios::binary);
  std::string name;
  if (!in || !std::getline(in, name) || name.empty() || name.find('/') != std::string::npos) return std::nullopt;
  std::filesystem::path file = folder_ / name;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  return file;
}

void InstanceFolder::Unregister(const std::filesystem::path& instance) const {
  FolderLock lock(folder_);
  std::error_code ec;
  std::filesystem::remove(instance, ec);
}

std::vector<std::filesystem::path> InstanceFolder::Instances() const {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, ec))
    if (entry.path().extension() == ".vsinstance") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

SolutionData InstanceFolder::Read(const std::filesystem::path& instance) const {
  FolderLock lock(folder_);
  return ReadInstance(instance);
}

bool InstanceFolder::Update(const std::filesystem::path& instance,
                            const std::function<bool(SolutionData&)>& change) const {
  FolderLock lock(folder_);
  SolutionData s = ReadInstance(instance);
  if (!change(s)) return false;
  ++s.rewrites;
  WriteFile(instance, FormatInstance(s));
  return true;
}

std::unique_ptr<OutputPane> InstanceFolder::OpenPane(const std::filesystem::path& instance, const std::wstring& name,
                                                     bool add) const {
  try {
    bool present = false;
    Update(instance, [&](SolutionData& s) {
      present = s.panes.count(name) != 0;
      if (present || !add) return false;
      s.panes[name];
      present = true;
      return true;
    });
    if (!present) return nullptr;
  } catch (const std::exception&) {
    return nullptr;
  }
  return std::make_unique<FolderPane>(*this, instance, name);
}

void InstanceFolder::StartBuild(const std::filesystem::path& instance) const {
  OpenBuild(instance, nullptr, true);
}

std::unique_ptr<OutputPane> InstanceFolder::OpenBuildPane(const std::filesystem::path& instance,
                                                          const std::wstring& name, bool startBuild) const {
  const bool startPending = OpenBuild(instance, &name, startBuild);
  return std::make_unique<FolderPane>(*this, instance, name, startPending);
}

bool InstanceFolder::OpenBuild(const std::filesystem::path& instance, const std::wstring* pane,
                               bool startBuild) const {
  FolderLock lock(folder_);
  SolutionData s = ReadInstance(instance);
  // An empty pane and Task List are left as they are; lines that earlier
  // builds added are emptied by one more line added, unless they have grown
  // long or the file's end is damaged (a line added after it would join the
  // unfinished one): then the file is written whole without them.
  const bool emptying = startBuild && !BuildPaneEmpty(s);
  bool whole = emptying && (s.appended > kAppendedBeforeRewrite || !s.damage.empty());
  if (pane != nullptr && s.panes.count(*pane) == 0) {
    s.panes[*pane];
    whole = true;
  }
  if (pane != nullptr && s.activePane != *pane) {
    s.activePane = *pane;
    whole = true;
  }
  if (whole) {
    if (emptying) EmptyBuildPane(s);
    ++s.rewrites;
    WriteFile(instance, FormatInstance(s));
  } else if (emptying && pane != nullptr) {
    // Added with the pane's first lines, in the same write and the same
    // wait for the disk: until then the pane shows the earlier build's
    // lines, as a power cut before that wait would leave them.
    return true;
  } else if (emptying) {
    // Not waited for: the build's first line, synced, takes it to the disk,
    // and until then a power cut leaves the earlier build's lines, as they
    // were before this build (or a damaged end, which the next build's
    // start writes whole again).
    AppendFile(instance, std::string(kBuildStartedLine) + "\n", false);
  }
  return false;
}

uint64_t InstanceFolder::DiskWaits() { return diskWaits; }

bool InstanceFolder::InBuildOf(const std::filesystem::path& instance) {
  const char* building = std::getenv(kBuildingInstanceVariable);
  std::error_code ec;
  return building != nullptr && *building != '\0' && std::filesystem::equivalent(building, instance, ec);
}

bool InstanceFolder::OpenDocument(const std::filesystem::path& instance, const std::wstring& path,
                                  const std::wstring& viewKind) const {
  try {
    return Update(instance, [&](SolutionData& s) {
      s.documents.emplace_back(path, viewKind);
      return true;
    });
  } catch (const std::exception&) {
    return false;
  }
}

std::unique_ptr<Project> InstanceFolder::OpenProject(const std::filesystem::path& instance,
                                                     const std::wstring& projectFullName) const {
  return MakeProject(std::make_shared<FolderProjectStore>(*this, instance, projectFullName));
}

}  // namespace vx::vs
