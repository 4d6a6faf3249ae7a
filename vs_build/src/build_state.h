// The build's processed settings: target, output kind and files, tool
// applications, file-extension mappings and the token lists the tools'
// command lines and response files are made from. It belongs to one run of
// the driver and reports through that run's output and source trees.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vx::vsb {

// A growable list of owned texts.
class TokenList {
 public:
  // Drops one pair of enclosing double quotes, then, for a path, one
  // trailing "\" or "/".
  void Add(std::string_view text, bool isPath);
  int32_t Count() const { return static_cast<int32_t>(items_.size()); }
  const std::string& Item(int32_t i) const { return items_.at(static_cast<size_t>(i)); }
  void Clear() { items_.clear(); }

 private:
  std::vector<std::string> items_;
};

enum Application : int { kAppCompiler, kAppLinker, kAppDebug, kAppComUtil, kAppAssembler, kAppVuAssembler, kAppCount };
inline constexpr std::array<const char*, kAppCount> kApplicationNames = {
    "Compiler", "Linker", "Debug", "ComUtil", "Assembler", "VUAssembler"};

enum FileKind : int {
  kKindCompiler, kKindLinker, kKindAssembler, kKindVuAssembler, kKindPreprocess, kKindDisassembler,
  kKindIgnored, kKindCount
};
inline constexpr std::array<const char*, kKindCount> kFileKindNames = {
    "Compiler", "Linker", "Assembler", "VUAssembler", "Preprocess", "Disassembler", "Ignored"};

enum Target : int32_t { kTargetNone = 0, kTargetPc = 1, kTargetPs2 = 2, kTargetGcn = 3, kTargetXbox = 4 };
enum ProjectType : int32_t { kApplicationProject = 0, kLibraryProject = 1 };

inline constexpr char kRecursiveItem[] = "Recursive";

class Output;
class SourceTrees;

class BuildState {
 public:
  BuildState(Output& output, SourceTrees& trees) : output_(&output), trees_(&trees) {}
  Output& output() const { return *output_; }
  SourceTrees& trees() const { return *trees_; }

  TokenList defines, systemIncludes, userIncludes, libraryPaths, cppSources, asmSources, vuSources,
      objects, libraries, ldFlags, ccFlags, asmFlags, vuFlags;
  int32_t target = kTargetNone;
  int32_t projectType = kApplicationProject;
  std::array<std::optional<std::string>, kAppCount> appPaths;
  std::array<std::set<std::string>, kKindCount> extensionSets;
  std::string pchFile, outputFile, outputFolder, prefixFile, lcfFile;
  uint8_t disassembleOnly = 0;
  uint8_t preprocessOnly = 0;
  uint8_t linkAfterBuild = 1;

  // The first path the tools are given that their response files cannot
  // carry (a double quote or a line break in it), or null.
  const std::string* UnquotablePath() const;

  void AddDefine(std::string_view text) { defines.Add(text, false); }
  void AddSystemInclude(std::string_view path, bool recursive);
  void AddUserInclude(std::string_view path, bool recursive);
  void AddCppSource(std::string_view path) { cppSources.Add(path, false); }
  void AddAsmSource(std::string_view path) { asmSources.Add(path, false); }
  void AddVuSource(std::string_view path) { vuSources.Add(path, false); }
  void AddObject(std::string_view path) { objects.Add(path, false); }
  void AddLibrary(std::string_view path) { libraries.Add(path, false); }
  void AddAsmFlag(std::string_view text) { asmFlags.Add(text, false); }
  void AddVuFlag(std::string_view text) { vuFlags.Add(text, false); }
  void AddLinkerOption(std::string_view text);
  void AddCompilerOption(std::string_view text);

  void SetTarget(std::string_view name);
  void SetOutputFolder(std::string_view folder) { outputFolder = folder; }
  const std::string& GetOutputFolder() const { return outputFolder; }
  void SetOutputFile(std::string_view file) { outputFile = file; }
  const std::string& GetOutputFile() const { return outputFile; }
  void SetPchFile(std::string_view file) { pchFile = file; }
  const std::string& GetPchFile() const { return pchFile; }
  void SetLcfFile(std::string_view file) { lcfFile = file; }
  int32_t GetProjectType() const { return projectType; }

  void SetApplication(int index, std::string_view path);
  void SetApplicationByName(std::string_view name, std::string_view path);
  // Null when unset.
  const char* GetApplication(int index) const;
  // Why the application cannot be the program it names, empty when it
  // can: no path is set, or the path is missing, a folder or no file.
  std::string ApplicationProblem(int index) const;

  void AddFileMapping(std::string_view kindName, std::string_view extension);
  bool IsMapped(int kind, std::string_view extension) const;

  void AppendDefineOptions(std::string& out) const;
  // Mode 0: "-ir " after a recursive marker, "-i " otherwise; mode 1: "-I ".
  void AppendUserIncludeOptions(std::string& out, int mode) const;
  void AppendSystemIncludeOptions(std::string& out, int mode) const;
  void AppendCompilerFlagOptions(std::string& out) const;
  void AppendAsmFlagOptions(std::string& out) const;
  void AppendVuFlagOptions(std::string& out) const;
  void AppendLinkerFlagOptions(std::string& out) const;
  void AppendObjectOptions(std::string& out) const;
  void AppendLibraryOptions(std::string& out) const;
  void AppendLibraryPathOptions(std::string& out) const;
  void AppendPrefixOption(std::string& out) const;
  void AppendOutputFolderOption(std::string& out) const;
  void AppendLcfOption(std::string& out) const;

 private:
  Output* output_;
  SourceTrees* trees_;
};

}  // namespace vx::vsb
