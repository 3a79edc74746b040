#include <future>
#include <span>
#include <utility>

#include "app/huge_pages.h"
#include "app/listing.h"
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
ValuableList DescribeSpecials(AnyDice& dice, const RollTotals& totals) {
  ValuableList list;
  if (const int count = CountOf(totals.specials); count > 0) {
    Prepare(list, count, true);
    RollSpecialTreasures(dice, list.names, list.values, list.encumbrances, list.composed_names,
                         list.total_value);
  }
  return list;
}

template <typename AnyDice>
ValuableList DescribeGems(AnyDice& dice, const RollTotals& totals) {
  ValuableList list;
  if (const int count = CountOf(totals.gems); count > 0) {
    Prepare(list, count, false);
    RollGems(dice, list.names, list.values, list.composed_names, list.total_value);
  }
  return list;
}

template <typename AnyDice>
ValuableList DescribeJewelry(AnyDice& dice, const RollTotals& totals) {
  ValuableList list;
  if (const int count = CountOf(totals.jewelry); count > 0) {
    Prepare(list, count, false);
    RollJewelry(dice, list.names, list.values, list.total_value);
  }
  return list;
}

using MagicItems = std::array<std::vector<std::string>, kMagicCategoryCount>;

template <typename AnyDice>
MagicItems DescribeMagicItems(AnyDice& dice, const FormState& form, const RollTotals& totals) {
  MagicItems magic_items;
  for (int category = 0; category < kMagicCategoryCount; ++category) {
    const int count = totals.magic_items[category];
    if (count == 0) continue;
    std::vector<std::string>& items = magic_items[category];
    items.resize(static_cast<std::size_t>(count));
    kMagicGenerators[category](dice, form, items);
  }
  return magic_items;
}

// Each kind is described in turn, in this order, by both ways of describing a press.
template <typename AnyDice>
PressResult Describe(AnyDice& dice, const FormState& form, const RollTotals& totals) {
  PressResult result;
  result.totals = totals;
  result.specials = DescribeSpecials(dice, totals);
  result.gems = DescribeGems(dice, totals);
  result.jewelry = DescribeJewelry(dice, totals);
  result.magic_items = DescribeMagicItems(dice, form, totals);
  return result;
}

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
// A web module built without threads lists each kind on its own thread when it is asked for.
constexpr std::launch kListingLaunch = std::launch::deferred;
#else
// Where no thread can be started, the listing is built when it is asked for.
constexpr std::launch kListingLaunch = std::launch::async | std::launch::deferred;
#endif

std::future<ListedValuables> StartListing(ListedValuables (*list)(ValuableList),
                                          ValuableList valuables) {
  return std::async(kListingLaunch, list, std::move(valuables));
}

template <typename AnyDice>
ListedPress DescribeListing(AnyDice& dice, const FormState& form, const RollTotals& totals) {
  std::future<ListedValuables> specials =
      StartListing(ListSpecials, DescribeSpecials(dice, totals));
  std::future<ListedValuables> gems = StartListing(ListValues, DescribeGems(dice, totals));
  std::future<ListedValuables> jewelry = StartListing(ListValues, DescribeJewelry(dice, totals));
  MagicItems magic_items = DescribeMagicItems(dice, form, totals);
  ListedPress press{totals, specials.get(), gems.get(), jewelry.get(), std::move(magic_items)};
  return press;
}

}  // namespace

PressResult DescribeTreasure(Dice& dice, const FormState& form, const RollTotals& totals) {
  return Describe(dice, form, totals);
}

PressResult DescribeTreasure(RandomDice& dice, const FormState& form, const RollTotals& totals) {
  return Describe(dice, form, totals);
}

ListedPress DescribeAndList(Dice& dice, const FormState& form, const RollTotals& totals) {
  return DescribeListing(dice, form, totals);
}

ListedPress DescribeAndList(RandomDice& dice, const FormState& form, const RollTotals& totals) {
  return DescribeListing(dice, form, totals);
}

}  // namespace hoard
