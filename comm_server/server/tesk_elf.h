// The ELF reader the program download uses, and the ELF records it shares
// with the core-file writer. The reader takes a 32-bit ELF file whole: the
// 52-byte header, the section headers, the program headers and the
// section-name table, each field in host order whatever the file's own
// (the console's files are big-endian). The download looks at the header's
// type and machine to tell an I/O-processor module from a program, and the
// core file at the entry address.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vx::tesk {

// The 40-byte section header, in the standard field order.
struct SectionHeader {
  uint32_t name = 0, type = 0, flags = 0, address = 0, offset = 0, size = 0;
  uint32_t link = 0, info = 0, alignment = 0, entrySize = 0;
};

// The 32-byte program header, in the standard field order.
struct ProgramHeader {
  uint32_t type = 0, offset = 0, virtualAddress = 0, physicalAddress = 0;
  uint32_t fileSize = 0, memorySize = 0, flags = 0, alignment = 0;
};

// The 52-byte file header.
struct ElfHeader {
  std::array<uint8_t, 16> identification{};
  uint16_t type = 0, machine = 0;
  uint32_t version = 0, entry = 0, programHeaderOffset = 0, sectionHeaderOffset = 0, flags = 0;
  uint16_t headerSize = 0, programHeaderSize = 0, programHeaderCount = 0;
  uint16_t sectionHeaderSize = 0, sectionHeaderCount = 0, nameTableIndex = 0;
};

class ElfFile {
 public:
  static constexpr size_t kMaxPath = 259;

  // Loads the file. It is not valid when it cannot be read, lacks the ELF
  // magic, or when a table it names does not lie whole inside it; Problem()
  // then says what is wrong.
  explicit ElfFile(std::string path);
  bool IsValid() const { return valid_; }
  const std::string& Path() const { return path_; }
  const std::string& Problem() const { return problem_; }
  // Set when the file is big-endian: its fields were swapped on reading.
  bool ByteSwapped() const { return byteSwapped_; }

  const ElfHeader& Header() const { return header_; }
  uint16_t Type() const { return header_.type; }
  uint16_t Machine() const { return header_.machine; }
  uint32_t Entry() const { return header_.entry; }
  const std::vector<SectionHeader>& Sections() const { return sections_; }
  const std::vector<ProgramHeader>& Programs() const { return programs_; }
  // The section's name from the name table; empty when it has none.
  std::string SectionName(size_t index) const;

 private:
  bool Load();
  bool Fail(std::string problem);

  std::string path_;
  bool valid_ = false;
  bool byteSwapped_ = false;
  std::string problem_;
  ElfHeader header_;
  std::vector<SectionHeader> sections_;
  std::vector<ProgramHeader> programs_;
  std::vector<char> nameTable_;
};

}  // namespace vx::tesk
