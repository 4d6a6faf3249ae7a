// The ELF reader the program download uses; it and the core-file writer
// hold the shared ELF records. The reader takes a 32-bit ELF file whole: the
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

#include <vx/target/elf32.h>

namespace vx::tesk {

using vx::target::Elf32Ehdr;
using vx::target::Elf32Phdr;
using vx::target::Elf32Shdr;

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
  // Not valid because the file could not be opened (Problem() gives the
  // system's reason), not because of what it holds.
  bool Unreadable() const { return unreadable_; }
  // Set when the file is big-endian: its fields were swapped on reading.
  bool ByteSwapped() const { return byteSwapped_; }

  const Elf32Ehdr& Header() const { return header_; }
  uint16_t Type() const { return header_.e_type; }
  uint16_t Machine() const { return header_.e_machine; }
  uint32_t Entry() const { return header_.e_entry; }
  const std::vector<Elf32Shdr>& Sections() const { return sections_; }
  const std::vector<Elf32Phdr>& Programs() const { return programs_; }
  // The section's name from the name table; empty when it has none.
  std::string SectionName(size_t index) const;

 private:
  bool Load();
  bool Fail(std::string problem);

  std::string path_;
  bool valid_ = false;
  bool unreadable_ = false;
  bool byteSwapped_ = false;
  std::string problem_;
  Elf32Ehdr header_{};
  std::vector<Elf32Shdr> sections_;
  std::vector<Elf32Phdr> programs_;
  std::vector<char> nameTable_;
};

}  // namespace vx::tesk
