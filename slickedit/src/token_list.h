// TokenList: the driver's owning list of texts (files, options, folders).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vx::slick {

class TokenList {
 public:
  void Append(std::string_view text) { items_.emplace_back(text); }
  void Clear() { items_.clear(); }
  size_t Count() const { return items_.size(); }
  const std::string& operator[](size_t i) const { return items_.at(i); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  const std::vector<std::string>& Items() const { return items_; }

 private:
  std::vector<std::string> items_;
};

}  // namespace vx::slick
