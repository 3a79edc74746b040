#ifndef HOARD_TEXT_TEXT_ARENA_H_
#define HOARD_TEXT_TEXT_ARENA_H_

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

namespace hoard {

// Keeps texts made of several pieces at addresses that never move, so views of them stay valid
// for as long as the arena lives, moves included. Texts are packed into large blocks: a million
// composed names cost a few dozen allocations instead of one each.
class TextArena {
 public:
  // Stores the pieces one after the other as one text and returns a view of it.
  std::string_view Store(std::initializer_list<std::string_view> pieces);

  // Forgets every text stored, keeping the last block for the next ones; views of the texts
  // become invalid.
  void Clear();

  // True when no text is stored since the arena was made or last cleared.
  bool empty() const { return used_ == 0; }

 private:
  std::vector<std::unique_ptr<char[]>> blocks_;
  std::size_t used_ = 0;      // characters used of the last block
  std::size_t capacity_ = 0;  // characters the last block holds
};

}  // namespace hoard

#endif  // HOARD_TEXT_TEXT_ARENA_H_
