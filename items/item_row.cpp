/*
 * Builds an item's text in place, drawing dice only for the parts its row has.
 */
#include "items/item_row.h"

#include "dice/range_table.h"

namespace hoard {

void ComposeItem(Dice& dice, const ItemRow& row, std::string& text) {
  text.assign(row.name);
  if (!row.subtable.empty()) text += RollOn(dice, row.subtable).text;
  if (row.charges != nullptr) AddCount(dice, text, *row.charges);
}

}  // namespace hoard
