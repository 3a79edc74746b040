#include "items/marvelous/subtable_rows.h"

namespace hoard::marvelous {

std::string RollFace(Dice& dice, const Face& face) {
  if (face.vary != nullptr) return face.vary(dice, face.name);
  if (face.pieces != nullptr) {
    return WithPiece(face.name, RollOn(dice, face.pieces->rows).text, face.pieces->place);
  }
  if (face.count != nullptr) return WithCount(dice, face.name, *face.count);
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
