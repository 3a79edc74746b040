#include "items/item_row.h"

#include "dice/number_forms.h"
#include "dice/range_table.h"

namespace hoard {

std::string ComposeItem(Dice& dice, const ItemRow& row) {
  std::string text(row.name);
  if (!row.subtable.empty()) text += RollOn(dice, row.subtable).text;
  if (row.charges != nullptr) {
    const int charges =
        dice.Uniform(row.charges->highest - row.charges->lowest + 1, row.charges->lowest);
    text += row.charges->separator;
    text += SignedForm(charges);
    text += " charges";
  }
  return text;
}

}  // namespace hoard
