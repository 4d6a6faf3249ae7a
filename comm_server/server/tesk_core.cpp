#include "tesk_core.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>

namespace vx::tesk {

// A register's value is copied into the core as the kit gave it, in the
// host's order, which must be the file's.
static_assert(std::endian::native == std::endian::little, "core files are little-endian");

namespace {

int64_t SeekTarget(int64_t position, int64_t length, int64_t offset, int origin) {
  if (origin == kSeekStart) return offset;
  if (origin == kSeekEnd) return length - offset;
  if (origin == kSeekCurrent) return position + offset;
  return position;
}

}  // namespace

int64_t Stream::Seek(int64_t offset, int origin) {
  position_ = std::clamp<int64_t>(SeekTarget(position_, length_, offset, origin), 0, length_);
  return position_;
}

int32_t Stream::Write(const void*, int32_t) { return kStreamWriteRefused; }
int32_t Stream::Read(void*, int32_t) { return kStreamReadRefused; }

int32_t MemoryBufferStream::Write(const void* data, int32_t count) {
  int32_t moved = static_cast<int32_t>(std::clamp<int64_t>(length_ - position_, 0, std::max(count, 0)));
  if (moved > 0) std::memcpy(area_ + position_, data, static_cast<size_t>(moved));
  position_ += moved;
  return moved;
}

int32_t MemoryBufferStream::Read(void* data, int32_t count) {
  int32_t moved = static_cast<int32_t>(std::clamp<int64_t>(length_ - position_, 0, std::max(count, 0)));
  if (moved > 0) std::memcpy(data, area_ + position_, static_cast<size_t>(moved));
  position_ += moved;
  return moved;
}

int32_t ReadOnlyMemoryStream::Read(void* data, int32_t count) {
  int32_t moved = static_cast<int32_t>(std::clamp<int64_t>(length_ - position_, 0, std::max(count, 0)));
  if (moved > 0) std::memcpy(data, block_.data() + position_, static_cast<size_t>(moved));
  position_ += moved;
  return moved;
}

FileStream::FileStream(const std::string& path, int mode) {
  int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
  if (mode == kFileRead) flags |= O_RDONLY;
  else if (mode == kFileWrite) flags |= O_WRONLY;
  else flags |= O_RDWR;
  if (mode == kFileCreate) {
    // Written as a new file beside the name and put in its place whole by
    // Commit, so that a writer that gives up (or a server stopped by a
    // signal) leaves the earlier file or none, never half of one.
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0) {
      if (S_ISLNK(status.st_mode))
        throw StreamError(kStreamFileError, "Can't open '" + path + "': it is a symbolic link");
      if (!S_ISREG(status.st_mode))
        throw StreamError(kStreamFileError, "Can't open '" + path + "': it is not a regular file");
    } else {
      created_ = true;
    }
    // What a game writes to the host nobody can make again: it is on the
    // disk before it counts.
    if (!out_.Open(path, 0644, vx::files::Durability::kUserData))
      throw StreamError(kStreamFileError, "Can't open '" + path + "': " + out_.problem());
    fd_ = out_.fd();
    return;
  }
  fd_ = ::open(path.c_str(), flags, 0644);
  if (fd_ < 0) {
    int error = errno;
    throw StreamError(kStreamFileError, "Can't open '" + path + "': " +
                                            (error == ELOOP ? "it is a symbolic link"
                                                            : std::strerror(error)));
  }
  // Opened without blocking so a pipe or device cannot hold the server; such
  // a name is refused before anything is written to it.
  struct stat status {};
  if (::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd_);
    fd_ = -1;
    throw StreamError(kStreamFileError, "Can't open '" + path + "': it is not a regular file");
  }
  ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
  length_ = status.st_size;
}

FileStream::~FileStream() {
  if (fd_ >= 0 && !out_.isOpen()) ::close(fd_);
}

bool FileStream::Commit() {
  if (!out_.isOpen()) return !failed_;
  if (failed_) {
    out_.Abandon();
  } else if (!out_.Commit()) {
    failed_ = true;
  }
  fd_ = -1;
  return !failed_;
}

int64_t FileStream::Seek(int64_t offset, int origin) {
  int64_t target = std::max<int64_t>(SeekTarget(position_, length_, offset, origin), 0);
  if (target > length_) SetLength(target);
  position_ = std::min(target, length_);
  return position_;
}

void FileStream::SetLength(int64_t length) {
  if (::ftruncate(fd_, length) != 0) {
    failed_ = true;
    return;
  }
  length_ = length;
  position_ = std::min(position_, length_);
}

int32_t FileStream::Write(const void* data, int32_t count) {
  if (count <= 0) return 0;
  ssize_t done = ::pwrite(fd_, data, static_cast<size_t>(count), position_);
  if (done != count) {
    failed_ = true;
    return done < 0 ? kStreamFileError : static_cast<int32_t>(done);
  }
  position_ += done;
  length_ = std::max(length_, position_);
  return count;
}

int32_t FileStream::Read(void* data, int32_t count) {
  if (count <= 0) return 0;
  ssize_t done = ::pread(fd_, data, static_cast<size_t>(count), position_);
  if (done < 0) return kStreamFileError;
  position_ += done;
  return static_cast<int32_t>(done);
}

// ---- ELF writer ------------------------------------------------------------------------

namespace {

using vx::target::Elf32Ehdr;
using vx::target::Elf32Shdr;
using vx::target::kElfClass32;
using vx::target::kElfData2Lsb;
using vx::target::kElfMagic;
using vx::target::kLittleEndianOrder;
using vx::target::kShtNote;
using vx::target::kShtProgbits;
using vx::target::kShtStrtab;
using vx::target::Write32;
using vx::target::WriteEhdr;
using vx::target::WriteShdr;

constexpr uint32_t kElfHeaderSize = sizeof(Elf32Ehdr);
constexpr uint32_t kSectionHeaderSize = sizeof(Elf32Shdr);
// The core's ELF header says "core file", for the machine whose register
// map its records follow.
constexpr uint16_t kEtCore = 4;
// The core's own sections (its location and registers) are of the first
// type left to programs.
constexpr uint32_t kShtLoUser = 0x80000000;

// A word of the core's own records, in the file's little-endian order.
void WriteWord(Stream& stream, uint32_t value) {
  uint8_t bytes[4];
  Write32(bytes, value, kLittleEndianOrder);
  stream.Write(bytes, 4);
}

}  // namespace

ElfData::ElfData(FileStream* file, uint16_t machine) : machine_(machine), file_(file) {
  sections_.Insert(1, ValueList<Entry>::kAppend, {Elf32Shdr{}, std::string(), nullptr});
  Elf32Shdr names{};
  names.sh_type = kShtStrtab;
  names.sh_addralign = 1;
  names.sh_entsize = 1;
  sections_.Insert(1, ValueList<Entry>::kAppend, {names, ".shstrtab", nullptr});
}

bool ElfData::AddSection(const Elf32Shdr& header, std::string name, Stream* data) {
  if (written_) return false;
  sections_.Insert(1, ValueList<Entry>::kAppend, {header, std::move(name), data});
  return true;
}

bool ElfData::Write() {
  if (written_ || file_ == nullptr) return false;
  written_ = true;
  uint32_t count = sections_.Count();
  // Names start at offset 1 of the table, after its leading zero byte.
  std::string table(1, '\0');
  for (Entry& entry : sections_) {
    if (entry.name.empty()) continue;
    entry.header.sh_name = static_cast<uint32_t>(table.size());
    table += entry.name;
    table += '\0';
  }
  uint32_t tableOffset = kElfHeaderSize + kSectionHeaderSize * count;
  // The list counts from 1; the section index from 0.
  Entry& names = *sections_.Get(nameTableIndex_ + 1);
  names.header.sh_offset = tableOffset;
  names.header.sh_size = static_cast<uint32_t>(table.size());
  // The data follows the name table back to back; each header gets its
  // offset before the headers are written.
  uint32_t at = tableOffset + static_cast<uint32_t>(table.size());
  for (Entry& entry : sections_) {
    if (entry.data == nullptr) continue;
    entry.header.sh_offset = at;
    at += static_cast<uint32_t>(entry.data->GetLength());
  }
  bool ok = true;
  file_->Seek(kElfHeaderSize, kSeekStart);
  for (const Entry& entry : sections_) {
    std::array<uint8_t, kSectionHeaderSize> bytes{};
    WriteShdr(bytes.data(), entry.header, kLittleEndianOrder);
    ok &= file_->Write(bytes.data(), kSectionHeaderSize) == int32_t(kSectionHeaderSize);
  }
  ok &= file_->Write(table.data(), static_cast<int32_t>(table.size())) == int32_t(table.size());
  std::vector<uint8_t> piece(4096);
  uint32_t done = 0;
  for (const Entry& entry : sections_) {
    if (entry.data != nullptr) {
      entry.data->Seek(0, kSeekStart);
      for (;;) {
        int32_t got = entry.data->Read(piece.data(), static_cast<int32_t>(piece.size()));
        if (got <= 0) break;
        ok &= file_->Write(piece.data(), got) == got;
      }
    }
    if (progress_.SectionWritten(++done, count)) {
      ok = false;
      break;
    }
  }
  sections_.Remove(sections_.Count(), 1);
  // A longer file left at this path by an earlier core is cut here.
  file_->SetLength(file_->Tell());
  Elf32Ehdr elf{};
  std::copy(std::begin(kElfMagic), std::end(kElfMagic), elf.e_ident);
  elf.e_ident[4] = kElfClass32;
  elf.e_ident[5] = kElfData2Lsb;
  elf.e_ident[6] = 1;  // the ELF version
  elf.e_type = kEtCore;
  elf.e_machine = machine_;
  elf.e_version = 1;
  elf.e_shoff = kElfHeaderSize;
  elf.e_ehsize = kElfHeaderSize;
  elf.e_shentsize = kSectionHeaderSize;
  elf.e_shnum = static_cast<uint16_t>(count);
  elf.e_shstrndx = static_cast<uint16_t>(nameTableIndex_);
  std::array<uint8_t, kElfHeaderSize> header{};
  WriteEhdr(header.data(), elf, kLittleEndianOrder);
  file_->Seek(0, kSeekStart);
  ok &= file_->Write(header.data(), kElfHeaderSize) == int32_t(kElfHeaderSize);
  return ok && !file_->Failed();
}

// ---- Core file -------------------------------------------------------------------------

bool CoreFile::Open() {
  if (opened_ || writable_ != 1) return false;
  // A file name holds at most 256 characters.
  if (path_.empty() || path_.size() > 256) {
    error_ = "Can't open '" + path_ + "': the name is empty or longer than 256 characters";
    return false;
  }
  try {
    file_ = std::make_unique<FileStream>(path_, kFileCreate);
  } catch (const StreamError& error) {
    error_ = error.what();
    return false;
  }
  created_ = file_->Created();
  opened_ = true;
  return true;
}

bool CoreFile::WriteLocation(const std::array<uint32_t, 4>& values) {
  if (!opened_ || writable_ != 1) return false;
  location_.Seek(0, kSeekStart);
  for (uint32_t value : values) WriteWord(location_, value);
  return true;
}

bool CoreFile::WriteRegister(uint32_t number, const void* value, uint32_t size) {
  if (!opened_ || writable_ != 1) return false;
  // A record that would not fit whole is refused rather than cut.
  if (registers_.GetLength() - registers_.Tell() < int64_t(8) + size) return false;
  WriteWord(registers_, number);
  WriteWord(registers_, size);
  registers_.Write(value, static_cast<int32_t>(size));
  registersWritten_ = true;
  return true;
}

bool CoreFile::WriteMemory(uint32_t address, std::unique_ptr<Stream> stream) {
  if (!opened_ || writable_ != 1 || stream == nullptr || writing_) return false;
  Elf32Shdr header{};
  header.sh_type = kShtProgbits;
  header.sh_addr = address;
  header.sh_size = static_cast<uint32_t>(stream->GetLength());
  memory_.push_back({header, std::move(stream)});
  return true;
}

bool CoreFile::WriteCoreFile() {
  if (!opened_ || writable_ != 1 || writing_) return false;
  // The writer is made here, once the register map is known; the memory
  // sections come first, in the order they were given.
  elf_ = std::make_unique<ElfData>(file_.get(), machine_);
  for (auto& [header, stream] : memory_) elf_->AddSection(header, "KVDump.Memory", stream.get());
  writing_ = true;
  if (registersWritten_) {
    Elf32Shdr location{};
    location.sh_type = kShtLoUser;
    location.sh_size = 16;
    elf_->AddSection(location, "KVDump.ModuleLocation", &location_);
    Elf32Shdr registers{};
    registers.sh_type = kShtLoUser;
    registers.sh_entsize = 12;
    registers.sh_size = kRegisterAreaSize;
    elf_->AddSection(registers, "KVDump.Registers", &registers_);
    noteArea_.fill(0);
    std::memcpy(noteArea_.data(), "kvmemcore", 9);
    std::memcpy(noteArea_.data() + 16, "kelvarro", 8);
    Elf32Shdr note{};
    note.sh_type = kShtNote;
    note.sh_size = kNoteSize;
    elf_->AddSection(note, ".note", &note_);
  }
  if (!elf_->Write()) {
    error_ = "Can't write core file '" + path_ + "'";
    return false;
  }
  return true;
}

bool CoreFile::Close() {
  elf_.reset();
  bool ok = true;
  if (file_ != nullptr && !file_->Commit()) {
    error_ = "Can't write core file '" + path_ + "'" +
             (file_->Problem().empty() ? std::string() : ": " + file_->Problem());
    ok = false;
  }
  file_.reset();
  memory_.clear();
  opened_ = false;
  return ok;
}

void CoreFile::Discard() {
  elf_.reset();
  file_.reset();
  Close();
  created_ = writing_ = false;
}

}  // namespace vx::tesk
