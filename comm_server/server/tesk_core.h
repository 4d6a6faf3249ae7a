// Core files: the state of a program on the target saved as a little-endian
// ELF core file (two memory ranges, the registers, the load location), and
// the small stream family and ELF writer it is built on.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "devkit_interface.h"
#include "vx/output_file.h"
#include "tesk_elf.h"

namespace vx::tesk {

constexpr int32_t kStreamReadRefused = -19;
constexpr int32_t kStreamWriteRefused = -20;
constexpr int32_t kStreamFileError = -43;

// The machines a core file's header may name: the register map of the
// PlayStation 2's main processor (the server's own), or that of the
// PowerPC kits of this system.
constexpr uint16_t kCoreMachineMips = 8;
constexpr uint16_t kCoreMachinePowerPC = vx::target::kEmPowerPC;

// A file stream that cannot open its file; the text names the file and what
// went wrong.
class StreamError : public std::runtime_error {
 public:
  StreamError(int32_t code, const std::string& text) : std::runtime_error(text), code_(code) {}
  int32_t Code() const { return code_; }

 private:
  int32_t code_;
};

enum SeekOrigin : int { kSeekStart = 1, kSeekEnd = 2, kSeekCurrent = 3 };

// The base stream keeps a position and a length and refuses to move bytes.
class Stream {
 public:
  virtual ~Stream() = default;
  // The new position, clamped to 0..length.
  virtual int64_t Seek(int64_t offset, int origin);
  int64_t Tell() const { return position_; }
  virtual void SetLength(int64_t length) { length_ = length; }
  int64_t GetLength() const { return length_; }
  // The number of bytes moved, or a negative error.
  virtual int32_t Write(const void* data, int32_t count);
  virtual int32_t Read(void* data, int32_t count);

 protected:
  int64_t position_ = 0;
  int64_t length_ = 0;
};

// Over a caller's area of fixed capacity; its length is the capacity.
class MemoryBufferStream : public Stream {
 public:
  MemoryBufferStream(uint8_t* area, int64_t capacity) : area_(area) { length_ = capacity; }
  void SetLength(int64_t) override {}
  int32_t Write(const void* data, int32_t count) override;
  int32_t Read(void* data, int32_t count) override;

 private:
  uint8_t* area_;
};

// Over its own copy of a block; writes are refused.
class ReadOnlyMemoryStream : public Stream {
 public:
  explicit ReadOnlyMemoryStream(std::vector<uint8_t> block) : block_(std::move(block)) {
    length_ = static_cast<int64_t>(block_.size());
  }
  void SetLength(int64_t) override {}
  int32_t Read(void* data, int32_t count) override;

 private:
  std::vector<uint8_t> block_;
};

enum FileMode : int { kFileRead = 0, kFileWrite = 1, kFileReadWrite = 2, kFileCreate = 3 };

// Over a file. A name that exists as anything but a regular file (a folder,
// a device, a symbolic link) is never opened or written through.
class FileStream : public Stream {
 public:
  // Throws StreamError (-43) naming the file when it cannot be opened.
  FileStream(const std::string& path, int mode);
  ~FileStream() override;
  FileStream(const FileStream&) = delete;
  FileStream& operator=(const FileStream&) = delete;
  // A position past the end extends the file to it (zero bytes), so that a
  // writer may put its headers behind a part it writes last.
  int64_t Seek(int64_t offset, int origin) override;
  void SetLength(int64_t length) override;
  int32_t Write(const void* data, int32_t count) override;
  int32_t Read(void* data, int32_t count) override;
  bool Failed() const { return failed_; }
  // The file did not exist before this stream opened it.
  bool Created() const { return created_; }
  // A file opened with kFileCreate is put in its place whole; false (the
  // earlier file kept) when a write or the closing failed. A stream never
  // committed leaves the earlier file or none.
  bool Commit();
  // Why the last write or Commit failed, in the system's words.
  const std::string& Problem() const { return out_.problem(); }

 private:
  vx::files::OutputFile out_;
  int fd_ = -1;
  bool failed_ = false;
  bool created_ = false;
};

// The server's list container: singly linked values at positions counted
// from 1. A position past the end (kAppend is past any) appends.
template <typename T>
class ValueList {
  struct Node {
    T value;
    std::unique_ptr<Node> next;
  };

 public:
  static constexpr uint32_t kAppend = 32000;

  ValueList() = default;
  ValueList(const ValueList&) = delete;
  ValueList& operator=(const ValueList&) = delete;
  ~ValueList() { Remove(count_, 1); }

  // Puts `count` copies of `value` before the value at `position` (0 and 1
  // both mean the front).
  void Insert(uint32_t count, uint32_t position, const T& value) {
    std::unique_ptr<Node>* link = LinkAt(position);
    for (uint32_t k = 0; k < count; ++k) {
      auto node = std::make_unique<Node>(Node{value, std::move(*link)});
      *link = std::move(node);
      link = &(*link)->next;
      ++count_;
    }
  }
  // The value at `position`; null when there is none.
  T* Get(uint32_t position) {
    if (position == 0 || position > count_) return nullptr;
    return &(*LinkAt(position))->value;
  }
  // Removes up to `count` values from `position` on; the number removed.
  uint32_t Remove(uint32_t count, uint32_t position) {
    if (position == 0) return 0;
    std::unique_ptr<Node>* link = LinkAt(position);
    uint32_t removed = 0;
    // One node at a time, so a long list is not freed by deep recursion.
    while (removed < count && *link != nullptr) {
      std::unique_ptr<Node> gone = std::move(*link);
      *link = std::move(gone->next);
      ++removed;
    }
    count_ -= removed;
    return removed;
  }
  uint32_t Count() const { return count_; }

  class Iterator {
   public:
    explicit Iterator(Node* node) : node_(node) {}
    T& operator*() const { return node_->value; }
    Iterator& operator++() {
      node_ = node_->next.get();
      return *this;
    }
    bool operator!=(const Iterator& other) const { return node_ != other.node_; }

   private:
    Node* node_;
  };
  Iterator begin() { return Iterator(head_.get()); }
  Iterator end() { return Iterator(nullptr); }

 private:
  // The link that holds the value at `position` (or the end's link).
  std::unique_ptr<Node>* LinkAt(uint32_t position) {
    std::unique_ptr<Node>* link = &head_;
    for (uint32_t k = 1; k < position && *link != nullptr; ++k) link = &(*link)->next;
    return link;
  }

  std::unique_ptr<Node> head_;
  uint32_t count_ = 0;
};

// The ELF writer's progress observer: told of each section written; it
// never asks the writer to stop.
class DwarfData {
 public:
  virtual ~DwarfData() = default;
  // True would cancel the write.
  virtual bool SectionWritten(uint32_t /*done*/, uint32_t /*total*/) { return false; }
};

// Writes a little-endian 32-bit ELF core file: headers, name table, then the
// data of each section back to back. `machine` names the register map of
// the records the file holds.
class ElfData {
 public:
  explicit ElfData(FileStream* file, uint16_t machine = kCoreMachineMips);
  // False once the file has been written.
  bool AddSection(const Elf32Shdr& header, std::string name, Stream* data);
  bool Write();

 private:
  struct Entry {
    Elf32Shdr header;
    std::string name;
    Stream* data;
  };
  ValueList<Entry> sections_;
  DwarfData progress_;
  uint16_t machine_;
  uint32_t nameTableIndex_ = 1;
  bool written_ = false;
  FileStream* file_;
};

class CoreFile {
 public:
  static constexpr uint32_t kRegisterAreaSize = 2880;
  static constexpr uint32_t kNoteSize = 27;

  CoreFile(std::string path, bool writable) : path_(std::move(path)), writable_(writable ? 1 : 0) {}
  // Creates the file when missing; false (with Error() naming the file) when
  // it cannot be created or opened.
  bool Open();
  bool WriteLocation(const std::array<uint32_t, 4>& values);
  bool WriteRegister(uint32_t number, const void* value, uint32_t size);
  bool WriteMemory(uint32_t address, std::unique_ptr<Stream> stream);
  // The register map the records follow; before WriteCoreFile.
  void SetMachine(uint16_t machine) { machine_ = machine; }
  bool WriteCoreFile();
  // Puts the written core in place; false (with Error()) when it could not
  // be, the earlier file then kept.
  bool Close();
  // Gives the core up: nothing is put in place, so a core that could not be
  // had leaves the earlier file or none.
  void Discard();
  const std::string& Error() const { return error_; }

 private:
  std::array<uint8_t, kRegisterAreaSize> registerArea_{};
  std::array<uint8_t, 16> locationArea_{};
  MemoryBufferStream registers_{registerArea_.data(), kRegisterAreaSize};
  MemoryBufferStream note_{noteArea_.data(), kNoteSize};
  MemoryBufferStream location_{locationArea_.data(), 16};
  std::unique_ptr<ElfData> elf_;
  std::unique_ptr<FileStream> file_;
  std::string path_;
  bool opened_ = false;
  bool created_ = false;
  bool writing_ = false;
  uint16_t machine_ = kCoreMachineMips;
  bool registersWritten_ = false;
  uint32_t writable_;
  std::array<uint8_t, kNoteSize> noteArea_{};
  struct Memory {
    Elf32Shdr header;
    std::unique_ptr<Stream> stream;
  };
  std::vector<Memory> memory_;
  std::string error_;
};

// What a core file saves of the program on a kit: the registers the kit
// gives, as records numbered by the register map `machine` names, and
// ranges of its memory.
struct CoreRegister {
  uint32_t number;
  std::vector<uint8_t> value;
};
struct CoreRange {
  uint32_t address;
  std::vector<uint8_t> bytes;
};
struct KitState {
  uint16_t machine = kCoreMachineMips;
  std::vector<CoreRegister> registers;
  std::vector<CoreRange> memory;
};

// What the server knows of the session whose program is saved.
struct CoreSource {
  comm::devkit::IKVCPCommIntf* kit = nullptr;
  comm::devkit::Context context = nullptr;
  uint32_t processor = 1;
  const ElfFile* program = nullptr;  // the program downloaded last, if any
  std::array<uint32_t, 4> loadResults{};
  // Asked before each piece of memory is read, and after a piece the kit
  // did not give: true when nobody waits for the core any more (its client
  // has gone, or the server is stopping).
  std::function<bool()> givenUp;
};

// Memory is read from the kit in pieces of this size, so that a read that
// nobody waits for ends at the next piece rather than after the whole range
// (a plug-in that asks its own question between the kit's reads ends it
// within the piece).
inline constexpr uint32_t kCoreReadPiece = 1u << 20;

// Reads the registers and memory the kit gives. A kit that gives the
// server's register groups (17 and 19) is saved by that map, with the
// memory from the program's entry up to gp and from sp up to the top; a
// PowerPC kit, which gives its own register kinds (1 to 5) instead, is
// saved by the PowerPC map with the memory its program was loaded into and
// its stack. None, with `problem` saying what the kit lacks, when it gives
// no registers at all or not the memory a range needs. When `givenUp` says
// so before a piece, or after a piece the plug-in ended, the read stops
// there: none, with `gaveUp` set and `problem` saying how far it had got.
std::optional<KitState> ReadKitState(const CoreSource& source, std::string* problem,
                                     bool* gaveUp = nullptr);

// The record numbers of the PowerPC map, by the kit's register kinds.
inline constexpr uint32_t kCoreGeneralFirst = 0;     // kind 1: r0-r31 and set 0's 5 further words
inline constexpr uint32_t kCoreFloatFirst = 37;      // kind 5: f0-f31 (8 bytes) and the FPSCR
inline constexpr uint32_t kCoreSpecialFirst = 80;    // kind 2: the 70 special registers
inline constexpr uint32_t kCorePairedFirst = 150;    // kind 3: the 32 pairs' first, then second values

}  // namespace vx::tesk
