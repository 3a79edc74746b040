#include "core/dispatch.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <utility>

#include "arms/armor.h"
#include "arms/magic_weapons.h"
#include "arms/missile_weapons.h"
#include "arms/swords.h"
#include "core/listing.h"
#include "core/valuables_lister.h"
#include "items/marvelous/marvelous_items.h"
#include "items/misc_items.h"
#include "items/potions.h"
#include "items/rings.h"
#include "items/scrolls.h"
#include "items/wands_staves_rods.h"
#include "platform/huge_pages.h"
#include "valuables/gems.h"
#include "valuables/jewelry.h"
#include "valuables/special_treasures.h"

namespace hoard {
namespace {

// A generator of one magic category, with the switches of the form that it may read.
using MagicGenerator = void (*)(Dice& dice, const PressState& form, std::span<std::string> items);

// "Use expanded spell list", read at each roll of the generators that carry spells.
SpellListKind SpellListOf(const PressState& form) {
  return form.expanded_spells ? SpellListKind::kExpanded : SpellListKind::kStandard;
}

// One generator per category, each stored at its category's place; a category left without
// one fails the build.
constexpr std::array<MagicGenerator, kMagicCategoryCount> kMagicGenerators = [] {
  std::array<MagicGenerator, kMagicCategoryCount> generators{};
  auto at = [&generators](MagicCategory category) -> MagicGenerator& {
    return generators[static_cast<std::size_t>(category)];
  };
  at(MagicCategory::kPotion) = [](Dice& dice, const PressState&, std::span<std::string> items) {
    RollPotions(dice, items);
  };
  at(MagicCategory::kScroll) = [](Dice& dice, const PressState& form,
                                  std::span<std::string> items) {
    RollScrolls(dice, SpellListOf(form), items);
  };
  at(MagicCategory::kWandStaffRod) = [](Dice& dice, const PressState&,
                                        std::span<std::string> items) {
    RollWandsStavesRods(dice, items);
  };
  at(MagicCategory::kRing) = [](Dice& dice, const PressState& form, std::span<std::string> items) {
    RollRings(dice, SpellListOf(form), items);
  };
  // The marvelous catalogue while "Use AC4 - The Book of Marvelous Magic" is checked, else the
  // standard table.
  at(MagicCategory::kMiscellaneous) = [](Dice& dice, const PressState& form,
                                         std::span<std::string> items) {
    if (form.marvelous_magic) {
      RollMarvelousItems(dice, items);
    } else {
      RollMiscItems(dice, items);
    }
  };
  at(MagicCategory::kArmor) = [](Dice& dice, const PressState&, std::span<std::string> items) {
    RollArmor(dice, items);
  };
  at(MagicCategory::kMissileWeapon) = [](Dice& dice, const PressState&,
                                         std::span<std::string> items) {
    RollMissileWeapons(dice, items);
  };
  at(MagicCategory::kSword) = [](Dice& dice, const PressState&, std::span<std::string> items) {
    RollSwords(dice, items);
  };
  at(MagicCategory::kOtherWeapon) = [](Dice& dice, const PressState&,
                                       std::span<std::string> items) {
    RollMagicWeapons(dice, items);
  };
  return generators;
}();
static_assert(std::none_of(kMagicGenerators.begin(), kMagicGenerators.end(),
                           [](MagicGenerator generator) { return generator == nullptr; }));

int CountOf(const std::optional<float>& total) { return static_cast<int>(total.value_or(0.0f)); }

// Lists made count entries long, for the generators to overwrite every entry: a spare part
// keeps the entries of the part before, so only those past them are made anew. A press rolls
// its lists in parts of kPartEntries, too small to hold a whole huge page, so none is asked
// for.
void Prepare(ValuableList& list, int count, bool with_encumbrance) {
  list.names.resize(static_cast<std::size_t>(count));
  list.values.resize(static_cast<std::size_t>(count));
  if (with_encumbrance) list.encumbrances.resize(static_cast<std::size_t>(count));
}

// One kind of valuables: how many the totals call for, whether they have an encumbrance, how
// they are rolled and which lines list them.
template <typename AnyDice>
struct ValuableKind {
  std::optional<float> RollTotals::*count;
  bool with_encumbrance;
  void (*roll)(AnyDice& dice, ValuableList& list, std::optional<std::int64_t>& total_value);
  ItemKind kind;
  std::string ListRooms::*room;
  ListedValuables ListedPress::*listed;
};

// The kinds in the order they are rolled.
template <typename AnyDice>
constexpr std::array<ValuableKind<AnyDice>, 3> kValuableKinds{{
    {&RollTotals::specials, true, RollSpecialTreasures, ItemKind::kSpecial, &ListRooms::specials,
     &ListedPress::specials},
    {&RollTotals::gems, false, RollGems, ItemKind::kGem, &ListRooms::gems, &ListedPress::gems},
    {&RollTotals::jewelry, false, RollJewelry, ItemKind::kJewelry, &ListRooms::jewelry,
     &ListedPress::jewelry},
}};

// Rolls the magic items category by category, each merged with those before it while its
// texts are fresh in the caches; the later copies give back their memory before the next
// category is rolled. The lists of a large press are megabytes each: on huge pages, they cost
// a few page faults instead of thousands.
void RollMagicItems(Dice& dice, const PressState& form, const RollTotals& totals,
                    ListedPress& press) {
  ItemMerger merger;
  for (int category = 0; category < kMagicCategoryCount; ++category) {
    std::vector<std::string>& items = press.magic_items[category];
    ResizeOnHugePages(items, static_cast<std::size_t>(totals.magic_items[category]));
    if (!items.empty()) kMagicGenerators[category](dice, form, items);
    merger.Add(items);
  }
  press.magic_copies = std::move(merger).Copies();
}

template <typename AnyDice>
ListedPress RollListing(AnyDice& dice, const PressState& form, const RollTotals& totals,
                        int part_entries, Records kept, ListRooms& rooms) {
  std::array<std::optional<std::int64_t>, 3> total_values;
  std::array<ValuableRecords, 3> records;
  std::array<std::optional<ValuablesLister>, 3> listers;
  for (std::size_t k = 0; k < kValuableKinds<AnyDice>.size(); ++k) {
    const ValuableKind<AnyDice>& kind = kValuableKinds<AnyDice>[k];
    const int count = CountOf(totals.*kind.count);
    listers[k].emplace(kind.kind, static_cast<std::size_t>(count),
                       kept == Records::kKept ? &records[k] : nullptr, std::move(rooms.*kind.room));
    for (int start = 0; start < count; start += part_entries) {
      ValuableList part = listers[k]->Spare();
      Prepare(part, std::min(part_entries, count - start), kind.with_encumbrance);
      kind.roll(dice, part, total_values[k]);
      listers[k]->Add(std::move(part));
    }
  }
  ListedPress press{totals, {}, {}, {}, {}};
  RollMagicItems(dice, form, totals, press);
  for (std::size_t k = 0; k < listers.size(); ++k) {
    ListedValuables& listed = press.*kValuableKinds<AnyDice>[k].listed;
    listed = {listers[k]->Finish(), total_values[k], std::move(records[k])};
  }
  return press;
}

}  // namespace

ListedPress RollAndList(Dice& dice, const PressState& form, const RollTotals& totals,
                        int part_entries, Records records, ListRooms rooms) {
  return RollListing(dice, form, totals, part_entries, records, rooms);
}

ListedPress RollAndList(RandomDice& dice, const PressState& form, const RollTotals& totals,
                        int part_entries, Records records, ListRooms rooms) {
  return RollListing(dice, form, totals, part_entries, records, rooms);
}

}  // namespace hoard
