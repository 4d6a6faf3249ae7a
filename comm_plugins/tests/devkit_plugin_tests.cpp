// A dev-kit plug-in library loaded as the server loads one: dlopen, the
// exported GetDevKitInterface, the interface version, then the server's
// order of calls, with the plug-in's host file requests answered by a
// client stand-in that keeps the files in memory.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "devkit_interface.h"

namespace vx::comm::devkit {
namespace {

// What the callbacks saw during one test, together with the contents and position of the single
// file they serve.
struct Seen {
  std::vector<std::pair<Context, std::string>> texts;
  std::vector<uint32_t> requestTypes;
  std::vector<Context> requestContexts;
  std::string openedPath, openedMode;
  std::string file;
  uint32_t position = 0;
};
// The callbacks are plain functions, so they reach the running test's record through this pointer.
// It must be set before the plug-in can call back, and is cleared only after the library is
// closed.
Seen* gSeen = nullptr;

void OnEvent(Context context, uint32_t event, const EventWord* record) {
  if (event == kEventConsoleText) {
    // record[1] holds the address of the text as an integer and record[2] its length, so no
    // terminator is relied on.
    gSeen->texts.emplace_back(context, std::string(reinterpret_cast<const char*>(record[1]), record[2]));
  }
}

int32_t OnProgress(Context, const char*, uint32_t, uint32_t) { return 0; }

// The client's side of the host file requests, on one in-memory file.
int32_t OnRequest(Context context, uint8_t* request) {
  Seen& s = *gSeen;
  HostIoTransferRequest head;
  // The head is copied for every type, but for an open request the bytes from 12 on are the path,
  // so count means something only for reads and writes.
  std::memcpy(&head, request, sizeof head);
  s.requestTypes.push_back(head.head.type);
  s.requestContexts.push_back(context);
  switch (head.head.type) {
    case kHostOpen:
      s.openedPath = reinterpret_cast<const char*>(request + 12);
      s.openedMode = reinterpret_cast<const char*>(request + 267);
      s.file.clear();
      s.position = 0;
      // The handle is a fixed number that later requests are not checked against, since there is
      // just one file.
      return 7;
    case kHostWrite:
      // Overwrites what lies at the position and grows the file past its end: 8 bytes written at 0
      // to an empty file leave size and position at 8. A position beyond the end would make
      // replace throw.
      s.file.replace(s.position, head.count, reinterpret_cast<const char*>(request + 20), head.count);
      s.position += head.count;
      return static_cast<int32_t>(head.count);
    case kHostSeek: {
      HostIoSeekRequest seek;
      std::memcpy(&seek, request, sizeof seek);
      // The offset is taken as counted from the start of the file.
      s.position = static_cast<uint32_t>(seek.offset);
      return seek.offset;
    }
    case kHostRead: {
      // A read near the end is cut to what is left. The subtraction is unsigned, so the position
      // must not lie beyond the end.
      uint32_t n = std::min<uint32_t>(head.count, static_cast<uint32_t>(s.file.size()) - s.position);
      std::memcpy(request + 20, s.file.data() + s.position, n);
      s.position += n;
      return static_cast<int32_t>(n);
    }
    default: return 0;
  }
}

// Each test opens the library anew. The kit pointer comes from that library and must not be used
// after dlclose.
class DevKitPlugin : public ::testing::Test {
 protected:
  void SetUp() override {
    gSeen = &seen;
    // RTLD_NOW makes an unresolved symbol fail here rather than at a later call, and RTLD_LOCAL
    // leaves dlsym on this handle as the way in.
    library = dlopen(TEST_DEVKIT_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    auto get = reinterpret_cast<GetDevKitInterfaceFunction>(dlsym(library, kGetDevKitInterfaceName));
    ASSERT_NE(get, nullptr);
    IKVCPCommIntf* stored = nullptr;
    kit = get(&stored);
    ASSERT_NE(kit, nullptr);
    EXPECT_EQ(stored, kit);
    EXPECT_EQ(get(nullptr), kit);  // one object per library
  }
  void TearDown() override {
    // TearDown runs even when an ASSERT in SetUp failed, so the library may not have been opened.
    if (library != nullptr) dlclose(library);
    gSeen = nullptr;
  }

  // The server's steps before its command: callbacks, version, preferences,
  // initialisation and the connect step.
  void Bind(const char* baseFolder) {
    kit->SetProgressCallback(OnProgress);
    uint32_t version = 0;
    ASSERT_TRUE(kit->GetInterfaceVersion(&version, 0));
    ASSERT_EQ(version, kInterfaceVersion);
    kit->SetEventCallback(OnEvent);
    kit->SetRequestCallback(OnRequest);
    // Zeroing the block ends the folder text copied to offset 96 and leaves the other preferences
    // at zero.
    uint8_t block[876] = {};
    std::strcpy(reinterpret_cast<char*>(block) + 96, baseFolder);
    ASSERT_TRUE(kit->SetPreferences(block, sizeof block));
    ASSERT_TRUE(kit->Initialise(&session));
    ASSERT_TRUE(kit->ConnectStep(&session));
  }

  Seen seen;
  void* library = nullptr;
  IKVCPCommIntf* kit = nullptr;
  // Only the address is used: it is the context given to the plug-in, which the tests expect back
  // in the callbacks.
  int session = 0;
};

TEST_F(DevKitPlugin, ExportsOnlyItsInterface) {
  EXPECT_EQ(dlsym(library, "AttachModule"), nullptr);
  // The same function under its C++ name, as a std::string_view overload would be exported.
  EXPECT_EQ(dlsym(library, "_ZN2vx4comm6devkit12AttachModuleESt17basic_string_viewIcSt11char_traitsIcEE"),
            nullptr);
}

TEST_F(DevKitPlugin, ConsoleProgramSavesAFileThroughTheServersClient) {
  Bind("/data");
  uint32_t results[4] = {1, 2, 3, 4};
  ASSERT_TRUE(kit->LoadWithScript(&session, 1, "prog.elf", &results[0], &results[1], &results[2],
                                  &results[3]));
  // Checked right after the call, so the program must have run to its end inside LoadWithScript.
  // The seek comes before the read because the write left the position at the end of the file.
  EXPECT_EQ(seen.requestTypes, (std::vector<uint32_t>{kHostOpen, kHostWrite, kHostSeek, kHostRead, kHostClose}));
  for (Context c : seen.requestContexts) EXPECT_EQ(c, &session);
  EXPECT_EQ(seen.openedPath, "/data/save.bin");
  EXPECT_EQ(seen.openedMode, "w+b");
  // The saved contents are the program name passed to LoadWithScript.
  EXPECT_EQ(seen.file, "prog.elf");
  ASSERT_EQ(seen.texts.size(), 1u);
  EXPECT_EQ(seen.texts[0], std::make_pair(Context(&session), std::string("saved\r\n")));
  EXPECT_TRUE(kit->Disconnect(nullptr));
}

TEST_F(DevKitPlugin, MemoryWrittenIsReadBack) {
  Bind("");
  const char data[] = "0123456789";
  ASSERT_TRUE(kit->WriteMemory(&session, 1, 0x100, data, 10));
  char into[10] = {};
  void* destination = into;
  ASSERT_TRUE(kit->ReadMemory(&session, 1, 0x100, &destination, 10));
  EXPECT_EQ(std::string(into, 10), "0123456789");
  // Ten bytes from 0xFFFF would reach 0x10008, and the read must be refused. The single text then
  // shows that the earlier successful calls sent nothing to the console.
  EXPECT_FALSE(kit->ReadMemory(&session, 1, 0xFFFF, &destination, 10));
  ASSERT_EQ(seen.texts.size(), 1u);
  EXPECT_EQ(seen.texts[0].second, "[003] Reset has failed\r\n");
}

TEST_F(DevKitPlugin, FailuresAreReadBackThroughTheLastErrorText) {
  Bind("");
  uint32_t number = 0;
  char text[256];
  ASSERT_TRUE(kit->GetLastErrorText(nullptr, &number, text));
  EXPECT_EQ(number, 0u);
  EXPECT_STREQ(text, "Last Operation Successful\n");
  // Only the argument 1 fails, and that failure replaces the success text read above.
  EXPECT_TRUE(kit->GetState(&session, 2));
  EXPECT_FALSE(kit->GetState(&session, 1));
  ASSERT_TRUE(kit->GetLastErrorText(nullptr, &number, text));
  EXPECT_EQ(number, 1u);
  // The stored text has no line end; the copy sent to the console has "\r\n" added.
  EXPECT_STREQ(text, "[001] Unimplemented function");
  ASSERT_EQ(seen.texts.size(), 1u);
  EXPECT_EQ(seen.texts[0], std::make_pair(Context(&session), std::string("[001] Unimplemented function\r\n")));
  EXPECT_FALSE(kit->Reserved33(&session, 0, 0, 0));
  EXPECT_EQ(kit->Reserved51(), 0u);
  EXPECT_EQ(seen.texts.size(), 1u);  // reserved slots send nothing
}

TEST_F(DevKitPlugin, AfterDisconnectTheNextConnectionGetsAFreshChannel) {
  Bind("C:\\first");
  ASSERT_TRUE(kit->Disconnect(&session));
  // Between the connections a command must fail instead of reaching the old channel.
  EXPECT_FALSE(kit->Stop(&session, 1));
  Bind("D:\\second\\");
  // The four result pointers may be null.
  ASSERT_TRUE(kit->LoadWithScript(&session, 1, "x", nullptr, nullptr, nullptr, nullptr));
  // The path uses the second folder, not the first, and its closing backslash is not doubled when
  // the name is joined on.
  EXPECT_EQ(seen.openedPath, "D:\\second\\save.bin");
}

}  // namespace
}  // namespace vx::comm::devkit
