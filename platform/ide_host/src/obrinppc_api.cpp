// The service library's calls over the host of the running request.
//
// A call acts on the host running a request on the calling thread. A thread
// with none (one that a request started to share out its work) is served by
// the host whose request is running, when exactly one is; such a helper's
// allocations take no number in a test's fault plan (HandleHeap::Allocate).
#include <cctype>
#include <chrono>
#include <cstring>
#include <filesystem>

#include "internal.h"
#include "vx/plugin/obrinppc.h"

namespace fs = std::filesystem;
using namespace vx::host;

namespace vx::obrinppc {

namespace {

// The host that serves the calling thread; *helper tells whether the thread
// is one a running request started rather than the request's own.
Host& H(bool* helper = nullptr) {
  // Cleared before any return, so both paths that hand back the thread's own host report no
  // helper.
  if (helper != nullptr) *helper = false;
  Host& bound = Host::Current();
  // A nonzero current request means this thread is running one, and its own host then wins over
  // any other that is busy.
  if (bound.currentRequest() != 0) return bound;
  Host* running = FileSystem::RunningRequestHost();
  // With no running host to borrow, the thread's own host serves the call even though it is idle,
  // so callers always get a usable reference.
  if (running == nullptr) return bound;
  if (helper != nullptr) *helper = true;
  return *running;
}

// Both handle constructors end here. The block is owned by the plug-in, which is what later lets
// DisposeHandle accept it. err must not be null: it is read back into lastMemoryError on success
// and failure alike, and a failed allocation yields a null handle.
Handle NewPluginHandle(int32_t size, const char* origin, VXErr* err, bool temporary = false) {
  bool helper = false;
  Host& host = H(&helper);
  Block* b = host.heap().Allocate(size, Owner::Plugin, origin, err, true, helper, temporary);
  host.lastMemoryError = *err;
  return b != nullptr ? HandleHeap::Native(b) : nullptr;
}

// Turns a volume, folder and counted name into a host path for the calls below. The null check on
// the name lives here, so callers that pass a name straight through need none of their own.
VXErr PathOf(int16_t volume, int32_t directory, const uint8_t* name, std::string* path) {
  if (name == nullptr) return kParamErr;
  return H().files().PathFor(volume, directory, name, path);
}

}  // namespace

// Returns the value the slot held before, so a caller can put it back with a second call.
int32_t SetServiceMode(int16_t group, int16_t mode, int32_t value) {
  int32_t& slot = H().serviceModes[{group, mode}];
  int32_t previous = slot;
  slot = value;
  return previous;
}

// Fills the spec even when the file does not exist yet: kFileNotFound comes with a complete spec,
// which a caller can go on to create. The other errors return before the spec is touched.
VXErr MakeFileSpec(int16_t volume, int32_t directory, const uint8_t* name, FileSpec* spec) {
  if (spec == nullptr) return kParamErr;
  std::string path;
  if (VXErr e = PathOf(volume, directory, name, &path); e != kNoErr) return e;
  std::error_code ec;
  // Only the folder has to exist. The error_code overload keeps a failed lookup from throwing, and
  // it then counts as a missing folder.
  if (!fs::is_directory(fs::path(path).parent_path(), ec)) return kDirNotFound;
  // name[0] is the length and the text starts at name + 1. A zero length finds no slash and takes
  // the plain branch.
  if (std::memchr(name + 1, '/', name[0]) != nullptr) {
    // A partial path names a file in another folder: the spec names that folder.
    *spec = H().files().SpecFor(path);
  } else {
    // Clears the bytes behind the name too, so two specs made for the same file do not differ in
    // leftovers. Volume and folder are then kept just as the caller gave them.
    std::memset(spec, 0, sizeof *spec);
    spec->volume = volume;
    spec->parentDir = directory;
    std::memcpy(spec->name, name, static_cast<size_t>(name[0]) + 1);
  }
  return fs::exists(path, ec) ? kNoErr : kFileNotFound;
}

VXErr OpenFileSpec(const FileSpec* spec, int8_t permission, int16_t* ref) {
  if (spec == nullptr || ref == nullptr) return kParamErr;
  return OpenFileIn(spec->volume, spec->parentDir, spec->name, permission, ref);
}

VXErr OpenFileIn(int16_t volume, int32_t directory, const uint8_t* name, int8_t permission,
                 int16_t* ref) {
  if (ref == nullptr) return kParamErr;
  std::string path;
  if (VXErr e = PathOf(volume, directory, name, &path); e != kNoErr) return e;
  // The false here and the true in OpenResourcePart are all that tells the two calls apart.
  return H().files().Open(path, permission, false, ref);
}

VXErr OpenResourcePart(int16_t volume, int32_t directory, const uint8_t* name, int8_t permission,
                       int16_t* ref) {
  if (ref == nullptr) return kParamErr;
  std::string path;
  if (VXErr e = PathOf(volume, directory, name, &path); e != kNoErr) return e;
  return H().files().Open(path, permission, true, ref);
}

VXErr CloseFile(int16_t ref) { return H().files().Close(ref); }

VXErr ReadFileData(int16_t ref, int32_t* count, void* buffer) {
  // A null buffer is accepted as long as no bytes are asked for.
  if (count == nullptr || (buffer == nullptr && *count > 0)) return kParamErr;
  return H().files().Read(ref, count, buffer);
}

VXErr WriteFileData(int16_t ref, int32_t* count, const void* buffer) {
  if (count == nullptr || (buffer == nullptr && *count > 0)) return kParamErr;
  return H().files().Write(ref, count, buffer);
}

VXErr GetFileLength(int16_t ref, int32_t* length) {
  if (length == nullptr) return kParamErr;
  return H().files().GetLength(ref, length);
}

VXErr SetFileLength(int16_t ref, int32_t length) { return H().files().SetLength(ref, length); }

VXErr GetFilePosition(int16_t ref, int32_t* position) {
  if (position == nullptr) return kParamErr;
  return H().files().GetPosition(ref, position);
}

VXErr SetFilePosition(int16_t ref, int16_t mode, int32_t offset) {
  return H().files().SetPosition(ref, mode, offset);
}

VXErr CreateFileIn(int16_t volume, int32_t directory, const uint8_t* name, uint32_t creator,
                   uint32_t fileType) {
  std::string path;
  if (VXErr e = PathOf(volume, directory, name, &path); e != kNoErr) return e;
  return H().files().Create(path, creator, fileType);
}

VXErr DeleteFileIn(int16_t volume, int32_t directory, const uint8_t* name) {
  std::string path;
  if (VXErr e = PathOf(volume, directory, name, &path); e != kNoErr) return e;
  return H().files().Delete(path);
}

VXErr DeleteFileSpec(const FileSpec* spec) {
  if (spec == nullptr) return kParamErr;
  return DeleteFileIn(spec->volume, spec->parentDir, spec->name);
}

// Only checks that the volume exists; nothing is written out here.
VXErr FlushVolume(const char* /*unused*/, int16_t volume) {
  return H().files().FindVolume(volume) != nullptr ? kNoErr : kNoSuchVolume;
}

VXErr GetCatalogInfo(CatalogInfoBlock* block) {
  if (block == nullptr) return kParamErr;
  std::string path;
  if (VXErr e = PathOf(block->volume, block->directory, block->name, &path); e != kNoErr) return e;
  FileSystem::Catalog c;
  // The length goes straight into the caller's block, while type and creator are copied over only
  // after the lookup succeeds.
  if (VXErr e = H().files().GetCatalog(path, &c, &block->dataLength); e != kNoErr) return e;
  block->fileType = c.fileType;
  block->fileCreator = c.creator;
  return kNoErr;
}

VXErr SetCatalogInfo(CatalogInfoBlock* block) {
  if (block == nullptr) return kParamErr;
  std::string path;
  if (VXErr e = PathOf(block->volume, block->directory, block->name, &path); e != kNoErr) return e;
  // The braces are filled by position: creator first, then type.
  return H().files().SetCatalog(path, {block->fileCreator, block->fileType});
}

// block->name is an output here, unlike in GetCatalogInfo, and needs room for 256 bytes: the count
// and up to 255 characters.
VXErr GetDirectoryInfo(DirectoryInfoBlock* block) {
  if (block == nullptr || block->name == nullptr) return kParamErr;
  FileSystem& files = H().files();
  const FileSystem::Volume* v = files.FindVolume(block->volume);
  if (v == nullptr) return kNoSuchVolume;
  auto path = files.DirectoryPath(block->volume, block->directory);
  if (!path) return kDirNotFound;
  std::string name;
  if (block->directory == kRootDirectory) {
    // The root's parent id is 1, as on the system the library comes from.
    name = v->name;
    block->parentDir = 1;
  } else {
    fs::path p(*path);
    name = p.filename().string();
    block->parentDir = files.DirectoryId(block->volume, p.parent_path().string());
  }
  // The count is a single byte, so a longer name is cut first. Without this a 300-byte name would
  // be stored with a count of 44.
  if (name.size() > 255) name.resize(255);
  block->name[0] = static_cast<uint8_t>(name.size());
  std::memcpy(block->name + 1, name.data(), name.size());
  return kNoErr;
}

// Each output may be null and is then skipped. Free space is reported as 0 and the folder as the
// root, whatever the volume.
VXErr GetVolumeName(int16_t volume, uint8_t* name, int32_t* freeBytes, int32_t* directory) {
  const FileSystem::Volume* v = H().files().FindVolume(volume);
  if (v == nullptr) return kNoSuchVolume;
  if (name != nullptr) {
    size_t n = std::min<size_t>(v->name.size(), 255);
    name[0] = static_cast<uint8_t>(n);
    std::memcpy(name + 1, v->name.data(), n);
  }
  if (freeBytes != nullptr) *freeBytes = 0;
  if (directory != nullptr) *directory = kRootDirectory;
  return kNoErr;
}

VXErr GetCurrentFolder(int16_t* volume, int32_t* directory) {
  if (volume == nullptr || directory == nullptr) return kParamErr;
  *volume = H().files().currentVolume;
  *directory = H().files().currentDirectory;
  return kNoErr;
}

// Volume and folder are both checked before either field changes, so a refused call leaves the
// current folder as it was.
VXErr SetCurrentFolder(int16_t volume, int32_t directory) {
  FileSystem& files = H().files();
  if (files.FindVolume(volume) == nullptr) return kNoSuchVolume;
  if (!files.DirectoryPath(volume, directory)) return kDirNotFound;
  files.currentVolume = volume;
  files.currentDirectory = directory;
  return kNoErr;
}

char* CountedToCString(const uint8_t* counted, char* out) {
  size_t n = counted[0];
  // memmove lets out be the same buffer as counted: 3,a,b,c becomes a,b,c,0 in place. out needs
  // one byte more than the text, 256 at most.
  std::memmove(out, counted + 1, n);
  out[n] = 0;
  return out;
}

bool EqualCountedStrings(const uint8_t* a, const uint8_t* b, bool caseSensitive,
                         bool /*diacriticalSensitive*/) {
  if (a[0] != b[0]) return false;
  // The index is wider than the count byte on purpose: an 8-bit one would wrap at 255 and never
  // end the loop.
  for (size_t i = 1; i <= a[0]; ++i) {
    unsigned char x = a[i], y = b[i];
    if (!caseSensitive) {
      x = static_cast<unsigned char>(std::tolower(x));
      y = static_cast<unsigned char>(std::tolower(y));
    }
    if (x != y) return false;
  }
  return true;
}

// The first match in the host's search order wins. When nothing matches, out stays the empty
// string set at the start.
void LoadIndexedString(uint8_t* out, int16_t list, int16_t index) {
  out[0] = 0;
  for (const Plugin* p : H().ResourceSearchOrder()) {
    for (const ResourceImage& r : p->resources)
      if (FindListString(r.bytes, list, index, out)) return;
  }
}

uint32_t TickCount() {
  Host& host = H();
  // A fixed step makes time depend on the number of calls alone: with a step of 3 and a counter at
  // 0, successive calls give 3, 6, 9.
  if (host.faults().tickStep != 0) return host.counters().ticks += host.faults().tickStep;
  using namespace std::chrono;
  auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  // Sixty ticks a second: 1500 ms gives 90. The product is taken before the division to keep the
  // fraction, and the cast wraps after 2^32 ticks, so compare times by unsigned difference.
  return static_cast<uint32_t>(ms * 60 / 1000);
}

// The error is dropped here but stays readable through LastMemoryError.
Handle NewHandle(int32_t size) {
  VXErr err;
  return NewPluginHandle(size, "NewHandle", &err);
}

Handle NewTemporaryHandle(int32_t size, VXErr* result) {
  VXErr err;
  Handle h = NewPluginHandle(size, "NewTemporaryHandle", &err, true);
  if (result != nullptr) *result = err;
  return h;
}

void DisposeHandle(Handle handle) {
  Host& host = H();
  host.lastMemoryError = kNoErr;
  // Disposing of null is a successful no-op.
  if (handle == nullptr) return;
  Block* b = LiveBlock(host, handle, "DisposeHandle");
  if (b == nullptr) {
    host.lastMemoryError = kBadHandle;
    return;
  }
  // A plug-in may not free the host's records: the attempt is noted as a problem and the block
  // stays alive.
  if (b->owner == Owner::Host) {
    host.Problem("DisposeHandle on the host's own record (" + b->origin + ")");
    host.lastMemoryError = kParamErr;
    return;
  }
  host.heap().Free(b);
}

// Returns 0 for an empty block and for a bad handle alike; LastMemoryError tells them apart.
int32_t GetHandleSize(Handle handle) {
  Host& host = H();
  Block* b = LiveBlock(host, handle, "GetHandleSize");
  host.lastMemoryError = b != nullptr ? kNoErr : kBadHandle;
  return b != nullptr ? b->size : 0;
}

void SetHandleSize(Handle handle, int32_t size) {
  Host& host = H();
  Block* b = LiveBlock(host, handle, "SetHandleSize");
  host.lastMemoryError = b != nullptr ? host.heap().Resize(b, size) : VXErr{kBadHandle};
}

VXErr LastMemoryError() { return H().lastMemoryError; }

}  // namespace vx::obrinppc
