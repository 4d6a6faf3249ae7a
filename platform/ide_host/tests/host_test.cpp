// The host driven in-process: the test plug-in linked in and loaded with
// dlopen, the end-of-request checks, fault injection through real plug-in
// requests, and handles that move on every resize.
#include "vx/ide_host/host.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "test_plugin.h"
#include "test_plugin_description.h"
#include "vx/ide_host/description.h"
#include "vx/plugin/obrinppc.h"
#include "vx/plugin/resource_fork.h"
#include "vx/plugin/zentrel.h"
#include "vx/testing/test_support.h"

// The waits for the disk the host's outputs made: counted, then made.
int gRangeWaits = 0, gFileSyncs = 0;

extern "C" int sync_file_range(int fd, off64_t from, off64_t count, unsigned int flags) {
  ++gRangeWaits;
  return static_cast<int>(::syscall(SYS_sync_file_range, fd, from, count, flags));
}

extern "C" int fsync(int fd) {
  ++gFileSyncs;
  return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace vx::host {
namespace {

using vx::testing::ScratchFolder;

// A host with the test plug-in linked in and a one-file project.
class InProcess : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch_.Write("main.s", "nop\n");
    std::filesystem::create_directories(scratch_.path() / "out");
    host_.project().outputFolder = scratch_ / "out";
    host_.project().dataFolder = scratch_ / "out";
    host_.AddFile({.path = scratch_ / "main.s", .kind = "source"});
    plugin_ = &host_.AddPlugin("TestPlugin", &TestPluginEntry,
                               {{"MACRSRC", 101, test_plugin::kImage}});
  }

  std::vector<std::string> Texts(EventKind kind, int request) const {
    std::vector<std::string> out;
    for (const Event& e : host_.EventsOf(kind, request)) out.push_back(e.text1);
    return out;
  }

  const RequestRecord& Run(int32_t code) { return host_.Run(*plugin_, code, 0); }

  ScratchFolder scratch_;
  Host host_;
  Plugin* plugin_ = nullptr;
};

// What a request does to a file takes its place when the request ends, so
// that a request cut short leaves the earlier file: each row acts on
// "out" inside a request and says what the name holds during and after.
struct RequestFileRow {
  const char* name;
  const char* before;  // the file's bytes before the request (nullptr: none)
  std::function<void(FileSystem&, const std::string&)> act;
  const char* after;      // nullptr: no file
  bool sameFile = false;  // the very file stays (its inode), untouched
};

std::function<void()> gInRequest;
short RunInRequest(VXPluginPrivateContext*) {
  gInRequest();
  return 0;
}

TEST(RequestFiles, ChangesTakeTheirPlaceWhenTheRequestEnds) {
  auto write = [](FileSystem& files, const std::string& path, const std::string& text) {
    int16_t ref = 0;
    ASSERT_EQ(files.Open(path, 3, false, &ref), kNoErr);
    ASSERT_EQ(files.SetLength(ref, 0), kNoErr);
    int32_t count = static_cast<int32_t>(text.size());
    ASSERT_EQ(files.Write(ref, &count, text.data()), kNoErr);
    ASSERT_EQ(files.Close(ref), kNoErr);
  };
  const std::vector<RequestFileRow> rows = {
      {"a_new_file", nullptr,
       [&](FileSystem& files, const std::string& path) {
         ASSERT_EQ(files.Create(path, 0, 0), kNoErr);
         write(files, path, "new");
       },
       "new"},
      {"a_rewritten_file", "earlier",
       [&](FileSystem& files, const std::string& path) { write(files, path, "new"); }, "new"},
      {"a_file_opened_for_writing_and_only_read", "earlier",
       [](FileSystem& files, const std::string& path) {
         int16_t ref = 0;
         ASSERT_EQ(files.Open(path, 3, false, &ref), kNoErr);
         char bytes[7] = {};
         int32_t count = 7;
         EXPECT_EQ(files.Read(ref, &count, bytes), kNoErr);
         EXPECT_EQ(std::string(bytes, 7), "earlier");
         ASSERT_EQ(files.Close(ref), kNoErr);
       },
       "earlier", true},
      {"a_deleted_file", "earlier",
       [](FileSystem& files, const std::string& path) {
         ASSERT_EQ(files.Delete(path), kNoErr);
         FileSystem::Catalog catalog;
         EXPECT_EQ(files.GetCatalog(path, &catalog, nullptr), kFileNotFound);
       },
       nullptr},
  };
  for (const RequestFileRow& row : rows) {
    SCOPED_TRACE(row.name);
    ScratchFolder scratch;
    const std::string path = scratch / "out";
    if (row.before != nullptr) scratch.Write("out", row.before);
    struct stat before {};
    ::stat(path.c_str(), &before);
    Host host;
    Plugin& plugin = host.AddPlugin("files", &RunInRequest);
    gInRequest = [&] {
      row.act(host.files(), path);
      // Until the request ends the name holds what it held before.
      if (row.before == nullptr)
        EXPECT_FALSE(std::filesystem::exists(path));
      else
        EXPECT_EQ(vx::testing::ReadText(path), row.before);
    };
    host.Run(plugin, 0, 0);
    if (row.after == nullptr) {
      EXPECT_FALSE(std::filesystem::exists(path));
    } else {
      EXPECT_EQ(vx::testing::ReadText(path), row.after);
    }
    struct stat after {};
    if (row.sameFile) {
      ASSERT_EQ(::stat(path.c_str(), &after), 0);
      EXPECT_EQ(after.st_ino, before.st_ino);
      EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    }
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(scratch.path()))
      if (e.path().filename() != "out") left.push_back(e.path().filename().string());
    EXPECT_TRUE(left.empty()) << left.size() << " new files left, the first " << left[0];
  }
}

TEST_F(InProcess, TourCallsEveryOperationWithoutLeavingAnythingBehind) {
  const RequestRecord& r = Run(0);
  EXPECT_EQ(r.result, 0);
  EXPECT_TRUE(r.done);
  EXPECT_TRUE(host_.EventsOf(EventKind::Problem).empty());
  EXPECT_TRUE(host_.EventsOf(EventKind::Leak).empty());
  // The indexed-string lookup found the plug-in's own message list.
  bool found = false;
  for (const Event& e : host_.EventsOf(EventKind::Message))
    found |= e.text1 == "LoadIndexedString -> 0" && e.text2 == "second message";
  EXPECT_TRUE(found);
  EXPECT_EQ(host_.documents().size(), 1u);
  EXPECT_EQ(host_.documents()[0].text(), "first line\r\nsecond line\r\n");
  ASSERT_TRUE(host_.project().files[0].stored);
  EXPECT_EQ(host_.project().files[0].stored->codeSize, 4);
  // Only the blocks the host owns are still alive after the request.
  for (Block* b : host_.heap().Live()) EXPECT_EQ(b->owner, Owner::Host) << b->origin;
}

TEST_F(InProcess, EndOfRequestReportsLeaksLocksOpenFilesAndMisuse) {
  Run(1);
  auto leaks = Texts(EventKind::Leak, 1);
  ASSERT_EQ(leaks.size(), 4u);
  EXPECT_NE(leaks[0].find("24 bytes from VXAllocMemHandle"), std::string::npos) << leaks[0];
  EXPECT_NE(leaks[1].find("8 bytes from VXAllocMemHandle"), std::string::npos) << leaks[1];
  EXPECT_NE(leaks[2].find("3 bytes from NewHandle"), std::string::npos) << leaks[2];
  EXPECT_NE(leaks[3].find("file text"), std::string::npos) << leaks[3];
  auto problems = Texts(EventKind::Problem, 1);
  ASSERT_EQ(problems.size(), 4u);
  EXPECT_NE(problems[0].find("not locked"), std::string::npos) << problems[0];
  EXPECT_NE(problems[1].find("DisposeHandle with a handle that names no live block"),
            std::string::npos);
  EXPECT_NE(problems[2].find("still locked"), std::string::npos) << problems[2];
  EXPECT_NE(problems[3].find("file left open"), std::string::npos) << problems[3];
  // The next request starts clean: nothing is reported twice.
  Run(-2);
  EXPECT_TRUE(host_.EventsOf(EventKind::Leak, 2).empty());
}

TEST_F(InProcess, EveryAllocationCanBeRefused) {
  // Request 2 allocates through both libraries until one is refused; the
  // Nth allocation of the run is the one that fails, whichever call made it.
  for (uint64_t n : {1u, 2u, 5u, 8u}) {
    Host host;
    Plugin& p = host.AddPlugin("TestPlugin", &TestPluginEntry);
    host.faults().allocation = {.at = n};
    host.Run(p, 2);
    auto notes = host.EventsOf(EventKind::Message, 1);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].text1, "refused at allocation " + std::to_string(n));
    EXPECT_TRUE(host.EventsOf(EventKind::Leak).empty());
  }
}

TEST_F(InProcess, WritesAndUserBreaksFailAtTheirCount) {
  host_.faults().fileWrite = {.at = 5};
  host_.faults().userBreak = {.at = 3};
  Run(3);
  Run(4);
  auto notes = host_.EventsOf(EventKind::Message);
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[0].text1, "write 5 refused");
  EXPECT_EQ(notes[0].number, kDiskFull);
  EXPECT_EQ(notes[1].text1, "user break at poll 3");
  EXPECT_EQ(host_.counters().fileWrites, 5u);
}

TEST_F(InProcess, AnExceptionLeavingThePluginIsCaughtAndRecorded) {
  const RequestRecord& r = Run(5);
  EXPECT_EQ(r.exception, "the test plug-in throws");
  EXPECT_FALSE(r.done);
}

TEST_F(InProcess, ResizesThatAlwaysMoveKeepTheContents) {
  host_.faults().moveOnResize = true;
  Run(6);
  auto notes = host_.EventsOf(EventKind::Message);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].text1, "abcd .. z");
  EXPECT_EQ(host_.counters().resizes, 4u);
}

#if defined(__SANITIZE_ADDRESS__)
// A plug-in that keeps the block's address across a resize reads freed
// memory when the host moves every block; the sanitizer must say so.
short KeepsAStalePointer(VXPluginPrivateContext*) {
  Handle h = obrinppc::NewHandle(16);
  char* stale = *h;
  obrinppc::SetHandleSize(h, 16);
  volatile char c = stale[0];
  (void)c;
  obrinppc::DisposeHandle(h);
  return 0;
}

// A program's outputs are build outputs, each waiting for its bytes before
// it takes its place; a file the program names a report (a map) waits for
// nothing. Both are in place when the request ends.
TEST(RequestFiles, AReportWaitsForNothing) {
  ScratchFolder scratch;
  const std::string program = scratch / "game.elf", map = scratch / "game.MAP";
  scratch.Write("game.MAP", "earlier map");
  Host host;
  host.files().SetDurability(vx::files::Durability::kBuildOutput);
  host.files().SetDurability(map, vx::files::Durability::kReport);
  Plugin& plugin = host.AddPlugin("files", &RunInRequest);
  gInRequest = [&] {
    for (const std::string& path : {program, map}) {
      host.files().Delete(path);
      ASSERT_EQ(host.files().Create(path, 0, 0), kNoErr);
      int16_t ref = 0;
      ASSERT_EQ(host.files().Open(path, 3, false, &ref), kNoErr);
      const std::string text = "bytes of " + path;
      int32_t count = static_cast<int32_t>(text.size());
      ASSERT_EQ(host.files().Write(ref, &count, text.data()), kNoErr);
      ASSERT_EQ(host.files().Close(ref), kNoErr);
    }
    gRangeWaits = gFileSyncs = 0;
  };
  host.Run(plugin, 0, 0);
  EXPECT_EQ(gRangeWaits, 1);  // the program's
  EXPECT_EQ(gFileSyncs, 0);
  EXPECT_EQ(vx::testing::ReadText(program), "bytes of " + program);
  EXPECT_EQ(vx::testing::ReadText(map), "bytes of " + map);
}

// The outputs of a request (a program and its map) share a folder, which
// is read once for the new files killed writers left: each request still
// removes every such file of its own outputs, those left since the last
// request too, and never another file's.
TEST(RequestFiles, EachRequestRemovesWhatKilledWritersOfItsOutputsLeft) {
  ScratchFolder scratch;
  const std::string program = scratch / "game.elf", map = scratch / "game.MAP";
  Host host;
  Plugin& plugin = host.AddPlugin("files", &RunInRequest);
  gInRequest = [&] {
    for (const std::string& path : {program, map}) {
      host.files().Delete(path);
      ASSERT_EQ(host.files().Create(path, 0, 0), kNoErr);
    }
  };
  for (int request = 0; request < 2; ++request) {
    SCOPED_TRACE("request " + std::to_string(request + 1));
    const std::string tail = std::to_string(request);
    for (const std::string& left : {".game.elf.new-AbC12" + tail, ".game.MAP.new-XyZ78" + tail})
      scratch.Write(left, "left");
    scratch.Write(".other.new-Keep00", "left");
    host.Run(plugin, 0, 0);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(scratch.path()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".other.new-Keep00", "game.MAP", "game.elf"}));
  }
}

// An output the file system refuses reaches the report with the system's
// reason, naming the file: the plug-in gets only a code. Each row is a
// fault root meets as well (no permission test, which root passes), met
// by a create or an open for writing, inside a request and outside one.
TEST(RequestFiles, AnUnwritableOutputIsNamedWithTheReason) {
  struct Row {
    const char* what;
    const char* name;  // below the scratch folder
    bool create;       // Create, else Open for writing
    const char* reason;
  } rows[] = {
      {"a folder in the place of a file made", "folder", true, "Is a directory"},
      {"a folder in the place of a file written", "folder", false, "Is a directory"},
      {"a file made under a regular file", "plain/out", true, "Not a directory"},
      {"a file written under a regular file", "plain/out", false, "Not a directory"},
  };
  for (const Row& row : rows)
    for (bool inRequest : {true, false}) {
      SCOPED_TRACE(std::string(row.what) + (inRequest ? " in a request" : " outside a request"));
      ScratchFolder scratch;
      std::filesystem::create_directories(scratch.path() / "folder");
      scratch.Write("plain", "a regular file");
      const std::string path = scratch / row.name;
      Host host;
      auto act = [&] {
        int16_t ref = 0;
        if (row.create) EXPECT_NE(host.files().Create(path, 0, 0), kNoErr);
        else EXPECT_NE(host.files().Open(path, 3, false, &ref), kNoErr);
      };
      if (inRequest) {
        Plugin& plugin = host.AddPlugin("files", &RunInRequest);
        gInRequest = act;
        host.Run(plugin, 0, 0);
      } else {
        act();
      }
      EXPECT_EQ(host.files().WriteFailures(), std::vector<std::string>{"cannot write '" + path + "': " + row.reason});
    }
  // A file to write that is not there yet is the plug-in's to create: no
  // failure.
  ScratchFolder scratch;
  Host host;
  int16_t ref = 0;
  EXPECT_EQ(host.files().Open(scratch / "new", 3, false, &ref), kFileNotFound);
  EXPECT_TRUE(host.files().WriteFailures().empty());
}

TEST(MovingHandles, AStalePointerIsCaught) {
  EXPECT_DEATH(
      {
        Host host;
        host.faults().moveOnResize = true;
        host.Run(host.AddPlugin("Stale", &KeepsAStalePointer), 0);
      },
      "heap-use-after-free");
}
#endif

TEST(MovingHandles, ResizingALockedBlockIsRefused) {
  static VXErr result = 0;
  static bool sameAddress = false;
  auto entry = [](VXPluginPrivateContext* ctx) -> short {
    using namespace vx::zentrel;
    VXMemHandle h = nullptr;
    VXAllocMemHandle(ctx, 8, 0, &h);
    void* p = nullptr;
    VXLockMemHandle(ctx, h, 1, &p);
    result = VXResizeMemHandle(ctx, h, 64);
    void* q = nullptr;
    VXLockMemHandle(ctx, h, 1, &q);
    sameAddress = p == q;
    VXUnlockMemHandle(ctx, h);
    VXUnlockMemHandle(ctx, h);
    VXFreeMemHandle(ctx, h);
    return 0;
  };
  Host host;
  host.Run(host.AddPlugin("Locker", entry), 0);
  EXPECT_EQ(result, kMemLocked);
  EXPECT_TRUE(sameAddress);
  EXPECT_EQ(host.EventsOf(EventKind::Problem).size(), 1u);
  EXPECT_TRUE(host.EventsOf(EventKind::Leak).empty());
}

TEST(Handles, HostAndNativeHandlesNameTheSameBlock) {
  static bool ok = false;
  auto entry = [](VXPluginPrivateContext* ctx) -> short {
    using namespace vx::zentrel;
    Handle native = obrinppc::NewHandle(4);
    std::memcpy(*native, "abc", 4);
    VXMemHandle wrapped = nullptr;
    VXWrapNativeHandle(ctx, native, &wrapped);
    void* p = nullptr;
    VXLockMemHandle(ctx, wrapped, 1, &p);
    Handle back = nullptr;
    VXGetNativeHandle(ctx, wrapped, &back);
    ok = back == native && p == *native && std::strcmp(static_cast<char*>(p), "abc") == 0;
    VXUnlockMemHandle(ctx, wrapped);
    // Given to the host as a document, the block is the host's.
    TextDocumentRecord doc{0, wrapped, 0};
    VXCreateNewTextDocument(ctx, &doc);
    return 0;
  };
  Host host;
  host.Run(host.AddPlugin("Wrapper", entry), 0);
  EXPECT_TRUE(ok);
  ASSERT_EQ(host.documents().size(), 1u);
  EXPECT_EQ(host.documents()[0].text(), "abc");
  EXPECT_TRUE(host.EventsOf(EventKind::Leak).empty());
}

TEST(Handles, PreferenceCopiesAndRequestBlocksAreTakenBackSilently) {
  // The assembler never frees its copies of the panels or most of its plain
  // blocks; they end with the request and are no leak.
  static const uint8_t* firstByte = nullptr;
  auto entry = [](VXPluginPrivateContext* ctx) -> short {
    using namespace vx::zentrel;
    VXMemHandle copy = nullptr;
    VXGetNamedPreferences(ctx, "PPC EABI Assembler", &copy);
    void* p = nullptr;
    VXLockMemHandle(ctx, copy, 1, &p);
    firstByte = static_cast<const uint8_t*>(p);
    VXUnlockMemHandle(ctx, copy);
    void* block = nullptr;
    VXAllocateMemory(ctx, 100, 0, &block);
    return 0;
  };
  Host host;
  host.SetPanel("PPC EABI Assembler", std::vector<uint8_t>{2, 0, 1});
  host.Run(host.AddPlugin("Assembler", entry), 0);
  EXPECT_TRUE(host.EventsOf(EventKind::Leak).empty());
  EXPECT_TRUE(host.EventsOf(EventKind::Problem).empty());
  ASSERT_EQ(host.heap().Live().size(), 3u);  // the panel's current, saved and factory records
  // The copy was a copy: changing it would not have touched the record.
  EXPECT_NE(firstByte, reinterpret_cast<const uint8_t*>(host.PanelBytes("PPC EABI Assembler").data()));
}

// Threads that a request starts (to share out its work) have no host of
// their own: the service library serves them through the host whose
// request runs, and a test's fault plan numbers only the request's own
// allocations.
constexpr int kHelperThreads = 4;
constexpr int kReadsPerHelper = 8;
constexpr int32_t kHelperFileSize = 3000;
FileSpec gHelperFile{};
std::atomic<int> gHelperReadsDone{0};
std::atomic<int> gHelperRefusals{0};
bool gOwnAllocationRefused = false;

// Every helper reads the file whole into a new block, checks it and gives
// the block back; then the request's own thread allocates once.
short HelperReads(VXPluginPrivateContext*) {
  namespace svc = vx::obrinppc;
  std::vector<std::thread> helpers;
  for (int t = 0; t < kHelperThreads; ++t)
    helpers.emplace_back([] {
      for (int i = 0; i < kReadsPerHelper; ++i) {
        VXErr err = kNoErr;
        Handle h = svc::NewTemporaryHandle(kHelperFileSize, &err);
        if (h == nullptr) {
          if (err == kMemFull) ++gHelperRefusals;
          continue;
        }
        int16_t ref = 0;
        int32_t length = 0, count = kHelperFileSize;
        if (svc::OpenFileSpec(&gHelperFile, svc::kPermRead, &ref) == kNoErr) {
          if (svc::GetFileLength(ref, &length) == kNoErr && length == kHelperFileSize &&
              svc::ReadFileData(ref, &count, *h) == kNoErr && (*h)[kHelperFileSize - 1] == 'z')
            ++gHelperReadsDone;
          svc::CloseFile(ref);
        }
        svc::DisposeHandle(h);
      }
    });
  for (std::thread& t : helpers) t.join();
  Handle own = svc::NewHandle(16);
  gOwnAllocationRefused = own == nullptr;
  svc::DisposeHandle(own);
  return 0;
}

TEST(RequestHelpers, ThreadsARequestStartsAreServedByItsHost) {
  ScratchFolder scratch;
  scratch.Write("input.bin", std::string(kHelperFileSize - 1, 'a') + "z");
  Host host;
  gHelperFile = host.files().SpecFor(scratch / "input.bin");
  Plugin& p = host.AddPlugin("Helpers", &HelperReads);
  constexpr uint64_t kAll = kHelperThreads * kReadsPerHelper;

  gHelperReadsDone = gHelperRefusals = 0;
  host.Run(p, 0);
  EXPECT_EQ(gHelperReadsDone, static_cast<int>(kAll));
  EXPECT_EQ(host.counters().helperAllocations, kAll);
  EXPECT_EQ(host.counters().allocations, kAll + 1);
  EXPECT_FALSE(gOwnAllocationRefused);
  EXPECT_TRUE(host.EventsOf(EventKind::Leak).empty());
  EXPECT_TRUE(host.EventsOf(EventKind::Problem).empty());

  // "The next allocation" is the request thread's, whatever the helpers do:
  // while allocations are refused, theirs are refused uncounted.
  gHelperReadsDone = gHelperRefusals = 0;
  host.faults().allocation = {.at = 1};
  host.Run(p, 0);
  EXPECT_EQ(gHelperRefusals, static_cast<int>(kAll));
  EXPECT_EQ(host.counters().helperAllocations, kAll);
  EXPECT_EQ(host.counters().allocations, kAll + 2);
  EXPECT_TRUE(gOwnAllocationRefused);
  EXPECT_TRUE(host.EventsOf(EventKind::Problem).empty());
}

TEST(Plugins, LoadedWithDlopenTheTestPluginDescribesItself) {
  Host host;
  Plugin& p = host.LoadPlugin("TestPlugin", TEST_PLUGIN_PATH);
  ASSERT_EQ(p.resources.size(), 1u);
  auto fork = res::ResourceFork::Parse(p.Resource("MACRSRC", 101));
  ASSERT_TRUE(fork);
  EXPECT_EQ(fork->IndexedString(11001, 3), "third message with %c");

  auto flags = reinterpret_cast<GetDropInFlagsFn>(::dlsym(p.library, "VXPlugin_GetDropInFlags"));
  ASSERT_NE(flags, nullptr);
  const void* record = nullptr;
  int32_t size = 0;
  EXPECT_EQ(flags(&record, &size), 0);
  EXPECT_EQ(size, 18);
  EXPECT_EQ(std::memcmp(record, &test_plugin::kFlags, 18), 0);

  // Requests through the loaded library reach the same host.
  host.project().outputFolder = "/tmp";
  host.Run(p, 4);
  EXPECT_EQ(host.EventsOf(EventKind::Message).at(0).text1, "no user break");
  EXPECT_THROW(host.LoadPlugin("TestPlugin", TEST_PLUGIN_PATH), HostError);
  EXPECT_THROW(host.LoadPlugin("Missing", "/nonexistent/plugin.so"), HostError);
}

}  // namespace
}  // namespace vx::host
