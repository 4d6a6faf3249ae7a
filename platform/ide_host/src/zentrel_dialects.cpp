// The calls whose records differ between the older interface (file specs)
// and the newer one (260-byte paths), and the calls only the newer one has:
// access paths, overlay groups, option panels and named settings.
#include <unistd.h>

#include <climits>
#include <cstring>
#include <utility>
#include <filesystem>

#include "internal.h"
#include "vx/plugin/zentrel.h"

namespace fs = std::filesystem;
using namespace vx;
using namespace vx::host;

namespace {

// Answers plug-in calls in two sets, zentrel3 and zentrel4, that read the same Project and mostly
// differ in how a path is written into the caller's record. The older set turns paths into
// FileSpecs through the host's file table, and the newer one copies them with SetPath, which can
// fail with kBadName. Shared work such as FindAndLoad sits in front of both. Setters change the
// project at once, while messages, dependencies and editor requests become events. Panel calls
// work on the calling plug-in's own panel, found through its context, and the item calls share one
// set of items in the project.
std::string FolderOf(const std::string& path) { return fs::path(path).parent_path().string(); }

// The folder of the file being compiled, where FindInPaths looks first. It is empty when the
// request has no main file, and FindInPaths then skips that step.
std::string MainFolder(VXPluginPrivateContext* ctx) {
  ProjectFile* f = ctx->host->project().File(ctx->mainFile);
  return f != nullptr ? FolderOf(f->path) : std::string();
}

// A spec that the file table cannot resolve gives an empty path instead of an error, so a message
// is still reported, just without its file.
std::string SpecPath(Host& host, const FileSpec& spec) {
  std::string path;
  return host.files().PathFor(spec, &path) == kNoErr ? path : std::string();
}

// Common part of a message in both generations; the caller adds file and line, whose record types
// differ. Null texts become empty strings, because a std::string cannot be built from null, and
// hasText2 keeps the difference between no second text and an empty one.
Event MessageEvent(const char* text1, const char* text2, int16_t level, int16_t number) {
  return {.kind = EventKind::Message,
          .level = level,
          .number = number,
          .text1 = text1 != nullptr ? text1 : "",
          .text2 = text2 != nullptr ? text2 : "",
          .hasText2 = text2 != nullptr};
}

// A file's search-and-load answer, filled the same way in both generations.
template <typename Info, typename SetFile>
vx::VXErr FindAndLoad(VXPluginPrivateContext* ctx, const char* name, Info* info, SetFile setFile) {
  if (ctx == nullptr || name == nullptr || info == nullptr) return vx::kParamErr;
  // Cleared before the search, so after any later failure the caller finds no text to release.
  info->text = nullptr;
  info->textLength = 0;
  bool isSystem = false;
  auto path = FindInPaths(*ctx->host, name, MainFolder(ctx), info->fullSearch != 0, &isSystem);
  if (!path) return vx::kFileNotFound;
  info->isSystemFile = isSystem ? 1 : 0;
  // The generations differ only in this step. If the path does not fit the caller's record, the
  // call ends here, before a dependency is recorded or a text is lent.
  if (vx::VXErr e = setFile(*path); e != vx::kNoErr) return e;
  // Recorded before the file is read, and also when loading is suppressed: the result depends on
  // the file even if the plug-in wanted only its path.
  if (info->recordDependency)
    ctx->host->AddEvent({.kind = EventKind::Dependency, .text1 = *path});
  if (!info->suppressLoad) {
    std::string text;
    if (!ReadLentText(*path, &text)) return vx::kIOErr;
    info->textLength = static_cast<int32_t>(text.size());
    // The host keeps the text and the plug-in gives it back with VXReleaseFileText. The length is
    // stored first because the move empties the string.
    info->text = ctx->host->LendText(std::move(text));
  }
  return vx::kNoErr;
}

}  // namespace

// ---------------------------------------------------------------------------
// Older interface

namespace vx::zentrel3 {

VXErr VXGetProjectFile(VXPluginPrivateContext* ctx, FileSpec* project) {
  if (ctx == nullptr || project == nullptr) return kParamErr;
  const std::string& p = ctx->host->project().projectFile;
  // An unset path is told apart from a file table failure: the caller gets kFileNotFound and its
  // record stays untouched.
  if (p.empty()) return kFileNotFound;
  *project = ctx->host->files().SpecFor(p);
  return kNoErr;
}

VXErr VXGetOutputFileDirectory(VXPluginPrivateContext* ctx, FileSpec* directory) {
  if (ctx == nullptr || directory == nullptr) return kParamErr;
  const std::string& folder = ctx->host->project().outputFolder;
  if (folder.empty()) return kDirNotFound;
  *directory = ctx->host->files().FolderSpec(folder);
  return kNoErr;
}

VXErr VXGetMainFileSpec(VXPluginPrivateContext* ctx, FileSpec* file) {
  if (ctx == nullptr || file == nullptr) return kParamErr;
  ProjectFile* f = ctx->host->project().File(ctx->mainFile);
  if (f == nullptr) return kParamErr;
  *file = ctx->host->files().SpecFor(f->path);
  return kNoErr;
}

VXErr VXGetFileInfo(VXPluginPrivateContext* ctx, int32_t fileNumber, uint8_t /*fullInfo*/,
                    FileInfo3* info) {
  if (ctx == nullptr || info == nullptr) return kParamErr;
  ProjectFile* f = ctx->host->project().File(fileNumber);
  if (f == nullptr) return kParamErr;
  // Zeroed first so that fields the host does not fill read as 0 and no old bytes of the caller's
  // record are taken for answers.
  std::memset(info, 0, sizeof *info);
  info->file = ctx->host->files().SpecFor(f->path);
  info->fileType = f->fileType;
  // True only if a record was stored and it came with object data, the same test VXLoadObjectData
  // makes. A plug-in that sees 1 here can load the data.
  info->hasObjectData = f->stored && f->stored->hasData ? 1 : 0;
  info->linkAsData = f->linkAsData ? 1 : 0;
  info->takenDirectly = f->takenDirectly ? 1 : 0;
  return kNoErr;
}

VXErr VXReportMessage(VXPluginPrivateContext* ctx, const MessageRef3* where, const char* text1,
                      const char* text2, int16_t level, int16_t number) {
  if (ctx == nullptr) return kParamErr;
  Event e = MessageEvent(text1, text2, level, number);
  // A null place is allowed, for messages that belong to no file, and the event then keeps its
  // default file and line.
  if (where != nullptr) {
    e.file = SpecPath(*ctx->host, where->file);
    e.line = where->line;
  }
  ctx->host->AddEvent(std::move(e));
  return kNoErr;
}

VXErr VXGetTargetInfo(VXPluginPrivateContext* ctx, TargetInfo3* info) {
  if (ctx == nullptr || info == nullptr) return kParamErr;
  const auto& stored = ctx->host->project().targetInfo3;
  // The record is kept as raw bytes, and the size check serves two ends: it is false until
  // VXSetTargetInfo has run, and it guards the copy against reading past the stored bytes.
  if (stored.size() == sizeof *info) {
    std::memcpy(info, stored.data(), sizeof *info);
    return kNoErr;
  }
  // Before any plug-in set it, the host knows only where outputs go.
  std::memset(info, 0, sizeof *info);
  info->version = 1;
  const std::string& folder = ctx->host->project().outputFolder;
  if (!folder.empty()) info->outputFile = ctx->host->files().FolderSpec(folder);
  return kNoErr;
}

VXErr VXSetTargetInfo(VXPluginPrivateContext* ctx, const TargetInfo3* info) {
  if (ctx == nullptr || info == nullptr) return kParamErr;
  auto* bytes = reinterpret_cast<const uint8_t*>(info);
  // The bytes are kept as given, so VXGetTargetInfo returns them unchanged. The newer interface
  // has its own store, so a record set here is not seen through zentrel4.
  ctx->host->project().targetInfo3.assign(bytes, bytes + sizeof *info);
  ctx->host->AddEvent({.kind = EventKind::TargetInfo,
                       .text1 = DescribeTargetInfo3(*ctx->host, *info)});
  return kNoErr;
}

VXErr VXFindAndLoadFile(VXPluginPrivateContext* ctx, const char* name, FileLoadInfo3* info) {
  return FindAndLoad(ctx, name, info, [&](const std::string& path) {
    info->file = ctx->host->files().SpecFor(path);
    return kNoErr;
  });
}

VXErr COS_FileGetPathName(char* path, const FileSpec* file, int32_t /*flags*/) {
  if (path == nullptr || file == nullptr) return kParamErr;
  // Made empty first, so a caller that ignores the error reads an empty string and not leftover
  // bytes.
  path[0] = 0;
  std::string p;
  // This call has no context argument, so the host comes from Host::Current() and one must be
  // running.
  if (VXErr e = Host::Current().files().PathFor(*file, &p); e != kNoErr) return e;
  // The caller passes no buffer size, so it must offer 256 bytes: 255 characters are copied
  // together with their NUL, and a path of 256 is refused with kBadName.
  if (p.size() > 255) return kBadName;
  std::memcpy(path, p.c_str(), p.size() + 1);
  return kNoErr;
}

}  // namespace vx::zentrel3

// ---------------------------------------------------------------------------
// Newer interface

namespace vx::zentrel4 {

VXErr VXGetProjectFile(VXPluginPrivateContext* ctx, PathSpec* project) {
  if (ctx == nullptr || project == nullptr) return kParamErr;
  const std::string& p = ctx->host->project().projectFile;
  if (p.empty()) return kFileNotFound;
  // Unlike the FileSpec form, this one can fail after the path was found: SetPath answers kBadName
  // when it does not fit, and leaves the field empty.
  return SetPath(project, p);
}

VXErr VXGetOutputFileDirectory(VXPluginPrivateContext* ctx, PathSpec* directory) {
  if (ctx == nullptr || directory == nullptr) return kParamErr;
  const std::string& folder = ctx->host->project().outputFolder;
  if (folder.empty()) return kDirNotFound;
  return SetPath(directory, folder);
}

VXErr VXGetTargetDataDirectory(VXPluginPrivateContext* ctx, PathSpec* directory) {
  if (ctx == nullptr || directory == nullptr) return kParamErr;
  const std::string& folder = ctx->host->project().dataFolder;
  if (folder.empty()) return kDirNotFound;
  return SetPath(directory, folder);
}

VXErr VXGetMainFileSpec(VXPluginPrivateContext* ctx, PathSpec* file) {
  if (ctx == nullptr || file == nullptr) return kParamErr;
  ProjectFile* f = ctx->host->project().File(ctx->mainFile);
  if (f == nullptr) return kParamErr;
  return SetPath(file, f->path);
}

VXErr VXGetFileInfo(VXPluginPrivateContext* ctx, int32_t fileNumber, uint8_t /*fullInfo*/,
                    FileInfo4* info) {
  if (ctx == nullptr || info == nullptr) return kParamErr;
  ProjectFile* f = ctx->host->project().File(fileNumber);
  if (f == nullptr) return kParamErr;
  std::memset(info, 0, sizeof *info);
  // If the path is too long the call stops here and the rest of the record stays zero, so the
  // flags mean something only after kNoErr.
  if (VXErr e = SetPath(&info->file, f->path); e != kNoErr) return e;
  info->fileType = f->fileType;
  info->hasObjectData = f->stored && f->stored->hasData ? 1 : 0;
  info->linkAsData = f->linkAsData ? 1 : 0;
  info->takenDirectly = f->takenDirectly ? 1 : 0;
  return kNoErr;
}

VXErr VXGetStoredObjectFileSpec(VXPluginPrivateContext* ctx, int32_t fileNumber, PathSpec* file) {
  if (ctx == nullptr || file == nullptr) return kParamErr;
  ProjectFile* f = ctx->host->project().File(fileNumber);
  if (f == nullptr) return kParamErr;
  // A file with nothing stored gives an empty path and kNoErr, so the caller has to look at the
  // path itself to learn whether there is an object file.
  return SetPath(file, f->stored ? f->stored->objectFile : std::string());
}

VXErr VXReportMessage(VXPluginPrivateContext* ctx, const MessageRef4* where, const char* text1,
                      const char* text2, int16_t level, int16_t number) {
  if (ctx == nullptr) return kParamErr;
  Event e = MessageEvent(text1, text2, level, number);
  if (where != nullptr) {
    // The path is taken from the record as it stands, with no file table between, so it may name a
    // file that does not exist.
    e.file = PathText(where->file);
    e.line = where->line;
  }
  ctx->host->AddEvent(std::move(e));
  return kNoErr;
}

VXErr VXGetTargetInfo(VXPluginPrivateContext* ctx, TargetInfo4* info) {
  if (ctx == nullptr || info == nullptr) return kParamErr;
  const auto& stored = ctx->host->project().targetInfo4;
  if (stored.size() == sizeof *info) {
    std::memcpy(info, stored.data(), sizeof *info);
    return kNoErr;
  }
  // Until a record of the right size has been set, the caller gets zeros and kNoErr. The older
  // interface fills in a version and the output folder at this point; here both are left out.
  std::memset(info, 0, sizeof *info);
  return kNoErr;
}

VXErr VXSetTargetInfo(VXPluginPrivateContext* ctx, const TargetInfo4* info) {
  if (ctx == nullptr || info == nullptr) return kParamErr;
  auto* bytes = reinterpret_cast<const uint8_t*>(info);
  ctx->host->project().targetInfo4.assign(bytes, bytes + sizeof *info);
  ctx->host->AddEvent({.kind = EventKind::TargetInfo, .text1 = DescribeTargetInfo4(*info)});
  return kNoErr;
}

VXErr VXFindAndLoadFile(VXPluginPrivateContext* ctx, const char* name, FileLoadInfo4* info) {
  return FindAndLoad(ctx, name, info,
                     [&](const std::string& path) { return SetPath(&info->file, path); });
}

// Opens nothing itself: it checks that the path names a regular file and records an Editor event.
VXErr VXOpenFileInEditor(VXPluginPrivateContext* ctx, const PathSpec* file) {
  if (ctx == nullptr || file == nullptr) return kParamErr;
  std::string path = PathText(*file);
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return kFileNotFound;
  ctx->host->AddEvent({.kind = EventKind::Editor, .text1 = path});
  return kNoErr;
}

VXErr VXResolveRelativePath(VXPluginPrivateContext* ctx, const RelativePath* relative,
                            PathSpec* full, uint8_t /*flags*/) {
  if (ctx == nullptr || relative == nullptr || full == nullptr) return kParamErr;
  std::memset(full->path, 0, sizeof full->path);
  // Read with a bound, as the field may be full with no NUL. The output was zeroed above, so the
  // error returns below leave an empty path.
  std::string rel(relative->path, strnlen(relative->path, sizeof relative->path));
  // Stored paths may come from a Windows project: accept either separator.
  for (char& c : rel)
    if (c == '\\') c = '/';
  if (rel.empty()) return kFileNotFound;
  fs::path base;
  // The root picks what the path is relative to: 0 nothing, 1 the project file's folder, 2 the
  // folder of the running program. Other values are refused.
  switch (relative->root) {
    case 0: break;
    case 1: base = fs::path(ctx->host->project().projectFile).parent_path(); break;
    case 2: {
      char self[PATH_MAX];
      // readlink writes no NUL of its own, so one byte is held back for the one added below.
      ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
      if (n <= 0) return kIOErr;
      self[n] = 0;
      base = fs::path(self).parent_path();
      break;
    }
    default: return kParamErr;
  }
  // With root 1 and a project at /p/app/x.prj, "..\lib\a.o" was turned into "../lib/a.o", is
  // joined to /p/app and comes out as /p/lib/a.o. The dots are resolved in the text alone, so the
  // file need not exist. If rel is itself absolute, the join drops the base.
  fs::path p = relative->root == 0 ? fs::path(rel) : base / rel;
  return SetPath(full, p.lexically_normal().string());
}

VXErr VXGetAccessPathListInfo(VXPluginPrivateContext* ctx, AccessPathListInfo* list) {
  if (ctx == nullptr || list == nullptr) return kParamErr;
  const Project& p = ctx->host->project();
  std::memset(list, 0, sizeof *list);
  list->systemPathCount = static_cast<int32_t>(p.systemPaths.size());
  list->userPathCount = static_cast<int32_t>(p.userPaths.size());
  list->noSystemPaths = p.noSystemPaths ? 1 : 0;
  return kNoErr;
}

// Kind 0 means system paths and 1 user paths. Indexes run from 0 to one less than the matching
// count from VXGetAccessPathListInfo; the order is the one FindInPaths searches in.
VXErr VXGetAccessPathInfo(VXPluginPrivateContext* ctx, int32_t kind, int32_t index,
                          AccessPathInfo* path) {
  if (ctx == nullptr || path == nullptr || (kind != 0 && kind != 1)) return kParamErr;
  const Project& p = ctx->host->project();
  const auto& list = kind == 0 ? p.systemPaths : p.userPaths;
  if (index < 0 || index >= static_cast<int32_t>(list.size())) return kParamErr;
  std::memset(path, 0, sizeof *path);
  path->recursive = list[static_cast<size_t>(index)].recursive ? 1 : 0;
  return SetPath(&path->path, list[static_cast<size_t>(index)].path);
}

namespace {

const OverlayGroup* Group(VXPluginPrivateContext* ctx, int32_t group) {
  const auto& groups = ctx->host->project().overlayGroups;
  // The sign is tested before the cast, since -1 as a size_t would be a huge index. The pointer
  // returned leads into the project's own list, so it is good only while that list is unchanged.
  if (group < 0 || group >= static_cast<int32_t>(groups.size())) return nullptr;
  return &groups[static_cast<size_t>(group)];
}

// Checks the group first and then the overlay within it, so callers need a single null test for
// either index being wrong.
const Overlay* OverlayAt(VXPluginPrivateContext* ctx, int32_t group, int32_t overlay) {
  const OverlayGroup* g = Group(ctx, group);
  if (g == nullptr || overlay < 0 || overlay >= static_cast<int32_t>(g->overlays.size()))
    return nullptr;
  return &g->overlays[static_cast<size_t>(overlay)];
}

// Names too long for the field are cut, not refused as paths are: of 300 characters the first 255
// are kept. The last byte is never written after the memset, so the name always ends in a NUL.
void CopyName(char (&out)[256], const std::string& name) {
  std::memset(out, 0, sizeof out);
  std::memcpy(out, name.data(), std::min(name.size(), sizeof out - 1));
}

}  // namespace

VXErr VXGetOverlay1GroupsCount(VXPluginPrivateContext* ctx, int32_t* count) {
  if (ctx == nullptr || count == nullptr) return kParamErr;
  *count = static_cast<int32_t>(ctx->host->project().overlayGroups.size());
  return kNoErr;
}

VXErr VXGetOverlay1GroupInfo(VXPluginPrivateContext* ctx, int32_t group, OverlayGroupInfo* info) {
  if (ctx == nullptr || info == nullptr) return kParamErr;
  const OverlayGroup* g = Group(ctx, group);
  if (g == nullptr) return kParamErr;
  std::memset(info, 0, sizeof *info);
  CopyName(info->name, g->name);
  // A shared group is reported as flags value 1, any other as 0.
  info->flags = g->shared ? 1 : 0;
  info->overlayCount = static_cast<uint32_t>(g->overlays.size());
  return kNoErr;
}

VXErr VXGetOverlay1Info(VXPluginPrivateContext* ctx, int32_t group, int32_t overlay,
                        OverlayInfo* info) {
  if (ctx == nullptr || info == nullptr) return kParamErr;
  const Overlay* o = OverlayAt(ctx, group, overlay);
  if (o == nullptr) return kParamErr;
  std::memset(info, 0, sizeof *info);
  CopyName(info->name, o->name);
  info->fileCount = static_cast<uint32_t>(o->files.size());
  return kNoErr;
}

VXErr VXGetOverlay1FileInfo(VXPluginPrivateContext* ctx, int32_t group, int32_t overlay,
                            int32_t index, OverlayFileInfo* info) {
  if (ctx == nullptr || info == nullptr) return kParamErr;
  const Overlay* o = OverlayAt(ctx, group, overlay);
  if (o == nullptr || index < 0 || index >= static_cast<int32_t>(o->files.size()))
    return kParamErr;
  std::memset(info, 0, sizeof *info);
  // The overlay holds file numbers, not paths. The plug-in passes the number on to calls such as
  // VXGetFileInfo to learn more about the file.
  info->fileNumber = o->files[static_cast<size_t>(index)];
  return kNoErr;
}

// Option panels ----------------------------------------------------------------

namespace {

// The records of the panel the calling plug-in edits; made empty on first
// use, as the IDE makes a panel's record before the panel fills it.
Panel& OwnPanel(VXPluginPrivateContext* ctx) {
  Host& host = *ctx->host;
  // A plug-in without a panel name of its own is filed under its plug-in name. The same text is
  // what other plug-ins must pass to VXGetNamedPreferences to read these settings.
  const std::string& name =
      ctx->plugin->panelName.empty() ? ctx->plugin->name : ctx->plugin->panelName;
  if (Panel* p = host.project().FindPanel(name)) return *p;
  return host.SetPanel(name, {});
}

// Shared body of the three record queries below, with the member pointer choosing the current,
// original or factory record. The handle names the panel's own block: edits made through the
// current one are what VXGetNamedPreferences copies afterwards.
VXErr PanelRecord(VXPluginPrivateContext* ctx, VXMemHandle* record, Block* Panel::*which) {
  if (ctx == nullptr || record == nullptr) return kParamErr;
  *record = HandleHeap::Hosted(OwnPanel(ctx).*which);
  return kNoErr;
}

}  // namespace

VXErr VXPanelAppendItems(VXPluginPrivateContext* ctx, int16_t dialog) {
  if (ctx == nullptr) return kParamErr;
  // No dialog is built. The number is added to the project's list, and calling twice with the same
  // number lists it twice.
  ctx->host->project().dialogs.push_back(dialog);
  return kNoErr;
}

VXErr VXPanelGetCurrentPrefs(VXPluginPrivateContext* ctx, VXMemHandle* record) {
  return PanelRecord(ctx, record, &Panel::current);
}
VXErr VXPanelGetOriginalPrefs(VXPluginPrivateContext* ctx, VXMemHandle* record) {
  return PanelRecord(ctx, record, &Panel::original);
}
VXErr VXPanelGetFactoryPrefs(VXPluginPrivateContext* ctx, VXMemHandle* record) {
  return PanelRecord(ctx, record, &Panel::factory);
}

VXErr VXPanelSetItemText(VXPluginPrivateContext* ctx, int32_t item, const char* text) {
  if (ctx == nullptr || text == nullptr) return kParamErr;
  // Text and value of an item sit side by side under its number, so setting one leaves the other
  // alone. The text is copied, and the caller's buffer may go away afterwards.
  ctx->host->project().items[item].text = text;
  return kNoErr;
}

VXErr VXPanelGetItemText(VXPluginPrivateContext* ctx, int32_t item, char* buffer, int32_t size) {
  if (ctx == nullptr || buffer == nullptr || size <= 0) return kParamErr;
  const std::string& text = ctx->host->project().items[item].text;
  // One byte is reserved for the NUL, and size was checked to be at least 1, so the subtraction
  // cannot wrap. With size 4 the text "hello" gives "hel" and kNoErr; the caller is not told that
  // it was cut.
  size_t n = std::min(text.size(), static_cast<size_t>(size) - 1);
  std::memcpy(buffer, text.data(), n);
  buffer[n] = 0;
  return kNoErr;
}

VXErr VXPanelSetItemValue(VXPluginPrivateContext* ctx, int32_t item, int32_t value) {
  if (ctx == nullptr) return kParamErr;
  ctx->host->project().items[item].value = value;
  return kNoErr;
}

VXErr VXPanelGetItemValue(VXPluginPrivateContext* ctx, int32_t item, int32_t* value) {
  if (ctx == nullptr || value == nullptr) return kParamErr;
  *value = ctx->host->project().items[item].value;
  return kNoErr;
}

VXErr VXPanelSetRevertFlag(VXPluginPrivateContext* ctx, uint8_t enabled) {
  if (ctx == nullptr) return kParamErr;
  // Any nonzero byte counts as on, so the project holds a real bool whatever value the plug-in
  // uses for true.
  ctx->host->project().revertEnabled = enabled != 0;
  return kNoErr;
}

VXErr VXPanelSetFactoryFlag(VXPluginPrivateContext* ctx, uint8_t enabled) {
  if (ctx == nullptr) return kParamErr;
  ctx->host->project().factoryEnabled = enabled != 0;
  return kNoErr;
}

VXErr VXReadStringSetting(VXPluginPrivateContext* ctx, const char* key, const char** text) {
  if (ctx == nullptr || key == nullptr || text == nullptr) return kParamErr;
  *text = nullptr;
  auto& settings = ctx->host->project().settings;
  auto it = settings.find(key);
  if (it == settings.end()) return kNotFound;
  // A key holds either a text or a boolean. Asking for the wrong kind is kParamErr, while
  // kNotFound is kept for a key that was never written.
  if (it->second.isBoolean) return kParamErr;
  *text = it->second.text.c_str();
  return kNoErr;
}

VXErr VXWriteStringSetting(VXPluginPrivateContext* ctx, const char* key, const char* text) {
  if (ctx == nullptr || key == nullptr || text == nullptr) return kParamErr;
  // Replaces the whole setting, so a key that held a boolean becomes a text. A pointer that
  // VXReadStringSetting gave out earlier for this key must not be used after this, because it
  // leads into the string being replaced.
  ctx->host->project().settings[key] = Setting{.isBoolean = false, .text = text};
  return kNoErr;
}

VXErr VXReadBooleanSetting(VXPluginPrivateContext* ctx, const char* key, uint8_t* value) {
  if (ctx == nullptr || key == nullptr || value == nullptr) return kParamErr;
  auto& settings = ctx->host->project().settings;
  auto it = settings.find(key);
  if (it == settings.end()) return kNotFound;
  // The counterpart of the check in VXReadStringSetting: a text such as "1" is not converted to a
  // boolean.
  if (!it->second.isBoolean) return kParamErr;
  *value = it->second.value ? 1 : 0;
  return kNoErr;
}

VXErr VXWriteBooleanSetting(VXPluginPrivateContext* ctx, const char* key, uint8_t value) {
  if (ctx == nullptr || key == nullptr) return kParamErr;
  ctx->host->project().settings[key] = Setting{.isBoolean = true, .value = value != 0};
  return kNoErr;
}

}  // namespace vx::zentrel4
