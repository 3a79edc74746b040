#include "items/item_row.h"

#include "dice/number_forms.h"
#include "dice/range_table.h"

namespace hoard {

std::string RollCharges(Dice& dice, const Charges& charges) {
  const int count = dice.Uniform(charges.highest - charges.lowest + 1, charges.lowest);
  std::string text(charges.separator);
  text += SignedForm(count);
  text += " charges";
  return text;
}

std::string ComposeItem(Dice& dice, const ItemRow& row) {
  std::string text(row.name);
  if (!row.subtable.empty()) text += RollOn(dice, row.subtable).text;
  if (row.charges != nullptr) text += RollCharges(dice, *row.charges);
  return text;
}

}  // namespace hoard
