#ifndef HOARD_ITEMS_MARVELOUS_SUBTABLE_ROWS_H_
#define HOARD_ITEMS_MARVELOUS_SUBTABLE_ROWS_H_

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "dice/dice.h"
#include "dice/range_table.h"
#include "items/name_pieces.h"

namespace hoard::marvelous {

// The building blocks of a category's subtable. A subtable is a range table of rows over the
// item roll; a row yields one face, or rolls a die with one face per side. A face is a name,
// alone or with the one variation it takes: a count, a piece rolled from a table, or a roll of
// its own; the pieces and counts are those of every item name (items/name_pieces.h).

// A face's own further rolls, for the variations no table expresses; gets the face's name.
using Variation = std::string (*)(Dice& dice, std::string_view name);

// One result of a row. At most one of count, pieces and vary is set.
struct Face {
  std::string_view name;  // empty only for a face whose vary supplies the name
  const CountForm* count = nullptr;
  const PieceTable* pieces = nullptr;
  Variation vary = nullptr;
};

// A row of a subtable: the item rolls up to high yield its lone face, or, when faces is not
// empty, one of faces by a roll of 1 to faces.size() (a name given by several sides is listed
// once per side).
struct Row {
  constexpr Row(int high_roll, Face only_face) : high(high_roll), lone(only_face) {}
  constexpr Row(int high_roll, std::span<const Face> row_faces)
      : high(high_roll), faces(row_faces) {}

  int high;
  Face lone = {};
  std::span<const Face> faces = {};
};

// The marks of a cursed item: in front of the name, behind it, and behind a banner's name.
inline constexpr std::string_view kCursedInFront = "Cursed ";
inline constexpr std::string_view kCursedBehind = " (Cursed)";
inline constexpr std::string_view kCursedBannerBehind = ", Cursed";

// The curse that a d20 puts in front of the name on a 1.
inline constexpr std::array<TextRow, 2> kCurseOnOneRows{{{1, kCursedInFront}, {20, ""}}};
static_assert(CoversDie(kCurseOnOneRows, 20));
inline constexpr PieceTable kCurseOnOneInTwenty{kCurseOnOneRows, Place::kFront};

// The face's text: its name, with the rolls of its variation.
std::string RollFace(Dice& dice, const Face& face);

// The text of a row: the face roll when the row has several faces, then the face's own rolls.
std::string RollRow(Dice& dice, const Row& row);

// One of names, each equally likely: what the rolls give that the catalogue leaves without a
// row, so that they favour no name of their category.
// REQUIRES: !names.empty()
std::string AnyName(Dice& dice, std::span<const std::string_view> names);

// The text of the row that item_roll lands on. Its address serves as a subtable's roll.
// REQUIRES: 1 <= item_roll <= DieOf(kRows)
template <const auto& kRows>
std::string RollOnRows(Dice& dice, int item_roll) {
  return RollRow(dice, Lookup(kRows, item_roll));
}

// The distinct names of the rows' faces in the order they first appear, empty names left out.
// Fails to compile unless there are exactly kCount of them, so each subtable proves the number
// of names its category holds.
template <std::size_t kCount, typename Rows>
consteval std::array<std::string_view, kCount> DistinctNames(const Rows& rows) {
  std::array<std::string_view, kCount> names{};
  std::size_t found = 0;
  const auto add = [&](std::string_view name) {
    if (name.empty()) return;
    for (std::size_t i = 0; i < found; ++i) {
      if (names[i] == name) return;
    }
    if (found == kCount) throw "the rows hold more names than the category counts";
    names[found++] = name;
  };
  for (const Row& row : rows) {
    if (row.faces.empty()) add(row.lone.name);
    for (const Face& face : row.faces) add(face.name);
  }
  if (found != kCount) throw "the rows hold fewer names than the category counts";
  return names;
}

}  // namespace hoard::marvelous

#endif  // HOARD_ITEMS_MARVELOUS_SUBTABLE_ROWS_H_
