#include <span>

#include "app/press.h"
#include "items/rings.h"
#include "items/scrolls.h"

namespace hoard {
namespace {

// A generator of one magic category, with the switches of the form that it may read.
using MagicGenerator = void (*)(Dice& dice, const FormState& form, std::span<std::string> items);

// "Use expanded spell list", read at each roll of the generators that carry spells.
SpellListKind SpellListOf(const FormState& form) {
  return form.spell_list ? SpellListKind::kExpanded : SpellListKind::kStandard;
}

// One slot per category, in category order. An empty slot leaves its items undescribed.
constexpr std::array<MagicGenerator, kMagicCategoryCount> kMagicGenerators{{
    nullptr,  // potions
    [](Dice& dice, const FormState& form, std::span<std::string> items) {
      RollScrolls(dice, SpellListOf(form), items);
    },
    nullptr,  // wands, staves and rods
    [](Dice& dice, const FormState& form, std::span<std::string> items) {
      RollRings(dice, SpellListOf(form), items);
    },
    nullptr,  // miscellaneous items
    nullptr,  // armour
    nullptr,  // missile weapons
    nullptr,  // swords
    nullptr,  // other weapons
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
