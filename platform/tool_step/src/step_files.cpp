// The files of a build step: the outputs a tool is about to make, cleared
// before it runs and removed when the step fails, and the files the step
// writes for the tool itself. See vx/tool_step.h for the rule.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "vx/tool_step.h"

namespace vx::tool_step {

std::string SignalName(int number) {
  const char* abbreviation = sigabbrev_np(number);
  return abbreviation != nullptr ? std::string("SIG") + abbreviation : "an unknown signal";
}

std::string DescribeEnd(const ToolEnd& end) {
  switch (end.kind) {
    case ToolEnd::kExited: return "ended with status " + std::to_string(end.value);
    case ToolEnd::kSignalled:
      return "ended by signal " + std::to_string(end.value) + " (" + SignalName(end.value) + ")";
    case ToolEnd::kBroken: return "was stopped by a user break";
    case ToolEnd::kStopped:
      return "was stopped by signal " + std::to_string(end.value) + " (" + SignalName(end.value) + ")";
    case ToolEnd::kLost: return "could not be waited for: " + end.reason;
    case ToolEnd::kFileProblem:
    case ToolEnd::kNotStarted: break;
  }
  return "cannot be started: " + end.reason;
}

std::string DescribeFailure(std::string_view tool, const ToolEnd& end) {
  if (end.kind == ToolEnd::kFileProblem) return end.reason;
  return std::string(tool) + " " + DescribeEnd(end);
}

namespace {

// The first file of `name` in a folder of PATH that `fits`, as posix_spawnp
// and a shell search it, or empty.
template <class Fits>
std::string SearchPath(const std::string& name, Fits fits) {
  const char* variable = std::getenv("PATH");
  const std::string folders = variable != nullptr ? variable : "/bin:/usr/bin";
  for (size_t start = 0; start <= folders.size();) {
    size_t end = folders.find(':', start);
    if (end == std::string::npos) end = folders.size();
    const std::string folder = folders.substr(start, end - start);
    const std::string candidate = (folder.empty() ? "." : folder) + "/" + name;
    struct stat st {};
    if (::stat(candidate.c_str(), &st) == 0 && fits(candidate, st)) return candidate;
    start = end + 1;
  }
  return {};
}

// The file a start that failed met: `program` itself when it holds a
// slash, else the first file of that name in a folder of PATH, whatever it
// is (a folder, a file no one may run).
std::string FileMet(const std::string& program) {
  if (program.empty() || program.find('/') != std::string::npos) return program;
  return SearchPath(program, [](const std::string&, const struct stat&) { return true; });
}

}  // namespace

std::string FindOnPath(const std::string& name) {
  if (name.empty() || name.find('/') != std::string::npos) return name;
  const std::string found =
      SearchPath(name, [](const std::string& candidate, const struct stat& st) {
        return S_ISREG(st.st_mode) && ::access(candidate.c_str(), X_OK) == 0;
      });
  return found.empty() ? name : found;
}

std::string StartFailureReason(const std::string& program, int error) {
  std::string reason = std::strerror(error);
  const std::string file = FileMet(program);
  if (file.empty()) return reason;
  // A name found through PATH says which file of that name stood in the way.
  const std::string which = file == program ? std::string() : file + ": ";
  struct stat st {};
  const bool found = ::stat(file.c_str(), &st) == 0;
  // The system answers "Permission denied" for a folder as for a file no
  // one may run, and "Exec format error" for a script without its "#!"
  // line, which a shell would run but a start without a shell cannot.
  if (error == EACCES && found && S_ISDIR(st.st_mode)) return which + std::strerror(EISDIR);
  if (error == EACCES && found && S_ISREG(st.st_mode) && (st.st_mode & 0111) == 0)
    return which + reason + " (the file is not executable)";
  if (error == ENOEXEC)
    return which + reason +
           " (it is no program, nor a script whose first line names its interpreter with #!)";
  if (error != ENOENT) return which + reason;
  std::ifstream in(file, std::ios::binary);
  std::string first;
  if (in && std::getline(in, first) && first.starts_with("#!")) {
    size_t start = first.find_first_not_of(" \t", 2);
    size_t end = start == std::string::npos ? start : first.find_first_of(" \t\r", start);
    if (start != std::string::npos)
      reason = which + reason + " (its interpreter " +
               first.substr(start, end == std::string::npos ? end : end - start) +
               " cannot be found)";
  }
  return reason;
}

std::string_view UnquotablePart(std::string_view path) {
  const size_t bad = path.find_first_of(kUnquotable);
  if (bad == std::string_view::npos) return {};
  const size_t end = path.find_first_of("/\\", bad);
  return path.substr(0, end);
}

std::string UnquotableReason(std::string_view path) {
  return "the path " + std::string(path) +
         " holds a double quote or a line break, which the tools' response files cannot carry";
}

std::string ClearPlace(const std::string& path) {
  if (path.empty()) return {};
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT ? std::string() : std::strerror(errno);
  if (S_ISDIR(st.st_mode)) return std::strerror(EISDIR);
  if (!Removable(st)) return {};
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return std::strerror(errno);
  return {};
}

int CreateFresh(const std::string& path, std::string& why) {
  why = ClearPlace(path);
  if (!why.empty()) return -1;
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) why = std::strerror(errno);
  return fd;
}

std::string WriteFresh(const std::string& path, std::string_view text) {
  std::string why;
  int fd = CreateFresh(path, why);
  for (size_t done = 0; fd >= 0 && done < text.size();) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      why = std::strerror(n < 0 ? errno : EIO);
      break;
    }
    done += static_cast<size_t>(n);
  }
  if (fd >= 0 && ::close(fd) != 0 && why.empty()) why = std::strerror(errno);
  // Part of a file must never pass for the whole.
  if (fd >= 0 && !why.empty()) ::unlink(path.c_str());
  return why;
}

std::string WriteStepFile(const std::string& path, std::string_view text, std::string_view what) {
  std::string why = WriteFresh(path, text);
  return why.empty() ? why : "cannot write the " + std::string(what) + " " + path + ": " + why;
}

std::string OutputProblem(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return "did not write " + path;
  if (S_ISDIR(st.st_mode)) return "wrote a folder in the place of " + path;
  // What went into a device or a FIFO cannot be looked at again.
  if (S_ISREG(st.st_mode) && st.st_size == 0) return "wrote an empty " + path;
  return {};
}

void RemoveOutput(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && Removable(st)) ::unlink(path.c_str());
}

std::string StepOutputs::Clear() {
  kept_ = false;
  for (const std::string& path : paths_)
    if (std::string why = ClearPlace(path); !why.empty()) {
      // A place that cannot be cleared was never this step's to remove.
      cleared_ = false;
      return "cannot remove the earlier " + path + ": " + why;
    }
  cleared_ = true;
  return {};
}

std::string StepOutputs::Check(std::string_view tool) const {
  for (const std::string& path : paths_)
    if (std::string problem = OutputProblem(path); !problem.empty())
      return std::string(tool) + " reported no error but " + problem;
  return {};
}

void StepOutputs::Discard() {
  if (!cleared_) return;
  for (const std::string& path : paths_) RemoveOutput(path);
}

}  // namespace vx::tool_step
