// The dialog resources of the option panels as data: what the host shows
// when a panel appends its items. Each item has its control id (-1 for a
// label that no code reaches), its kind, its place and size in dialog units
// and its text (a label's or a check box's caption; empty for an edit,
// whose text is the record's). The panel code reaches the items only by id;
// the tables say what those ids stand for on the screen.
#pragma once

#include <cstdint>
#include <span>

namespace vx::cl::panel {

enum class DialogItemKind {
  kLabel,
  kSingleLineEdit,
  kMultiLineEdit,  // with a vertical scroll bar where `scrolls` says so
  kCheckBox,
};

struct DialogItemResource {
  int32_t id;
  DialogItemKind kind;
  int16_t x, y, width, height;
  const char* text;
  bool scrolls = false;
};

struct DialogResource {
  int16_t id;
  int16_t width, height;  // dialog units
  const char* font;
  int16_t pointSize;
  std::span<const DialogItemResource> items;  // in resource order
};

inline constexpr int32_t kUnreachedLabel = -1;

}  // namespace vx::cl::panel
