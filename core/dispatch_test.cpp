/*
 * Runs whole presses through RollAndList and checks what comes back. Scripted dice fix each roll,
 * so the first tests can name the exact item texts and show which generator, table or spell list
 * the form selects. The limit tests instead roll the same valuables twice from equally seeded
 * RandomDice, once without print limits and once with them, and compare the two presses. They also
 * compare the next draw of both dice, which reveals a press that drew more or less than the other.
 */
#include "core/dispatch.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "dice/scripted_dice.h"
#include "testing/roll_case.h"

namespace hoard {
namespace {

using testing::Between;
using testing::D;

RollTotals MagicItems(MagicCategory category, int count, RollTotals totals = {}) {
  totals.magic_items[static_cast<int>(category)] = count;
  return totals;
}

// Equal texts are merged within a press, so two identical items come back here as one entry; the
// scripts below therefore roll different ones.
std::vector<std::string> Items(const ListedPress& result, MagicCategory category) {
  return result.magic_items[static_cast<int>(category)];
}

TEST(RollAndList, EveryCategoryIsRolledByItsOwnGeneratorInCategoryOrder) {
  // The counts of valuables stay empty, which reads as zero, so the script starts directly with
  // the potion.
  RollTotals totals;
  for (int& count : totals.magic_items) count = 1;
  PressState form;
  form.marvelous_magic = false;
  form.expanded_spells = false;
  testing::ScriptedDice dice{
      D(100, 52),  // potion
      D(100, 6),   // scroll
      D(100, 91),  // wand, staff or rod
      D(100, 10),  // ring
      D(100, 52),  // miscellaneous item
      D(100, 1),  D(100, 91), D(100, 1),          D(10, 1),    D(100, 100),
      D(8, 2),    D(8, 2),                                                // armour
      D(100, 1),  D(100, 1),  Between(2, 20, 12), D(100, 100),            // missiles
      D(100, 29), D(100, 1),  D(100, 41),         D(100, 1),   D(10, 1),  // sword
      D(100, 29), D(100, 1),  D(100, 41),         D(100, 1),              // other weapon
  };
  const ListedPress result = RollAndList(dice, form, totals);
  const std::vector<std::vector<std::string>> expected = {
      {"Potion of Healing"}, {"Cursed Scroll"},
      {"Rod of Dominion"},   {"Ear Ring"},
      {"Helm of Telepathy"}, {"Human-sized Plate mail +1\r\nHuman-sized Small Shield +1"},
      {" 12 Arrows +1"},     {"Normal Sword +1 (Cursed)"},
      {"Dagger +1"},
  };
  for (int category = 0; category < kMagicCategoryCount; ++category) {
    EXPECT_EQ(result.magic_items[category], expected[category]) << "category " << category;
  }
}

TEST(RollAndList, TheAc4BookSwitchChoosesTheMiscellaneousTable) {
  const RollTotals totals = MagicItems(MagicCategory::kMiscellaneous, 2);
  PressState standard;
  standard.marvelous_magic = false;
  testing::ScriptedDice standard_dice{D(100, 5), D(100, 87), testing::Between(2, 12, 7)};
  EXPECT_EQ(Items(RollAndList(standard_dice, standard, totals), MagicCategory::kMiscellaneous),
            (std::vector<std::string>{"Bag of Holding", "Scarab of Protection,  7 charges"}));

  PressState marvelous;
  marvelous.marvelous_magic = true;
  testing::ScriptedDice marvelous_dice{D(100, 31), D(100, 31), D(100, 34), D(100, 18)};
  EXPECT_EQ(Items(RollAndList(marvelous_dice, marvelous, totals), MagicCategory::kMiscellaneous),
            (std::vector<std::string>{"Caldron of Heating", "Rotten Egg"}));
}

// The first press relies on a fresh form having the expanded list on. The same form is then
// switched off and on again, which shows that no press keeps the choice of the one before.
TEST(RollAndList, TheSpellListSwitchChoosesTheListOfEveryLaterPick) {
  const RollTotals totals = MagicItems(MagicCategory::kScroll, 1);
  PressState form;
  // A scroll of one magic-user spell of level 1: the lists differ in their dice.
  const auto scroll_rolls = [](testing::ScriptedRoll pick) {
    return std::vector<testing::ScriptedRoll>{D(100, 72), D(100, 1), D(100, 1), D(100, 1), pick};
  };
  testing::ScriptedDice expanded(scroll_rolls(D(684, 1)));
  EXPECT_EQ(Items(RollAndList(expanded, form, totals), MagicCategory::kScroll),
            std::vector<std::string>{"Scroll of Magic User Spells: Accuracy"});
  form.expanded_spells = false;
  testing::ScriptedDice standard(scroll_rolls(D(13, 3)));
  EXPECT_EQ(Items(RollAndList(standard, form, totals), MagicCategory::kScroll),
            std::vector<std::string>{"Scroll of Magic User Spells: Detect Magic"});
  form.expanded_spells = true;
  testing::ScriptedDice again(scroll_rolls(D(684, 2)));
  EXPECT_EQ(Items(RollAndList(again, form, totals), MagicCategory::kScroll),
            std::vector<std::string>{"Scroll of Magic User Spells: Adhesion"});
}

// Valuables of every kind, a magic item after them and part by part: 37 gems, 23 pieces of
// jewelry and 11 special treasures, rolled in parts of 5.
RollTotals Valuables() {
  // No count is a multiple of 5, so each kind ends in a short part: the gems take seven parts of 5
  // and one of 2, the jewelry four and one of 3, the special treasures two and one of 1.
  RollTotals totals = MagicItems(MagicCategory::kPotion, 3);
  totals.gems = 37.0f;
  totals.jewelry = 23.0f;
  totals.specials = 11.0f;
  return totals;
}
// With the default of 16384 entries each of these lists would fit in a single part.
constexpr int kSmallParts = 5;

struct ListLimitCase {
  const char* name;
  // Indexed by ItemKind, which is not the rolling order: special treasures are rolled first, then
  // gems, then jewelry.
  PrintLimits limits;          // gems, jewelry, specials
  std::array<bool, 3> listed;  // the same order
};

void PrintTo(const ListLimitCase& c, std::ostream* os) { *os << c.name; }

class ListLimitTest : public ::testing::TestWithParam<ListLimitCase> {};

// A list left out is rolled all the same: its total value, the lists after it, the magic items
// and the draws after the press are those of the press that lists every list.
TEST_P(ListLimitTest, ListsOnlyWhatTheReportListsAndDrawsTheSame) {
  const ListLimitCase& c = GetParam();
  const PressState form;
  // Both dice must start from the same number, or the two presses could not be compared draw for
  // draw.
  RandomDice every_dice(26);
  const ListedPress every = RollAndList(every_dice, form, Valuables(), kSmallParts, Records::kKept);
  RandomDice limited_dice(26);
  const ListedPress limited =
      RollAndList(limited_dice, form, Valuables(), kSmallParts, Records::kKept, {}, c.limits);
  const std::array<ListedValuables ListedPress::*, 3> kinds{
      &ListedPress::gems, &ListedPress::jewelry, &ListedPress::specials};
  for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
    const ListedValuables& whole = every.*kinds[kind];
    const ListedValuables& listed = limited.*kinds[kind];
    // An empty whole list would match a left-out one and prove nothing.
    ASSERT_FALSE(whole.lines.empty());
    EXPECT_EQ(listed.lines, c.listed[kind] ? whole.lines : "") << "kind " << kind;
    EXPECT_EQ(listed.records.size(), c.listed[kind] ? whole.records.size() : 0) << "kind " << kind;
    EXPECT_EQ(listed.total_value, whole.total_value) << "kind " << kind;
  }
  // The potions are rolled after all valuables, so they match only if the unlisted kinds used up
  // the same draws.
  EXPECT_EQ(limited.magic_items, every.magic_items);
  EXPECT_EQ(limited_dice.NextFraction(), every_dice.NextFraction());
}

// A limit equal to the count still lists: 37 gems are listed under 37 and 38 but not under 36. The
// mixed cases put unlisted kinds before or after a listed one in rolling order.
INSTANTIATE_TEST_SUITE_P(
    Limits, ListLimitTest,
    ::testing::Values(ListLimitCase{"OneBelowEachCount", {36, 22, 10}, {false, false, false}},
                      ListLimitCase{"AtEachCount", {37, 23, 11}, {true, true, true}},
                      ListLimitCase{"OneAboveEachCount", {38, 24, 12}, {true, true, true}},
                      ListLimitCase{"OnlyTheMiddleKindLeftOut", {37, 22, 11}, {true, false, true}},
                      ListLimitCase{"OnlyTheFirstRolledListed", {0, 0, 11}, {false, false, true}},
                      ListLimitCase{"OnlyTheLastRolledListed", {0, 23, 0}, {false, true, false}}),
    hoard::testing::CaseName());

}  // namespace
}  // namespace hoard
