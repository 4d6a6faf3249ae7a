// Command line, response files and the main flow of the driver.
#include "cmdline.h"

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <utility>

#include "build.h"
#include "driver.h"
#include "vx/option_values.h"
#include "vx/paths.h"
#include "vx/program_files.h"

namespace vx::slick {

namespace {
// Response files are read this many characters at a time; a longer line
// continues in the next read.
constexpr size_t kResponseChunk = 8189;
}  // namespace

std::vector<std::string> TokenizeResponseLine(std::string_view line) {
  std::vector<std::string> tokens;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    if (i >= line.size()) break;
    std::string token;
    bool quoted = false;
    while (i < line.size() && (quoted || !std::isspace(static_cast<unsigned char>(line[i])))) {
      if (line[i] == '"') quoted = !quoted;
      token += line[i++];
    }
    if (token.size() >= 2 && token.front() == '"' && token.back() == '"') token = token.substr(1, token.size() - 2);
    tokens.push_back(std::move(token));
  }
  return tokens;
}

bool CmdLnTokenizer::NextFromFile(std::string& token) {
  while (position_ >= pending_.size()) {
    std::string chunk;
    while (chunk.size() < kResponseChunk) {
      int c = responseFile_.get();
      if (c == EOF) break;
      chunk += static_cast<char>(c);
      if (c == '\n') break;
    }
    if (chunk.empty()) {
      responseFile_.close();
      inFile_ = false;
      return false;
    }
    pending_ = TokenizeResponseLine(chunk);
    position_ = 0;
  }
  token = pending_[position_++];
  return true;
}

bool CmdLnTokenizer::Next(std::string& token) {
  for (;;) {
    if (inFile_) {
      if (NextFromFile(token)) return true;
      continue;
    }
    if (nextArgument_ >= args_.size()) return false;
    const std::string& arg = args_[nextArgument_++];
    if (arg.starts_with("@")) {
      std::string name = arg.substr(1);
      const std::string native = paths::Native(name);
      std::string why = files::InputProblem(native);
      if (why.empty()) {
        responseFile_.clear();
        responseFile_.open(native, std::ios::binary);
        if (!responseFile_) why = std::strerror(errno != 0 ? errno : EIO);
      }
      if (!why.empty()) {
        failed_ = true;
        failedFile_ = name;
        failedReason_ = why;
        return false;
      }
      inFile_ = true;
      pending_.clear();
      position_ = 0;
      continue;
    }
    token = arg;
    return true;
  }
}

namespace {

// The value of a value option: the rest after the colon, one pair of
// surrounding quotes taken off.
std::string OptionValue(const std::string& text, size_t keywordLength) {
  std::string v = text.substr(keywordLength);
  if (v.starts_with("\"")) v.erase(0, 1);
  if (v.ends_with("\"")) v.pop_back();
  return v;
}

}  // namespace

bool ParseOption(const std::string& token, const std::string& programFolder, DriverSettings& s) {
  struct Keyword {
    const char* word;
    int action;
  };
  static constexpr Keyword kKeywords[] = {
      {"slickconfig:", -1}, {"sysconfig:", -2}, {"outpath:", -3}, {"verbose", -4}, {"time", -5},
      {"echo", -6},         {"c", 2},           {"b", 3},         {"S", 4},        {"P", 5},
      {"R", 6},             {"Z", 7},           {"X", 8},         {"D", 9},
  };
  std::string text = token.substr(1);
  for (const Keyword& k : kKeywords) {
    std::string_view word = k.word;
    if (!StartsWithIgnoringCase(text, word)) continue;
    switch (k.action) {
      case -1:
        s.configurationName = OptionValue(text, word.size());
        if (s.configurationName.ends_with(" ")) s.configurationName.pop_back();
        break;
      case -2: {
        // Relative to the driver's own folder, as the editor's project
        // templates name it; an absolute path names the file itself.
        std::string file = OptionValue(text, word.size());
        s.systemConfigFile = paths::Native(file).starts_with("/") || paths::DriveLength(file) != 0
                                 ? file
                                 : paths::Join(programFolder, file);
        break;
      }
      case -3:
        s.outputPath = OptionValue(text, word.size());
        if (s.outputPath.ends_with("/")) s.outputPath.pop_back();
        break;
      case -4: s.verbose = true; break;
      case -5: s.time = true; break;
      case -6: s.echo = true; break;
      default: s.action = k.action; break;
    }
    return true;
  }
  return false;
}

// Takes a word that is no option: the project, or a file to compile. An
// empty word (an unset macro, or "" in a response file) names no file and
// is refused naming itself, rather than later as a file with no name.
bool AddArgument(Console& con, const std::string& token, DriverSettings& s) {
  std::string arg = token;
  if (arg.starts_with("\"")) {
    arg.erase(0, 1);
    if (!arg.empty()) arg.pop_back();
  }
  if (arg.empty()) {
    con.LogMessage(3, "ERROR : %s\n", vx::options::EmptyWordRefusal("file").c_str());
    return false;
  }
  if (EqualsIgnoringCase(paths::Extension(arg), ".vpj")) {
    s.projectFile = arg;
    con.LogMessage(2, "Found SlickEdit Project : %s\n", arg.c_str());
  } else {
    s.fileArguments.Append(arg);
  }
  return true;
}

bool IsOption(std::string_view token) {
  if (token.starts_with("-")) return true;
  if (!token.starts_with("/")) return false;
  // On this host "/" also begins every absolute path. An option's keyword
  // is a plain word before an optional ":value", so a token whose part
  // before the first ":" holds another separator or a dot is a path.
  std::string_view head = token.substr(1);
  head = head.substr(0, head.find(':'));
  return head.find_first_of("/\\.") == std::string_view::npos;
}

namespace {

// The refusal of an option that names a file or a folder given nothing
// after its colon ("/sysconfig:" from an unset macro), which would name the
// driver's own folder; empty for any other token.
std::string EmptyPathRefusal(const std::string& token) {
  static constexpr std::pair<std::string_view, std::string_view> kPathOptions[] = {
      {"sysconfig:", "file"}, {"outpath:", "folder"}};
  const std::string text = token.substr(1);
  for (const auto& [word, what] : kPathOptions)
    if (StartsWithIgnoringCase(text, word) && OptionValue(text, word.size()).empty())
      return vx::options::EmptyValueRefusal(token.substr(0, 1 + word.size()), what);
  return {};
}

}  // namespace

bool ParseArguments(Console& con, const std::vector<std::string>& args, const std::string& programFolder,
                    DriverSettings& s) {
  CmdLnTokenizer tokens(args);
  std::string token;
  while (tokens.Next(token)) {
    if (std::string refusal = IsOption(token) ? EmptyPathRefusal(token) : std::string(); !refusal.empty()) {
      con.LogMessage(3, "ERROR : %s\n", refusal.c_str());
      return false;
    }
    if (IsOption(token)) {
      if (!ParseOption(token, programFolder, s)) {
        con.LogMessage(3, "ERROR : Unknown option %s\n", token.c_str());
        return false;
      }
      con.verbose = s.verbose;
      con.echo = s.echo;
      con.time = s.time;
    } else if (!AddArgument(con, token, s)) {
      return false;
    }
  }
  if (tokens.Failed() && tokens.FailedFile().empty()) {
    con.LogMessage(3, "ERROR : %s\n", vx::options::EmptyValueRefusal("@", "response file").c_str());
    return false;
  }
  if (tokens.Failed()) {
    con.LogMessage(3, "ERROR : Unable to open response file %s: %s\n", tokens.FailedFile().c_str(),
                   tokens.FailedReason().c_str());
    return false;
  }
  return true;
}

namespace {

void EchoCommandLine(Console& con, const std::vector<std::string>& args) {
  con.PrintBanner("Command Line Echo");
  for (size_t i = 0; i < args.size(); ++i) con.LogMessage(4, "[%03d]  %s\n", static_cast<int>(i), args[i].c_str());
  con.PrintEndLine();
  for (size_t i = 1; i < args.size(); ++i) {
    if (!args[i].starts_with("@")) continue;
    std::string name = args[i].substr(1);
    con.PrintBanner("Response file: " + name);
    con.DumpTextFile(name);
    con.PrintEndLine();
  }
}

bool ChangeToProjectDirectory(Console& con, const std::string& projectFile) {
  std::string folder(paths::FolderPart(projectFile));
  // A project named without a folder lies in the current folder.
  std::string native = folder.empty() ? "." : paths::Native(folder);
  if (::chdir(native.c_str()) != 0) {
    con.LogMessage(3, "ERROR : Unable to change to project directory '%s'\n", folder.c_str());
    return false;
  }
  con.LogMessage(1, "Current Directory : %s\n", folder.empty() ? "." : folder.c_str());
  return true;
}

int RunAction(Driver& d, const DriverSettings& s) {
  switch (s.action) {
    case kActionCompile:
    case kActionListing:
    case kActionPreprocess: {
      // A file named to compile that is not there is named with the reason
      // before any tool runs, as a missing project folder is (status 255).
      if (std::string why = vx::files::InputProblem(paths::Native(s.fileArguments[0])); !why.empty()) {
        d.console.LogMessage(3, "ERROR : Cannot read the file to compile %s: %s\n", s.fileArguments[0].c_str(),
                             why.c_str());
        return -1;
      }
      // Within a build a file no tool takes is skipped with a note; asked
      // for by name, it is a failure the user must see.
      if (!FindToolForFile(d, s.fileArguments[0])) {
        d.console.LogMessage(3, "ERROR : No tool of the system configuration builds %s\n",
                             s.fileArguments[0].c_str());
        return 1;
      }
      TokenList objects;
      return CompileFile(d, s.fileArguments[0], objects, false, s.action);
    }
    case kActionBuild: return Build(d, true);
    case kActionRebuild: return Build(d, false);
    case kActionDisassemble: return DisassembleOutput(d);
    case kActionExecuteScript: return ExecuteScript(d.console, GetExecuteScript(d), d.project.outputFile);
    case kActionStartOutput:
      if (!RequireOutputFile(d)) return 1;
      return StartOutput(d.console, d.project.outputFile);
    default: return 1;
  }
}

}  // namespace

int RunDriver(const std::vector<std::string>& args, const std::string& programFolder, std::ostream& out) {
  Console con(out);
  DriverSettings s;
  if (!ParseArguments(con, args, programFolder, s)) return 1;
  if (s.echo) EchoCommandLine(con, args);
  con.PrintTimeBanner();
  if (s.action == kActionNone) {
    con.LogMessage(3, "ERROR : No action given: name one of /c, /S, /P, /b, /R, /Z, /X and /D\n");
    return 1;
  }
  // The project is opened by the path the user gave, which is relative to
  // the folder the driver started in, not to the project's own folder.
  std::string projectFile = s.projectFile;
  if (!projectFile.empty() && paths::DriveLength(projectFile) == 0 &&
      !std::filesystem::path(paths::Native(projectFile)).is_absolute()) {
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(paths::Native(projectFile), ec);
    if (!ec) projectFile = absolute.string();
  }
  if (!ChangeToProjectDirectory(con, s.projectFile)) return -1;
  con.LogMessage(2, "Process %s\n", s.systemConfigFile.c_str());
  if (s.systemConfigFile.empty()) {
    con.LogMessage(3, "ERROR : No system configuration file given; name it with the /sysconfig: option.\n");
    return 1;
  }
  Driver d(con);
  if (ReadSystemConfig(d, s.systemConfigFile) != 0) {
    con.LogMessage(3, "ERROR: Parsing configuration file '%s'.\n", s.systemConfigFile.c_str());
    return 1;
  }
  d.project.projectFile = projectFile;
  if (ReadSlickProject(d, s.configurationName) != 0) return 1;
  // SetOutputDirectory: the folder given, else one named after the
  // configuration; with neither, the project folder itself rather than the
  // root of the file system.
  d.project.outputFolder = !s.outputPath.empty() ? s.outputPath : s.configurationName;
  if (d.project.outputFolder.empty()) d.project.outputFolder = ".";
  bool compileType = s.action == kActionCompile || s.action == kActionListing || s.action == kActionPreprocess;
  if (compileType && s.fileArguments.Count() == 0) {
    con.LogMessage(3, "ERROR : No files specified to compile\n");
    return -1;
  }
  int result = 0;
  try {
    result = RunAction(d, s);
  } catch (const tool_step::StopRequested& stop) {
    con.LogMessage(3, "ERROR : The build was stopped by signal %d (%s); the step in progress was undone\n",
                   stop.signal, tool_step::SignalName(stop.signal).c_str());
    throw;
  }
  con.PrintTimeBanner();
  return result;
}

}  // namespace vx::slick
