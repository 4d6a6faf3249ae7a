// Project settings: the Globals layout and its readers and writers, loading
// with the reconciliation of stored and actual configurations, and saving.
//
// Every list value is split at ";" and every option line at "-"; runs of
// separators count as one. The option readers take each piece back as a
// "-" option and let the first matching stem decide; what no stem claims
// stays in the extra options, one blank after each.
#include "projectprefs.h"

#include <algorithm>
#include <cstdlib>

#include "configsettingsalert.h"
#include "dte_globals.h"
#include "project_marker.h"
#include "vx/vs/text.h"

namespace vx::addin {

namespace {

// Turns the text values stored in a project's Globals into settings held in maps by configuration
// name, and turns them back into text. Each Format function has a Parse partner that must accept
// what it writes, so the two change together. Load reads the stored configuration list, parses the
// values of each name on it, then lets CheckMissingConfigs match the result against the project's
// real configurations. Save writes for the real configurations only. The Parse functions add to
// what they are given and Load clears nothing first, so loading expects a freshly made object.
bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }
// Line breaks count only here, for trimming the end of an option. SkipBlanks leaves them in place.
bool IsSpace(wchar_t c) { return IsBlank(c) || c == L'\r' || c == L'\n'; }

std::wstring_view SkipBlanks(std::wstring_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return text;
}

bool Contains(std::wstring_view text, std::wstring_view part) {
  return text.find(part) != std::wstring_view::npos;
}

// "name=path": the name ends at the first blank, tab or "=", the path
// starts after the first "=" with its leading blanks skipped. An entry
// without "=" or with an empty name or path is never written; it is skipped.
bool SplitEntry(std::wstring_view piece, std::wstring& name, std::wstring& path) {
  size_t equals = piece.find(L'=');
  if (equals == std::wstring_view::npos) return false;
  // The search cannot fail, because "=" is in the set and was found above. "Lib = src" gives the
  // name "Lib" and the path "src". A piece that starts with a blank gets an empty name and is
  // refused.
  size_t nameEnd = piece.find_first_of(L" \t=");
  name = piece.substr(0, nameEnd);
  path = SkipBlanks(piece.substr(equals + 1));
  return !name.empty() && !path.empty();
}

// The options of an option line, each with its "-" back and its trailing
// white space removed.
std::vector<std::wstring> OptionTokens(std::wstring_view text) {
  std::vector<std::wstring> tokens;
  for (std::wstring& piece : dte::SplitOptionLine(text)) {
    // The split consumed the "-", and the stems tested by the flag parsers include it.
    std::wstring token = L"-" + piece;
    while (!token.empty() && IsSpace(token.back())) token.pop_back();
    tokens.push_back(std::move(token));
  }
  return tokens;
}

std::wstring Tail(std::wstring_view token, size_t from) {
  // The size test matters because substr throws when the offset lies past the end. With offset 8,
  // "-prefix a.h" gives "a.h" and a bare "-prefix", seven characters long, gives an empty string.
  return std::wstring(SkipBlanks(token.size() > from ? token.substr(from) : std::wstring_view()));
}

std::wstring Key(std::wstring_view prefix, std::wstring_view config) {
  return std::wstring(prefix) + std::wstring(config);
}

bool Has(const std::vector<std::wstring>& list, const std::wstring& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

// Each on/off choice except -lang, -g and "deferred" is written in both states, so the text
// doesn't depend on the compiler's defaults. Those three appear only when set, and the parser
// relies on the false default when they are absent. Every option ends in a blank, which keeps it
// apart from the next.
std::wstring FormatCompilerFlags(const CompilerPrefs& p) {
  std::wstring v;
  if (p.mCppCompiler) v += L"-lang c++ ";
  v += p.mCppExceptions ? L"-Cpp_exceptions on " : L"-Cpp_exceptions off ";
  v += p.mRTTI ? L"-RTTI on " : L"-RTTI off ";
  v += p.mBoolSupport ? L"-bool on " : L"-bool off ";
  v += p.mEnumsAlwaysInt ? L"-enum int " : L"-enum min ";
  v += p.mWcharSupport ? L"-wchar_t on " : L"-wchar_t off ";
  if (p.mDebugInfo) v += L"-g ";
  // Depths 2 to 9 stand for levels 1 to 8, hence the minus one. Depth 3 with deferred and auto
  // inlining gives "-inline level=2,deferred,auto ", and a depth of 12 is capped at 9 and written
  // as level=8.
  if (p.mInlineDepth <= 0)
    v += L"-inline off,";
  else if (p.mInlineDepth == 1)
    v += L"-inline on,";
  else
    v += L"-inline level=" + std::to_wstring(std::min(p.mInlineDepth, 9) - 1) + L",";
  if (p.mDeferredInlining) v += L"deferred,";
  v += p.mAutoInline ? L"auto " : L"noauto ";
  // A level other than 1 or 2 is written as off.
  v += p.mWarningLevel == 1 ? L"-W on," : p.mWarningLevel == 2 ? L"-W all," : L"-W off,";
  v += p.mWarningsAsErrors ? L"err " : L"noerr ";
  if (!p.mPrefixFile.empty()) v += L"-prefix " + p.mPrefixFile + L" ";
  v += p.mOptimizeFor == 1 ? L"-Op " : L"-Os ";
  // The clamp keeps the digit within 0 to 4, the range the parser takes as a level.
  v += L"-O" + std::to_wstring(std::clamp(p.mOptimizationLevel, 0, 4)) + L" ";
  v += p.mExtraOptions;
  return v;
}

// Options that are absent leave their fields alone and unclaimed ones are appended, so the caller
// passes default-constructed prefs to get exactly what the text says.
void ParseCompilerFlags(std::wstring_view text, CompilerPrefs& p) {
  for (const std::wstring& t : OptionTokens(text)) {
    std::wstring_view token = t;
    if (token.starts_with(L"-prefix")) {
      p.mPrefixFile = Tail(token, 8);
    } else if (token.starts_with(L"-lang")) {
      p.mCppCompiler = Contains(token, L"c++");
    } else if (token.starts_with(L"-Cpp_exceptions")) {
      // Looks for "off" rather than "on", because "exceptions" in the option's own name contains
      // "on".
      p.mCppExceptions = !Contains(token, L"off");
    } else if (token.starts_with(L"-RTTI")) {
      p.mRTTI = Contains(token, L"on");
    } else if (token.starts_with(L"-bool")) {
      p.mBoolSupport = Contains(token, L"on");
    } else if (token.starts_with(L"-enum")) {
      p.mEnumsAlwaysInt = Contains(token, L"int");
    } else if (token.starts_with(L"-wchar_t")) {
      p.mWcharSupport = Contains(token, L"on");
    } else if (token.starts_with(L"-inline")) {
      // One token carries several comma-separated words, so these are independent tests and not an
      // else chain. "-inline on,deferred,noauto" sets the depth to 1, turns deferral on and leaves
      // auto inlining off.
      if (Contains(token, L"off")) p.mInlineDepth = 0;
      if (Contains(token, L"on")) p.mInlineDepth = 1;
      if (Contains(token, L"auto")) p.mAutoInline = true;
      // Must follow the "auto" test: "noauto" contains "auto", so the line above has just set the
      // flag to true.
      if (Contains(token, L"noauto")) p.mAutoInline = false;
      if (Contains(token, L"deferred")) p.mDeferredInlining = true;
      if (Contains(token, L"level")) {
        size_t equals = token.find(L'=');
        std::wstring_view after = equals == std::wstring_view::npos ? std::wstring_view()
                                                                     : SkipBlanks(token.substr(equals + 1));
        // The writer makes levels 1 to 8 only; another digit or none leaves the depth.
        if (!after.empty() && after.front() >= L'0' && after.front() <= L'8')
          p.mInlineDepth = after.front() - L'0' + 1;
      }
    } else if (token.starts_with(L"-W")) {
      if (Contains(token, L"on")) p.mWarningLevel = 1;
      if (Contains(token, L"off")) p.mWarningLevel = 0;
      if (Contains(token, L"all")) p.mWarningLevel = 2;
      if (Contains(token, L"err")) p.mWarningsAsErrors = true;
      // Must follow the "err" test for the same reason as "noauto": "noerr" contains "err".
      if (Contains(token, L"noerr")) p.mWarningsAsErrors = false;
    } else if (token.size() >= 3 && token.starts_with(L"-O") && token[2] >= L'0' && token[2] <= L'4') {
      // The length test in the condition runs first, so reading token[2] stays in bounds. A digit
      // above 4, as in "-O7", matches none of the -O branches and ends up in the extra options.
      p.mOptimizationLevel = token[2] - L'0';
    } else if (token.starts_with(L"-Op")) {
      p.mOptimizeFor = 1;
    } else if (token.starts_with(L"-Os")) {
      p.mOptimizeFor = 0;
    } else if (token.starts_with(L"-g")) {
      p.mDebugInfo = true;
    } else {
      // Keeping unknown options here is what carries them through a load and save, since the
      // formatter appends this string at the end.
      p.mExtraOptions += t + L" ";
    }
  }
}

// A project type other than kLibrary is written as an application. With output "a.out", debug info
// and no map, the line is "-o a.out -g -application " followed by the extra options.
std::wstring FormatLinkerFlags(const LinkerPrefs& p) {
  std::wstring v;
  if (!p.mOutputFile.empty()) v += L"-o " + p.mOutputFile + L" ";
  if (p.mDebugInfo) v += L"-g ";
  if (p.mLinkMap) v += L"-map ";
  v += p.mProjectType == kLibrary ? L"-library " : L"-application ";
  v += p.mExtraOptions;
  return v;
}

// Flags are only ever switched on here, so a missing "-g" or "-map" means off only when the prefs
// start at their defaults.
void ParseLinkerFlags(std::wstring_view text, LinkerPrefs& p) {
  for (const std::wstring& t : OptionTokens(text)) {
    std::wstring_view token = t;
    if (token.starts_with(L"-g")) {
      p.mDebugInfo = true;
    } else if (token.starts_with(L"-map")) {
      p.mLinkMap = true;
    } else if (token.starts_with(L"-application")) {
      p.mProjectType = kApplication;
    } else if (token.starts_with(L"-library")) {
      p.mProjectType = kLibrary;
    } else if (token.starts_with(L"-o")) {
      // Offset 3 steps over "-o" and the blank after it.
      p.mOutputFile = Tail(token, 3);
    } else {
      p.mExtraOptions += t + L" ";
    }
  }
}

// The word "Recursive" is a separate piece placed before the path it applies to. A plain path a
// followed by a recursive path b is written as "a;Recursive;b".
std::wstring FormatIncludes(const IncludeList& list) {
  std::wstring v;
  for (const IncludePref& entry : list) {
    if (!v.empty()) v += L";";
    if (entry.mRecursive) v += L"Recursive;";
    v += entry.mPath;
  }
  return v;
}

void ParseIncludes(std::wstring_view text, IncludeList& list) {
  bool recursive = false;
  for (std::wstring& piece : SplitAt(text, L';')) {
    // The marker sets the flag for the next piece only. While the flag is set, a piece is taken as
    // a path even if it reads "Recursive", so a recursive folder of that name survives.
    if (!recursive && piece == L"Recursive") {
      recursive = true;
      continue;
    }
    list.push_back({std::move(piece), recursive});
    recursive = false;
  }
}

std::wstring FormatTrees(const std::map<std::wstring, std::wstring>& trees) {
  std::wstring v;
  // A map iterates in name order, so equal sets of trees produce the same text whatever order they
  // were added in.
  for (const auto& [name, path] : trees) {
    if (!v.empty()) v += L";";
    v += name + L"=" + path;
  }
  return v;
}

void ParseTrees(std::wstring_view text, std::map<std::wstring, std::wstring>& trees) {
  for (const std::wstring& piece : SplitAt(text, L';')) {
    std::wstring name, path;
    // Assignment makes the last entry win when a name occurs twice, and it also replaces a tree
    // already in the map.
    if (SplitEntry(piece, name, path)) trees[name] = path;
  }
}

std::wstring FormatApps(bool verbose, const std::array<std::wstring, kAppCount>& apps) {
  std::wstring v = verbose ? L"Verbose;" : L"";
  // The loop stops before kAppVUAssembler, which has to stay the last index because the line after
  // it writes that one without a closing ";". Verbose with only a compiler cc set gives
  // "Verbose;Compiler=cc;". Empty applications are left out.
  for (int i = 0; i < kAppVUAssembler; ++i)
    if (!apps[i].empty()) v += std::wstring(kAppNames[i]) + L"=" + apps[i] + L";";
  if (!apps[kAppVUAssembler].empty()) v += L"VUAssembler=" + apps[kAppVUAssembler];
  return v;
}

// Only ever sets verbose to true, so the caller supplies the false. Names are compared exactly,
// including case, and an entry with an unknown name is dropped, so the next Save doesn't write it
// back.
void ParseApps(std::wstring_view text, bool& verbose, std::array<std::wstring, kAppCount>& apps) {
  for (const std::wstring& piece : SplitAt(text, L';')) {
    if (piece == L"Verbose") {
      verbose = true;
      continue;
    }
    std::wstring name, path;
    if (!SplitEntry(piece, name, path)) continue;
    for (int i = 0; i < kAppCount; ++i)
      if (kAppNames[i] == name) apps[i] = path;
  }
}

bool ProjectPrefs::IsVXProject(vs::Globals* globals) { return dte::ReadProjectMarker(globals).IsToolChainProject(); }

// Load and Save both take their keys from here, which keeps them on the same layout. A missing or
// empty target falls back to the plain key.
std::wstring ProjectPrefs::LayoutKey(vs::Globals* globals, std::wstring_view key) {
  // Once the build driver has moved a project to its per-target layout
  // (every marker above 1.0 except the older "1.1", which it upgrades on its
  // next build), the configuration list and the applications live under the
  // target's keys, where the driver reads them.
  dte::ProjectMarker marker = dte::ReadProjectMarker(globals);
  std::wstring target;
  if (marker.IsToolChainProject() && !marker.IsOlderLayout() &&
      dte::GetGlobalString(globals, keys::kTarget, target) && !target.empty())
    return std::wstring(key) + L":" + target;
  return std::wstring(key);
}

bool ProjectPrefs::IsVXProject(vs::Project* project) {
  return project != nullptr && IsVXProject(project->GetGlobals());
}

// Appends to the list. The names are read into a local first, so a failed read leaves the caller's
// list as it was.
void ProjectPrefs::GetProjectConfigNames(std::vector<std::wstring>& list) const {
  std::vector<std::wstring> names;
  if (m_Project != nullptr && m_Project->ConfigurationRowNames(names))
    list.insert(list.end(), names.begin(), names.end());
}

void ProjectPrefs::Load() {
  vs::Globals* globals = m_Project != nullptr ? m_Project->GetGlobals() : nullptr;
  if (globals == nullptr || !IsVXProject(globals)) return;

  // Two lists are compared later: the configurations the project really has, and those its
  // settings were stored for. A project with no stored list is taken to have Debug and Release.
  std::vector<std::wstring> projConfigs;
  GetProjectConfigNames(projConfigs);

  std::vector<std::wstring> prefConfigs;
  std::wstring text;
  if (dte::GetGlobalString(globals, LayoutKey(globals, keys::kConfigs), text))
    prefConfigs = SplitAt(text, L';');
  else
    prefConfigs = {L"Debug", L"Release"};

  if (dte::GetGlobalString(globals, keys::kTrees, text)) ParseTrees(text, mSourceTrees);
  if (dte::GetGlobalString(globals, LayoutKey(globals, keys::kApps), text)) ParseApps(text, mVerbose, mApps);

  for (const std::wstring& name : prefConfigs) {
    // The map entry is made inside the condition, so a configuration without a stored value gets
    // none yet. CurrentCompiler and the like, or Save, create it later with defaults.
    if (dte::GetGlobalString(globals, Key(keys::kIncludes, name), text))
      ParseIncludes(text, mUserIncludePrefs[name]);
    if (dte::GetGlobalString(globals, Key(keys::kSystemIncludes, name), text))
      ParseIncludes(text, mSystemIncludePrefs[name]);
    if (dte::GetGlobalString(globals, Key(keys::kCompilerFlags, name), text))
      ParseCompilerFlags(text, mCompilerPrefs[name]);
    if (dte::GetGlobalString(globals, Key(keys::kLinkerFlags, name), text))
      ParseLinkerFlags(text, mLinkerPrefs[name]);
    if (dte::GetGlobalString(globals, Key(keys::kAsmFlags, name), text))
      mAssemblerPrefs[name].mAsmOptions = text;
    if (dte::GetGlobalString(globals, Key(keys::kVuFlags, name), text))
      mAssemblerPrefs[name].mVUAsmOptions = text;
  }

  // Runs after all parsing, so settings cloned for a new configuration come from loaded values.
  CheckMissingConfigs(globals, prefConfigs, projConfigs);
}

void ProjectPrefs::CheckMissingConfigs(vs::Globals* globals, std::vector<std::wstring>& prefConfigs,
                                       const std::vector<std::wstring>& projConfigs) {
  // Stale names are only collected here and removed after the alerts, so the alert gets the full
  // stored list and CloneConfig can still copy from a configuration the project has dropped. With
  // Debug and Old stored and Debug and New in the project, the alert for New is given Debug and
  // Old, and then Old is erased.
  std::vector<std::wstring> stale;
  for (const std::wstring& name : prefConfigs)
    if (!Has(projConfigs, name)) stale.push_back(name);

  for (const std::wstring& name : projConfigs) {
    // Without a ui there is no one to ask, so the new configuration keeps its defaults.
    if (Has(prefConfigs, name) || mUi == nullptr) continue;
    ConfigSettingsAlert alert(this, name, prefConfigs);
    mUi->RunModal(alert);
  }

  for (const std::wstring& name : stale) {
    prefConfigs.erase(std::remove(prefConfigs.begin(), prefConfigs.end(), name), prefConfigs.end());
    mCompilerPrefs.erase(name);
    mLinkerPrefs.erase(name);
    mAssemblerPrefs.erase(name);
    mUserIncludePrefs.erase(name);
    mSystemIncludePrefs.erase(name);
    // Empty and not persistent, so the keys drop out of the project file.
    for (std::wstring_view prefix : {keys::kIncludes, keys::kSystemIncludes, keys::kCompilerFlags,
                                     keys::kLinkerFlags, keys::kAsmFlags, keys::kVuFlags})
      dte::SetGlobalValue(globals, Key(prefix, name), std::wstring_view(), false);
  }
}

// Replaces everything held for the new name. A source with no entry is created by the lookup and
// copied as defaults. References into a std::map survive insertion, so having both lookups in one
// statement is fine.
void ProjectPrefs::CloneConfig(const std::wstring& newConfig, const std::wstring& cloneFrom) {
  if (newConfig == cloneFrom) return;
  mCompilerPrefs[newConfig] = mCompilerPrefs[cloneFrom];
  mLinkerPrefs[newConfig] = mLinkerPrefs[cloneFrom];
  mAssemblerPrefs[newConfig] = mAssemblerPrefs[cloneFrom];
  mUserIncludePrefs[newConfig] = mUserIncludePrefs[cloneFrom];
  mSystemIncludePrefs[newConfig] = mSystemIncludePrefs[cloneFrom];
}

bool ProjectPrefs::Save() {
  vs::Globals* globals = m_Project != nullptr ? m_Project->GetGlobals() : nullptr;
  if (!IsVXProject(globals)) return false;

  std::vector<std::wstring> projConfigs;
  GetProjectConfigNames(projConfigs);

  // A write Visual Studio refuses is passed over; the rest still go.
  auto write = [&](const std::wstring& key, const std::wstring& value) {
    // The final true makes the value persistent, unlike the false that CheckMissingConfigs passes
    // to drop a key.
    dte::SetGlobalValue(globals, key, value, true);
  };
  std::wstring configs;
  // Built from the project's own names, so the stored list matches the project again after a save.
  // The separator goes before each name except the first.
  for (const std::wstring& name : projConfigs) configs += (configs.empty() ? L"" : L";") + name;
  write(LayoutKey(globals, keys::kConfigs), configs);
  write(std::wstring(keys::kTrees), FormatTrees(mSourceTrees));
  write(LayoutKey(globals, keys::kApps), FormatApps(mVerbose, mApps));
  for (const std::wstring& name : projConfigs) {
    // The lookup creates a default entry when there is none, so each configuration of the project
    // gets a full set of keys, even one that was never edited.
    write(Key(keys::kIncludes, name), FormatIncludes(mUserIncludePrefs[name]));
    write(Key(keys::kSystemIncludes, name), FormatIncludes(mSystemIncludePrefs[name]));
  }
  for (const std::wstring& name : projConfigs)
    write(Key(keys::kCompilerFlags, name), FormatCompilerFlags(mCompilerPrefs[name]));
  for (const std::wstring& name : projConfigs)
    write(Key(keys::kLinkerFlags, name), FormatLinkerFlags(mLinkerPrefs[name]));
  for (const std::wstring& name : projConfigs) {
    write(Key(keys::kAsmFlags, name), mAssemblerPrefs[name].mAsmOptions);
    write(Key(keys::kVuFlags, name), mAssemblerPrefs[name].mVUAsmOptions);
  }
  // Written on each save, whether or not a setting changed.
  for (const std::wstring& name : projConfigs) write(Key(keys::kBuild, name), L"REBUILD");
  return true;
}

}  // namespace vx::addin
