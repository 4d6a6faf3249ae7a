// Reading the system configuration file (target, source trees, tools,
// include and library folders, execute script) and the SlickEdit project
// file (files, include folders and the tool-chain settings of one
// configuration).
//
// Both are read line by line with a bounded line length; a longer line is
// handled as several lines, as the formats have always been read.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <istream>

#include "driver.h"
#include "vx/paths.h"
#include "vx/program_files.h"

namespace vx::slick {

namespace {

constexpr size_t kConfigLine = 299;
constexpr size_t kCleanLimit = 300;
constexpr size_t kTreeNameLimit = 255;
constexpr size_t kProjectLine = 1023;
constexpr size_t kAssociationsLimit = 300;

// Reads at most `limit` characters, up to and including a line break.
// `hitEnd` is set when the read ran into the end of the file.
struct LineReader {
  std::istream& in;
  size_t limit;
  int line = 1;       // physical line the next chunk starts on
  int chunkLine = 1;  // physical line of the chunk last read
  bool hitEnd = false;

  bool Read(std::string& out) {
    out.clear();
    chunkLine = line;
    while (out.size() < limit) {
      int c = in.get();
      if (c == EOF) {
        hitEnd = true;
        break;
      }
      out += static_cast<char>(c);
      if (c == '\n') {
        ++line;
        break;
      }
    }
    return !out.empty();
  }
};

// Removes the line break (and the carriage return of a file written on
// Windows).
void DropLineBreak(std::string& s) {
  if (!s.empty() && s.back() == '\n') s.pop_back();
  if (!s.empty() && s.back() == '\r') s.pop_back();
}

// Splits at any of `delimiters`, skipping empty pieces.
std::vector<std::string> SplitPieces(std::string_view text, std::string_view delimiters) {
  std::vector<std::string> pieces;
  size_t i = 0;
  while (i < text.size()) {
    size_t start = text.find_first_not_of(delimiters, i);
    if (start == std::string_view::npos) break;
    size_t end = text.find_first_of(delimiters, start);
    if (end == std::string_view::npos) end = text.size();
    pieces.emplace_back(text.substr(start, end - start));
    i = end;
  }
  return pieces;
}

std::string StripBlanksOutsideQuotes(std::string_view line) {
  std::string out;
  bool inside = false;
  size_t n = std::min(line.size(), kCleanLimit);
  for (size_t i = 0; i < n;) {
    char c = line[i];
    if (c == '"') {
      inside = !inside;
      if (i + 1 >= n) break;
      out += line[i + 1];
      i += 2;
      continue;
    }
    if (!inside && std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    out += c;
    ++i;
  }
  return out;
}

enum class Section { kNone, kTarget, kTrees, kTool, kSystemIncludes, kLibPath, kExecuteScript };

struct ConfigReader {
  Driver& d;
  const std::string& file;
  LineReader reader;
  Section state = Section::kNone;
  std::string targetName;

  Console& con() { return d.console; }

  // The formats' own messages do not say where the fault is; this line does.
  void Where() { con().LogMessage(3, "  in %s, line %d\n", file.c_str(), reader.chunkLine); }

  int AddSourceTree(const std::string& line) {
    con().LogMessage(2, "Add source tree %s\n", line.c_str());
    if (d.config.trees.size() >= kMaxSourceTrees) {
      con().Print("ERROR : number of source trees exceeded, ignoring this one:\n  %s\n", line.c_str());
      Where();
      return 1;
    }
    std::string cut = line.substr(0, kTreeNameLimit);
    size_t eq = cut.find('=');
    if (eq == std::string::npos) {
      if (line.empty()) return 0;  // blank lines between trees
      con().LogMessage(3, "ERROR : source tree without '=': %s\n", line.c_str());
      Where();
      return 1;
    }
    d.config.trees.push_back({cut.substr(0, eq), line.substr(eq + 1)});
    return 0;
  }

  // Cuts an SDK folder variable's value at its "bin" folder.
  static std::string CutAtBin(std::string value) {
    size_t cut = value.find("\\bin");
    size_t slash = value.find("/bin");
    if (slash < cut) cut = slash;
    if (cut != std::string::npos) value.resize(cut);
    return value;
  }

  int AddGameCubeTrees() {
    switch (d.targetKind) {
      case kTargetPs2:
      case kTargetX86:
        return 0;
      case kTargetGameCube: {
        int result = 1;
        if (const char* v = std::getenv("DOLPHIN_ROOT")) result = AddSourceTree(std::string("DOLPHINROOT=") + v);
        if (const char* v = std::getenv("AMCDDKBIN")) result = AddSourceTree("GAMEOPTIX=" + CutAtBin(v));
        if (const char* v = std::getenv("ODEMUSDKBIN")) result = AddSourceTree("GDEV=" + CutAtBin(v));
        if (result == 1) {
          con().LogMessage(3, "ERROR : The GAMECUBE target needs its SDK folder: none of the environment variables "
                              "DOLPHIN_ROOT, AMCDDKBIN and ODEMUSDKBIN is set\n");
          Where();
          return 1;
        }
        return result;
      }
      default:
        con().LogMessage(3, "ERROR : No matching target in the Config File\n");
        Where();
        return 1;
    }
  }

  int SetExecuteScript(const std::string& line) {
    size_t eq = line.find('=');
    if (eq == std::string::npos) {
      con().LogMessage(3, "ERROR : execute script line without '=': %s\n", line.c_str());
      Where();
      return 1;
    }
    d.config.executeScript = line.substr(eq + 1);
    con().LogMessage(2, "Script used to execute: %s\n", d.config.executeScript.c_str());
    return 0;
  }

  int PlainLine(const std::string& clean) {
    switch (state) {
      case Section::kTarget:
        con().LogMessage(2, "Adding target %s\n", targetName.c_str());
        SetTargetKind(d, targetName);
        return AddGameCubeTrees();
      case Section::kTrees:
        return AddSourceTree(clean);
      // A folder naming a tree the file does not define is an error, and an
      // error fails the build: built without it, the program would be
      // compiled or linked against whatever else the search finds.
      case Section::kSystemIncludes: {
        con().LogMessage(2, "Add include %s\n", clean.c_str());
        std::string expanded = ExpandSourceTree(d, clean);
        if (expanded.empty()) {
          Where();
          return 1;
        }
        d.config.systemIncludes.Append(expanded);
        return 0;
      }
      case Section::kLibPath: {
        std::string expanded = ExpandSourceTree(d, clean);
        if (expanded.empty()) {
          con().LogMessage(3, "ERROR : Not adding %s to the list of system libraries. \n", clean.c_str());
          Where();
          return 1;
        }
        d.config.libraryFolders.Append(expanded);
        return 0;
      }
      case Section::kExecuteScript:
        return SetExecuteScript(clean);
      default:
        return 0;
    }
  }

  // False when the tool's path names a tree the file does not define.
  bool CreateTool(const std::string& name, const std::string& rawPath, const std::string& type,
                  const std::string& associations) {
    std::string path = ExpandSourceTree(d, rawPath);
    if (path.empty() && !rawPath.empty()) {
      Where();
      return false;
    }
    BuildTool* tool = nullptr;
    if (StartsWithIgnoringCase(type, "compiler")) {
      tool = CreateCompilerTool(d, name, path, "-i");
    } else if (StartsWithIgnoringCase(type, "linker")) {
      tool = CreateLinkerTool(d, name, path);
    } else if (StartsWithIgnoringCase(type, "assembler")) {
      tool = CreateCompilerTool(d, name, path, EqualsIgnoringCase(name, "VUAssembler") ? "-I" : "-i");
    } else {
      con().LogMessage(3, "ERROR : Invalid tool type\n");
      Where();
      return true;
    }
    if (tool) tool->SetAssociations(associations.substr(0, kAssociationsLimit));
    return true;
  }

  // False when the block has no end tag, or its tool names an unknown tree.
  bool ReadToolSection() {
    std::string name, path, type, associations;
    std::string line;
    int startLine = reader.chunkLine;
    while (reader.Read(line)) {
      if (line[0] == '#') continue;
      if (StartsWithIgnoringCase(line, "</TOOL>")) {
        con().LogMessage(2, "End of tool section\n");
        return CreateTool(name, path, type, associations);
      }
      DropLineBreak(line);
      // A tag inside the block (the next <TOOL>, or </TARGET>) means its end
      // tag is missing: reading on would merge two tools into one.
      if (line.starts_with("<")) {
        con().LogMessage(3, "ERROR : the tool section that begins at line %d has no </TOOL> before '%s'\n", startLine,
                         line.c_str());
        Where();
        return false;
      }
      size_t eq = line.find('=');
      if (eq == std::string::npos) continue;
      std::string value = line.substr(eq + 1);
      if (StartsWithIgnoringCase(line, "Name=")) name = value;
      else if (StartsWithIgnoringCase(line, "Path=")) path = value;
      else if (StartsWithIgnoringCase(line, "Type=")) type = value;
      else if (StartsWithIgnoringCase(line, "Associations=")) associations = value;
      else {
        con().LogMessage(3, "Invalid parameter for tool. Skipping '%s'.\n", value.c_str());
        Where();
      }
    }
    // The tool the block began would otherwise be missing from the build
    // with no hint why.
    con().LogMessage(3, "ERROR : %s ends inside the tool section that begins at line %d; no tool made\n",
                     file.c_str(), startLine);
    return false;
  }

  int Read() {
    std::string raw;
    int lastLine = 0;
    for (;;) {
      // The target's end tag closes the file; a file that ends before it
      // may have lost its tail, so what was read is not built on.
      if (reader.hitEnd || !reader.Read(raw)) {
        con().LogMessage(3, "Error parsing config file %s\n", file.c_str());
        con().LogMessage(3, "  in %s, line %d: the file ends without </TARGET>\n", file.c_str(), lastLine);
        return 1;
      }
      lastLine = reader.chunkLine;
      if (raw[0] == '#') continue;
      DropLineBreak(raw);
      std::string clean = StripBlanksOutsideQuotes(raw);
      int result = 0;
      if (!raw.empty() && raw[0] == '<') {
        if (clean.size() > 1 && clean[1] == '/') {
          if (clean.find("TARGET") != std::string::npos) {
            con().LogMessage(2, "End of target found '%s'\n", clean.c_str());
            return 0;
          }
          state = Section::kNone;
          continue;
        }
        size_t close = clean.find('>');
        if (close == std::string::npos) {
          // The rest of the file cannot be read with certainty; building on
          // without it would drop tools and folders without a word.
          // Quoted as the file has it, blanks and all.
          con().LogMessage(3, "Illegal tag name. %s\n", raw.c_str());
          Where();
          return 1;
        }
        std::string tag = clean.substr(0, close);
        if (StartsWithIgnoringCase(tag, "<TARGET")) {
          state = Section::kTarget;
          if (StartsWithIgnoringCase(tag, "<TARGETName=")) targetName = tag.substr(tag.find('=') + 1);
        } else if (StartsWithIgnoringCase(tag, "<TREES")) {
          state = Section::kTrees;
        } else if (StartsWithIgnoringCase(tag, "<TOOL")) {
          state = Section::kTool;
          if (!ReadToolSection()) return 1;
          state = Section::kNone;
        } else if (StartsWithIgnoringCase(tag, "<SYSTEM_INCLUDES")) {
          state = Section::kSystemIncludes;
        } else if (StartsWithIgnoringCase(tag, "<LIB_PATH")) {
          state = Section::kLibPath;
        } else if (StartsWithIgnoringCase(tag, "<EXECUTE_SCRIPT")) {
          state = Section::kExecuteScript;
          result = SetExecuteScript(tag);
        } else {
          result = PlainLine(clean);
        }
      } else {
        result = PlainLine(clean);
      }
      if (result != 0) return 1;
    }
  }
};

}  // namespace

void SetTargetKind(Driver& d, const std::string& targetName) {
  if (EqualsIgnoringCase(targetName, "PS2")) d.targetKind = kTargetPs2;
  else if (EqualsIgnoringCase(targetName, "GAMECUBE")) d.targetKind = kTargetGameCube;
  else if (EqualsIgnoringCase(targetName, "X86")) d.targetKind = kTargetX86;
  else d.targetKind = kTargetNone;
}

int ReadSystemConfig(Driver& d, const std::string& path) {
  // A file that is missing, unreadable or a folder is named with the
  // reason, before any of it is taken for a configuration.
  std::string why = vx::files::InputProblem(paths::Native(path));
  std::ifstream in(paths::Native(path), std::ios::binary);
  if (why.empty() && !in) why = std::strerror(errno);
  if (!why.empty()) {
    d.console.LogMessage(3, "ERROR : Unable to open configuration file %s: %s\n", path.c_str(), why.c_str());
    return 1;
  }
  ConfigReader r{.d = d, .file = path, .reader = {.in = in, .limit = kConfigLine}};
  return r.Read();
}

std::string ExpandSourceTree(Driver& d, const std::string& text) {
  size_t open = text.find('{');
  if (open == std::string::npos) return text;
  size_t close = text.find('}', open);
  std::string name = text.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
  std::string rest = close == std::string::npos ? std::string() : text.substr(close + 1);
  for (const SourceTree& t : d.config.trees)
    if (EqualsIgnoringCase(t.name, name)) return t.path + rest;
  d.console.LogMessage(3, "ERROR : can't find definition of source tree {%s}. Check paths in config file.\n",
                       name.c_str());
  return std::string();
}

const TokenList* FindOptionSet(const Driver& d, const std::string& toolName) {
  for (const OptionSet& s : d.project.optionSets)
    if (EqualsIgnoringCase(s.name, toolName)) return &s.options;
  return nullptr;
}

const TokenList* RequireOptionSet(Driver& d, const std::string& toolName) {
  const TokenList* options = FindOptionSet(d, toolName);
  if (options == nullptr)
    d.console.LogMessage(3, "ERROR : The project %s has no line Flags_%s= for the tool '%s' (configuration '%s')\n",
                         d.project.projectFile.c_str(), toolName.c_str(), toolName.c_str(),
                         d.project.configurationName.c_str());
  return options;
}

int ReadSlickProject(Driver& d, const std::string& configurationName) {
  Console& con = d.console;
  SlickProject& p = d.project;
  con.LogMessage(2, "Parsing Project file %s Config : %s \n", p.projectFile.c_str(), configurationName.c_str());
  p.configurationName = configurationName;
  if (p.projectFile.empty()) {
    con.LogMessage(3, "ERROR : No SlickEdit project (a file NAME.vpj) is named on the command line\n");
    return -1;
  }
  std::ifstream in(paths::Native(p.projectFile), std::ios::binary);
  std::error_code ec;
  if (!in || std::filesystem::is_directory(paths::Native(p.projectFile), ec)) {
    const char* why = !in ? std::strerror(errno) : "it is a folder, not a project file";
    con.LogMessage(3, "ERROR : Could not parse SlickEdit Project : %s: %s\n", p.projectFile.c_str(), why);
    return -1;
  }
  std::string filesHeader = "[FILES." + configurationName + "]";
  std::string compilerHeader = "[COMPILER." + configurationName + "]";
  enum class State { kNone, kFiles, kCompiler, kOptions } state = State::kNone;
  LineReader reader{.in = in, .limit = kProjectLine};
  std::string line;
  // The configurations the project has sections of its own for.
  std::vector<std::string> configurations;
  bool configurationFound = false;
  bool anyLine = false;
  while (reader.Read(line)) {
    DropLineBreak(line);
    anyLine = anyLine || !line.empty();
    for (const char* head : {"[FILES.", "[COMPILER."})
      if (StartsWithIgnoringCase(line, head) && line.ends_with("]")) {
        std::string name = line.substr(std::strlen(head), line.size() - std::strlen(head) - 1);
        configurationFound = configurationFound || EqualsIgnoringCase(name, configurationName);
        if (std::find_if(configurations.begin(), configurations.end(), [&](const std::string& known) {
              return EqualsIgnoringCase(known, name);
            }) == configurations.end())
          configurations.push_back(name);
      }
    if (StartsWithIgnoringCase(line, "[FILES]")) {
      con.LogMessage(2, "Found files section in vpj : %s%s%s\n", "[", "FILES", "]");
      state = State::kFiles;
    } else if (EqualsIgnoringCase(line, filesHeader)) {
      con.LogMessage(2, "Found files config section in vpj : %s\n", line.c_str());
      state = State::kFiles;
    } else if (EqualsIgnoringCase(line, "[COMPILER]") || EqualsIgnoringCase(line, compilerHeader)) {
      con.LogMessage(2, "Found compiler section in vpj : %s\n", line.c_str());
      state = State::kCompiler;
    } else if (StartsWithIgnoringCase(line, "</VX_OPTIONS>")) {
      state = State::kCompiler;
    } else if (line.starts_with("[")) {
      state = State::kNone;
    } else if (state == State::kFiles) {
      con.LogMessage(2, "Found file %s\n", line.c_str());
      p.files.Append(line);
    } else if (state == State::kCompiler) {
      if (StartsWithIgnoringCase(line, "includedirs=")) {
        for (std::string dir : SplitPieces(std::string_view(line).substr(12), ";")) {
          if (!dir.empty() && paths::IsSeparator(dir.back())) dir.pop_back();
          con.LogMessage(2, "Adding user include %s\n", dir.c_str());
          p.userIncludes.Append(dir);
        }
      } else if (StartsWithIgnoringCase(line, "<VX_Options>")) {
        state = State::kOptions;
      }
    } else if (state == State::kOptions) {
      if (StartsWithIgnoringCase(line, "Flags_")) {
        size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        if (p.optionSets.size() >= kMaxOptionSets) {
          con.LogMessage(3, "ERROR : number of option sets exceeded, ignoring this one:\n  %s\n", line.c_str());
          con.LogMessage(3, "  in %s, line %d\n", p.projectFile.c_str(), reader.chunkLine);
          continue;
        }
        OptionSet set{.name = line.substr(6, eq - 6)};
        std::vector<std::string> pieces = SplitPieces(std::string_view(line).substr(eq + 1), "-");
        for (size_t i = 1; i < pieces.size(); ++i) {
          std::string option = "-" + pieces[i];
          con.LogMessage(2, "Adding project option %s\n", option.c_str());
          set.options.Append(option);
        }
        p.optionSets.push_back(std::move(set));
      } else if (StartsWithIgnoringCase(line, "VX_OutputFile=")) {
        p.outputFile = line.substr(14);
      } else if (StartsWithIgnoringCase(line, "VX_PrefixFile=")) {
        p.prefixFile = line.substr(14);
      } else if (StartsWithIgnoringCase(line, "VX_LCFFile=")) {
        p.linkerCommandFile = line.substr(11);
      } else if (StartsWithIgnoringCase(line, "VX_SystemLibs=")) {
        for (const std::string& lib : SplitPieces(std::string_view(line).substr(14), " \t")) {
          con.LogMessage(2, "Adding project option %s\n", lib.c_str());
          p.systemLibraries.Append(lib);
        }
      }
    }
  }
  if (!anyLine) {
    con.LogMessage(3, "ERROR : The SlickEdit project %s is empty\n", p.projectFile.c_str());
    return -1;
  }
  // A configuration the project has no sections for would build with the
  // shared settings alone, and fail later for want of its options.
  if (!configurations.empty() && !configurationFound) {
    std::string known;
    for (const std::string& name : configurations) known += (known.empty() ? "'" : ", '") + name + "'";
    con.LogMessage(3, "ERROR : The SlickEdit project %s has no configuration '%s' (/slickconfig:); it has %s\n",
                   p.projectFile.c_str(), configurationName.c_str(), known.c_str());
    return -1;
  }
  return 0;
}

}  // namespace vx::slick
