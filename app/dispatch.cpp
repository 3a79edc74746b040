#include <span>

#include "app/huge_pages.h"
#include "app/press.h"
#include "arms/armor.h"
#include "arms/magic_weapons.h"
#include "arms/missile_weapons.h"
#include "arms/swords.h"
#include "items/marvelous/marvelous_items.h"
#include "items/misc_items.h"
#include "items/potions.h"
#include "items/rings.h"
#include "items/scrolls.h"
#include "items/wands_staves_rods.h"
#include "valuables/gems.h"
#include "valuables/jewelry.h"
#include "valuables/special_treasures.h"

namespace hoard {
namespace {

// A generator of one magic category, with the switches of the form that it may read.
using MagicGenerator = void (*)(Dice& dice, const FormState& form, std::span<std::string> items);

// "Use expanded spell list", read at each roll of the generators that carry spells.
SpellListKind SpellListOf(const FormState& form) {
  return form.spell_list ? SpellListKind::kExpanded : SpellListKind::kStandard;
}

// One generator per category, in category order.
constexpr std::array<MagicGenerator, kMagicCategoryCount> kMagicGenerators{{
    // potions
    [](Dice& dice, const FormState&, std::span<std::string> items) { RollPotions(dice, items); },
    // scrolls
    [](Dice& dice, const FormState& form, std::span<std::string> items) {
      RollScrolls(dice, SpellListOf(form), items);
    },
    // wands, staves and rods
    [](Dice& dice, const FormState&, std::span<std::string> items) {
      RollWandsStavesRods(dice, items);
    },
    // rings
    [](Dice& dice, const FormState& form, std::span<std::string> items) {
      RollRings(dice, SpellListOf(form), items);
    },
    // miscellaneous items: the marvelous catalogue while "Use AC4 - The Book of Marvelous
    // Magic" is checked, else the standard table
    [](Dice& dice, const FormState& form, std::span<std::string> items) {
      if (form.ac4_book) {
        RollMarvelousItems(dice, items);
      } else {
        RollMiscItems(dice, items);
      }
    },
    // armour
    [](Dice& dice, const FormState&, std::span<std::string> items) { RollArmor(dice, items); },
    // missile weapons
    [](Dice& dice, const FormState&, std::span<std::string> items) {
      RollMissileWeapons(dice, items);
    },
    // swords
    [](Dice& dice, const FormState&, std::span<std::string> items) { RollSwords(dice, items); },
    // other weapons
    [](Dice& dice, const FormState&, std::span<std::string> items) {
      RollMagicWeapons(dice, items);
    },
}};

int CountOf(const std::optional<float>& total) { return static_cast<int>(total.value_or(0.0f)); }

// Fresh lists of count entries; the value of a list starts without value.
void Prepare(ValuableList& list, int count, bool with_encumbrance) {
  ResizeOnHugePages(list.names, static_cast<std::size_t>(count));
  ResizeOnHugePages(list.values, static_cast<std::size_t>(count));
  if (with_encumbrance) ResizeOnHugePages(list.encumbrances, static_cast<std::size_t>(count));
}

template <typename AnyDice>
PressResult Describe(AnyDice& dice, const FormState& form, const RollTotals& totals) {
  PressResult result;
  result.totals = totals;
  if (const int count = CountOf(totals.specials); count > 0) {
    Prepare(result.specials, count, true);
    RollSpecialTreasures(dice, result.specials.names, result.specials.values,
                         result.specials.encumbrances, result.specials.composed_names,
                         result.specials.total_value);
  }
  if (const int count = CountOf(totals.gems); count > 0) {
    Prepare(result.gems, count, false);
    RollGems(dice, result.gems.names, result.gems.values, result.gems.composed_names,
             result.gems.total_value);
  }
  if (const int count = CountOf(totals.jewelry); count > 0) {
    Prepare(result.jewelry, count, false);
    RollJewelry(dice, result.jewelry.names, result.jewelry.values, result.jewelry.total_value);
  }
  for (int category = 0; category < kMagicCategoryCount; ++category) {
    const int count = totals.magic_items[category];
    if (count == 0) continue;
    std::vector<std::string>& items = result.magic_items[category];
    items.resize(static_cast<std::size_t>(count));
    kMagicGenerators[category](dice, form, items);
  }
  return result;
}

}  // namespace

PressResult DescribeTreasure(Dice& dice, const FormState& form, const RollTotals& totals) {
  return Describe(dice, form, totals);
}

PressResult DescribeTreasure(RandomDice& dice, const FormState& form, const RollTotals& totals) {
  return Describe(dice, form, totals);
}

}  // namespace hoard
