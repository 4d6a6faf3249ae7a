// The configured command-line tools, their two registries, the compile step
// for one file and the relay that turns a tool's captured messages into the
// one-line form SlickEdit finds in its build window.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "token_list.h"
#include "vx/text.h"

namespace vx::slick {

struct Driver;

enum BuildAction {
  kActionNone = 0,
  kActionPrecompile = 1,
  kActionCompile = 2,
  kActionBuild = 3,
  kActionListing = 4,
  kActionPreprocess = 5,
  kActionRebuild = 6,
  kActionDisassemble = 7,
  kActionExecuteScript = 8,
  kActionStartOutput = 9,
};

struct CompileJob {
  bool checkDependencies = true;
  std::string objectFile;
  std::string dependencyFile;
  std::string errorsFile;
  std::string outputFolder;
  std::string sourceFile;
  std::string responseFile;
  std::string prefixFile;
  std::string listingFile;
  std::string preprocessedFile;
  const TokenList* options = nullptr;
  const TokenList* systemIncludes = nullptr;
  const TokenList* userIncludes = nullptr;
  int action = kActionCompile;
};

struct LinkJob {
  bool checkDependencies = true;
  // The file the linker must write: the program of a link, the listing of a
  // disassembly (whose job names the output folder as its outputFile).
  std::string product;
  std::string inputListFile;
  std::string outputFolder;
  std::string responseFile;
  std::string linkerCommandFile;
  std::string outputFile;
  TokenList options;
  TokenList libraryFolders;
  TokenList systemLibraries;
  TokenList objects;
};

class BuildTool {
 public:
  BuildTool(std::string name, std::string path, std::string includeSwitch = "-i")
      : name_(std::move(name)), path_(std::move(path)), includeSwitch_(std::move(includeSwitch)) {}
  virtual ~BuildTool() = default;
  // Splits the Associations value at ";" and appends each extension.
  virtual void SetAssociations(const std::string& text);
  bool HasAssociation(const std::string& extension) const;

  const std::string& Name() const { return name_; }
  const std::string& Path() const { return path_; }
  const std::string& IncludeSwitch() const { return includeSwitch_; }
  const TokenList& Associations() const { return associations_; }

 private:
  std::string name_;
  std::string path_;
  std::string includeSwitch_;
  TokenList associations_;
};

class CompilerTool : public BuildTool {
 public:
  using BuildTool::BuildTool;
  virtual int Build(Driver& d, const CompileJob& job);
};

class LinkerTool : public BuildTool {
 public:
  using BuildTool::BuildTool;
  virtual int Build(Driver& d, const LinkJob& job);
};

constexpr size_t kMaxToolsPerRegistry = 20;

struct ToolRegistries {
  std::vector<std::unique_ptr<CompilerTool>> compilers;
  std::vector<std::unique_ptr<LinkerTool>> linkers;
};

// Tool creation; nullptr (with the limit message) when the registry is full.
CompilerTool* CreateCompilerTool(Driver& d, const std::string& name, const std::string& path,
                                 const std::string& includeSwitch = "-i");
LinkerTool* CreateLinkerTool(Driver& d, const std::string& name, const std::string& path);

CompilerTool* FindToolForFile(Driver& d, const std::string& file);
LinkerTool* FindLinker(Driver& d, const std::string& file);
LinkerTool* FindLinkerForFile(Driver& d, const std::string& file);

std::string MakeObjectName(const Driver& d, const std::string& outputFolder,
                           const std::string& source);

int CompileFile(Driver& d, const std::string& file, TokenList& objects, bool checkDependencies,
                int action);
// How a dependency list is written: a compiler's list in make's form, or the
// link step's list of its inputs, one name a line.
enum class DependencyList { kMakeRules, kOneNameALine };
// Whether `target` must be built again: it or its list is missing, the list
// cannot be used (ReadDependencyFile), a listed file (or `source`, always
// one of them when given) is newer or cannot be found. A file that cannot
// be found or is dated in the future is warned of.
bool CheckDependencies(Driver& d, const std::string& target, const std::string& listFile,
                       DependencyList form = DependencyList::kMakeRules, const std::string& source = {});
// Whether `output` must be linked again from `inputs` (in the order the
// link takes them): the inputs are not those its list `inputList` recorded
// at the last good link, the map the link was asked for (`map`, "" none)
// is missing or empty, or the check above says so.
bool CheckLinkInputs(Driver& d, const std::string& output, const std::string& inputList,
                     const std::vector<std::string>& inputs, const std::string& map);
int RelayToolErrors(Driver& d, const std::string& errorsFile);

// Names compare without regard to case.
using vx::text::EqualsIgnoringCase;
using vx::text::StartsWithIgnoringCase;

}  // namespace vx::slick
