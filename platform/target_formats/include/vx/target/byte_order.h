// Reading and writing the target's words. A PowerPC target is big-endian
// unless a project asks for little-endian; `big` says which. Fields are
// read byte by byte, so they may sit at any address in an image.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vx::target {

inline uint32_t Read32(const uint8_t* p, bool big) {
  return big ? uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3]
             : uint32_t{p[3]} << 24 | uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0];
}

inline uint16_t Read16(const uint8_t* p, bool big) {
  return big ? static_cast<uint16_t>(p[0] << 8 | p[1]) : static_cast<uint16_t>(p[1] << 8 | p[0]);
}

// A doubleword (a floating-point register, a 64-bit counter) is its two
// words in the same order, the high word first in a big-endian image.
inline uint64_t Read64(const uint8_t* p, bool big) {
  uint64_t first = Read32(p, big), second = Read32(p + 4, big);
  return big ? first << 32 | second : second << 32 | first;
}

// A field of `width` bytes (1 to 8) in the target's order.
inline uint64_t ReadN(const uint8_t* p, size_t width, bool big) {
  uint64_t value = 0;
  for (size_t k = 0; k < width; ++k) value = value << 8 | p[big ? k : width - 1 - k];
  return value;
}

// The low `width` bytes of `value` (1 to 8) in the target's order.
inline void WriteN(uint8_t* p, uint64_t value, size_t width, bool big) {
  for (size_t k = 0; k < width; ++k)
    p[big ? k : width - 1 - k] = static_cast<uint8_t>(value >> (8 * (width - 1 - k)));
}

inline void Write32(uint8_t* p, uint32_t v, bool big) { WriteN(p, v, 4, big); }
inline void Write16(uint8_t* p, uint16_t v, bool big) { WriteN(p, v, 2, big); }
inline void Write64(uint8_t* p, uint64_t v, bool big) { WriteN(p, v, 8, big); }

// Names for the `big` argument where a format's order is fixed rather than
// a project's choice: the debug monitor's messages and the datagram headers
// are big-endian, the server's messages and its core files little-endian.
inline constexpr bool kBigEndianOrder = true;
inline constexpr bool kLittleEndianOrder = false;

// A value of the other byte order, for data converted in place.
inline uint32_t Swap32(uint32_t v) { return __builtin_bswap32(v); }
inline uint16_t Swap16(uint16_t v) { return __builtin_bswap16(v); }

}  // namespace vx::target
