// The IDE support library's calls, in both generations of the interface,
// over the host object of the running request.
//
// Misuse that a real IDE would survive silently or crash on (a handle that
// names no block, an unlock without a lock, freeing a host record, a text
// given back twice) is answered with an error code and recorded as a problem
// of the request, so tests see it.
#include <unistd.h>

#include <algorithm>
#include <utility>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "internal.h"
#include "vx/plugin/zentrel.h"
#include "vx/read_input.h"

namespace fs = std::filesystem;

namespace vx::zentrel {

using namespace vx::host;

// Answers a plug-in's calls from the Host reached through its context: request state, project
// facts, memory blocks, lent texts and reports. A call checks its pointers first, then turns a
// handle into a Block through LiveBlock, which records the problem itself, so the caller has only
// to return kBadHandle. Blocks carry an Owner that decides which call may free them. Reports to
// the user become events on the host, and nothing is shown here. The helpers at the end, for block
// bytes, path fields, reading files and searching the access paths, are plain functions on the
// host side that other sources can share.
VXErr VXGetPluginRequest(VXPluginPrivateContext* ctx, int32_t* request) {
  if (ctx == nullptr || request == nullptr) return kParamErr;
  *request = ctx->request;
  return kNoErr;
}

VXErr VXDonePluginRequest(VXPluginPrivateContext* ctx, VXErr result) {
  if (ctx == nullptr) return kParamErr;
  // A second call is recorded as a problem but still goes through, so doneResult holds the result
  // given last.
  if (ctx->done) ctx->host->Problem("VXDonePluginRequest called twice");
  ctx->done = true;
  ctx->doneResult = result;
  return result;
}

VXErr VXUserBreak(VXPluginPrivateContext* ctx) {
  if (ctx == nullptr) return kParamErr;
  // The 1 is an answer, not one of the named error codes: it tells the plug-in to stop. Polling
  // goes through the host, so the same break can be seen here or from VXDisplayLines, whichever
  // the plug-in calls first.
  return ctx->host->PollUserBreak() ? 1 : 0;
}

// The line count is ignored. What matters to the caller is the break poll, because a plug-in that
// reports progress in a long loop learns here that it should stop.
VXErr VXDisplayLines(VXPluginPrivateContext* ctx, int32_t /*lines*/) {
  if (ctx == nullptr) return kParamErr;
  return ctx->host->PollUserBreak() ? 1 : 0;
}

namespace {

// Shared body of the four yes/no queries below. The pointer to member picks which bool of the
// project is read, so a new flag needs one more wrapper and no new checks. The answer is written
// as exactly 0 or 1.
VXErr Flag(VXPluginPrivateContext* ctx, uint8_t* out, bool Project::*member) {
  if (ctx == nullptr || out == nullptr) return kParamErr;
  *out = (ctx->host->project().*member) ? 1 : 0;
  return kNoErr;
}

}  // namespace

VXErr VXIsGeneratingDebugInfo(VXPluginPrivateContext* ctx, uint8_t* flag) {
  return Flag(ctx, flag, &Project::generatingDebugInfo);
}
VXErr VXIsPreprocessing(VXPluginPrivateContext* ctx, uint8_t* flag) {
  return Flag(ctx, flag, &Project::preprocessing);
}
VXErr VXIsPrecompiling(VXPluginPrivateContext* ctx, uint8_t* flag) {
  return Flag(ctx, flag, &Project::precompiling);
}
VXErr VXIsAutoPrecompiling(VXPluginPrivateContext* ctx, uint8_t* flag) {
  return Flag(ctx, flag, &Project::autoPrecompiling);
}

VXErr VXGetProjectFileCount(VXPluginPrivateContext* ctx, int32_t* count) {
  if (ctx == nullptr || count == nullptr) return kParamErr;
  *count = static_cast<int32_t>(ctx->host->project().files.size());
  return kNoErr;
}

VXErr VXGetMainFileNumber(VXPluginPrivateContext* ctx, int32_t* fileNumber) {
  if (ctx == nullptr || fileNumber == nullptr) return kParamErr;
  *fileNumber = ctx->mainFile;
  return kNoErr;
}

// Hands out the panel's current record itself, not a copy, so writes through the handle change
// what later readers of the panel see. VXFreeMemHandle refuses such a block when its owner is
// Host. VXGetNamedPreferences is the call that gives a separate copy.
VXErr VXGetNamedPrefsHandle(VXPluginPrivateContext* ctx, const char* panel, Handle* record) {
  if (ctx == nullptr || panel == nullptr || record == nullptr) return kParamErr;
  Panel* p = ctx->host->project().FindPanel(panel);
  if (p == nullptr || p->current == nullptr) {
    *record = nullptr;
    return kNotFound;
  }
  *record = HandleHeap::Native(p->current);
  return kNoErr;
}

VXErr VXGetNamedPreferences(VXPluginPrivateContext* ctx, const char* panel, VXMemHandle* record) {
  if (ctx == nullptr || panel == nullptr || record == nullptr) return kParamErr;
  *record = nullptr;
  Panel* p = ctx->host->project().FindPanel(panel);
  if (p == nullptr || p->current == nullptr) return kNotFound;
  VXErr err;
  // The copy is marked HostLent rather than Host, which is what lets the plug-in pass it to
  // VXFreeMemHandle without being refused. Changes made to it do not reach the panel.
  Block* copy = ctx->host->heap().AllocateCopy(BlockBytes(p->current), Owner::HostLent,
                                               "VXGetNamedPreferences", &err);
  if (copy == nullptr) return err;
  *record = HandleHeap::Hosted(copy);
  return kNoErr;
}

VXErr VXAllocMemHandle(VXPluginPrivateContext* ctx, int32_t size, uint8_t /*useTempMemory*/,
                       VXMemHandle* handle) {
  if (ctx == nullptr || handle == nullptr) return kParamErr;
  VXErr err;
  // err has no starting value and is returned on both outcomes, so Allocate has to set it on
  // success too. The plug-in owns the block until it frees it or hands it over, for example to
  // VXStoreObjectData.
  Block* b = ctx->host->heap().Allocate(size, Owner::Plugin, "VXAllocMemHandle", &err);
  *handle = b != nullptr ? HandleHeap::Hosted(b) : nullptr;
  return err;
}

VXErr VXResizeMemHandle(VXPluginPrivateContext* ctx, VXMemHandle handle, int32_t newSize) {
  if (ctx == nullptr) return kParamErr;
  Block* b = LiveBlock(*ctx->host, handle, "VXResizeMemHandle");
  if (b == nullptr) return kBadHandle;
  return ctx->host->heap().Resize(b, newSize);
}

VXErr VXFreeMemHandle(VXPluginPrivateContext* ctx, VXMemHandle handle) {
  if (ctx == nullptr) return kParamErr;
  Block* b = LiveBlock(*ctx->host, handle, "VXFreeMemHandle");
  if (b == nullptr) return kBadHandle;
  // Records owned by the host, such as a panel's settings, must outlive the plug-in's use of them.
  // Freeing one here would leave the project pointing at a dead block, so the call is refused and
  // the block's origin is named in the problem.
  if (b->owner == Owner::Host) {
    ctx->host->Problem("VXFreeMemHandle on the host's own record (" + b->origin + ")");
    return kParamErr;
  }
  ctx->host->heap().Free(b);
  return kNoErr;
}

VXErr VXLockMemHandle(VXPluginPrivateContext* ctx, VXMemHandle handle, uint8_t /*moveHigh*/,
                      void** pointer) {
  if (ctx == nullptr || pointer == nullptr) return kParamErr;
  Block* b = LiveBlock(*ctx->host, handle, "VXLockMemHandle");
  if (b == nullptr) return kBadHandle;
  // Locks are counted, not a flag: after two locks the block needs two unlocks before its count is
  // 0 again.
  ++b->lockCount;
  *pointer = b->data;
  return kNoErr;
}

VXErr VXUnlockMemHandle(VXPluginPrivateContext* ctx, VXMemHandle handle) {
  if (ctx == nullptr) return kParamErr;
  Block* b = LiveBlock(*ctx->host, handle, "VXUnlockMemHandle");
  if (b == nullptr) return kBadHandle;
  // Checked before the decrement so that the count cannot go below zero. With one lock, the first
  // unlock brings it to 0 and a second one ends here with kParamErr.
  if (b->lockCount == 0) {
    ctx->host->Problem("VXUnlockMemHandle of block #" + std::to_string(b->serial) +
                       " that is not locked");
    return kParamErr;
  }
  --b->lockCount;
  return kNoErr;
}

VXErr VXGetMemHandleSize(VXPluginPrivateContext* ctx, VXMemHandle handle, int32_t* size) {
  if (ctx == nullptr || size == nullptr) return kParamErr;
  Block* b = LiveBlock(*ctx->host, handle, "VXGetMemHandleSize");
  if (b == nullptr) return kBadHandle;
  *size = b->size;
  return kNoErr;
}

VXErr VXGetNativeHandle(VXPluginPrivateContext* ctx, VXMemHandle handle, Handle* native) {
  if (ctx == nullptr || native == nullptr) return kParamErr;
  Block* b = LiveBlock(*ctx->host, handle, "VXGetNativeHandle");
  *native = b != nullptr ? HandleHeap::Native(b) : nullptr;
  return b != nullptr ? kNoErr : kBadHandle;
}

// The reverse of VXGetNativeHandle. No block is made: both handle forms name the same Block, so
// freeing it through one form ends the other as well.
VXErr VXWrapNativeHandle(VXPluginPrivateContext* ctx, Handle native, VXMemHandle* handle) {
  if (ctx == nullptr || handle == nullptr) return kParamErr;
  Block* b = LiveBlock(*ctx->host, native, "VXWrapNativeHandle");
  *handle = b != nullptr ? HandleHeap::Hosted(b) : nullptr;
  return b != nullptr ? kNoErr : kBadHandle;
}

VXErr VXAllocateMemory(VXPluginPrivateContext* ctx, int32_t size, uint8_t /*useTempMemory*/,
                       void** block) {
  if (ctx == nullptr || block == nullptr) return kParamErr;
  VXErr err;
  // The caller gets a bare data pointer and no handle. The Request owner is the mark by which
  // VXFreeMemory later tells these blocks from ones made for handles.
  Block* b = ctx->host->heap().Allocate(size, Owner::Request, "VXAllocateMemory", &err);
  *block = b != nullptr ? b->data : nullptr;
  return err;
}

VXErr VXFreeMemory(VXPluginPrivateContext* ctx, void* block, uint8_t /*useTempMemory*/) {
  if (ctx == nullptr) return kParamErr;
  Block* b = ctx->host->heap().FindByData(block);
  // A pointer got from VXLockMemHandle may also lead to a block, but its owner is not Request, so
  // it is refused here and the handle stays valid.
  if (b == nullptr || b->owner != Owner::Request) {
    ctx->host->Problem("VXFreeMemory of a pointer VXAllocateMemory did not give");
    return kParamErr;
  }
  ctx->host->heap().Free(b);
  return kNoErr;
}

VXErr VXLoadObjectData(VXPluginPrivateContext* ctx, int32_t fileNumber, VXMemHandle* data) {
  if (ctx == nullptr || data == nullptr) return kParamErr;
  *data = nullptr;
  ProjectFile* f = ctx->host->project().File(fileNumber);
  if (f == nullptr) return kParamErr;
  // Two cases give the same answer: nothing was ever stored for the file, or a record was stored
  // without object data, for instance with browse data alone.
  if (!f->stored || !f->stored->hasData) return kFileNotFound;
  VXErr err;
  // The plug-in gets its own copy, so it can change or free it while the stored bytes stay as they
  // are for the next load.
  Block* b = ctx->host->heap().AllocateCopy(f->stored->data, Owner::Plugin, "VXLoadObjectData",
                                            &err);
  if (b == nullptr) return err;
  *data = HandleHeap::Hosted(b);
  return kNoErr;
}

VXErr VXFreeObjectData(VXPluginPrivateContext* ctx, int32_t fileNumber, VXMemHandle data) {
  if (ctx == nullptr) return kParamErr;
  if (ctx->host->project().File(fileNumber) == nullptr) return kParamErr;
  Block* b = LiveBlock(*ctx->host, data, "VXFreeObjectData");
  if (b == nullptr) return kBadHandle;
  ctx->host->heap().Free(b);
  return kNoErr;
}

VXErr VXStoreObjectData(VXPluginPrivateContext* ctx, int32_t fileNumber,
                        const ObjectDataRecord* record) {
  if (ctx == nullptr || record == nullptr) return kParamErr;
  Host& host = *ctx->host;
  ProjectFile* f = host.project().File(fileNumber);
  if (f == nullptr) return kParamErr;
  // The new record is built apart and moved into the file at the end, replacing the earlier one as
  // a whole. Fields from an earlier store are not merged in.
  StoredObject so;
  // The host takes both handles; a plug-in that keeps using them is wrong.
  if (record->objectData != nullptr) {
    Block* b = LiveBlock(host, record->objectData, "VXStoreObjectData");
    if (b == nullptr) return kBadHandle;
    auto bytes = BlockBytes(b);
    // bytes is a view into the block, so the copy has to be made before the block is freed below.
    so.data.assign(bytes.begin(), bytes.end());
    // Set because a handle was given, whatever its size. A block of zero bytes therefore counts as
    // stored data, and VXLoadObjectData will answer with an empty copy instead of kFileNotFound.
    so.hasData = true;
    host.heap().Free(b);
  }
  if (record->browseData != nullptr) {
    Block* b = LiveBlock(host, record->browseData, "VXStoreObjectData (browse data)");
    if (b == nullptr) return kBadHandle;
    auto bytes = BlockBytes(b);
    so.browseData.assign(bytes.begin(), bytes.end());
    host.heap().Free(b);
  }
  so.codeSize = record->codeSize;
  so.uninitializedDataSize = record->uninitializedDataSize;
  so.initializedDataSize = record->initializedDataSize;
  so.compiledLines = record->compiledLines;
  if (record->objectFile != nullptr) so.objectFile = PathText(*record->objectFile);
  f->stored = std::move(so);
  host.AddEvent({.kind = EventKind::StoredObject, .number = fileNumber});
  return kNoErr;
}

VXErr VXGetMainFileText(VXPluginPrivateContext* ctx, const char** text, int32_t* length) {
  if (ctx == nullptr || text == nullptr || length == nullptr) return kParamErr;
  *text = nullptr;
  *length = 0;
  ProjectFile* f = ctx->host->project().File(ctx->mainFile);
  if (f == nullptr) return kParamErr;
  std::string contents;
  // Both outputs were cleared above, so a failed read leaves a null text and length 0. On success
  // the length is taken before the string is moved away, and the host keeps the text until
  // VXReleaseFileText returns it.
  if (!ReadLentText(f->path, &contents)) return kFileNotFound;
  *length = static_cast<int32_t>(contents.size());
  *text = ctx->host->LendText(std::move(contents));
  return kNoErr;
}

VXErr VXReleaseFileText(VXPluginPrivateContext* ctx, const char* text) {
  if (ctx == nullptr) return kParamErr;
  if (!ctx->host->ReturnText(text)) {
    ctx->host->Problem("VXReleaseFileText of a text the host did not lend");
    return kParamErr;
  }
  return kNoErr;
}

VXErr VXCreateNewTextDocument(VXPluginPrivateContext* ctx, const TextDocumentRecord* record) {
  if (ctx == nullptr || record == nullptr) return kParamErr;
  Block* b = LiveBlock(*ctx->host, record->text, "VXCreateNewTextDocument");
  if (b == nullptr) return kBadHandle;
  // The text ends at its first NUL, else with the block. A dump hands over
  // hundreds of megabytes here: the document keeps the block's bytes as
  // they lie rather than a copy of them.
  auto bytes = BlockBytes(b);
  // An empty block is kept away from memchr, since its data pointer may be null. For the five
  // bytes 'a' 'b' 0 'c' 'd' the length becomes 2; with no NUL it is the whole block.
  const auto* nul = bytes.empty() ? nullptr : static_cast<const uint8_t*>(std::memchr(bytes.data(), 0, bytes.size()));
  const size_t length = nul != nullptr ? static_cast<size_t>(nul - bytes.data()) : bytes.size();
  ctx->host->AddDocument(ctx->host->heap().Take(b), length);
  return kNoErr;
}

VXErr VXAlert(VXPluginPrivateContext* ctx, const char* text1, const char* text2,
              const char* text3, const char* text4) {
  if (ctx == nullptr) return kParamErr;
  // The first text stays apart; the other three are joined into text2, leaving out null and empty
  // ones. With "a", null and "c" as the last three, text2 becomes "a | c". hasText2 also tells the
  // loop whether a separator is due.
  Event e{.kind = EventKind::Alert, .text1 = text1 != nullptr ? text1 : ""};
  for (const char* t : {text2, text3, text4}) {
    if (t == nullptr || *t == 0) continue;
    if (e.hasText2) e.text2 += " | ";
    e.text2 += t;
    e.hasText2 = true;
  }
  ctx->host->AddEvent(std::move(e));
  return kNoErr;
}

VXErr VXShowStatus(VXPluginPrivateContext* ctx, const char* text1, const char* text2) {
  if (ctx == nullptr) return kParamErr;
  // Here hasText2 follows the pointer, not the content, so an empty second text still counts as
  // given, unlike in VXAlert.
  ctx->host->AddEvent({.kind = EventKind::Status,
                       .text1 = text1 != nullptr ? text1 : "",
                       .text2 = text2 != nullptr ? text2 : "",
                       .hasText2 = text2 != nullptr});
  return kNoErr;
}

}  // namespace vx::zentrel

// ---------------------------------------------------------------------------

namespace vx::host {

// A view of the block's own memory, not a copy. It must not be used after the block is freed,
// resized or taken.
std::span<uint8_t> BlockBytes(Block* b) {
  return {reinterpret_cast<uint8_t*>(b->data), static_cast<size_t>(b->size)};
}

// The common gate for handles coming from a plug-in. Null and unknown handles are recorded under
// the name of the call, and null is returned; callers must test for it before touching the block.
// It takes a plain pointer so that both handle forms can be looked up.
Block* LiveBlock(Host& host, const void* handle, const char* call) {
  if (handle == nullptr) {
    host.Problem(std::string(call) + " with a null handle");
    return nullptr;
  }
  Block* b = host.heap().Find(handle);
  if (b == nullptr) host.Problem(std::string(call) + " with a handle that names no live block");
  return b;
}

std::string PathText(const PathSpec& spec) {
  // The length is bounded by the field because a plug-in may fill it to the last byte and leave no
  // NUL.
  return std::string(spec.path, strnlen(spec.path, sizeof spec.path));
}

VXErr SetPath(PathSpec* out, const std::string& path) {
  std::memset(out->path, 0, sizeof out->path);
  // One byte is kept for the NUL: in a 260-byte field 259 characters fit and 260 give kBadName.
  // The field was zeroed first, so a refused path reads as empty rather than cut short, and a
  // short one is ended by the zeros behind it.
  if (path.size() >= sizeof out->path) return kBadName;
  std::memcpy(out->path, path.data(), path.size());
  return kNoErr;
}

bool ReadFile(const std::string& path, std::string* contents, std::string* why, int streamEnd) {
  // Lent texts report their length as int32_t, so a file longer than that type can count must be
  // refused. An empty problem string means success, and why is written in either case.
  constexpr size_t kLongestText = INT32_MAX;
  bool more = false;
  std::string problem = vx::files::ReadInput(path, kLongestText, contents, &more, streamEnd);
  if (problem.empty() && more) problem = vx::files::TooLongReason(kLongestText, "text a plug-in is lent");
  if (why != nullptr) *why = problem;
  return problem.empty();
}

std::optional<std::string> FindInPaths(const Host& host, const std::string& name,
                                       const std::string& mainFolder, bool fullSearch,
                                       bool* isSystem) {
  *isSystem = false;
  fs::path n(name);
  std::error_code ec;
  // An absolute name is tested where it points and never looked for in the access paths, so a
  // missing one ends the search at once.
  if (n.is_absolute()) {
    if (fs::is_regular_file(n, ec)) return n.lexically_normal().string();
    return std::nullopt;
  }
  const Project& project = const_cast<Host&>(host).project();
  auto look = [&](const std::vector<AccessPath>& paths) -> std::optional<std::string> {
    for (const AccessPath& ap : paths) {
      fs::path candidate = fs::path(ap.path) / n;
      if (fs::is_regular_file(candidate, ec)) return candidate.lexically_normal().string();
      if (!ap.recursive) continue;
      fs::recursive_directory_iterator it(ap.path, fs::directory_options::skip_permission_denied,
                                          ec);
      // The path's own folder was tried above; now each folder below it is tried with the whole
      // name, so "sub/a.h" matches x/sub/a.h when x lies under the path. Linked folders are tested
      // but not walked into. An error ends the walk of this path, and the next one is tried.
      for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_directory(ec)) continue;
        candidate = it->path() / n;
        if (fs::is_regular_file(candidate, ec)) return candidate.lexically_normal().string();
      }
    }
    return std::nullopt;
  };
  // The including file's own folder first, then the project's paths.
  if (!mainFolder.empty())
    if (auto found = look({AccessPath{mainFolder, false}})) return found;
  if (auto found = look(project.userPaths)) return found;
  // System paths come last and need both a full search and a project that allows them. isSystem
  // becomes true only for a hit here, so a file also present in a user path counts as a user file.
  if (fullSearch && !project.noSystemPaths) {
    if (auto found = look(project.systemPaths)) {
      *isSystem = true;
      return found;
    }
  }
  return std::nullopt;
}

}  // namespace vx::host
