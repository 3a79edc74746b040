/*
 * Searches both ways with two Horspool searchers, one over the needle and one over the needle
 * reversed, which share the same case folding.
 */
#include "gui/text_search.h"

#include <algorithm>
#include <iterator>

namespace hoard::gui {
namespace {

char Folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

// Characters that SameFolded calls equal must hash alike, or the searcher would skip matches. The
// unsigned step keeps bytes above 127 from turning into huge values.
std::size_t TextSearch::Fold::operator()(char c) const {
  return static_cast<unsigned char>(Folded(c));
}

bool TextSearch::SameFolded::operator()(char a, char b) const { return Folded(a) == Folded(b); }

TextSearch::TextSearch(std::string needle)
    : needle_(std::move(needle)),
      forward_(needle_.cbegin(), needle_.cend(), Fold(), SameFolded()),
      backward_(needle_.crbegin(), needle_.crend(), Fold(), SameFolded()) {}

// For "aa" in "aaaaa" the matches are at 0 and 2, and the search from 4 finds none, so the count
// is 2. An empty needle would never move on.
std::size_t TextSearch::Count(std::string_view text) const {
  std::size_t count = 0;
  for (std::optional<std::size_t> at = Next(text, 0); at; at = Next(text, *at + Length())) {
    ++count;
  }
  return count;
}

std::optional<std::size_t> TextSearch::Next(std::string_view text, std::size_t from) const {
  if (from > text.size()) return std::nullopt;
  const auto found = forward_(text.begin() + from, text.end()).first;
  if (found == text.end()) return std::nullopt;
  return static_cast<std::size_t>(found - text.begin());
}

std::optional<std::size_t> TextSearch::Previous(std::string_view text, std::size_t before) const {
  before = std::min(before, text.size());
  const auto start = std::make_reverse_iterator(text.begin() + before);
  const auto found = backward_(start, text.rend()).first;
  if (found == text.rend()) return std::nullopt;
  // The match ends where the reverse search found its first character.
  return static_cast<std::size_t>(text.rend() - found) - Length();
}

}  // namespace hoard::gui
