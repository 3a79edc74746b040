/*
 * Assembles an item's text from a table row, drawing dice for the optional parts the row has.
 */
#include "items/item_row.h"

#include "dice/range_table.h"

namespace hoard {

std::string ComposeItem(Dice& dice, const ItemRow& row) {
  std::string text(row.name);
  // An empty sub-table must be skipped, because RollOn reads the last row to find the die.
  if (!row.subtable.empty()) text += RollOn(dice, row.subtable).text;
  if (row.charges != nullptr) return WithCount(dice, text, *row.charges);
  return text;
}

}  // namespace hoard
