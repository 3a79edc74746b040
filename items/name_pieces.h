#ifndef HOARD_ITEMS_NAME_PIECES_H_
#define HOARD_ITEMS_NAME_PIECES_H_

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "dice/dice.h"
#include "dice/range_table.h"
#include "text/number_forms.h"

namespace hoard {

// The pieces an item's name is written with: a piece before or behind the name, and a count
// with its unit. Every piece carries its own blanks and punctuation, so these forms only join
// pieces and never insert a separator.

// Writes the pieces over text, one after the other: a text written again and again for the
// items of a press keeps its room and is not made anew for each.
inline void JoinInto(std::string& text, std::initializer_list<std::string_view> pieces) {
  text.clear();
  for (const std::string_view piece : pieces) text.append(piece);
}

// Where a piece goes: in front of the name ("Cursed ", "Chain ") or behind it (" (wolf)").
enum class Place { kFront, kBehind };

// A roll that puts a piece on one side of the name: a material, a grade, a curse, a colour.
// A piece may be empty, for the rolls that leave the name as it is.
struct PieceTable {
  std::span<const TextRow> rows;  // covering 1 to the table's die
  Place place;
};

// The piece on its side of the name: "Chain " + "Barding of Easy Travel", or
// "Egg of Wonder" + " (wolf)".
inline std::string WithPiece(std::string_view name, std::string_view piece, Place place) {
  return place == Place::kFront ? Joined({piece, name}) : Joined({name, piece});
}

// The unit of the commonest count.
inline constexpr std::string_view kCharges = " charges";

// A count of lowest to highest, times factor, written with the name.
struct CountForm {
  int lowest;
  int highest;
  int factor = 1;
  Place place = Place::kBehind;  // kFront writes the digit in front, without joint or unit
  std::string_view joint = ",";  // ends the lead-in: "Cube of Sweetness" + ","
  std::string_view unit = {};    // kCharges
};

// A count with its unit behind the name: the name and its joint make the lead-in
// ("Cube of Sweetness" + "," or "String of Pearls" + " with"), then the count in the signed
// form, then the unit, which begins with a blank: "Cube of Sweetness, 7 charges". A count that
// is not negative gets exactly one blank after the lead-in; a negative one follows it directly.
inline std::string CountWithUnit(std::string_view name, std::string_view joint, int count,
                                 std::string_view unit) {
  return Joined({name, joint, SignedForm(count), unit});
}

// A count in front: its digit, one blank, the name ("3 Glass Beads").
// REQUIRES: 0 <= count <= 9
inline std::string CountInFront(int count, std::string_view name) {
  const char digit[] = {static_cast<char>('0' + count), ' '};
  return Joined({std::string_view(digit, sizeof digit), name});
}

// Rolls the count of form and writes it into text, the name, on the form's side.
inline void AddCount(Dice& dice, std::string& text, const CountForm& form) {
  const int roll = dice.Uniform(form.highest - form.lowest + 1, form.lowest);
  const int count = roll * form.factor;
  if (form.place == Place::kFront) {
    text = CountInFront(count, text);
  } else {
    text += CountWithUnit({}, form.joint, count, form.unit);
  }
}

// Rolls the count of form and writes it with name on the form's side.
inline std::string WithCount(Dice& dice, std::string_view name, const CountForm& form) {
  std::string text(name);
  AddCount(dice, text, form);
  return text;
}

}  // namespace hoard

#endif  // HOARD_ITEMS_NAME_PIECES_H_
