/*
 * Checks the expanded spell lists as data and through the picks made from them. kMembers drives
 * the tests that go over whole lists, for size, die and the form of each entry, while the
 * TellingRow table pins chosen entries to their exact rolls and texts. Picks go through Picked,
 * mostly with scripted dice that fix both the die and its result; the last test draws from
 * RandomDice and compares frequencies instead. A change to a list's weights shifts the rolls after
 * it, so both tables have to follow such a change.
 */
#include "spells/expanded/expanded_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "dice/range_table.h"
#include "dice/scripted_dice.h"
#include "spells/expanded/expanded_test_entries.h"
#include "spells/pick_spell.h"

namespace hoard {
namespace {

using testing::D;

// The text AppendPickedSpell appends to an empty one, drawn from dice of its own type.
template <typename AnyDice>
std::string Picked(AnyDice& dice, SpellClass spell_class, int level, SpellListKind kind,
                   SpellPickMode mode) {
  std::string text;
  AppendPickedSpell(dice, spell_class, level, kind, mode, text);
  return text;
}

// What one list must hold: die is its highest roll, entries the number of spells sharing those
// rolls, reversible how many of them have two forms. The first row thus expects 270 entries over
// rolls 1 to 684, 7 of them reversible.
struct Members {
  SpellClass spell_class;
  int level;
  int die;
  std::size_t entries;
  std::size_t reversible;
};

// Names the list in failure messages, since the tests below go through all the lists in one loop.
std::string Describe(const Members& list) {
  return std::string(testing::ClassName(list.spell_class)) + " " + std::to_string(list.level);
}

constexpr SpellClass kM = SpellClass::kMagicUser;
constexpr SpellClass kC = SpellClass::kCleric;
constexpr SpellClass kD = SpellClass::kDruid;

// Every expanded list with its die, entries and reversible entries. The cleric level-4 list
// is rolled over all 226 values its 107 entries are laid on, so that each of them can come up.
const Members kMembers[] = {
    {kM, 1, 684, 270, 7},  {kM, 2, 747, 311, 6}, {kM, 3, 757, 324, 8}, {kM, 4, 978, 346, 9},
    {kM, 5, 667, 293, 11}, {kM, 6, 511, 209, 9}, {kM, 7, 356, 167, 8}, {kM, 8, 320, 145, 8},
    {kM, 9, 296, 146, 8},  {kC, 1, 176, 64, 8},  {kC, 2, 213, 74, 9},  {kC, 3, 212, 83, 7},
    {kC, 4, 226, 107, 14}, {kC, 5, 185, 77, 9},  {kC, 6, 153, 65, 7},  {kC, 7, 143, 57, 9},
    {kD, 1, 101, 32, 0},   {kD, 2, 88, 28, 2},   {kD, 3, 109, 34, 0},  {kD, 4, 110, 23, 4},
    {kD, 5, 86, 23, 0},    {kD, 6, 65, 18, 1},   {kD, 7, 74, 20, 1},
};

TEST(ExpandedSpellList, EveryListHasItsDieEntriesAndReversibleEntries) {
  for (const Members& members : kMembers) {
    SCOPED_TRACE(Describe(members));
    const auto list = ExpandedSpellList(members.spell_class, members.level);
    EXPECT_TRUE(CoversDie(list, members.die));
    EXPECT_EQ(list.size(), members.entries);
    EXPECT_EQ(ReversibleCount(list), members.reversible);
  }
}

TEST(ExpandedSpellList, EveryEntryIsAWellFormedSpell) {
  const std::map<SpellClass, std::string> marks = {{kM, "(M)"}, {kC, "(C)"}, {kD, "(D)"}};
  // Counted across all lists, not per list, and checked once after both loops.
  int coloured = 0;
  for (const Members& members : kMembers) {
    SCOPED_TRACE(Describe(members));
    // Starts afresh for each list: a name may recur in another list, as Barrier does for
    // magic-users and clerics, but not within one.
    std::set<std::string> names;
    for (const testing::Listed& spell :
         testing::ListedEntries(members.spell_class, members.level)) {
      const SpellEntry& entry = *spell.entry;
      SCOPED_TRACE(std::string(entry.text));
      EXPECT_FALSE(entry.text.empty());
      // Names are compared in lower case, so two entries that differ only in capitals count as the
      // same spell.
      EXPECT_TRUE(names.insert(testing::Lower(spell.name)).second) << "twice in one list";
      // This entry is exempt from the usual weight of 1 to 6: it spans rolls 27 to 51 of the druid
      // level-4 list, 25 values.
      if (entry.text != "Giant Insect*") {
        EXPECT_GE(spell.weight, 1);
        EXPECT_LE(spell.weight, 6);
      }
      // Holds in both directions: a reversible entry must end in a star, and no other kind may.
      EXPECT_EQ(entry.text.back() == '*', entry.kind == SpellEntryKind::kReversible);
      switch (entry.kind) {
        case SpellEntryKind::kColoured:
          ++coloured;
          // A coloured entry is counted, then held to the same rule as a plain one: it has no
          // separate storing text.
          [[fallthrough]];
        case SpellEntryKind::kPlain:
          EXPECT_TRUE(entry.storing.empty());
          break;
        case SpellEntryKind::kShared:
          // The mark must be that of the list's own class, so a cleric list cannot carry a text
          // ending in "(M)".
          EXPECT_TRUE(entry.storing.ends_with(marks.at(members.spell_class)));
          break;
        // The star belongs to the scroll text alone. Each form needs a storing text of its own,
        // and the two must differ, or the choice between them would not show.
        case SpellEntryKind::kReversible:
          EXPECT_FALSE(entry.storing.empty());
          EXPECT_FALSE(entry.reversed.empty());
          EXPECT_FALSE(entry.storing.ends_with("*"));
          EXPECT_FALSE(entry.reversed.ends_with("*"));
          EXPECT_NE(entry.storing, entry.reversed);
          break;
      }
    }
  }
  // The magic-user level-7 dragon breath is the one entry with a colour of its own.
  EXPECT_EQ(coloured, 1);
}

// A row of the expanded lists that is fixed by name and place, with its texts in both forms:
// for a reversible entry the normal and the reversed storing text.
struct TellingRow {
  SpellClass spell_class;
  int level;
  int lowest;
  int highest;
  const char* scroll;
  const char* storing;
  // Null means the entry is not reversible; the test then scripts no second die for spell storing.
  const char* reversed = nullptr;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter, so it has
// to stay in the namespace of TellingRow.
void PrintTo(const TellingRow& row, std::ostream* os) {
  *os << row.scroll << " at " << row.lowest << "-" << row.highest;
}

class TellingRowTest : public ::testing::TestWithParam<TellingRow> {};

// Picks each row at its lowest and highest roll, in scroll and in spell-storing form. A row that
// covers a single value, such as 40-40, simply runs the same roll twice.
TEST_P(TellingRowTest, PicksItsTextsAtBothEndsOfItsRange) {
  const TellingRow& row = GetParam();
  const auto list = ExpandedSpellList(row.spell_class, row.level);
  const int die = DieOf(list);
  // The range is exactly the row's: the rolls just outside it belong to other entries.
  if (row.lowest > 1) {
    // Addresses are compared, not texts: two rolls belong to one entry exactly when Lookup gives
    // the same element. For Adhesion at 2-5, roll 1 must give another element than roll 2. A row
    // starting at 1 has no roll below it to try.
    EXPECT_NE(&Lookup(list, row.lowest - 1), &Lookup(list, row.lowest));
  }
  // A row that ends on the die, such as Sash of Spells at 296 of 296, has no roll above it.
  if (row.highest < die) {
    EXPECT_NE(&Lookup(list, row.highest + 1), &Lookup(list, row.highest));
  }
  for (int roll : {row.lowest, row.highest}) {
    SCOPED_TRACE(roll);
    {
      testing::ScriptedDice dice{D(die, roll)};
      // The scroll form takes the list's die only, even for a reversible entry, whose starred text
      // stands for both forms.
      EXPECT_EQ(Picked(dice, row.spell_class, row.level, SpellListKind::kExpanded,
                       SpellPickMode::kScroll),
                row.scroll);
      // One pick is expected to reseed the dice exactly once.
      EXPECT_EQ(dice.reseeds(), 1);
    }
    if (row.reversed == nullptr) {
      testing::ScriptedDice dice{D(die, roll)};
      EXPECT_EQ(Picked(dice, row.spell_class, row.level, SpellListKind::kExpanded,
                       SpellPickMode::kSpellStoring),
                row.storing);
      continue;
    }
    // A second die of two sides chooses the form: for Comprehend Languages*, 1 gives "Comprehend
    // Languages" and 2 gives "Confuse Languages".
    for (int form : {1, 2}) {
      testing::ScriptedDice dice{D(die, roll), D(2, form)};
      EXPECT_EQ(Picked(dice, row.spell_class, row.level, SpellListKind::kExpanded,
                       SpellPickMode::kSpellStoring),
                form == 1 ? row.storing : row.reversed);
    }
  }
}

// The rows take in the first roll of several lists and the last of one, single-value and wide
// ranges, and reversible entries with a class mark on both storing texts, on one or on neither.
// Barrier appears twice because it is a shared entry for magic-users at level 1 but a reversible
// one for clerics at level 6.
INSTANTIATE_TEST_SUITE_P(
    Lists, TellingRowTest,
    ::testing::Values(
        TellingRow{kM, 1, 1, 1, "Accuracy", "Accuracy"},
        TellingRow{kM, 1, 2, 5, "Adhesion", "Adhesion"},
        TellingRow{kM, 1, 45, 46, "Barrier", "Barrier(M)"},
        TellingRow{kM, 1, 130, 134, "Comprehend Languages*", "Comprehend Languages",
                   "Confuse Languages"},
        TellingRow{kM, 2, 2, 6, "Acid Arrow", "Acid Arrow"},
        TellingRow{kM, 2, 121, 125, "Continual Light*", "Continual Light(M)",
                   "Continual Darkness(M)"},
        TellingRow{kM, 3, 1, 1, "Air Breathing", "Air Breathing(M)"},
        TellingRow{kM, 3, 40, 40, "Augment Undead*", "Augment Undead", "Diminish Undead"},
        TellingRow{kM, 4, 1, 2, "Acid Bolt", "Acid Bolt"},
        TellingRow{kM, 4, 480, 481, "Flesh to Air*", "Flesh to Air", "Air to Flesh"},
        TellingRow{kM, 5, 24, 28, "Animal Growth*", "Animal Growth", "Shrink Animal"},
        TellingRow{kM, 5, 29, 33, "Animate Dead", "Animate Dead(M)"},
        TellingRow{kM, 6, 143, 143, "Animerge*", "Animerge", "Separation"},
        TellingRow{kM, 6, 153, 153, "Etherealness", "Etheralness(M)"},
        TellingRow{kM, 7, 91, 91, "Find the Path*", "Find the Path(M)", "Lose the Path"},
        TellingRow{kM, 8, 1, 4, "Abi-Dalzim's Horrid Wilting", "Abi-Dalzim's Horrid Wilting"},
        TellingRow{kM, 8, 48, 48, "Cleanse Water*", "Cleanse Water", "Pollute Water"},
        TellingRow{kM, 9, 100, 104, "Gate*", "Gate(M)", "Close Gate"},
        TellingRow{kM, 9, 296, 296, "Sash of Spells", "Sash of Spells"},
        TellingRow{kC, 1, 47, 51, "Cure Light Wounds*", "Cure Light Wounds",
                   "Cause Light Wounds(C)"},
        TellingRow{kC, 1, 62, 66, "Detect Magic", "Detect Magic(C)"},
        TellingRow{kC, 2, 1, 5, "Aid", "Aid"},
        TellingRow{kC, 2, 20, 23, "Aura of Comfort*", "Aura of Comfort", "Aura of Discomfort"},
        TellingRow{kC, 3, 10, 10, "Bestow Minor Curse*", "Bestow Minor Curse",
                   "Remove Minor Curse"},
        TellingRow{kC, 3, 28, 28, "Corpse Whisper", "Corpse Whisper(C)"},
        TellingRow{kC, 5, 30, 33, "Clear Path*", "Clear Path", "Clutter Path"},
        TellingRow{kC, 6, 21, 25, "Barrier*", "Barrier(C)", "Remove Barrier"},
        TellingRow{kC, 7, 5, 9, "Astral Spell", "Astral Spell(C)"},
        TellingRow{kC, 7, 15, 18, "Breath of Life*", "Breath of Life", "Breath of Death"},
        TellingRow{kD, 1, 29, 33, "Entangle", "Entangle(D)"},
        TellingRow{kD, 2, 43, 47, "Goodberry*", "Goodberry", "Badberry"},
        TellingRow{kD, 4, 27, 51, "Giant Insect*", "Giant Insect", "Shrink Insect"},
        TellingRow{kD, 4, 71, 75, "Lower Water*", "Lower Water(D)", "Raise Water"},
        TellingRow{kD, 5, 35, 39, "Dissolve", "Dissolve(D)"},
        TellingRow{kD, 6, 42, 46, "Transmute Water to Dust*", "Transmute Water to Dust(D)",
                   "Transmute Dust to Water(D)"},
        TellingRow{kD, 7, 22, 26, "Fire Storm*", "Fire Storm(D)", "Fire Quench"}));

// Roll 74 of the magic-user level-7 list is the dragon breath, and a twelve-sided die then picks
// its colour: 11 gives Sapphire, 1 gives Black. Unlike a reversible entry, it takes the second die
// for a scroll as well.
TEST(PickSpell, DragonBreathCarriesItsColourInBothForms) {
  for (SpellPickMode mode : {SpellPickMode::kScroll, SpellPickMode::kSpellStoring}) {
    testing::ScriptedDice dice{D(356, 74), D(12, 11)};
    EXPECT_EQ(Picked(dice, kM, 7, SpellListKind::kExpanded, mode), "Sapphire Dragon Breath");
  }
  testing::ScriptedDice first{D(356, 74), D(12, 1)};
  EXPECT_EQ(Picked(first, kM, 7, SpellListKind::kExpanded, SpellPickMode::kScroll),
            "Black Dragon Breath");
}

TEST(ExpandedSpellList, BearHugCoversASingleValueOfTheDruidLevelFourList) {
  const auto list = ExpandedSpellList(kD, 4);
  const auto bear_hug = std::find_if(list.begin(), list.end(),
                                     [](const SpellEntry& e) { return e.text == "Bear Hug"; });
  ASSERT_NE(bear_hug, list.end());
  // An entry stores only its highest roll, so its lowest is one past the high of the entry before
  // it, or 1 for the first entry. The two are equal exactly when the entry covers a single value.
  const int lowest = bear_hug == list.begin() ? 1 : std::prev(bear_hug)->high + 1;
  EXPECT_EQ(bear_hug->high, lowest);
}

TEST(PickSpell, HeavierEntriesComeUpMoreOften) {
  // "Giant Insect*" covers 25 of the druid level-4 list's 110 values, "Bear Hug" one.
  RandomDice dice(17);
  // A multiple of 110, which gives each value of the die 500 expected picks.
  constexpr int kPicks = 55000;
  int giant_insect = 0;
  int bear_hug = 0;
  for (int i = 0; i < kPicks; ++i) {
    const std::string spell = Picked(dice, kD, 4, SpellListKind::kExpanded, SpellPickMode::kScroll);
    giant_insect += spell == "Giant Insect*" ? 1 : 0;
    bear_hug += spell == "Bear Hug" ? 1 : 0;
  }
  // The expected count is 55000 * 25 / 110 = 12500 with a standard deviation near 98, so 400
  // allows about four deviations. For Bear Hug, 500 with a deviation near 22, the margin of 80 is
  // about three and a half.
  EXPECT_NEAR(giant_insect, kPicks * 25.0 / 110, 400);
  EXPECT_NEAR(bear_hug, kPicks / 110.0, 80);
}

}  // namespace
}  // namespace hoard
