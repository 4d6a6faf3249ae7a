// A plug-in that exists to prove the host: request 0 calls every operation of
// the IDE support library (both generations) and of the service library once
// and reports what each answered as a note; the other requests exercise the
// host's end-of-request checks and its fault injection.
//
// Requests: 0 the tour; 1 leave a block allocated, a block locked and a file
// open; 2 allocate blocks until one is refused; 3 write a file in small
// pieces until a write fails; 4 poll the user break until it answers yes;
// 5 throw a C++ exception; 6 resize a block several times, reading it back
// through a freshly dereferenced handle each time.
#include "test_plugin.h"

#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

#include "vx/plugin/obrinppc.h"
#include "vx/plugin/zentrel.h"

namespace {

using namespace vx;
namespace z = vx::zentrel;
namespace z3 = vx::zentrel3;
namespace z4 = vx::zentrel4;
namespace ob = vx::obrinppc;

// The call is made before its detail is formed: the detail reads what the
// call gave back.
#define NOTE(name, call, ...)    \
  do {                           \
    long result_ = (call);       \
    Note(name, result_, ##__VA_ARGS__); \
  } while (0)

// Each call of TestPluginEntry asks the host for a request number, runs the matching routine and
// closes with VXDonePluginRequest. Tour serves request 0: Run goes through its sections in a fixed
// order, and what they share is the context and mainFile_, which Requests fills and later sections
// hand back to the host. Most calls go through NOTE, so a refusal becomes one more note and the
// tour moves on. The free functions after the class serve other requests and keep their state in
// locals.
class Tour {
 public:
  explicit Tour(VXPluginPrivateContext* ctx) : ctx_(ctx) {}

  // One note per call: its name, its answer and what it gave back.
  void Note(const char* call, long result, const std::string& detail = "") {
    // An answer of 0 from VXUserBreak reads "VXUserBreak -> 0".
    std::string text = std::string(call) + " -> " + std::to_string(result);
    // The null place ties the note to no file, and an empty detail goes out as a null second text
    // instead of an empty string.
    z3::VXReportMessage(ctx_, nullptr, text.c_str(), detail.empty() ? nullptr : detail.c_str(),
                        kLevelNote, 0);
  }

  // The first byte is the length and the characters start right after it, without a terminator: 7
  // followed by "app.elf" gives a string of seven characters. A buffer still zeroed after a
  // refused call therefore reads as an empty name.
  static std::string Counted(const uint8_t* s) { return std::string(reinterpret_cast<const char*>(s + 1), s[0]); }

  // Writes the length byte and then the characters with no terminator, so `out` needs strlen(text)
  // + 1 bytes. The text may be at most 255 characters long, the most that one length byte can
  // count.
  static void SetCounted(uint8_t* out, const char* text) {
    size_t n = std::strlen(text);
    out[0] = static_cast<uint8_t>(n);
    std::memcpy(out + 1, text, n);
  }

  void Run();

 private:
  // Copies bytes into a handle's block only when the block holds them: a
  // description may make the host refuse any allocation or resize, and the
  // tour then reports what happened without writing past a block.
  bool CopyInto(VXMemHandle h, const void* bytes, int32_t n, uint8_t moveHigh) {
    int32_t size = 0;
    // The checks run left to right, so a null handle never reaches the host. A block of 4 bytes
    // asked to take 8 answers false and stays untouched.
    if (h == nullptr || z::VXGetMemHandleSize(ctx_, h, &size) != kNoErr || size < n) return false;
    void* p = nullptr;
    if (z::VXLockMemHandle(ctx_, h, moveHigh, &p) != kNoErr || p == nullptr) return false;
    // The pointer is used between lock and unlock alone; it is not kept for later.
    std::memcpy(p, bytes, static_cast<size_t>(n));
    z::VXUnlockMemHandle(ctx_, h);
    return true;
  }

  void Requests();
  void Memory();
  void ObjectData();
  void Texts();
  void OlderInterface();
  void NewerInterface();
  void Panels();
  void ServiceFiles();
  void ServiceHandles();

  // Borrowed from the caller for the length of the request; Tour does not release it.
  VXPluginPrivateContext* ctx_;
  // Stays 0 until VXGetMainFileNumber answers in Requests; the object-data calls made later pass
  // it on.
  int32_t mainFile_ = 0;
};

void Tour::Requests() {
  // Starting at 99 makes an answer the host did not fill in visible in the note; `flag` at 9 and
  // `count` at -1 work the same way.
  int32_t request = 99;
  NOTE("VXGetPluginRequest", z::VXGetPluginRequest(ctx_, &request), std::to_string(request));
  // One flag serves the four questions below without being reset, so a call that leaves it alone
  // shows the value of the call before.
  uint8_t flag = 9;
  NOTE("VXIsGeneratingDebugInfo", z::VXIsGeneratingDebugInfo(ctx_, &flag), std::to_string(flag));
  NOTE("VXIsPreprocessing", z::VXIsPreprocessing(ctx_, &flag), std::to_string(flag));
  NOTE("VXIsPrecompiling", z::VXIsPrecompiling(ctx_, &flag), std::to_string(flag));
  NOTE("VXIsAutoPrecompiling", z::VXIsAutoPrecompiling(ctx_, &flag), std::to_string(flag));
  int32_t count = -1;
  NOTE("VXGetProjectFileCount", z::VXGetProjectFileCount(ctx_, &count), std::to_string(count));
  NOTE("VXGetMainFileNumber", z::VXGetMainFileNumber(ctx_, &mainFile_), std::to_string(mainFile_));
  NOTE("VXUserBreak", z::VXUserBreak(ctx_));
  NOTE("VXDisplayLines", z::VXDisplayLines(ctx_, 10));
  // The status line and the alert are called outside NOTE, so their answers leave no trace in the
  // report.
  z::VXShowStatus(ctx_, "touring", "the host");
  z::VXAlert(ctx_, "an alert", nullptr, nullptr, nullptr);
}

void Tour::Memory() {
  VXMemHandle h = nullptr;
  NOTE("VXAllocMemHandle", z::VXAllocMemHandle(ctx_, 16, 0, &h));
  void* p = nullptr;
  NOTE("VXLockMemHandle", z::VXLockMemHandle(ctx_, h, 1, &p));
  // Fills exactly the 16 bytes asked for above, unless the lock gave back no pointer.
  if (p != nullptr) std::memcpy(p, "0123456789abcdef", 16);
  NOTE("VXUnlockMemHandle", z::VXUnlockMemHandle(ctx_, h));
  NOTE("VXResizeMemHandle", z::VXResizeMemHandle(ctx_, h, 32));
  int32_t size = 0;
  NOTE("VXGetMemHandleSize", z::VXGetMemHandleSize(ctx_, h, &size), std::to_string(size));
  Handle native = nullptr;
  // The detail tests the handle, then its block, then the size, so that 16 bytes are read only
  // where there are that many. It shows whether the text written before the resize is still there.
  NOTE("VXGetNativeHandle", z::VXGetNativeHandle(ctx_, h, &native),
       native != nullptr && *native != nullptr && ob::GetHandleSize(native) >= 16
           ? std::string(*native, 16)
           : "no block");
  VXMemHandle wrapped = nullptr;
  // Comparing with `h` tells whether wrapping leads back to the handle that the native one came
  // from.
  NOTE("VXWrapNativeHandle", z::VXWrapNativeHandle(ctx_, native, &wrapped),
       wrapped == h ? "same block" : "another block");
  // `h`, `native` and `wrapped` may all name one block, so it is freed once, through `h`, and none
  // of the three is used afterwards.
  NOTE("VXFreeMemHandle", z::VXFreeMemHandle(ctx_, h));

  void* block = nullptr;
  NOTE("VXAllocateMemory", z::VXAllocateMemory(ctx_, 100, 0, &block));
  NOTE("VXFreeMemory", z::VXFreeMemory(ctx_, block, 0));
  // A second block is left for the host to take back at the end.
  NOTE("VXAllocateMemory", z::VXAllocateMemory(ctx_, 8, 0, &block));

  Handle record = nullptr;
  // The first two bytes are read as a 16-bit number in the machine's own byte order, after a check
  // that the record has at least two.
  NOTE("VXGetNamedPrefsHandle", z::VXGetNamedPrefsHandle(ctx_, "PPC EABI Project", &record),
       record != nullptr && ob::GetHandleSize(record) >= 2
           ? "version " + std::to_string(*reinterpret_cast<uint16_t*>(*record))
           : "none");
  VXMemHandle copy = nullptr;
  NOTE("VXGetNamedPreferences", z::VXGetNamedPreferences(ctx_, "PPC EABI Linker", &copy));
  if (copy != nullptr) {
    void* q = nullptr;
    int32_t n = 0;
    z::VXGetMemHandleSize(ctx_, copy, &n);
    // Byte 4 is the fifth byte, hence more than 4 bytes are required before it is read.
    if (n > 4 && z::VXLockMemHandle(ctx_, copy, 1, &q) == kNoErr && q != nullptr) {
      // No host call is being reported here, so the answer is a plain 0 and the name stands in
      // brackets.
      NOTE("(linker record)", 0, std::to_string(n) + " bytes, byte 4 = " +
                                     std::to_string(static_cast<uint8_t*>(q)[4]));
      // Unlocking sits inside the branch whose condition took the lock, so the two stay paired.
      z::VXUnlockMemHandle(ctx_, copy);
    }
  }
  // `record` may still hold the handle from the earlier question, so the answer is reported
  // without a detail.
  NOTE("VXGetNamedPrefsHandle", z::VXGetNamedPrefsHandle(ctx_, "No Such Panel", &record));
}

void Tour::ObjectData() {
  VXMemHandle data = nullptr;
  NOTE("VXLoadObjectData", z::VXLoadObjectData(ctx_, 1, &data));
  if (data != nullptr) {
    int32_t size = 0;
    z::VXGetMemHandleSize(ctx_, data, &size);
    NOTE("(object data)", 0, std::to_string(size) + " bytes");
    // Given back under the same file number, 1, that it was loaded with.
    NOTE("VXFreeObjectData", z::VXFreeObjectData(ctx_, 1, data));
  }
  // Asks with file number 0, and reports the answer alone because `data` may still hold the handle
  // freed above.
  NOTE("VXLoadObjectData", z::VXLoadObjectData(ctx_, 0, &data));

  VXMemHandle object = nullptr;
  z::VXAllocMemHandle(ctx_, 4, 0, &object);
  // The literal is in two pieces because a hex escape takes every hex digit that follows: in one
  // piece, the E would become part of the escape.
  CopyInto(object, "\x7F" "ELF", 4, 1);
  PathSpec objectFile{};
  std::snprintf(objectFile.path, sizeof objectFile.path, "%s", "/tmp/not/a/real/main.o");
  ObjectDataRecord rec{};
  rec.objectData = object;
  // The code size matches the 4 bytes in the block. The four figures 4, 2, 1 and 3 all differ, so
  // a mix-up between fields would show.
  rec.codeSize = 4;
  rec.initializedDataSize = 2;
  rec.uninitializedDataSize = 1;
  rec.compiledLines = 3;
  // Points at a local, which lives until this method returns and so outlasts the store call below.
  rec.objectFile = &objectFile;
  NOTE("VXStoreObjectData", z::VXStoreObjectData(ctx_, mainFile_, &rec));
}

void Tour::Texts() {
  const char* text = nullptr;
  int32_t length = 0;
  NOTE("VXGetMainFileText", z::VXGetMainFileText(ctx_, &text, &length),
       std::to_string(length) + " bytes");
  NOTE("VXReleaseFileText", z::VXReleaseFileText(ctx_, text));

  // Both lines end in CR LF. sizeof counts the closing zero too: 12 + 13 characters + 1 make a
  // block of 26 bytes.
  const char doc[] = "first line\r\nsecond line\r\n";
  VXMemHandle h = nullptr;
  z::VXAllocMemHandle(ctx_, sizeof doc, 0, &h);
  CopyInto(h, doc, sizeof doc, 1);
  TextDocumentRecord rec{0, h, 0};
  NOTE("VXCreateNewTextDocument", z::VXCreateNewTextDocument(ctx_, &rec));
}

void Tour::OlderInterface() {
  FileSpec spec{};
  NOTE("VXGetProjectFile (older)", z3::VXGetProjectFile(ctx_, &spec), Counted(spec.name));
  FileSpec out{};
  NOTE("VXGetOutputFileDirectory (older)", z3::VXGetOutputFileDirectory(ctx_, &out),
       out.parentDir == kRootDirectory ? "root" : "a folder");
  // From here on `spec` names the main file instead of the project file; the path call and the
  // warning below rely on that.
  NOTE("VXGetMainFileSpec (older)", z3::VXGetMainFileSpec(ctx_, &spec), Counted(spec.name));
  char path[256];
  NOTE("COS_FileGetPathName", z3::COS_FileGetPathName(path, &spec, 0), path);
  FileInfo3 info{};
  NOTE("VXGetFileInfo (older)", z3::VXGetFileInfo(ctx_, 1, 1, &info),
       Counted(info.file.name) + " object data " + std::to_string(info.hasObjectData) +
           " raw " + std::to_string(info.linkAsData) + " direct " +
           std::to_string(info.takenDirectly));
  MessageRef3 where{};
  where.file = spec;
  where.line = 7;
  z3::VXReportMessage(ctx_, &where, "a warning with a place (older)", "", kLevelWarning, 5);
  TargetInfo3 target{};
  NOTE("VXGetTargetInfo (older)", z3::VXGetTargetInfo(ctx_, &target),
       "version " + std::to_string(target.version));
  // Takes the output folder found above and then replaces the name, so the target becomes app.elf
  // in that folder.
  target.outputFile = out;
  SetCounted(target.outputFile.name, "app.elf");
  target.hasSymbolics = 1;
  target.targetCpu = 0x65505043;  // 'ePPC'
  target.targetOs = 0x45414249;   // 'EABI'
  NOTE("VXSetTargetInfo (older)", z3::VXSetTargetInfo(ctx_, &target));
  FileLoadInfo3 load{};
  load.fullSearch = 1;
  load.recordDependency = 1;
  load.dependencyKind = -1;
  NOTE("VXFindAndLoadFile (older)", z3::VXFindAndLoadFile(ctx_, "defs.h", &load),
       Counted(load.file.name) + ", " + std::to_string(load.textLength) + " bytes");
  // A text is given back only when the load handed one over.
  if (load.text != nullptr) z::VXReleaseFileText(ctx_, load.text);
}

void Tour::NewerInterface() {
  // One PathSpec serves several calls in turn, so a call that leaves it alone repeats the path of
  // the one before. It starts zeroed, which makes the first such path empty.
  PathSpec p{};
  NOTE("VXGetProjectFile (newer)", z4::VXGetProjectFile(ctx_, &p), p.path);
  NOTE("VXGetOutputFileDirectory (newer)", z4::VXGetOutputFileDirectory(ctx_, &p), p.path);
  NOTE("VXGetTargetDataDirectory", z4::VXGetTargetDataDirectory(ctx_, &p), p.path);
  NOTE("VXGetMainFileSpec (newer)", z4::VXGetMainFileSpec(ctx_, &p), p.path);
  FileInfo4 info{};
  NOTE("VXGetFileInfo (newer)", z4::VXGetFileInfo(ctx_, 2, 0, &info),
       std::string(info.file.path) + " direct " + std::to_string(info.takenDirectly));
  NOTE("VXGetStoredObjectFileSpec", z4::VXGetStoredObjectFileSpec(ctx_, mainFile_, &p), p.path);
  MessageRef4 where{};
  // The place of the error below is the file that VXGetFileInfo named. snprintf cuts a path that
  // is too long and still terminates it.
  std::snprintf(where.file.path, sizeof where.file.path, "%s", info.file.path);
  where.line = 12;
  z4::VXReportMessage(ctx_, &where, "an error with a place (newer)", "second line", kLevelError, 0);
  TargetInfo4 target{};
  NOTE("VXGetTargetInfo (newer)", z4::VXGetTargetInfo(ctx_, &target));
  target.version = 1;
  std::snprintf(target.outputFile.path, sizeof target.outputFile.path, "%s", "/tmp/out/app.elf");
  target.linkType = 3;
  target.hasSymbolics = 1;
  NOTE("VXSetTargetInfo (newer)", z4::VXSetTargetInfo(ctx_, &target));
  FileLoadInfo4 load{};
  load.recordDependency = 1;
  load.dependencyKind = -1;
  // Stays set for both lookups below, and no text is released after them, unlike in
  // OlderInterface.
  load.suppressLoad = 1;
  NOTE("VXFindAndLoadFile (newer)", z4::VXFindAndLoadFile(ctx_, "defs.h", &load), load.file.path);
  // `load` still carries what the lookup of defs.h left, so just the answer is noted.
  NOTE("VXFindAndLoadFile (newer)", z4::VXFindAndLoadFile(ctx_, "missing.h", &load));
  PathSpec source{};
  z4::VXGetMainFileSpec(ctx_, &source);
  NOTE("VXOpenFileInEditor", z4::VXOpenFileInEditor(ctx_, &source));
  RelativePath rel{};
  rel.root = 1;
  // The doubled backslash is a single one in the path: the host is given scripts\prelink.bat to
  // resolve.
  std::snprintf(rel.path, sizeof rel.path, "%s", "scripts\\prelink.bat");
  NOTE("VXResolveRelativePath", z4::VXResolveRelativePath(ctx_, &rel, &p, 0), p.path);

  AccessPathListInfo list{};
  NOTE("VXGetAccessPathListInfo", z4::VXGetAccessPathListInfo(ctx_, &list),
       std::to_string(list.userPathCount) + " user, " + std::to_string(list.systemPathCount) +
           " system, no system paths " + std::to_string(list.noSystemPaths));
  AccessPathInfo ap{};
  NOTE("VXGetAccessPathInfo", z4::VXGetAccessPathInfo(ctx_, 1, 0, &ap),
       std::string(ap.path.path) + (ap.recursive ? " recursive" : ""));
  // `ap` may still describe the entry read before, so no detail is given for this index.
  NOTE("VXGetAccessPathInfo", z4::VXGetAccessPathInfo(ctx_, 0, 5, &ap));

  int32_t groups = 0;
  NOTE("VXGetOverlay1GroupsCount", z4::VXGetOverlay1GroupsCount(ctx_, &groups),
       std::to_string(groups));
  OverlayGroupInfo g{};
  // The next three calls go one level deeper each time, from a group to an overlay in it to a file
  // in that, with one more index for each level.
  NOTE("VXGetOverlay1GroupInfo", z4::VXGetOverlay1GroupInfo(ctx_, 0, &g),
       std::string(g.name) + " flags " + std::to_string(g.flags) + ", " +
           std::to_string(g.overlayCount) + " overlays");
  OverlayInfo o{};
  NOTE("VXGetOverlay1Info", z4::VXGetOverlay1Info(ctx_, 0, 0, &o),
       std::string(o.name) + ", " + std::to_string(o.fileCount) + " files");
  OverlayFileInfo of{};
  NOTE("VXGetOverlay1FileInfo", z4::VXGetOverlay1FileInfo(ctx_, 0, 0, 0, &of),
       "file " + std::to_string(of.fileNumber));
}

void Tour::Panels() {
  NOTE("VXPanelAppendItems", z4::VXPanelAppendItems(ctx_, 1000));
  VXMemHandle current = nullptr, original = nullptr, factory = nullptr;
  NOTE("VXPanelGetCurrentPrefs", z4::VXPanelGetCurrentPrefs(ctx_, &current));
  NOTE("VXPanelGetOriginalPrefs", z4::VXPanelGetOriginalPrefs(ctx_, &original));
  NOTE("VXPanelGetFactoryPrefs", z4::VXPanelGetFactoryPrefs(ctx_, &factory));
  // The panel's record grows to its full size and takes a text.
  if (current != nullptr && z::VXResizeMemHandle(ctx_, current, 8) == kNoErr) {
    // The bytes are 3, 0, the five letters of "panel" and the literal's closing zero: 8 in all,
    // the size the block was just given.
    CopyInto(current, "\x03\x00panel", 8, 0);
  }
  NOTE("VXPanelSetItemText", z4::VXPanelSetItemText(ctx_, 1053, "-O4 -inline auto"));
  char buffer[8];
  // The text set above has 16 characters and the buffer 8 bytes, so at most seven characters and a
  // terminator fit.
  NOTE("VXPanelGetItemText", z4::VXPanelGetItemText(ctx_, 1053, buffer, sizeof buffer), buffer);
  NOTE("VXPanelSetItemValue", z4::VXPanelSetItemValue(ctx_, 1054, 1));
  int32_t value = 0;
  NOTE("VXPanelGetItemValue", z4::VXPanelGetItemValue(ctx_, 1054, &value), std::to_string(value));
  NOTE("VXPanelSetRevertFlag", z4::VXPanelSetRevertFlag(ctx_, 1));
  NOTE("VXPanelSetFactoryFlag", z4::VXPanelSetFactoryFlag(ctx_, 0));
  const char* text = nullptr;
  // std::string cannot be built from a null pointer, so a missing setting is shown as "none".
  NOTE("VXReadStringSetting", z4::VXReadStringSetting(ctx_, "CompilerSwitches", &text),
       text != nullptr ? text : "none");
  NOTE("VXReadStringSetting", z4::VXReadStringSetting(ctx_, "LinkerSwitches", &text));
  NOTE("VXWriteStringSetting", z4::VXWriteStringSetting(ctx_, "LinkerSwitches", "-map"));
  uint8_t b = 7;
  NOTE("VXReadBooleanSetting", z4::VXReadBooleanSetting(ctx_, "GenerateLogFile", &b),
       std::to_string(b));
  NOTE("VXWriteBooleanSetting", z4::VXWriteBooleanSetting(ctx_, "GenerateLogFile", 0));
}

void Tour::ServiceFiles() {
  NOTE("SetServiceMode", ob::SetServiceMode(1, 75, 1));
  NOTE("SetServiceMode", ob::SetServiceMode(1, 75, 0), "previous value");
  FileSpec out{};
  // The volume and folder in `out` place every file that this method makes, opens or deletes by
  // name.
  z3::VXGetOutputFileDirectory(ctx_, &out);
  uint8_t name[256];
  SetCounted(name, "tour.bin");
  FileSpec spec{};
  // Made before tour.bin exists and kept: the same spec later opens the file and, near the end,
  // deletes it.
  NOTE("MakeFileSpec", ob::MakeFileSpec(out.volume, out.parentDir, name, &spec), "before create");
  NOTE("CreateFileIn", ob::CreateFileIn(out.volume, out.parentDir, name, 0x56584945, 0x454C4620));
  NOTE("CreateFileIn", ob::CreateFileIn(out.volume, out.parentDir, name, 0, 0), "again");
  int16_t ref = 0;
  NOTE("OpenFileSpec", ob::OpenFileSpec(&spec, ob::kPermReadWrite, &ref));
  int32_t count = 10;
  // `count` goes in as the bytes wanted and is read back after the call, so it is set again before
  // each transfer.
  NOTE("WriteFileData", ob::WriteFileData(ref, &count, "0123456789"), std::to_string(count));
  int32_t pos = 0;
  NOTE("GetFilePosition", ob::GetFilePosition(ref, &pos), std::to_string(pos));
  NOTE("SetFilePosition", ob::SetFilePosition(ref, ob::kFromStart, 2));
  char buf[16] = {};
  count = 16;
  // Ten bytes were written and the position is 2, so asking for 16 should give the eight bytes
  // 23456789. The zeroed buffer leaves a terminator after them.
  NOTE("ReadFileData", ob::ReadFileData(ref, &count, buf), std::to_string(count) + " " + buf);
  // Cuts the file to 4 bytes, the length that the next note and the catalog entry further down
  // should show.
  NOTE("SetFileLength", ob::SetFileLength(ref, 4));
  int32_t length = 0;
  NOTE("GetFileLength", ob::GetFileLength(ref, &length), std::to_string(length));
  NOTE("CloseFile", ob::CloseFile(ref));
  NOTE("CloseFile", ob::CloseFile(ref), "again");
  // Opened for reading this time, so that the write below meets a file without write permission.
  NOTE("OpenFileIn", ob::OpenFileIn(out.volume, out.parentDir, name, ob::kPermRead, &ref));
  count = 1;
  NOTE("WriteFileData", ob::WriteFileData(ref, &count, "x"), "read-only");
  ob::CloseFile(ref);
  NOTE("OpenResourcePart", ob::OpenResourcePart(out.volume, out.parentDir, name, ob::kPermReadWrite, &ref));
  ob::CloseFile(ref);
  CatalogInfoBlock cat{out.volume, out.parentDir, name, 0, 0, 0, 0};
  NOTE("GetCatalogInfo", ob::GetCatalogInfo(&cat),
       "creator " + std::to_string(cat.fileCreator) + " length " + std::to_string(cat.dataLength));
  // Two fields change in the block that GetCatalogInfo filled, and the whole block goes back, so
  // the other fields return as they were read.
  cat.fileCreator = 0x56584945;
  cat.fileType = 0x51504C46;
  NOTE("SetCatalogInfo", ob::SetCatalogInfo(&cat));
  uint8_t dirName[256] = {};
  DirectoryInfoBlock dir{out.volume, out.parentDir, -1, dirName, 0};
  NOTE("GetDirectoryInfo", ob::GetDirectoryInfo(&dir), Counted(dirName));
  uint8_t volName[256] = {};
  NOTE("GetVolumeName", ob::GetVolumeName(out.volume, volName, nullptr, nullptr),
       "'" + Counted(volName) + "'");
  int16_t vol = 0;
  int32_t folder = 0;
  // The current folder is saved first and put back two calls later, so the tour does not leave the
  // host in another folder.
  NOTE("GetCurrentFolder", ob::GetCurrentFolder(&vol, &folder));
  NOTE("SetCurrentFolder", ob::SetCurrentFolder(out.volume, out.parentDir));
  NOTE("SetCurrentFolder", ob::SetCurrentFolder(vol, folder), "back");
  NOTE("FlushVolume", ob::FlushVolume(nullptr, out.volume));
  uint8_t other[256];
  // A second file is made for the delete by name, because tour.bin is still needed for the delete
  // by spec.
  SetCounted(other, "gone.bin");
  ob::CreateFileIn(out.volume, out.parentDir, other, 0, 0);
  NOTE("DeleteFileIn", ob::DeleteFileIn(out.volume, out.parentDir, other));
  NOTE("DeleteFileSpec", ob::DeleteFileSpec(&spec));
  NOTE("DeleteFileSpec", ob::DeleteFileSpec(&spec), "again");
  SetCounted(other, "../escape");
  NOTE("OpenFileIn", ob::OpenFileIn(out.volume, out.parentDir, other, ob::kPermRead, &ref),
       "a name that climbs out");

  uint8_t a[256], b[256];
  SetCounted(a, "App.ELF");
  SetCounted(b, "app.elf");
  // The two names differ in case alone, so the third argument decides whether they count as equal.
  NOTE("EqualCountedStrings", ob::EqualCountedStrings(a, b, false, true), "ignoring case");
  NOTE("EqualCountedStrings", ob::EqualCountedStrings(a, b, true, true), "with case");
  char c[256];
  NOTE("CountedToCString", 0, ob::CountedToCString(a, c));
  uint8_t s[256];
  ob::LoadIndexedString(s, 11001, 2);
  NOTE("LoadIndexedString", 0, Counted(s));
  // `s` held entry 2 until now, so the note shows whether asking for entry 99 replaced it.
  ob::LoadIndexedString(s, 11001, 99);
  NOTE("LoadIndexedString", 0, "entry 99: '" + Counted(s) + "'");
  // `t1` is read before `t2`, since declarators are evaluated in order. Two equal readings count
  // as standing still.
  uint32_t t1 = ob::TickCount(), t2 = ob::TickCount();
  NOTE("TickCount", 0, t2 > t1 ? "advances" : "stands still");
}

void Tour::ServiceHandles() {
  Handle h = ob::NewHandle(4);
  // The answer is a comparison, so 1 means that a handle came back; the error number is in the
  // detail.
  NOTE("NewHandle", h != nullptr, "last error " + std::to_string(ob::LastMemoryError()));
  ob::SetHandleSize(h, 40);
  // The resize is judged by LastMemoryError, which has to be asked before another memory call can
  // change it.
  NOTE("SetHandleSize", ob::LastMemoryError());
  NOTE("GetHandleSize", ob::GetHandleSize(h));
  ob::DisposeHandle(h);
  NOTE("DisposeHandle", ob::LastMemoryError());
  // Starts at 1, so a call that does not set it cannot pass for kNoErr in the note.
  VXErr err = 1;
  Handle t = ob::NewTemporaryHandle(12, &err);
  NOTE("NewTemporaryHandle", err, std::to_string(ob::GetHandleSize(t)) + " bytes");
  ob::DisposeHandle(t);
  NOTE("LastMemoryError", ob::LastMemoryError());
}

// ObjectData has to come before NewerInterface, which asks for the object file stored for
// mainFile_. Each section makes its other handles and specs itself.
void Tour::Run() {
  Requests();
  Memory();
  ObjectData();
  Texts();
  OlderInterface();
  NewerInterface();
  Panels();
  ServiceFiles();
  ServiceHandles();
}

// Request 1: what a careless plug-in leaves behind.
void LeaveThingsBehind(VXPluginPrivateContext* ctx) {
  VXMemHandle leaked = nullptr, locked = nullptr;
  z::VXAllocMemHandle(ctx, 24, 0, &leaked);
  z::VXAllocMemHandle(ctx, 8, 0, &locked);
  void* p = nullptr;
  // This lock is left in place: the unlock further down goes to `leaked`, which was never locked.
  z::VXLockMemHandle(ctx, locked, 1, &p);
  // The handle is dropped at once, so nothing here can give the block back.
  ob::NewHandle(3);
  FileSpec spec{};
  z3::VXGetMainFileSpec(ctx, &spec);
  int16_t ref = 0;
  // Opened and not closed, so `ref` is still open when the request ends.
  ob::OpenFileSpec(&spec, ob::kPermRead, &ref);
  const char* text = nullptr;
  int32_t length = 0;
  z::VXGetMainFileText(ctx, &text, &length);
  z::VXUnlockMemHandle(ctx, leaked);
  // Hands over the address of a local as though it were a handle, a value that no allocation call
  // gave out.
  ob::DisposeHandle(reinterpret_cast<Handle>(&spec));
}

// Request 2: allocations until one is refused; all are given back.
void AllocateUntilRefused(VXPluginPrivateContext* ctx) {
  // Holds up to 64 handles; the loop ends there if no allocation is refused.
  Handle held[64] = {};
  int n = 0;
  for (; n < 64; ++n) {
    // Even turns use the service library and odd ones the support library, so a refusal can fall
    // on either kind.
    held[n] = n % 2 == 0 ? ob::NewHandle(16) : nullptr;
    if (n % 2 == 1) {
      VXMemHandle h = nullptr;
      // When this is refused, the slot stays null and the test below ends the loop.
      if (z::VXAllocMemHandle(ctx, 16, 0, &h) == kNoErr) z::VXGetNativeHandle(ctx, h, &held[n]);
    }
    if (held[n] == nullptr) break;
  }
  // `n` is the index of the refused slot, counted from 0: with two blocks held it is 2, and the
  // note says allocation 3.
  std::string detail = "refused at allocation " + std::to_string(n + 1);
  z3::VXReportMessage(ctx, nullptr, n < 64 ? detail.c_str() : "never refused", nullptr,
                      kLevelNote, 0);
  // Stops before the refused slot. Blocks from both libraries are given back through their native
  // handles.
  for (int i = 0; i < n; ++i) ob::DisposeHandle(held[i]);
}

// Request 3: a file written a byte at a time until the host refuses a write.
void WriteUntilRefused(VXPluginPrivateContext* ctx) {
  FileSpec out{};
  z3::VXGetOutputFileDirectory(ctx, &out);
  uint8_t name[256];
  Tour::SetCounted(name, "pieces.bin");
  // Removes what an earlier run may have left, so that the create below starts afresh. The answer
  // is ignored, as there may be no such file.
  ob::DeleteFileIn(out.volume, out.parentDir, name);
  if (VXErr e = ob::CreateFileIn(out.volume, out.parentDir, name, 0, 0); e != kNoErr) {
    z3::VXReportMessage(ctx, nullptr, "cannot create pieces.bin", nullptr, kLevelError, e);
    return;
  }
  int16_t ref = 0;
  ob::OpenFileIn(out.volume, out.parentDir, name, ob::kPermReadWrite, &ref);
  int i = 0;
  VXErr e = kNoErr;
  // The step runs before the condition is tested again, so after a refusal `i` is the number of
  // that write counted from 1: if the fifth fails, `i` is 5.
  for (; i < 32 && e == kNoErr; ++i) {
    // Set anew for each write, because the call receives its address and may change it.
    int32_t count = 1;
    e = ob::WriteFileData(ref, &count, "x");
  }
  ob::CloseFile(ref);
  std::string detail = e == kNoErr ? "never refused" : "write " + std::to_string(i) + " refused";
  // The refusing error number goes along with the note; it is kNoErr when all 32 writes went
  // through.
  z3::VXReportMessage(ctx, nullptr, detail.c_str(), nullptr, kLevelNote, e);
}

// Request 4: polls until the user breaks off.
void PollUntilBreak(VXPluginPrivateContext* ctx) {
  int i = 1;
  // Odd polls call VXDisplayLines and even ones VXUserBreak, and an answer of 1 from either ends
  // the loop. Leaving by break skips the step, so `i` is the poll that said yes; 33 means that
  // none did.
  for (; i <= 32; ++i)
    if ((i % 2 == 0 ? z::VXUserBreak(ctx) : z::VXDisplayLines(ctx, i)) == 1) break;
  std::string detail = i <= 32 ? "user break at poll " + std::to_string(i) : "no user break";
  z3::VXReportMessage(ctx, nullptr, detail.c_str(), nullptr, kLevelNote, 0);
}

// Request 6: a growing buffer, re-read through its handle after every resize.
void GrowAndReread(VXPluginPrivateContext* ctx) {
  Handle h = ob::NewHandle(4);
  if (h == nullptr) {
    z3::VXReportMessage(ctx, nullptr, "no block", nullptr, kLevelNote, 0);
    return;
  }
  std::memcpy(*h, "abcd", 4);
  int32_t size = 4;
  // Tries the sizes 8, 16, 32 and 64.
  for (int32_t want = 8; want <= 64; want *= 2) {
    // A resize may move the block, so no pointer taken from `*h` is kept across it.
    ob::SetHandleSize(h, want);
    if (ob::LastMemoryError() != kNoErr) break;  // the block stays as it was
    // Moves on after a successful resize alone, so that `size - 1` is always the last byte of the
    // block as it is.
    size = want;
    (*h)[size - 1] = 'z';
  }
  // Reads "abcd .. z" when at least one resize worked, and "abcd .. d" when the first was refused
  // and the block still has 4 bytes.
  std::string detail = std::string(*h, 4) + " .. " + (*h)[size - 1];
  // `detail` holds copies of the bytes, so the block can go before the report is made.
  ob::DisposeHandle(h);
  z3::VXReportMessage(ctx, nullptr, detail.c_str(), nullptr, kLevelNote, 0);
}

}  // namespace

short TestPluginEntry(VXPluginPrivateContext* ctx) {
  int32_t request = 0;
  // Without a request number there is nothing to run, and this path returns 2 without calling
  // VXDonePluginRequest.
  if (z::VXGetPluginRequest(ctx, &request) != kNoErr) return 2;
  VXErr result = kNoErr;
  switch (request) {
    // Both do no work here but still reach VXDonePluginRequest with kNoErr.
    case kRequestInitialize:
    case kRequestTerminate: break;
    case 0: Tour(ctx).Run(); break;
    case 1: LeaveThingsBehind(ctx); break;
    case 2: AllocateUntilRefused(ctx); break;
    case 3: WriteUntilRefused(ctx); break;
    case 4: PollUntilBreak(ctx); break;
    // The exception leaves this function, so VXDonePluginRequest is not called for this request.
    case 5: throw std::runtime_error("the test plug-in throws");
    case 6: GrowAndReread(ctx); break;
    // An unknown number still finishes through VXDonePluginRequest, with 2 as its result.
    default: result = 2;
  }
  // What the plug-in returns is the host's answer to this call, not `result` itself.
  return z::VXDonePluginRequest(ctx, result);
}
