#ifndef HOARD_ITEMS_MARVELOUS_SUBTABLE_ROWS_H_
#define HOARD_ITEMS_MARVELOUS_SUBTABLE_ROWS_H_

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "dice/dice.h"
#include "dice/range_table.h"
#include "items/marvelous/text_forms.h"

namespace hoard::marvelous {

// The building blocks of a category's subtable. A subtable is a range table of rows over the
// item roll; a row yields one face, or rolls a die with one face per side. A face is a name,
// alone or with the one variation it takes: a count, a piece rolled from a table, or a roll of
// its own.

// One row of a piece table: the rolls up to high give piece.
struct PieceRow {
  int high;
  std::string_view piece;
};

// A roll that puts a piece on one side of the name: a material, a grade, a curse, a detail.
// A piece may be empty, for the rolls that leave the name as it is.
struct PieceTable {
  std::span<const PieceRow> rows;  // covering 1 to the table's die
  Place place;
};

// A count of lowest to highest, times factor, written with the name.
struct CountForm {
  int lowest;
  int highest;
  int factor = 1;
  Place place = Place::kBehind;  // kFront writes the digit in front, without joint or unit
  std::string_view joint = ",";  // ends the lead-in: "Cube of Sweetness" + ","
  std::string_view unit = {};    // " charges"
};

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
  constexpr Row(int high, Face lone) : high(high), lone(lone) {}
  constexpr Row(int high, std::span<const Face> faces) : high(high), faces(faces) {}

  int high;
  Face lone = {};
  std::span<const Face> faces = {};
};

// The curse that a d20 puts in front of the name on a 1.
inline constexpr std::array<PieceRow, 2> kCurseOnOneRows{{{1, kCursedInFront}, {20, ""}}};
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
