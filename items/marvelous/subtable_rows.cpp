/*
 * Composes an item's text from a row: RollRow settles the face, then RollFace makes that face's
 * own rolls. Scripted tests depend on this order of draws.
 */
#include "items/marvelous/subtable_rows.h"

namespace hoard::marvelous {

std::string RollFace(Dice& dice, const Face& face) {
  // The first variation found wins, so a face with two set would silently lose the later one.
  if (face.vary != nullptr) return face.vary(dice, face.name);
  if (face.pieces != nullptr) {
    const PieceRow& row = RollOn(dice, face.pieces->rows);
    return WithPiece(face.name, row.piece, face.pieces->place);
  }
  if (face.count != nullptr) {
    const CountForm& form = *face.count;
    // Uniform takes how many values there are, then the lowest: 2 to 20 is Uniform(19, 2).
    const int roll = dice.Uniform(form.highest - form.lowest + 1, form.lowest);
    const int count = roll * form.factor;
    if (form.place == Place::kFront) return CountInFront(count, face.name);
    return CountWithUnit(face.name, form.joint, count, form.unit);
  }
  return std::string(face.name);
}

std::string RollRow(Dice& dice, const Row& row) {
  if (row.faces.empty()) return RollFace(dice, row.lone);
  const int side = dice.Uniform(static_cast<int>(row.faces.size()), 1);
  return RollFace(dice, row.faces[static_cast<std::size_t>(side - 1)]);
}

std::string AnyName(Dice& dice, std::span<const std::string_view> names) {
  const int pick = dice.Uniform(static_cast<int>(names.size()), 1);
  return std::string(names[static_cast<std::size_t>(pick - 1)]);
}

}  // namespace hoard::marvelous
