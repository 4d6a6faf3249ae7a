#include "tesk_elf.h"

#include <array>
#include <bit>
#include <cstring>
#include <type_traits>
#include <fstream>
#include <iterator>

namespace vx::tesk {

namespace {

// Reads the fields of one record in order, in the file's byte order.
class FieldReader {
 public:
  FieldReader(const std::vector<uint8_t>& bytes, size_t at, bool big) : bytes_(bytes), at_(at), big_(big) {}
  uint16_t Half() {
    uint16_t v = big_ ? static_cast<uint16_t>(bytes_[at_] << 8 | bytes_[at_ + 1])
                      : static_cast<uint16_t>(bytes_[at_] | bytes_[at_ + 1] << 8);
    at_ += 2;
    return v;
  }
  uint32_t Word() {
    uint32_t high = Half(), low = Half();
    return big_ ? high << 16 | low : low << 16 | high;
  }

 private:
  const std::vector<uint8_t>& bytes_;
  size_t at_;
  bool big_;
};

constexpr size_t kHeaderSize = 52;
// Both header kinds are records of 32-bit fields in the file's order.
static_assert(sizeof(SectionHeader) == 40 && sizeof(ProgramHeader) == 32);

}  // namespace

ElfFile::ElfFile(std::string path) : path_(std::move(path)) { valid_ = Load(); }

bool ElfFile::Fail(std::string problem) {
  problem_ = path_ + ": " + std::move(problem);
  return false;
}

bool ElfFile::Load() {
  if (path_.empty() || path_.size() > kMaxPath) return Fail("the name is empty or too long");
  std::ifstream file(path_, std::ios::binary);
  if (!file) return Fail("cannot be opened");
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (bytes.size() < kHeaderSize) return Fail("shorter than an ELF header");
  if (bytes[0] != 0x7F || bytes[1] != 'E' || bytes[2] != 'L' || bytes[3] != 'F')
    return Fail("not an ELF file");
  // Identification byte 5 is 2 for a big-endian file, as the console's are.
  byteSwapped_ = bytes[5] == 2;
  std::memcpy(header_.identification.data(), bytes.data(), 16);
  FieldReader h(bytes, 16, byteSwapped_);
  header_.type = h.Half();
  header_.machine = h.Half();
  header_.version = h.Word();
  header_.entry = h.Word();
  header_.programHeaderOffset = h.Word();
  header_.sectionHeaderOffset = h.Word();
  header_.flags = h.Word();
  header_.headerSize = h.Half();
  header_.programHeaderSize = h.Half();
  header_.programHeaderCount = h.Half();
  header_.sectionHeaderSize = h.Half();
  header_.sectionHeaderCount = h.Half();
  header_.nameTableIndex = h.Half();

  auto inside = [&](uint64_t offset, uint64_t size) { return offset <= bytes.size() && size <= bytes.size() - offset; };
  // A table of records of 32-bit fields, each record read field by field.
  auto readTable = [&](uint32_t offset, uint16_t count, auto& table) {
    using Record = typename std::remove_reference_t<decltype(table)>::value_type;
    constexpr size_t kWords = sizeof(Record) / 4;
    if (!inside(offset, uint64_t(count) * sizeof(Record))) return false;
    for (size_t k = 0; k < count; ++k) {
      FieldReader r(bytes, offset + k * sizeof(Record), byteSwapped_);
      std::array<uint32_t, kWords> words;
      for (uint32_t& word : words) word = r.Word();
      table.push_back(std::bit_cast<Record>(words));
    }
    return true;
  };
  if (header_.sectionHeaderOffset != 0 &&
      !readTable(header_.sectionHeaderOffset, header_.sectionHeaderCount, sections_))
    return Fail("its section headers lie past its end");
  if (header_.programHeaderOffset != 0 &&
      !readTable(header_.programHeaderOffset, header_.programHeaderCount, programs_))
    return Fail("its program headers lie past its end");
  if (!sections_.empty() && header_.nameTableIndex != 0) {
    if (header_.nameTableIndex >= sections_.size()) return Fail("its name table index names no section");
    const SectionHeader& names = sections_[header_.nameTableIndex];
    if (!inside(names.offset, names.size)) return Fail("its section-name table lies past its end");
    nameTable_.assign(bytes.begin() + names.offset, bytes.begin() + names.offset + names.size);
  }
  return true;
}

std::string ElfFile::SectionName(size_t index) const {
  if (index >= sections_.size() || sections_[index].name >= nameTable_.size()) return {};
  const char* start = nameTable_.data() + sections_[index].name;
  return std::string(start, strnlen(start, nameTable_.size() - sections_[index].name));
}

}  // namespace vx::tesk
