// The IDE host stand-in: loads plug-ins, keeps a project, runs requests and
// records everything a plug-in hands back.
//
// One Host holds the project (files in link order, preference panels, access
// paths, overlay groups, folders), the memory handles plug-ins allocate
// through it, the files they open through the service library, and the
// events of every request (messages, alerts, documents, stored object data).
// The runner `vxhost` and the tests drive the same object. Test knobs make
// the Nth allocation, resize or file write fail, make the user break answer
// yes at the Nth poll, and make every resize move its block.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "vx/output_file.h"
#include "vx/program_files.h"
#include "vx/plugin/records.h"

namespace vx::host {

class Host;
class TemporaryZone;
struct TemporarySlab;

// A setup or loading error of the host itself (not of a plug-in).
class HostError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// ---------------------------------------------------------------------------
// Memory handles

// Who answers for a block when a request ends.
enum class Owner : uint8_t {
  Plugin,     // made by or handed to the plug-in: alive at the end is a leak
  Host,       // the host's own data (panel records)
  HostLent,   // a copy lent for one request; taken back silently at its end
  Request,    // a plain block that lives until the request ends
};

struct Block {
  char* data = nullptr;  // master pointer: a native handle points here
  int32_t size = 0;
  int32_t lockCount = 0;
  Owner owner = Owner::Plugin;
  uint64_t serial = 0;       // allocation number within the host
  int request = 0;           // request that made it (0: outside requests)
  std::string origin;        // the call that made it
  TemporarySlab* slab = nullptr;  // temporary memory: the zone's slab that holds it
};
static_assert(offsetof(Block, data) == 0, "a native handle is the address of the block");

// The tables of a heap are guarded, so that threads a request starts may
// allocate and free blocks too; a block's bytes are its owner's alone.
class HandleHeap {
 public:
  explicit HandleHeap(Host& host);
  ~HandleHeap();
  HandleHeap(const HandleHeap&) = delete;
  HandleHeap& operator=(const HandleHeap&) = delete;

  // Null with *err set when the fault plan refuses it or the size is bad.
  // `counted` allocations take part in the fault plan's numbering; the
  // host's own set-up allocations do not. The block's bytes are not zeroed.
  // A `helper` allocation comes from a thread the request started: it is
  // counted but takes no number in the fault plan, and while the plan
  // refuses allocations it is refused at once, so that the numbering stays
  // that of the request's own thread whatever the helpers do.
  // A `temporary` block comes from the zone of temporary memory.
  Block* Allocate(int32_t size, Owner owner, const char* origin, VXErr* err, bool counted = true,
                  bool helper = false, bool temporary = false);
  // Makes a block holding a copy of the bytes.
  Block* AllocateCopy(std::span<const uint8_t> bytes, Owner owner, const char* origin, VXErr* err,
                      bool counted = true);
  VXErr Resize(Block* block, int32_t size);
  void Free(Block* block);
  // Ends the block and gives its bytes, as they lie, to the caller: a text
  // of hundreds of megabytes changes owner without a copy.
  struct FreeBytes {
    void operator()(char* bytes) const noexcept;
  };
  using TakenBytes = std::unique_ptr<char[], FreeBytes>;
  TakenBytes Take(Block* block);

  // Live block of a handle, or null when it names none.
  Block* Find(const void* handleOrBlock) const;
  Block* FindByData(const void* data) const;
  std::vector<Block*> Live() const;

  static Handle Native(Block* b) { return reinterpret_cast<Handle>(b); }
  static VXMemHandle Hosted(Block* b) { return reinterpret_cast<VXMemHandle>(b); }

 private:
  void Rehome(Block* b, const char* old, char* data, int32_t size);
  char* NewData(int32_t size, bool temporary, TemporarySlab** slab);
  VXErr MoveBlock(Block* b, int32_t size);
  void FreeData(char* data, int32_t size, TemporarySlab* slab);

  Host& host_;
  std::unique_ptr<TemporaryZone> zone_;
  mutable std::mutex mutex_;
  std::unordered_set<const Block*> live_;
  std::unordered_map<const void*, Block*> byData_;
  uint64_t nextSerial_ = 1;
};

// ---------------------------------------------------------------------------
// Files through the service library

// Opening, reading, measuring and closing files, and the path look-ups they
// make, may come from several threads of a request at once: the tables they
// share are guarded, the reads themselves run outside the guard.
class FileSystem {
 public:
  struct Volume {
    int16_t number;
    std::string name;
    std::string root;  // absolute folder, "/" for the whole tree
  };

  explicit FileSystem(Host& host);
  ~FileSystem();

  // The host whose request is running, when exactly one host of the process
  // runs one; else null. The service library serves through it the threads
  // that a request starts, which have no host of their own.
  static Host* RunningRequestHost();

  void AddVolume(int16_t number, const std::string& name, const std::string& root);
  const Volume* FindVolume(int16_t number) const;

  // Directory ids are handed out as folders are first named; 2 is a root.
  int32_t DirectoryId(int16_t volume, const std::string& folder);
  std::optional<std::string> DirectoryPath(int16_t volume, int32_t id) const;

  // Spec of an absolute path, on the volume whose root holds it.
  FileSpec SpecFor(const std::string& path);
  // A folder as a spec with an empty name: its volume and directory id.
  FileSpec FolderSpec(const std::string& folder);
  // Path of a spec; an error when the volume or directory is unknown or the
  // name is not a single file name.
  VXErr PathFor(int16_t volume, int32_t directory, const uint8_t* counted, std::string* path) const;
  VXErr PathFor(const FileSpec& spec, std::string* path) const {
    return PathFor(spec.volume, spec.parentDir, spec.name, path);
  }

  VXErr Open(const std::string& path, int8_t permission, bool resourcePart, int16_t* ref);
  VXErr Close(int16_t ref);
  VXErr Read(int16_t ref, int32_t* count, void* buffer);
  VXErr Write(int16_t ref, int32_t* count, const void* buffer);
  VXErr GetLength(int16_t ref, int32_t* length);
  VXErr SetLength(int16_t ref, int32_t length);
  VXErr GetPosition(int16_t ref, int32_t* position);
  VXErr SetPosition(int16_t ref, int16_t mode, int32_t offset);
  VXErr Create(const std::string& path, uint32_t creator, uint32_t fileType);
  VXErr Delete(const std::string& path);

  struct Catalog {
    uint32_t creator = 0;
    uint32_t fileType = 0;
  };
  VXErr GetCatalog(const std::string& path, Catalog* catalog, int32_t* length) const;
  VXErr SetCatalog(const std::string& path, const Catalog& catalog);

  int16_t currentVolume = -1;
  int32_t currentDirectory = kRootDirectory;

  // Paths of files created or written through the service library, in the
  // order first touched.
  const std::vector<std::string>& Written() const { return written_; }
  // Files still open (names), for the end-of-request check.
  std::vector<std::string> OpenFiles() const;
  void CloseAll();
  // Ends a request's changes. When `commit`, every file changed since the
  // last call is made whole at its own name: a file created or written is
  // renamed over it, a file deleted is removed. Until then a plug-in's
  // changes live in new files beside the originals, so that a request cut
  // short by a signal leaves the earlier files; a request the system
  // stopped (not `commit`, or a write of it refused) changes none: its
  // files stay as they were before it, all of one generation. Returns the
  // files that could not be made whole, with the reason.
  std::vector<std::string> Complete(bool commit = true);
  // Keeps the files of the requests from now on staged when each ends, so
  // that the files a caller writes from what a request stored (vxasm's
  // object beside the listing the assembler wrote) go in place with them:
  // all, or, when any cannot be written, none, every earlier file staying.
  void DeferCompletion();
  // Ends that wait: the held files and `alongside` (open, written, not yet
  // committed) are put in place together when `commit` and every request
  // held succeeded, else all are dropped. Returns as Complete does; each
  // failure is among WriteFailures() too.
  std::vector<std::string> CompleteDeferred(bool commit,
                                            const std::vector<vx::files::OutputFile*>& alongside);
  // The number of refused writes so far, to tell whether a request had one.
  size_t FailureCount() const;
  // What the files plug-ins write are to their user: documents the user
  // saves (the default, synced to the disk before they count) or outputs a
  // build makes again.
  void SetDurability(vx::files::Durability durability) { durability_ = durability; }
  // What one file, by its path, is to its user when it is not what most
  // are: the map or the listing a build writes beside its outputs is a
  // report.
  void SetDurability(const std::string& path, vx::files::Durability durability);
  // Every write the system refused in this host's life, as
  // "cannot write 'FILE': REASON", once a file.
  std::vector<std::string> WriteFailures() const;
  // The files of those refused writes, by their whole paths.
  std::vector<std::string> FailedFiles() const;

 private:
  struct OpenFile;
  struct Staged;
  OpenFile* FindOpen(int16_t ref);
  // The file on disk that holds `path` now ("" when a delete is pending).
  std::string DiskPathLocked(const std::string& path) const;
  VXErr StageLocked(const std::string& path, bool keepBytes);
  std::vector<std::string> CompleteLocked(bool commit,
                                          const std::vector<vx::files::OutputFile*>& alongside);
  // kWritePermission, and the refusal noted, when a request would change
  // one of the project's inputs; kNoErr otherwise.
  VXErr RefuseInputLocked(const std::string& path);
  VXErr KeepBytesLocked(const std::string& path);
  VXErr KeepBytes(const OpenFile& f);
  std::vector<char>* StreamImage(const OpenFile& f);
  int32_t DirectoryIdLocked(int16_t volume, const std::string& folder);
  void NoteWritten(const std::string& path);
  // Records a write the system refused and fails the file's staged output.
  void NoteFailure(const std::string& path, int error);
  void NoteFailureLocked(const std::string& path, const std::string& why);

  Host& host_;
  mutable std::mutex mutex_;
  std::vector<Volume> volumes_;
  std::map<std::pair<int16_t, int32_t>, std::string> dirPaths_;
  std::map<std::pair<int16_t, std::string>, int32_t> dirIds_;
  int32_t nextDirId_ = 16;
  std::map<int16_t, std::unique_ptr<OpenFile>> open_;
  std::map<std::string, Catalog> catalog_;
  std::map<std::string, std::vector<uint8_t>> resourceParts_;
  std::vector<std::string> written_;
  std::vector<std::pair<std::string, std::string>> failures_;
  size_t refusedWrites_ = 0;  // every refusal, a file's second ones too
  std::map<std::string, std::unique_ptr<Staged>> staged_;
  bool deferring_ = false;      // DeferCompletion until CompleteDeferred
  bool deferredCommit_ = true;  // every request held so far succeeded
  vx::files::Durability durability_ = vx::files::Durability::kUserData;
  std::map<std::string, vx::files::Durability> durabilityOf_;  // by normal path
  // The identities of the project's inputs, taken once in request
  // inputIdsRequest_ for every output it writes (RefuseInputLocked).
  std::optional<vx::files::InputIdentities> inputIds_;
  int inputIdsRequest_ = 0;
  // The names of new files killed writers may have left in the folders of
  // the request's outputs, each folder read once; dropped as it ends.
  vx::files::NewFileNames newFiles_;
  // Devices and FIFOs written in place, held open until the request ends so
  // that a FIFO's reader sees one stream however often the file is opened.
  // What goes to a FIFO, which has no positions, is gathered as a file
  // image and given to it when the request ends.
  struct Held {
    int fd = -1;
    bool stream = false;
    std::vector<char> image;
  };
  std::map<std::string, Held> held_;
};

// ---------------------------------------------------------------------------
// The project

struct StoredObject {
  std::vector<uint8_t> data;
  bool hasData = false;
  std::vector<uint8_t> browseData;
  int32_t codeSize = 0;
  int32_t uninitializedDataSize = 0;
  int32_t initializedDataSize = 0;
  int32_t compiledLines = 0;
  std::string objectFile;  // path a command-line tool wrote, if any
};

struct ProjectFile {
  std::string path;   // absolute
  std::string kind;   // source, object, library, lcf, data, other
  uint32_t fileType = 0;
  bool linkAsData = false;
  bool takenDirectly = false;
  std::optional<StoredObject> stored;
  // The file's identity as whoever added it looked it up (not known: the
  // host looks it up itself), so that holding a request's outputs against
  // thousands of inputs does not look each of them up again.
  vx::files::FileIdentity identity;
};

struct Panel {
  std::string name;
  Block* current = nullptr;   // the record plug-ins read and panels edit
  Block* original = nullptr;  // the saved record (panels' Revert)
  Block* factory = nullptr;   // factory settings (panels)
};

struct AccessPath {
  std::string path;
  bool recursive = false;
};

struct Overlay {
  std::string name;
  std::vector<int32_t> files;
};

struct OverlayGroup {
  std::string name;
  bool shared = false;
  std::vector<Overlay> overlays;
};

struct Setting {
  bool isBoolean = false;
  std::string text;
  bool value = false;
};

struct DialogItem {
  std::string text;
  int32_t value = 0;
};

struct Project {
  std::string projectFile;    // absolute path of the project file
  std::string outputFolder;   // where outputs go
  std::string dataFolder;     // the target data folder
  std::vector<ProjectFile> files;
  std::vector<Panel> panels;
  bool generatingDebugInfo = false;
  bool preprocessing = false;
  bool precompiling = false;
  bool autoPrecompiling = false;
  std::vector<AccessPath> userPaths;    // kind 1
  std::vector<AccessPath> systemPaths;  // kind 0
  bool noSystemPaths = false;
  std::vector<OverlayGroup> overlayGroups;
  std::map<std::string, Setting> settings;
  std::map<int32_t, DialogItem> items;
  std::vector<int16_t> dialogs;         // dialog resources appended
  bool revertEnabled = false;
  bool factoryEnabled = false;
  std::vector<uint8_t> targetInfo3;     // last set (older interface)
  std::vector<uint8_t> targetInfo4;     // last set (newer interface)

  Panel* FindPanel(const std::string& name);
  ProjectFile* File(int32_t number);
};

// ---------------------------------------------------------------------------
// Test knobs

// A fault point counts the events it sees from when it is armed (assigned),
// so "at 1" always means the next event, whatever ran earlier in the same
// process; the host's Counters keep the totals for the report.
struct FaultPoint {
  uint64_t at = 0;       // 0: never
  bool onward = false;   // also every later one
  uint64_t seen = 0;     // events counted since this point was armed
  bool Hit() {
    ++seen;
    return at != 0 && (onward ? seen >= at : seen == at);
  }
};

struct FaultPlan {
  FaultPoint allocation;
  FaultPoint resize;
  FaultPoint fileWrite;
  FaultPoint userBreak;
  bool moveOnResize = false;  // every resize moves the block and poisons the old one
  uint32_t tickStep = 0;      // 0: real clock; else each TickCount advances by this
};

struct Counters {
  uint64_t allocations = 0;
  uint64_t helperAllocations = 0;  // of them, made by threads a request started
  uint64_t resizes = 0;
  uint64_t fileWrites = 0;
  uint64_t breakPolls = 0;
  uint32_t ticks = 0;
};

// ---------------------------------------------------------------------------
// Plug-ins

using EntryFn = short (*)(VXPluginPrivateContext*);

struct ResourceImage {
  std::string type;   // "MACRSRC"
  int32_t id = 0;
  std::span<const uint8_t> bytes;
};

struct Plugin {
  std::string name;
  std::string path;           // empty for an in-process plug-in
  void* library = nullptr;    // dlopen handle
  EntryFn entry = nullptr;
  std::vector<ResourceImage> resources;
  // The panel whose records the option-panel calls act on: the plug-in's
  // drop-in name when it exports one, else its own name.
  std::string panelName;
  // The bytes of an exported resource image (empty when the plug-in has
  // none of that type and number).
  std::span<const uint8_t> Resource(const std::string& type, int32_t id) const;
};

// A readable account of a plug-in's self-description: its exported records
// and its description resource, decoded.
std::string DescribePlugin(const Plugin& plugin);

// ---------------------------------------------------------------------------
// What requests leave behind

enum class EventKind {
  Message,      // level, number, text1, text2, file, line
  Alert,        // text1..: the four texts joined
  Status,       // text1, text2
  Document,     // text1: document number
  StoredObject, // number: file
  TargetInfo,
  Editor,       // text1: path
  Dependency,   // text1: path
  Problem,      // the plug-in misused the host: text1
  Leak,         // text1
};

struct Event {
  EventKind kind;
  int request = 0;
  int16_t level = 0;
  int32_t number = 0;
  std::string text1;
  std::string text2;
  bool hasText2 = false;
  std::string file;
  int32_t line = 0;
};

// A text document a plug-in made: the bytes of the block it handed over,
// kept as they lay (up to the text's end).
struct Document {
  int request = 0;
  HandleHeap::TakenBytes bytes;
  size_t size = 0;
  std::string_view text() const { return {bytes.get(), size}; }
};

struct RequestRecord {
  int index = 0;
  std::string plugin;
  int32_t code = 0;
  int32_t mainFile = 0;
  short result = 0;       // what the plug-in's entry answered
  bool done = false;      // VXDonePluginRequest was called
  VXErr doneResult = 0;
  std::string exception;  // a C++ exception that escaped the plug-in
};

struct ReportOptions {
  std::string baseFolder;  // paths below it are shown relative to it
};

class Host {
 public:
  Host();
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  HandleHeap& heap() { return *heap_; }
  FileSystem& files() { return *files_; }
  const FileSystem& files() const { return *files_; }
  Project& project() { return project_; }
  FaultPlan& faults() { return faults_; }
  Counters& counters() { return counters_; }

  // Loads a plug-in library (dlopen) and finds its entry `main` and its
  // exported resource images. Throws HostError with the loader's reason.
  Plugin& LoadPlugin(const std::string& name, const std::string& path);
  // A plug-in linked into the calling program.
  Plugin& AddPlugin(const std::string& name, EntryFn entry,
                    std::vector<ResourceImage> resources = {});
  Plugin* FindPlugin(const std::string& name);
  const std::vector<std::unique_ptr<Plugin>>& plugins() const { return plugins_; }

  // Project set-up helpers.
  int32_t AddFile(ProjectFile file);
  // Creates or replaces a panel's records (current and original from
  // `bytes`, factory all zero of the same size unless given).
  Panel& SetPanel(const std::string& name, std::span<const uint8_t> bytes);
  // Replaces one record of a panel declared before (its saved or factory one).
  void SetPanelRecord(const std::string& name, Block* Panel::*which,
                      std::span<const uint8_t> bytes);
  std::span<uint8_t> PanelBytes(const std::string& name);

  // Runs one request; the plug-in's answer and what it left are recorded.
  const RequestRecord& Run(Plugin& plugin, int32_t request, int32_t mainFile = 0);

  const std::vector<RequestRecord>& requests() const { return requests_; }
  const std::vector<Event>& events() const { return events_; }
  std::vector<Event> EventsOf(EventKind kind, int request = -1) const;
  const std::vector<Document>& documents() const { return documents_; }

  void WriteReport(std::ostream& out, const ReportOptions& options) const;

  // The host of the request running on this thread, else a process-wide one.
  static Host& Current();
  // Plug-in whose request is running on this thread, if any.
  static Plugin* CurrentPlugin();

  // State of the service library.
  std::atomic<VXErr> lastMemoryError{kNoErr};
  std::map<std::pair<int16_t, int16_t>, int32_t> serviceModes;

  // Used by the interface layer.
  void AddEvent(Event e);
  void Problem(const std::string& text);
  int currentRequest() const { return currentRequest_; }
  bool PollUserBreak();
  void AddDocument(HandleHeap::TakenBytes bytes, size_t size);
  std::vector<const Plugin*> ResourceSearchOrder() const;
  // Text of a file lent to the plug-in (main file, include files).
  const char* LendText(std::string text);
  bool ReturnText(const char* text);

 private:
  void EndRequest(bool succeeded);

  std::unique_ptr<HandleHeap> heap_;
  std::unique_ptr<FileSystem> files_;
  std::unordered_set<std::string> reportedFailures_;
  Project project_;
  FaultPlan faults_;
  Counters counters_;
  std::vector<std::unique_ptr<Plugin>> plugins_;
  std::vector<RequestRecord> requests_;
  std::vector<Event> events_;
  std::vector<Document> documents_;
  std::vector<std::unique_ptr<std::string>> lentTexts_;
  // Read by the service library from threads a request starts.
  std::atomic<int> currentRequest_{0};
};

}  // namespace vx::host

// The context a request's entry receives. Plug-ins see only a pointer.
struct VXPluginPrivateContext {
  vx::host::Host* host;
  vx::host::Plugin* plugin;
  int32_t request;
  int32_t mainFile;
  int index;
  bool done = false;
  vx::VXErr doneResult = 0;
};
