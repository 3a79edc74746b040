#include <span>

#include "app/press.h"
#include "arms/magic_weapons.h"
#include "arms/swords.h"

namespace hoard {
namespace {

// A generator of one magic category, with the switches of the form that it may read.
using MagicGenerator = void (*)(Dice& dice, const FormState& form, std::span<std::string> items);

// One slot per category, in category order. An empty slot leaves its items undescribed.
constexpr std::array<MagicGenerator, kMagicCategoryCount> kMagicGenerators{{
    nullptr,  // potions
    nullptr,  // scrolls
    nullptr,  // wands, staves and rods
    nullptr,  // rings
    nullptr,  // miscellaneous items
    nullptr,  // armour
    nullptr,  // missile weapons
    // swords
    [](Dice& dice, const FormState&, std::span<std::string> items) { RollSwords(dice, items); },
    // other weapons
    [](Dice& dice, const FormState&, std::span<std::string> items) {
      RollMagicWeapons(dice, items);
    },
}};

}  // namespace

PressResult DescribeTreasure(Dice& dice, const FormState& form, const RollTotals& totals) {
  PressResult result;
  result.totals = totals;
  for (int category = 0; category < kMagicCategoryCount; ++category) {
    const int count = totals.magic_items[category];
    if (count == 0) continue;
    std::vector<std::string>& items = result.magic_items[category];
    items.resize(static_cast<std::size_t>(count));
    if (kMagicGenerators[category] != nullptr) kMagicGenerators[category](dice, form, items);
  }
  return result;
}

}  // namespace hoard
