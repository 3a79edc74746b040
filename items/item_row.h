#ifndef HOARD_ITEMS_ITEM_ROW_H_
#define HOARD_ITEMS_ITEM_ROW_H_

#include <span>
#include <string>
#include <string_view>

#include "dice/dice.h"
#include "dice/range_table.h"

namespace hoard {

// The charges of an item: one uniform roll of lowest to highest, written after the item's name
// as separator, the number in the signed form and " charges" ("," + " 17" + " charges").
struct Charges {
  int lowest;
  int highest;
  std::string_view separator;
};

// A row of an item table whose text is its name, then the piece its sub-table rolls (if it has
// one), then its charges (if it carries any). The pieces carry their own blanks.
struct ItemRow {
  int high;
  std::string_view name;                // the whole text, a lead-in, or empty
  std::span<const TextRow> subtable{};  // empty when the row rolls no sub-table
  const Charges* charges = nullptr;     // null when the item carries no charges
};

// Draws the number of charges and returns what follows the item's name: the separator, the
// number in the signed form and " charges".
std::string RollCharges(Dice& dice, const Charges& charges);

// The text of the item row stands for: draws the sub-table roll, then the charges roll.
std::string ComposeItem(Dice& dice, const ItemRow& row);

}  // namespace hoard

#endif  // HOARD_ITEMS_ITEM_ROW_H_
