#ifndef HOARD_ITEMS_ITEM_ROW_H_
#define HOARD_ITEMS_ITEM_ROW_H_

#include <span>
#include <string>
#include <string_view>

#include "dice/dice.h"
#include "dice/range_table.h"
#include "items/name_pieces.h"

namespace hoard {

// A row of an item table whose text is its name, then the piece its sub-table rolls (if it has
// one), then its charges (if it carries any): "Wand of Cold" + "," + " 17" + " charges". The
// pieces carry their own blanks.
struct ItemRow {
  int high;
  std::string_view name;                // the whole text, a lead-in, or empty
  std::span<const TextRow> subtable{};  // empty when the row rolls no sub-table
  const CountForm* charges = nullptr;   // null when the item carries no charges
};

// Writes over text the text of the item row stands for: draws the sub-table roll, then the
// charges roll. A text written again and again keeps its room.
void ComposeItem(Dice& dice, const ItemRow& row, std::string& text);

}  // namespace hoard

#endif  // HOARD_ITEMS_ITEM_ROW_H_
