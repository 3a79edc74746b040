#include "core/dispatch.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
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
#include "text/number_forms.h"
#include "valuables/gems.h"
#include "valuables/jewelry.h"
#include "valuables/special_treasures.h"

namespace hoard {
namespace {

// A generator of one magic category, with the switches of the form that it may read. Those
// that draw the most in a press draw directly from the production dice.
template <typename AnyDice>
using MagicGenerator = void (*)(AnyDice& dice, const PressState& form,
                                std::span<std::string> items);

// "Use expanded spell list", read at each roll of the generators that carry spells.
SpellListKind SpellListOf(const PressState& form) {
  return form.expanded_spells ? SpellListKind::kExpanded : SpellListKind::kStandard;
}

// One generator per category but the potions, each stored at its category's place; another
// category left without one fails the build.
template <typename AnyDice>
constexpr std::array<MagicGenerator<AnyDice>, kMagicCategoryCount> kMagicGenerators = [] {
  std::array<MagicGenerator<AnyDice>, kMagicCategoryCount> generators{};
  auto at = [&generators](MagicCategory category) -> MagicGenerator<AnyDice>& {
    return generators[static_cast<std::size_t>(category)];
  };
  at(MagicCategory::kScroll) = [](AnyDice& dice, const PressState& form,
                                  std::span<std::string> items) {
    RollScrolls(dice, SpellListOf(form), items);
  };
  at(MagicCategory::kWandStaffRod) = [](AnyDice& dice, const PressState&,
                                        std::span<std::string> items) {
    RollWandsStavesRods(dice, items);
  };
  at(MagicCategory::kRing) = [](AnyDice& dice, const PressState& form,
                                std::span<std::string> items) {
    RollRings(dice, SpellListOf(form), items);
  };
  // The marvelous catalogue while "Use AC4 - The Book of Marvelous Magic" is checked, else the
  // standard table.
  at(MagicCategory::kMiscellaneous) = [](AnyDice& dice, const PressState& form,
                                         std::span<std::string> items) {
    if (form.marvelous_magic) {
      RollMarvelousItems(dice, items);
    } else {
      RollMiscItems(dice, items);
    }
  };
  at(MagicCategory::kArmor) = [](AnyDice& dice, const PressState&, std::span<std::string> items) {
    RollArmor(dice, items);
  };
  at(MagicCategory::kMissileWeapon) = [](AnyDice& dice, const PressState&,
                                         std::span<std::string> items) {
    RollMissileWeapons(dice, items);
  };
  at(MagicCategory::kSword) = [](AnyDice& dice, const PressState&, std::span<std::string> items) {
    RollSwords(dice, items);
  };
  at(MagicCategory::kOtherWeapon) = [](AnyDice& dice, const PressState&,
                                       std::span<std::string> items) {
    RollMagicWeapons(dice, items);
  };
  return generators;
}();
// Every category but the potions has its generator here.
static_assert(std::count(kMagicGenerators<Dice>.begin(), kMagicGenerators<Dice>.end(), nullptr) ==
                  1 &&
              kMagicGenerators<Dice>[static_cast<std::size_t>(MagicCategory::kPotion)] == nullptr);

int CountOf(const std::optional<float>& total) { return static_cast<int>(total.value_or(0.0f)); }

// Lists made count entries long, for the generators to overwrite every entry: a spare part
// keeps the entries of the part before, so only those past them are made anew. A press rolls
// its lists in parts of kPartEntries, too small to hold a whole huge page, so none is asked
// for. Gems and jewelry are held by the numbers of their lines, special treasures whole.
void Prepare(ValuableList& list, int count, bool numbered) {
  const auto entries = static_cast<std::size_t>(count);
  if (numbered) {
    list.lines.resize(entries);
    return;
  }
  list.names.resize(entries);
  list.values.resize(entries);
  list.encumbrances.resize(entries);
}

// One kind of valuables: how many the totals call for, whether they are held by the numbers of
// their lines, how they are rolled and which lines list them.
template <typename AnyDice>
struct ValuableKind {
  std::optional<float> RollTotals::*count;
  bool numbered;
  void (*roll)(AnyDice& dice, ValuableList& list, std::optional<std::int64_t>& total_value);
  ItemKind kind;
  std::string ListRooms::*room;
  ListedValuables ListedPress::*listed;
};

// The kinds in the order they are rolled.
template <typename AnyDice>
constexpr std::array<ValuableKind<AnyDice>, 3> kValuableKinds{{
    {&RollTotals::specials, false, RollSpecialTreasures, ItemKind::kSpecial, &ListRooms::specials,
     &ListedPress::specials},
    {&RollTotals::gems, true, RollGems, ItemKind::kGem, &ListRooms::gems, &ListedPress::gems},
    {&RollTotals::jewelry, true, RollJewelry, ItemKind::kJewelry, &ListRooms::jewelry,
     &ListedPress::jewelry},
}};

// Whether the list of kind, its count being the total count, is listed under list_limits: as
// the report decides it, from the count as its field shows it. The kinds of valuables stand in
// the order of the print limits.
bool Listed(const std::optional<PrintLimits>& list_limits, ItemKind kind,
            const std::optional<float>& count) {
  static_assert(static_cast<int>(ItemKind::kGem) == 0 &&
                static_cast<int>(ItemKind::kJewelry) == 1 &&
                static_cast<int>(ItemKind::kSpecial) == 2);
  return !list_limits ||
         ListsOneByOne(PlainForm(count), (*list_limits)[static_cast<std::size_t>(kind)]);
}

// Rolls a list that is not listed: in parts of part_entries as a listed one is, so that it
// draws the same, each part rolled into the memory of the one before; only its total value is
// kept.
template <typename AnyDice>
void RollUnlisted(AnyDice& dice, const ValuableKind<AnyDice>& kind, int count, int part_entries,
                  std::optional<std::int64_t>& total_value) {
  ValuableList part;
  for (int start = 0; start < count; start += part_entries) {
    Prepare(part, std::min(part_entries, count - start), kind.numbered);
    kind.roll(dice, part, total_value);
    part.composed_names.Clear();
  }
}

// The magic items rolled at once into the same strings, whose room serves the next ones: few
// enough that their texts are still in the caches when they are merged.
constexpr int kRolledAtOnce = 256;

// Rolls count magic items a few at a time with roll(dice, entries), which writes one item per
// entry, each merged with those before it into firsts.
template <typename Entry, typename AnyDice, typename Roll>
void RollAndMerge(AnyDice& dice, int count, Roll roll, ItemMerger& merger,
                  std::vector<std::string>& firsts) {
  std::array<Entry, kRolledAtOnce> rolled;
  for (int start = 0; start < count; start += kRolledAtOnce) {
    const std::span<Entry> entries =
        std::span(rolled).first(static_cast<std::size_t>(std::min(kRolledAtOnce, count - start)));
    roll(dice, entries);
    merger.Add(std::span<const Entry>(entries), firsts);
  }
}

// Rolls the magic items category by category, a few at a time, merging each with those before
// it: only the first of equal texts is kept, so a large press, whose items are nine tenths
// copies, makes a string for the tenth that is not.
template <typename AnyDice>
void RollMagicItems(AnyDice& dice, const PressState& form, const RollTotals& totals,
                    ListedPress& press) {
  ItemMerger merger;
  for (std::size_t category = 0; category < totals.magic_items.size(); ++category) {
    const int count = totals.magic_items[category];
    std::vector<std::string>& firsts = press.magic_items[category];
    // Potions are only looked up by their names.
    if (category == static_cast<std::size_t>(MagicCategory::kPotion)) {
      const auto roll = [](AnyDice& any_dice, std::span<std::string_view> names) {
        RollPotions(any_dice, names);
      };
      RollAndMerge<std::string_view>(dice, count, roll, merger, firsts);
      continue;
    }
    const auto roll = [&](AnyDice& any_dice, std::span<std::string> items) {
      kMagicGenerators<AnyDice>[category](any_dice, form, items);
    };
    RollAndMerge<std::string>(dice, count, roll, merger, firsts);
  }
  press.magic_copies = std::move(merger).Copies();
}

template <typename AnyDice>
ListedPress RollListing(AnyDice& dice, const PressState& form, const RollTotals& totals,
                        int part_entries, Records kept, ListRooms& rooms,
                        const std::optional<PrintLimits>& list_limits) {
  std::array<std::optional<std::int64_t>, 3> total_values;
  std::array<ValuableRecords, 3> records;
  std::array<std::optional<ValuablesLister>, 3> listers;
  for (std::size_t k = 0; k < kValuableKinds<AnyDice>.size(); ++k) {
    const ValuableKind<AnyDice>& kind = kValuableKinds<AnyDice>[k];
    const int count = CountOf(totals.*kind.count);
    const bool listed = Listed(list_limits, kind.kind, totals.*kind.count);
    listers[k].emplace(kind.kind, static_cast<std::size_t>(listed ? count : 0),
                       kept == Records::kKept ? &records[k] : nullptr, std::move(rooms.*kind.room));
    if (!listed) {
      RollUnlisted(dice, kind, count, part_entries, total_values[k]);
      continue;
    }
    for (int start = 0; start < count; start += part_entries) {
      ValuableList part = listers[k]->Spare();
      Prepare(part, std::min(part_entries, count - start), kind.numbered);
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
                        int part_entries, Records records, ListRooms rooms,
                        const std::optional<PrintLimits>& list_limits) {
  return RollListing(dice, form, totals, part_entries, records, rooms, list_limits);
}

ListedPress RollAndList(RandomDice& dice, const PressState& form, const RollTotals& totals,
                        int part_entries, Records records, ListRooms rooms,
                        const std::optional<PrintLimits>& list_limits) {
  return RollListing(dice, form, totals, part_entries, records, rooms, list_limits);
}

}  // namespace hoard
