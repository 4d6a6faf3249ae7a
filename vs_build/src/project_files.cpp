/*
 * Walks the files of the Visual Studio project and sorts those that the chosen configuration
 * builds into the driver's build state. Both loaders go through Load, which fetches the project
 * engine, runs the walk they pass in and turns a thrown failure into a printed line and a false
 * result. Each file goes to AddProjectFile, which asks ClassifyFile for its role by way of the
 * state's extension mappings, so the mappings must be in the state before a load. ListProjectFiles
 * makes a similar walk but leaves the build state alone and prints nothing.
 */
#include "project_files.h"

#include <cstring>
#include <functional>
#include <stdexcept>
#include <strings.h>

#include "vx/paths.h"
#include "vx/vs/text.h"

namespace vx::vsb {
namespace {

// Carries the text to show the user from any depth of a walk up to Load or ListProjectFiles, which
// catch it.
struct LoadFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

vs::VcProject* Engine(Driver& d) {
  vs::VcProject* engine = d.project ? d.project->Object() : nullptr;
  if (engine == nullptr) throw LoadFailure("Error: cannot get VCProject objet form Project.");
  if (!engine->Files()) throw LoadFailure("Error: cannot get file collection from  VCProject.");
  return engine;
}

// Gives the walk the engine and the configuration's full name, such as "Debug|Win32". A failure
// part way does not undo anything: files added before it stay in the build state, so the caller
// must heed a false result.
bool Load(Driver& d, const std::function<void(vs::VcProject*, const std::wstring&)>& walk,
          const std::string& configuration, const std::string& platform) {
  // The file list is read as one state of the project: six calls a file
  // need not each look whether another process changed it.
  vs::HeldReads held(d.project.get());
  try {
    vs::VcProject* engine = Engine(d);
    walk(engine, vs::Widen(configuration + "|" + platform));
    return true;
  } catch (const LoadFailure& e) {
    d.output.OutputPrintf("\n****** %s ******\n", e.what());
  } catch (...) {
    d.output.OutputText("\n****** Failed with unknown exception ******\n");
  }
  return false;
}

// The lengths are compared first because a string_view need not end in a null; strncasecmp then
// stays within both texts.
bool SameIgnoringCase(std::string_view a, const char* b) {
  return a.size() == std::strlen(b) && ::strncasecmp(a.data(), b, a.size()) == 0;
}

}  // namespace

// Empty pieces are dropped: "a;;b;" gives a and b, and an empty value gives an empty list.
std::vector<std::wstring> SplitFileList(const std::wstring& value) {
  std::vector<std::wstring> list;
  size_t start = 0;
  while (start <= value.size()) {
    size_t end = value.find(L';', start);
    if (end == std::wstring::npos) end = value.size();
    if (end > start) list.push_back(value.substr(start, end - start));
    start = end + 1;
  }
  return list;
}

// The checks run from the collection to the configuration to its excluded flag, and any that fails
// throws. ListProjectFiles instead takes such a file as excluded. The build state is touched only
// after the checks have passed.
void AddProjectFile(Driver& d, vs::VcFile* file, const std::wstring& fileConfiguration) {
  if (!file->FileConfigurations())
    throw LoadFailure("Error:  cannot get the FileConfiguration collection of the VCFile.");
  if (!file->FileConfiguration(fileConfiguration))
    throw LoadFailure("Error: cannot get the configuration of the source file.");
  bool excluded = false;
  if (!file->ExcludedFromBuild(fileConfiguration, excluded))
    throw LoadFailure("Error: cannot query ExcludedFromBuild of the VCFileConfiguration.");
  if (excluded) return;
  std::wstring wide;
  if (!file->FullPath(wide)) throw LoadFailure("Error: cannot get the name of the VCFile.");
  std::string path = vs::Narrow(wide);
  std::string name(paths::Stem(path)), extension(paths::Extension(path));
  BuildState& s = d.state;
  if (s.preprocessOnly || s.disassembleOnly) {
    // In these modes a file is only a source: no object is added for it, and an extension without
    // a mapping is passed over silently. Preprocessing wins when both modes are set.
    if (s.IsMapped(s.preprocessOnly ? kKindPreprocess : kKindDisassembler, extension)) s.AddCppSource(path);
    return;
  }
  switch (ClassifyFile(s, extension)) {
    case FileRole::kLcf: s.SetLcfFile(path); break;
    case FileRole::kPch: s.SetPchFile(path); break;
    case FileRole::kCompiler: s.AddCppSource(path), s.AddObject(name + ".o"); break;
    case FileRole::kAssembler: s.AddAsmSource(path), s.AddObject(name + ".o"); break;
    case FileRole::kVuAssembler: s.AddVuSource(path), s.AddObject(name + ".o"); break;
    case FileRole::kLibrary: s.AddLibrary(path); break;
    case FileRole::kIgnored: break;
    case FileRole::kUnknown:
      // An unknown type does not fail the load; the file is counted and its path kept in the
      // driver, and the walk goes on.
      ++d.unmappedFiles;
      d.unmappedPaths.push_back(path);
      d.output.OutputPrintf("Don't know how to build %s file type (%s excluded from the build).\n", extension.c_str(),
                            path.c_str());
      break;
  }
}

// The first match wins. The linker command file and precompiled header extensions are tested
// before the mappings, so no mapping can give them another role, and an extension mapped to both
// the compiler and the ignored kind is compiled.
FileRole ClassifyFile(const BuildState& s, std::string_view extension) {
  if (SameIgnoringCase(extension, ".lcf")) return FileRole::kLcf;
  if (SameIgnoringCase(extension, ".pch") || SameIgnoringCase(extension, ".pch++")) return FileRole::kPch;
  if (s.IsMapped(kKindCompiler, extension)) return FileRole::kCompiler;
  if (s.IsMapped(kKindAssembler, extension)) return FileRole::kAssembler;
  if (s.IsMapped(kKindVuAssembler, extension)) return FileRole::kVuAssembler;
  if (s.IsMapped(kKindLinker, extension)) return FileRole::kLibrary;
  if (s.IsMapped(kKindIgnored, extension)) return FileRole::kIgnored;
  return FileRole::kUnknown;
}

// Entries are appended to `files` without clearing it, and those added before a failure stay
// there. Only LoadFailure is caught here, so any other exception reaches the caller, unlike in
// Load.
bool ListProjectFiles(Driver& d, const std::string& configuration, const std::string& platform,
                      std::vector<ProjectFile>& files, std::string& failure) {
  vs::HeldReads held(d.project.get());
  try {
    vs::VcProject* engine = Engine(d);
    const std::wstring fileConfiguration = vs::Widen(configuration + "|" + platform);
    int32_t count = 0;
    if (!engine->FileCount(count)) throw LoadFailure("Error: cannot get count of IVCCollection.");
    // The collection counts from 1, so the last index is `count` itself.
    for (int32_t i = 1; i <= count; ++i) {
      vs::VcFile* file = engine->FileAt(i);
      if (file == nullptr) throw LoadFailure("Error: cannot get file item at index of IVCCollection.");
      std::wstring wide;
      if (!file->FullPath(wide)) throw LoadFailure("Error: cannot get the name of the VCFile.");
      ProjectFile entry{vs::Narrow(wide), false};
      // A file without this configuration is not built by it.
      if (!file->FileConfigurations() || !file->FileConfiguration(fileConfiguration) ||
          !file->ExcludedFromBuild(fileConfiguration, entry.excluded))
        entry.excluded = true;
      files.push_back(std::move(entry));
    }
    return true;
  } catch (const LoadFailure& e) {
    failure = e.what();
  }
  return false;
}

bool LoadProjectFiles(Driver& d, const std::string& configuration, const std::string& platform) {
  return Load(
      d,
      [&](vs::VcProject* engine, const std::wstring& fileConfiguration) {
        int32_t count = 0;
        if (!engine->FileCount(count)) throw LoadFailure("Error: cannot get count of IVCCollection.");
        for (int32_t i = 1; i <= count; ++i) {
          vs::VcFile* file = engine->FileAt(i);
          if (file == nullptr) throw LoadFailure("Error: cannot get file item at index of IVCCollection.");
          AddProjectFile(d, file, fileConfiguration);
        }
      },
      configuration, platform);
}

bool LoadListedProjectFiles(Driver& d, const std::vector<std::wstring>& files, const std::string& configuration,
                            const std::string& platform) {
  return Load(
      d,
      [&](vs::VcProject* engine, const std::wstring& fileConfiguration) {
        // The first name that is not found ends the walk; the names before it have already been
        // added.
        for (const std::wstring& name : files) {
          vs::VcFile* file = engine->FileNamed(name);
          if (file == nullptr) throw LoadFailure("Error: cannot get file item by name.");
          AddProjectFile(d, file, fileConfiguration);
        }
      },
      configuration, platform);
}

}  // namespace vx::vsb
