#include "text/text_arena.h"

#include <algorithm>
#include <cstring>

namespace hoard {
namespace {

// Large enough that a list of a million names needs few blocks, small enough that a short list
// does not hold on to much.
constexpr std::size_t kBlockBytes = std::size_t{1} << 20;

}  // namespace

std::string_view TextArena::Store(std::initializer_list<std::string_view> pieces) {
  std::size_t length = 0;
  for (const std::string_view piece : pieces) length += piece.size();
  if (length == 0) return {};
  if (capacity_ - used_ < length) {
    capacity_ = std::max(kBlockBytes, length);
    blocks_.push_back(std::unique_ptr<char[]>(new char[capacity_]));
    used_ = 0;
  }
  char* const text = blocks_.back().get() + used_;
  char* end = text;
  for (const std::string_view piece : pieces) {
    // An empty view may hold no address at all, which memcpy must never be given.
    if (piece.empty()) continue;
    std::memcpy(end, piece.data(), piece.size());
    end += piece.size();
  }
  used_ += length;
  return {text, length};
}

void TextArena::Clear() {
  // The last block is the one kept: its capacity is the one known.
  if (blocks_.size() > 1) blocks_.erase(blocks_.begin(), blocks_.end() - 1);
  used_ = 0;
}

}  // namespace hoard
