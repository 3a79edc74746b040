#ifndef HOARD_GUI_TEXT_SEARCH_H_
#define HOARD_GUI_TEXT_SEARCH_H_

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace hoard::gui {

// Finds a text in UTF-8 texts of millions of lines, ignoring the case of the letters A to Z
// (other characters must match exactly). Matches do not overlap: each search goes on after
// the end of the last match.
class TextSearch {
 public:
  // REQUIRES: needle is not empty
  explicit TextSearch(std::string needle);
  // The searchers point into needle_.
  TextSearch(const TextSearch&) = delete;
  TextSearch& operator=(const TextSearch&) = delete;

  std::size_t Length() const { return needle_.size(); }

  // How many matches text holds.
  std::size_t Count(std::string_view text) const;

  // The first match that starts at from or later.
  std::optional<std::size_t> Next(std::string_view text, std::size_t from) const;

  // The last match that ends at before or earlier.
  std::optional<std::size_t> Previous(std::string_view text, std::size_t before) const;

 private:
  struct Fold {
    std::size_t operator()(char c) const;
  };
  struct SameFolded {
    bool operator()(char a, char b) const;
  };
  using Searcher =
      std::boyer_moore_horspool_searcher<std::string::const_iterator, Fold, SameFolded>;
  using BackwardSearcher =
      std::boyer_moore_horspool_searcher<std::string::const_reverse_iterator, Fold, SameFolded>;

  std::string needle_;
  Searcher forward_;
  BackwardSearcher backward_;
};

}  // namespace hoard::gui

#endif  // HOARD_GUI_TEXT_SEARCH_H_
