/*
 * Reads a whole 32-bit ELF file into memory and keeps its header, section headers, program headers
 * and section-name table. Everything happens during construction: Load checks each range against
 * the file's size before copying from it, and the first failed check ends it through Fail. Tables
 * read before that point stay filled, so callers need IsValid() before using them.
 */
#include "tesk_elf.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <type_traits>

namespace vx::tesk {

ElfFile::ElfFile(std::string path) : path_(std::move(path)) { valid_ = Load(); }

bool ElfFile::Fail(std::string problem) {
  // Load hands back this false as its own result, which becomes valid_.
  problem_ = path_ + ": " + std::move(problem);
  return false;
}

bool ElfFile::Load() {
  using namespace vx::target;
  if (path_.empty() || path_.size() > kMaxPath) {
    // A name refused here counts as unreadable too, though no open was tried.
    unreadable_ = true;
    return Fail("the name is empty or too long");
  }
  std::ifstream file(path_, std::ios::binary);
  if (!file) {
    unreadable_ = true;
    return Fail(std::strerror(errno));
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // This also covers the reads of the magic and of byte 5 below.
  if (bytes.size() < sizeof(Elf32Ehdr)) return Fail("shorter than an ELF header");
  if (!std::equal(std::begin(kElfMagic), std::end(kElfMagic), bytes.begin()))
    return Fail("not an ELF file");
  // Identification byte 5 is 2 for a big-endian file, as the console's are.
  byteSwapped_ = bytes[5] == kElfData2Msb;
  header_ = ReadEhdr(bytes.data(), byteSwapped_);

  // Testing the offset first keeps the subtraction from wrapping: in a 100-byte file, offset 90
  // with size 20 fails, since only 10 bytes remain.
  auto inside = [&](uint64_t offset, uint64_t size) { return offset <= bytes.size() && size <= bytes.size() - offset; };
  // A table of records of 32-bit fields, each record read field by field.
  auto readTable = [&](uint32_t offset, uint16_t count, auto& table) {
    using Record = typename std::remove_reference_t<decltype(table)>::value_type;
    if (!inside(offset, uint64_t(count) * sizeof(Record))) return false;
    for (size_t k = 0; k < count; ++k)
      table.push_back(ReadWordRecord<Record>(bytes.data() + offset + k * sizeof(Record), byteSwapped_));
    return true;
  };
  // A zero offset means no table, which is not a failure.
  if (header_.e_shoff != 0 && !readTable(header_.e_shoff, header_.e_shnum, sections_))
    return Fail("its section headers lie past its end");
  if (header_.e_phoff != 0 && !readTable(header_.e_phoff, header_.e_phnum, programs_))
    return Fail("its program headers lie past its end");
  if (!sections_.empty() && header_.e_shstrndx != 0) {
    if (header_.e_shstrndx >= sections_.size()) return Fail("its name table index names no section");
    const Elf32Shdr& names = sections_[header_.e_shstrndx];
    if (!inside(names.sh_offset, names.sh_size)) return Fail("its section-name table lies past its end");
    // Copied because bytes ends with Load.
    nameTable_.assign(bytes.begin() + names.sh_offset, bytes.begin() + names.sh_offset + names.sh_size);
  }
  return true;
}

std::string ElfFile::SectionName(size_t index) const {
  // Without a name table, any offset fails this test and the name is empty.
  if (index >= sections_.size() || sections_[index].sh_name >= nameTable_.size()) return {};
  const char* start = nameTable_.data() + sections_[index].sh_name;
  // The last name may lack a terminator, so the search stops at the table's end.
  return std::string(start, strnlen(start, nameTable_.size() - sections_[index].sh_name));
}

}  // namespace vx::tesk
