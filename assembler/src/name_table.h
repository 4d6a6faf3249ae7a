// A fixed table of rows found by name: open addressing over a power-of-two
// array of row pointers, built once from a constant table. Of rows that
// share a name, the first one is found.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "ascii.h"

namespace vx::assembler {

template <typename Row>
class NameTable {
 public:
  explicit NameTable(std::span<const Row> rows) {
    size_t capacity = 16;
    while (capacity < rows.size() * 4) capacity <<= 1;
    slots_.assign(capacity, Slot{});
    mask_ = capacity - 1;
    for (const Row& r : rows) {
      size_t hash = NameHash{}(r.name);
      size_t i = hash & mask_;
      bool seen = false;
      while (slots_[i].row != nullptr) {
        if (slots_[i].row->name == r.name) {
          seen = true;
          break;
        }
        i = (i + 1) & mask_;
      }
      if (!seen) slots_[i] = {hash, &r};
    }
  }

  const Row* Find(std::string_view name) const {
    size_t hash = NameHash{}(name);
    for (size_t i = hash & mask_;; i = (i + 1) & mask_) {
      const Slot& slot = slots_[i];
      if (slot.row == nullptr || (slot.hash == hash && SameName(slot.row->name, name))) return slot.row;
    }
  }

 private:
  struct Slot {
    size_t hash = 0;
    const Row* row = nullptr;
  };
  std::vector<Slot> slots_;
  size_t mask_ = 0;
};

}  // namespace vx::assembler
