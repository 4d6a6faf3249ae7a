// Reading resource-fork images.
//
// Images come from plug-in libraries the host did not build, so nothing in
// them is trusted: every offset and length is checked against the bytes that
// are actually there before it is followed. Sums are done in 64 bits so that
// no field value can wrap a bound check.
#include "vx/plugin/resource_fork.h"

#include <algorithm>
#include <string>

#include <vx/target/byte_order.h>

namespace vx::res {
namespace {

// A resource image's fields are big-endian whatever the host.
uint32_t BigEndianField(std::span<const uint8_t> b, std::size_t at, std::size_t width) {
  // Taking b.data() drops the span's length, so callers must already have shown that at + width
  // fits in b.
  return static_cast<uint32_t>(vx::target::ReadN(b.data() + at, width, vx::target::kBigEndianOrder));
}
uint32_t Be16(std::span<const uint8_t> b, std::size_t at) { return BigEndianField(b, at, 2); }
uint32_t Be24(std::span<const uint8_t> b, std::size_t at) { return BigEndianField(b, at, 3); }
uint32_t Be32(std::span<const uint8_t> b, std::size_t at) { return BigEndianField(b, at, 4); }

// Names a resource in error messages: type 0x53545220 with id 128 comes out as 'STR ' 128, quotes
// included.
std::string Describe(uint32_t type, int id) {
  std::string text = "'";
  text += FourCCText(type);
  text += "' ";
  text += std::to_string(id);
  return text;
}

// The nullopt result converts to an empty optional of whatever type the caller returns, so a check
// can report and leave in one statement. A null error pointer drops the message.
std::nullopt_t Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return std::nullopt;
}

// Sequential big-endian reading of one item's data; any read past the end
// marks the reader bad and yields zeros.
class Reader {
 public:
  explicit Reader(std::span<const uint8_t> data) : data_(data) {}

  // Subtracting is safe from wrapping because pos_ never passes data_.size(), whereas pos_ + n
  // could overflow for a huge n. Once a read has failed, this is false even for n = 0.
  bool Has(std::size_t n) const { return ok_ && data_.size() - pos_ >= n; }
  // Take has already moved pos_, so the field starts two bytes back. A zero result may be real
  // data or a failed read; only ok() or AtEnd() tells them apart.
  uint32_t U16() { return Take(2) ? Be16(data_, pos_ - 2) : 0; }
  uint32_t U32() { return Take(4) ? Be32(data_, pos_ - 4) : 0; }
  // Reads a length byte and then that many characters, and returns a copy. For 03 'a' 'b' 'c' from
  // position 0, the two Takes move pos_ to 1 and then 4, and the text starts at 4 - 3 = 1.
  std::optional<std::string> Counted() {
    if (!Take(1)) return std::nullopt;
    const std::size_t length = data_[pos_ - 1];
    if (!Take(length)) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(data_.data() + pos_ - length), length);
  }
  bool Skip(std::size_t n) { return Take(n); }
  bool ok() const { return ok_; }
  // True only if no read failed and no bytes are left over. This lets a decoder read its fields
  // unchecked and make one test at the end, which rejects both short and overlong data.
  bool AtEnd() const { return ok_ && pos_ == data_.size(); }

 private:
  // A failed take leaves pos_ where it was, which keeps pos_ within data_, and clears ok_ for
  // good, so later reads cannot resume at a wrong position.
  bool Take(std::size_t n) {
    if (!Has(n)) {
      ok_ = false;
      return false;
    }
    pos_ += n;
    return true;
  }

  // Borrowed bytes, which must outlive the reader.
  std::span<const uint8_t> data_;
  std::size_t pos_ = 0;
  bool ok_ = true;
};

}  // namespace

// Checks the header, then the map's own offsets, then each type and reference, and stops at the
// first failure without returning a partial fork. Names and data in the result are views into
// image, so the image must outlive the fork and everything found in it.
std::optional<ResourceFork> ResourceFork::Parse(std::span<const uint8_t> image,
                                                std::string* error) {
  const uint64_t size = image.size();
  if (size < kHeaderSize) {
    return Fail(error, "image of " + std::to_string(size) + " bytes is shorter than the " +
                           std::to_string(kHeaderSize) + "-byte header");
  }
  // With 32-bit sums, an offset of 0xFFFFFFF0 and a length of 0x20 would give 0x10 and pass the
  // check below.
  const uint64_t dataOffset = Be32(image, 0);
  const uint64_t mapOffset = Be32(image, 4);
  const uint64_t dataLength = Be32(image, 8);
  const uint64_t mapLength = Be32(image, 12);
  if (dataOffset + dataLength > size) {
    return Fail(error, "resource data (offset " + std::to_string(dataOffset) + ", length " +
                           std::to_string(dataLength) + ") runs past the end of the " +
                           std::to_string(size) + "-byte image");
  }
  if (mapOffset + mapLength > size) {
    return Fail(error, "resource map (offset " + std::to_string(mapOffset) + ", length " +
                           std::to_string(mapLength) + ") runs past the end of the " +
                           std::to_string(size) + "-byte image");
  }
  // Guarantees that the reads at map offsets 24 and 26 are in bounds; the extra two bytes are the
  // type count that even an empty type list has.
  if (mapLength < kMapHeaderSize + 2) {
    return Fail(error, "resource map of " + std::to_string(mapLength) +
                           " bytes is too short to hold its header and type list");
  }
  const auto data = image.subspan(dataOffset, dataLength);
  const auto map = image.subspan(mapOffset, mapLength);

  // Both offsets count from the start of the map, not of the image.
  const uint64_t typeList = Be16(map, 24);
  const uint64_t nameList = Be16(map, 26);
  if (typeList + 2 > mapLength) {
    return Fail(error, "type list offset " + std::to_string(typeList) + " lies outside the " +
                           std::to_string(mapLength) + "-byte map");
  }
  // Equality is allowed, since a map without names may end exactly where its name list would
  // start.
  if (nameList > mapLength) {
    return Fail(error, "name list offset " + std::to_string(nameList) + " lies outside the " +
                           std::to_string(mapLength) + "-byte map");
  }
  // The count is stored minus one; 0xFFFF means no types at all.
  const uint64_t typeCount = (Be16(map, typeList) + 1) & 0xFFFF;
  // A stored count of 4 means 5 types, which need 2 + 5 * 8 = 42 bytes from the start of the type
  // list.
  if (typeList + 2 + typeCount * kTypeEntrySize > mapLength) {
    return Fail(error, "type list of " + std::to_string(typeCount) +
                           " types runs past the end of the " + std::to_string(mapLength) +
                           "-byte map");
  }

  ResourceFork fork;
  for (uint64_t t = 0; t < typeCount; ++t) {
    const uint64_t entry = typeList + 2 + t * kTypeEntrySize;
    const uint32_t type = Be32(map, entry);
    // Also stored minus one but not masked, so 0xFFFF here means 65536 items, and a listed type
    // has at least one.
    const uint64_t count = uint64_t{Be16(map, entry + 4)} + 1;
    // Reference offsets count from the type list: with the list at 28, an offset of 42 leads to
    // map offset 70.
    const uint64_t refs = typeList + Be16(map, entry + 6);
    if (refs + count * kReferenceSize > mapLength) {
      return Fail(error, "reference list of type '" + FourCCText(type) + "' (" +
                             std::to_string(count) + " items at map offset " +
                             std::to_string(refs) + ") runs past the end of the map");
    }
    for (uint64_t r = 0; r < count; ++r) {
      const uint64_t ref = refs + r * kReferenceSize;
      Resource res;
      res.type = type;
      // The cast restores the sign, so 0xFFFB becomes id -5.
      res.id = static_cast<int16_t>(Be16(map, ref));
      const uint32_t nameOffset = Be16(map, ref + 2);
      res.attributes = map[ref + 4];
      const uint64_t itemOffset = Be24(map, ref + 5);

      if (nameOffset != kNoName) {
        const uint64_t at = nameList + nameOffset;
        // The first test must come before the second, which reads the length byte at map[at]. The
        // second then covers that byte and the characters it announces.
        if (at >= mapLength || at + 1 + map[at] > mapLength) {
          return Fail(error, "name of " + Describe(type, res.id) + " at name list offset " +
                                 std::to_string(nameOffset) + " lies outside the name list");
        }
        res.named = true;
        res.name = std::string_view(reinterpret_cast<const char*>(map.data() + at + 1), map[at]);
      }
      // Item offsets count from the start of the resource data. The four length bytes must fit
      // before they can be read; the item's own bytes are checked separately below.
      if (itemOffset + 4 > dataLength) {
        return Fail(error, "data of " + Describe(type, res.id) + " at offset " +
                               std::to_string(itemOffset) + " lies outside the " +
                               std::to_string(dataLength) + "-byte resource data");
      }
      const uint64_t itemLength = Be32(data, itemOffset);
      if (itemOffset + 4 + itemLength > dataLength) {
        return Fail(error, "data of " + Describe(type, res.id) + " (" + std::to_string(itemLength) +
                               " bytes at offset " + std::to_string(itemOffset) +
                               ") runs past the end of the resource data");
      }
      // A length of zero is valid and gives an empty span just after the length word.
      res.data = data.subspan(itemOffset + 4, itemLength);
      // Resources end up in type list order and then reference order, which can differ from the
      // order of their data.
      fork.resources_.push_back(res);
    }
  }
  return fork;
}

// Linear search; if a type and id occur twice, the first in map order wins. The pointer refers to
// an element of resources_, so it must not be used after the fork is gone.
const Resource* ResourceFork::Find(uint32_t type, int16_t id) const {
  const auto it = std::find_if(resources_.begin(), resources_.end(),
                               [&](const Resource& r) { return r.type == type && r.id == id; });
  return it == resources_.end() ? nullptr : &*it;
}

// Copies string number index, counted from 1, as a length byte followed by its characters, with no
// terminator. On every failure counted[0] is 0, so the caller is left with a valid empty string.
bool ResourceFork::GetIndexedString(int16_t listId, int index,
                                    unsigned char (&counted)[256]) const {
  counted[0] = 0;
  const Resource* list = Find(kStringListType, listId);
  // An index of 0 would otherwise pass the count check, skip nothing and return the first string.
  if (!list || index < 1) return false;
  Reader in(list->data);
  const uint32_t count = in.U16();
  if (!in.ok() || static_cast<uint32_t>(index) > count) return false;
  // Entries vary in length, so the ones before the target have to be read in turn; index 3 steps
  // over two.
  for (int i = 1; i < index; ++i)
    if (!in.Counted()) return false;
  const auto entry = in.Counted();
  if (!entry) return false;
  // The length came from a single byte, so at most 1 + 255 bytes are written, exactly the size of
  // counted.
  counted[0] = static_cast<unsigned char>(entry->size());
  std::copy(entry->begin(), entry->end(), counted + 1);
  return true;
}

std::optional<std::string> ResourceFork::IndexedString(int16_t listId, int index) const {
  unsigned char counted[256];
  if (!GetIndexedString(listId, index, counted)) return std::nullopt;
  return std::string(reinterpret_cast<const char*>(counted + 1), counted[0]);
}

// The order of the reads is the stored layout: 2 + 4 + 2 + 4 + 4 + 2 = 18 bytes. Any other size is
// refused, including a longer record that begins with these same fields.
std::optional<DropInFlags> DecodeFlags(std::span<const uint8_t> data) {
  Reader in(data);
  DropInFlags f{};
  f.version = static_cast<uint16_t>(in.U16());
  f.kind = in.U32();
  f.earliestInterfaceVersion = static_cast<uint16_t>(in.U16());
  f.flags = in.U32();
  f.editLanguage = in.U32();
  f.newestInterfaceVersion = static_cast<uint16_t>(in.U16());
  if (!in.AtEnd()) return std::nullopt;
  return f;
}

// After the version come two lists, CPUs and then operating systems, each a 16-bit count and its
// codes. One code in each makes 2 + 2 + 4 + 2 + 4 = 14 bytes.
std::optional<Targets> DecodeTargets(std::span<const uint8_t> data) {
  Reader in(data);
  Targets t;
  t.version = static_cast<uint16_t>(in.U16());
  for (auto* codes : {&t.cpus, &t.oses}) {
    const uint32_t count = in.U16();
    // Checked before the loop so that a large count in short data fails at once instead of filling
    // the vector with zeros. A count that could not be read fails here too.
    if (!in.Has(4 * std::size_t{count})) return std::nullopt;
    for (uint32_t i = 0; i < count; ++i) codes->push_back(in.U32());
  }
  if (!in.AtEnd()) return std::nullopt;
  return t;
}

std::optional<Mappings> DecodeMappings(std::span<const uint8_t> data) {
  Reader in(data);
  Mappings m;
  m.version = static_cast<uint16_t>(in.U16());
  const uint32_t count = in.U16();
  // This also keeps the subspan in the loop in range, because it proves that all entries are
  // present. Three entries of 40 bytes after the 4-byte head make 124.
  if (!in.Has(kMappingEntrySize * std::size_t{count})) return std::nullopt;
  for (uint32_t i = 0; i < count; ++i) {
    Mapping entry;
    entry.fileType = in.U32();
    // The counted extension sits in a fixed 32-byte field.
    Reader field(data.subspan(4 + i * kMappingEntrySize + 4, FileMapping::kExtensionSize));
    // A separate reader confines the text to its field: a length byte above 31 fails here instead
    // of running on into the flags. Bytes after the text are ignored.
    auto ext = field.Counted();
    if (!ext) return std::nullopt;
    entry.extension = std::move(*ext);
    // The main reader is still at the start of the field and must cross all 32 bytes, whatever the
    // extension's length, to reach the flags.
    in.Skip(FileMapping::kExtensionSize);
    entry.flags = in.U32();
    m.entries.push_back(std::move(entry));
  }
  if (!in.AtEnd()) return std::nullopt;
  return m;
}

// The data must be exactly one counted string. A single zero byte gives an empty string, while
// empty data or trailing bytes give nullopt.
std::optional<std::string> DecodeString(std::span<const uint8_t> data) {
  Reader in(data);
  auto text = in.Counted();
  if (!text || !in.AtEnd()) return std::nullopt;
  return text;
}

std::optional<std::vector<std::string>> DecodeStringList(std::span<const uint8_t> data) {
  Reader in(data);
  const uint32_t count = in.U16();
  std::vector<std::string> strings;
  // No check of the count is needed beforehand: every string takes at least its length byte, so a
  // count that is too large stops at the first missing one.
  for (uint32_t i = 0; i < count; ++i) {
    auto s = in.Counted();
    if (!s) return std::nullopt;
    strings.push_back(std::move(*s));
  }
  if (!in.AtEnd()) return std::nullopt;
  return strings;
}

}  // namespace vx::res
