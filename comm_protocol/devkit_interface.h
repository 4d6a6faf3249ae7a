// The dev-kit interface: the object a dev-kit plug-in library makes when it
// is loaded and hands to the communication server through its export
// `GetDevKitInterface`. The server calls its virtual operations, by slot,
// for every client command; the plug-in calls back into the server through
// the event, progress and request callbacks it is given.
//
// The slot order is the interface: each operation keeps its place and its
// argument count. A context is the server's value for the client session,
// handed back in the callbacks; it is a pointer, so it is kept at native
// width everywhere (event record words included).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>

namespace vx::comm::devkit {

inline constexpr uint32_t kInterfaceVersion = 101;

// The GameCube protocol names a target's preferences may give: the first
// chooses the TDEV plug-in, the others the GDEV/DDH plug-in.
inline constexpr const char* kProtocolTdev = "VorenQDX - TDEV";
inline constexpr const char* kProtocolGdev = "VorenQDX - GDEV";
inline constexpr const char* kProtocolDdh = "VorenQDX - DDH";

using Context = void*;
// Words of an event record: the event number first, then by event:
// 2 (console text): text address, its length, the text code;
// 3 (exception): stop address, exception number; 7 (program ended): none.
using EventWord = uintptr_t;
using EventCallback = void (*)(Context context, uint32_t event, const EventWord* record);
// Called with (0, text, 0, 0); 1 asks to cancel.
using ProgressCallback = int32_t (*)(Context context, const char* text, uint32_t value,
                                     uint32_t unused);
// Called with the host I/O channel's context and a request message
// (`HostIoRequest`); the result is as the request's type says.
using RequestCallback = int32_t (*)(Context context, uint8_t* request);

inline constexpr uint32_t kEventConsoleText = 2;
inline constexpr uint32_t kEventException = 3;
inline constexpr uint32_t kEventProgramEnded = 7;
// The code the plug-ins give their console text, as the server's own texts.
inline constexpr EventWord kConsoleTextCode = 26;

// `HostIoRequest`: a server message (number 24) in the host's byte order,
// built in a zeroed buffer of kHostIoRequestBufferSize bytes.
inline constexpr uint32_t kHostIoRequestBufferSize = 2068;
inline constexpr uint32_t kHostIoRequestCommand = 24;
inline constexpr uint32_t kHostIoDataOffset = 20;
inline constexpr uint32_t kHostIoMaxData = kHostIoRequestBufferSize - kHostIoDataOffset;

enum HostIoType : uint32_t { kHostOpen = 0, kHostClose = 1, kHostRead = 2, kHostWrite = 3, kHostSeek = 4 };

struct HostIoHead {
  uint32_t length;
  uint32_t command;
  uint32_t type;
};
static_assert(sizeof(HostIoHead) == 12);

// The whole buffer a request is built in; the fields after the type depend
// on it (the layouts below). A read's answer data comes back in `data`.
struct HostIoRequest {
  HostIoHead head;
  uint32_t fields[2];
  uint8_t data[kHostIoMaxData];
};
static_assert(sizeof(HostIoRequest) == kHostIoRequestBufferSize &&
              offsetof(HostIoRequest, data) == kHostIoDataOffset);

struct HostIoOpenRequest {
  HostIoHead head;
  char path[255];
  char mode[32];
};
inline constexpr uint32_t kHostIoOpenLength = 299;
static_assert(offsetof(HostIoOpenRequest, path) == 12 && offsetof(HostIoOpenRequest, mode) == 267);

struct HostIoHandleRequest {  // close
  HostIoHead head;
  uint32_t handle;
};
static_assert(sizeof(HostIoHandleRequest) == 16);

struct HostIoTransferRequest {  // read and write; count data bytes follow
  HostIoHead head;
  uint32_t handle;
  uint32_t count;
};
static_assert(sizeof(HostIoTransferRequest) == kHostIoDataOffset);

struct HostIoSeekRequest {
  HostIoHead head;
  uint32_t handle;
  int32_t offset;
  uint32_t origin;
};
static_assert(sizeof(HostIoSeekRequest) == 24);

// What the module-list slot (reserved in the GameCube plug-ins) fills.
struct ModuleInfo {
  uint8_t minorVersion;
  uint8_t majorVersion;
  uint8_t padding[2];
  uint32_t start;
  uint32_t sizes[3];
  uint8_t reserved[12];
  char name[32];
};
static_assert(offsetof(ModuleInfo, start) == 4 && offsetof(ModuleInfo, sizes) == 8 &&
              offsetof(ModuleInfo, name) == 32);

// Named values of slots 44 to 49: keyed by the caller's text pointer (the
// text must outlive its entry), ordered byte-wise by the text.
struct NameLess {
  bool operator()(const char* a, const char* b) const { return std::strcmp(a, b) < 0; }
};
using NamedValues = std::map<const char*, int32_t, NameLess>;

// A word of a reserved slot whose meaning nobody defines.
using Word = uintptr_t;

class IKVCPCommIntf {
 public:
  virtual bool Reserved0(Word) = 0;                                                // 0
  virtual bool Reserved1(Word) = 0;                                                // 1
  virtual bool Reserved2(Word) = 0;                                                // 2
  virtual bool Reserved3(Word, Word) = 0;                                          // 3
  virtual bool SetPreferences(const void* block, uint32_t size) = 0;              // 4
  virtual bool CheckPreferences(const void* block, uint32_t size) = 0;            // 5
  virtual bool GetInterfaceVersion(uint32_t* version, uint32_t unused) = 0;        // 6
  virtual bool Reserved7(Word) = 0;                                                // 7
  virtual bool Reserved8(Word) = 0;                                                // 8
  virtual bool Reserved9(Word, Word) = 0;                                          // 9
  virtual void Reserved10(Word, Word, Word, Word) = 0;                             // 10
  // 0, or the lock's error code when the pass was skipped.
  virtual uint32_t Poll(Context ctx) = 0;                                          // 11
  virtual bool Initialise(Context ctx) = 0;                                        // 12
  virtual bool KeepContext(Context ctx) = 0;                                       // 13
  virtual bool ConnectStep(Context ctx) = 0;                                       // 14
  virtual bool Disconnect(Context ctx) = 0;                                        // 15
  virtual bool Reset(Context ctx) = 0;                                             // 16
  virtual bool LoadWithScript(Context ctx, uint32_t processor, const char* path, uint32_t* r1,
                              uint32_t* r2, uint32_t* r3, uint32_t* r4) = 0;      // 17
  virtual bool Stop(Context ctx, uint32_t processor) = 0;                          // 18
  virtual bool Run(Context ctx, uint32_t processor) = 0;                           // 19
  // Module identifiers and module information (PlayStation 2 kits only).
  virtual bool Reserved20(Context ctx, uint32_t* identifiers, uint32_t size) = 0;  // 20
  virtual bool Reserved21(Context ctx, uint32_t identifier, ModuleInfo* info) = 0; // 21
  virtual bool Reserved22(Context ctx, Word, Word, Word) = 0;                      // 22
  virtual bool Reserved23(Word, Word) = 0;                                         // 23
  virtual bool WriteMemory(Context ctx, uint32_t processor, uint32_t address, const void* data,
                           int32_t length) = 0;                                    // 24
  virtual bool ReadMemory(Context ctx, uint32_t processor, uint32_t address, void** destination,
                          int32_t length) = 0;                                     // 25
  virtual bool Reserved26(Context ctx) = 0;                                        // 26
  virtual bool ReadRegisters(Context ctx, uint32_t processor, void* buffer, uint32_t first,
                             uint32_t last, uint32_t kind) = 0;                    // 27
  virtual bool WriteRegisters(Context ctx, uint32_t processor, void* buffer, uint32_t first,
                              uint32_t last, uint32_t kind) = 0;                   // 28
  virtual bool RunScript(Context ctx, uint32_t processor) = 0;                     // 29
  virtual bool Reserved30(Context ctx, Word, Word, Word, Word) = 0;                // 30
  virtual bool Reserved31(Context ctx, Word, Word, Word, Word, Word) = 0;          // 31
  virtual bool Reserved32(Context ctx, Word, Word, Word) = 0;                      // 32
  virtual bool Reserved33(Context ctx, Word, Word, Word) = 0;                      // 33
  virtual bool Reserved34(Context ctx, Word, Word, Word) = 0;                      // 34
  // The text buffer holds 256 bytes.
  virtual bool GetLastErrorText(Context ctx, uint32_t* number, char* text) = 0;    // 35
  virtual bool Reserved36(Context ctx, Word, Word, Word, Word) = 0;                // 36
  virtual bool Reserved37(Context ctx, Word) = 0;                                  // 37
  virtual bool Reserved38(Context ctx, Word, Word) = 0;                            // 38
  virtual bool Reserved39(Context ctx, Word) = 0;                                  // 39
  virtual bool GetState(Context ctx, uint32_t query) = 0;                          // 40
  virtual bool SetEventCallback(EventCallback callback) = 0;                       // 41
  virtual bool SetProgressCallback(ProgressCallback callback) = 0;                 // 42
  virtual bool SetRequestCallback(RequestCallback callback) = 0;                   // 43
  virtual void SetNamedValue1(const char* name, int32_t value) {                   // 44
    if (name != nullptr && value != 0) table1_[name] = value;
  }
  virtual void SetNamedValue2(const char* name, int32_t value) {                   // 45
    if (name != nullptr) table2_[name] = value;
  }
  virtual void SetNamedValue3(const char* name, int32_t value) {                   // 46
    if (name != nullptr) table3_[name] = value;
  }
  virtual void GetNamedValue1(const char* name, int32_t* value) {                  // 47
    if (name != nullptr && value != nullptr) *value = table1_[name];
  }
  virtual void GetNamedValue2(const char* name, int32_t* value) {                  // 48
    if (name != nullptr && value != nullptr) *value = table2_[name];
  }
  virtual void GetNamedValue3(const char* name, int32_t* value) {                  // 49
    if (name != nullptr && value != nullptr) *value = table3_[name];
  }
  virtual bool Reserved50(Word, Word, Word, Word) = 0;                             // 50
  virtual uint32_t Reserved51() = 0;                                               // 51
  virtual void Reserved52(Word) = 0;                                               // 52
  virtual void SetContext(Context ctx, Word, Word, Word) = 0;                      // 53

 protected:
  IKVCPCommIntf() = default;
  // The plug-in that made the object destroys it through its own class.
  ~IKVCPCommIntf() = default;

 private:
  NamedValues table1_;
  NamedValues table2_;
  NamedValues table3_;
};

// The export of every dev-kit plug-in library: stores the library's object
// (null if it could not be made) in *object and returns it.
using GetDevKitInterfaceFunction = IKVCPCommIntf* (*)(IKVCPCommIntf** object);
inline constexpr const char* kGetDevKitInterfaceName = "GetDevKitInterface";

}  // namespace vx::comm::devkit
