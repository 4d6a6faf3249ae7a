// One project's tool-chain settings as the options dialog edits them: per
// configuration the compiler, linker, assembler and include settings; per
// project the source trees, the tool applications and the verbose switch.
// Load reads them from the project's Globals and reconciles the stored
// configurations with the project's own; Save writes them back in the
// layout the build driver reads, and asks for a full rebuild.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "dialog_model.h"
#include "project_marker.h"
#include "vx/text.h"
#include "vx/vs/automation.h"

namespace vx::addin {

// Tool applications, in the order of their names in "VX:APPS".
enum AppIndex : int {
  kAppCompiler = 0,
  kAppLinker = 1,
  kAppDebugger = 2,
  kAppComUtil = 3,
  kAppAssembler = 4,
  kAppVUAssembler = 5,
  kAppCount = 6,
};
inline constexpr std::array<std::wstring_view, kAppCount> kAppNames = {
    L"Compiler", L"Linker", L"Debug", L"ComUtil", L"Assembler", L"VUAssembler"};

inline constexpr int kApplication = 0;
inline constexpr int kLibrary = 1;

struct CompilerPrefs {
  bool mCppCompiler = false;
  bool mCppExceptions = false;
  bool mRTTI = false;
  bool mBoolSupport = false;
  bool mEnumsAlwaysInt = false;
  bool mWcharSupport = false;
  bool mDebugInfo = false;
  bool mAutoInline = false;
  bool mDeferredInlining = false;
  bool mWarningsAsErrors = false;
  std::wstring mPrefixFile;
  std::wstring mExtraOptions;
  int mInlineDepth = 0;  // 0 don't inline, 1 smart, 2..9 levels 1..8
  int mWarningLevel = 0;
  int mOptimizeFor = 0;  // 0 size, 1 speed
  int mOptimizationLevel = 0;
  bool operator==(const CompilerPrefs&) const = default;
};

struct LinkerPrefs {
  bool mDebugInfo = false;
  bool mLinkMap = false;
  int mProjectType = kApplication;
  std::wstring mOutputFile;
  std::wstring mExtraOptions;
  bool operator==(const LinkerPrefs&) const = default;
};

struct AssemblerPrefs {
  std::wstring mAsmOptions;
  std::wstring mVUAsmOptions;
  bool operator==(const AssemblerPrefs&) const = default;
};

struct IncludePref {
  std::wstring mPath;
  bool mRecursive = false;
  bool operator==(const IncludePref&) const = default;
};
using IncludeList = std::vector<IncludePref>;

// The Globals the settings live in.
namespace keys {
inline constexpr std::wstring_view kMarker = dte::kProjectMarker;
inline constexpr std::wstring_view kTarget = L"VX:Target";
inline constexpr std::wstring_view kConfigs = L"VX:Configs";
inline constexpr std::wstring_view kTrees = L"VX:TREES";
inline constexpr std::wstring_view kApps = L"VX:APPS";
inline constexpr std::wstring_view kIncludes = L"VX:INCLUDES:";
inline constexpr std::wstring_view kSystemIncludes = L"VX:SYSTEM_INCLUDES:";
inline constexpr std::wstring_view kCompilerFlags = L"VX:CCFLAGS:";
inline constexpr std::wstring_view kLinkerFlags = L"VX:LDFLAGS:";
inline constexpr std::wstring_view kAsmFlags = L"VX:ASMFLAGS:";
inline constexpr std::wstring_view kVuFlags = L"VX:VUFLAGS:";
inline constexpr std::wstring_view kBuild = L"VX:Build:";
inline constexpr std::wstring_view kPostBuildEvent = L"VX PostBuild Event";
}  // namespace keys

// The value grammars, one reader and one writer each; lists are cut at
// their separators by the shared `SplitAt`.
using vx::text::SplitAt;
std::wstring FormatCompilerFlags(const CompilerPrefs& prefs);
void ParseCompilerFlags(std::wstring_view text, CompilerPrefs& prefs);
std::wstring FormatLinkerFlags(const LinkerPrefs& prefs);
void ParseLinkerFlags(std::wstring_view text, LinkerPrefs& prefs);
std::wstring FormatIncludes(const IncludeList& list);
void ParseIncludes(std::wstring_view text, IncludeList& list);
std::wstring FormatTrees(const std::map<std::wstring, std::wstring>& trees);
void ParseTrees(std::wstring_view text, std::map<std::wstring, std::wstring>& trees);
std::wstring FormatApps(bool verbose, const std::array<std::wstring, kAppCount>& apps);
void ParseApps(std::wstring_view text, bool& verbose, std::array<std::wstring, kAppCount>& apps);

class ProjectPrefs {
 public:
  // `ui` shows the missing-preferences alert during Load; without one, a
  // missing configuration is left to its defaults.
  ProjectPrefs(vs::Project* project, ui::ModalUi* ui) : m_Project(project), mUi(ui) {}
  virtual ~ProjectPrefs() = default;

  virtual void Load();
  // False when the project is not a tool-chain project; nothing is written then.
  virtual bool Save();
  virtual void CheckMissingConfigs(vs::Globals* globals, std::vector<std::wstring>& prefConfigs,
                                   const std::vector<std::wstring>& projConfigs);
  virtual void CloneConfig(const std::wstring& newConfig, const std::wstring& cloneFrom);
  void GetProjectConfigNames(std::vector<std::wstring>& list) const;

  static bool IsVXProject(vs::Globals* globals);
  static bool IsVXProject(vs::Project* project);
  // The key the configuration list or the applications are kept under in
  // this project's layout: "VX:Configs" or "VX:Configs:" + target.
  static std::wstring LayoutKey(vs::Globals* globals, std::wstring_view key);

  // The entries of the configuration the pages show, made on first use.
  CompilerPrefs& CurrentCompiler() { return mCompilerPrefs[mCurrentConfig]; }
  LinkerPrefs& CurrentLinker() { return mLinkerPrefs[mCurrentConfig]; }
  AssemblerPrefs& CurrentAssembler() { return mAssemblerPrefs[mCurrentConfig]; }
  IncludeList& CurrentUserIncludes() { return mUserIncludePrefs[mCurrentConfig]; }
  IncludeList& CurrentSystemIncludes() { return mSystemIncludePrefs[mCurrentConfig]; }
  vs::Project* project() const { return m_Project; }

  std::map<std::wstring, CompilerPrefs> mCompilerPrefs;
  std::map<std::wstring, LinkerPrefs> mLinkerPrefs;
  std::map<std::wstring, AssemblerPrefs> mAssemblerPrefs;
  std::map<std::wstring, IncludeList> mUserIncludePrefs;
  std::map<std::wstring, IncludeList> mSystemIncludePrefs;
  std::map<std::wstring, std::wstring> mSourceTrees;
  bool mVerbose = false;
  std::array<std::wstring, kAppCount> mApps;
  std::wstring mCurrentConfig;

 private:
  vs::Project* m_Project;
  ui::ModalUi* mUi;
};

}  // namespace vx::addin
