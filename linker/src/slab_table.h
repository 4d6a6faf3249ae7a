// Large tables of a link in temporary memory. The host lays a block of a
// megabyte or more on whole huge pages, where the C library's heap takes
// fresh memory a 4 KB page at a time, and every such page's first touch is
// a fault of its own: a link of thousands of objects would take tens of
// thousands of them for its lists of records, its walk's plan and marks
// and its output's symbol tables alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace vx::linker {

// `bytes` of temporary memory (ordinary memory when the host has none),
// 16-aligned, not initialised; std::bad_alloc when there is none, which a
// link reports as memory running out.
void* TakeSlabRoom(std::size_t bytes);
void GiveSlabRoom(void* room) noexcept;

// For a std::vector that holds one of those tables.
template <class T>
struct SlabAllocator {
  using value_type = T;
  SlabAllocator() = default;
  template <class U>
  SlabAllocator(const SlabAllocator<U>&) {}

  T* allocate(std::size_t n) {
    if (n > SIZE_MAX / sizeof(T)) throw std::bad_alloc();
    return static_cast<T*>(TakeSlabRoom(n * sizeof(T)));
  }
  void deallocate(T* p, std::size_t) noexcept { GiveSlabRoom(p); }
  friend bool operator==(const SlabAllocator&, const SlabAllocator&) { return true; }
};

template <class T>
using SlabVector = std::vector<T, SlabAllocator<T>>;

// A table of `count` records whose every element its user writes before
// reading it: nothing is cleared ahead, so that the threads that fill it
// are the first to touch its pages.
template <class T>
class SlabArray {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

 public:
  SlabArray() = default;
  explicit SlabArray(std::size_t count)
      : data_(SlabAllocator<T>().allocate(count != 0 ? count : 1)), size_(count) {}
  ~SlabArray() { GiveSlabRoom(data_); }
  SlabArray(const SlabArray&) = delete;
  SlabArray& operator=(const SlabArray&) = delete;
  SlabArray(SlabArray&& other) noexcept
      : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}
  SlabArray& operator=(SlabArray&& other) noexcept {
    if (this != &other) {
      GiveSlabRoom(data_);
      data_ = std::exchange(other.data_, nullptr);
      size_ = std::exchange(other.size_, 0);
    }
    return *this;
  }

  T* data() const { return data_; }
  std::size_t size() const { return size_; }
  T& operator[](std::size_t i) const { return data_[i]; }

 private:
  T* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace vx::linker
