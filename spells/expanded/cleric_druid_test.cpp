/*
 * Checks the cleric and druid spell lists in two ways: kLists drives tests that walk whole lists
 * for size, widths, texts and repeats, and kTellingRows pins chosen entries to their rolls and
 * texts. Both tables hold function pointers, so each test calls the list function itself without
 * going through ExpandedSpellList. Entries store just the high end of their range and LowOf works
 * out the low end from the entry before, which is why the tests hold references into the list. The
 * expected numbers are literals here, so changing a list means changing its row too.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "dice/range_table.h"
#include "spells/expanded/expanded_lists.h"
#include "spells/spell_entry.h"

namespace hoard::expanded {
namespace {

using ListFunction = std::span<const SpellEntry> (*)();

// What one list must add up to. For Druid4 that is 23 entries, 4 of them reversible, laid on a
// d110.
struct ListCase {
  const char* label;
  ListFunction list;
  std::string_view mark;  // the class mark a shared spell stores with
  int die;
  std::size_t entries;
  std::size_t reversible;
  std::string_view wide_entry;  // the one scroll text allowed more than 6 values, if any
};

constexpr ListCase kLists[] = {
    {"Cleric1", Cleric1, "(C)", 176, 64, 8, ""},
    {"Cleric2", Cleric2, "(C)", 213, 74, 9, ""},
    {"Cleric3", Cleric3, "(C)", 212, 83, 7, ""},
    {"Cleric4", Cleric4, "(C)", 226, 107, 14, ""},
    {"Cleric5", Cleric5, "(C)", 185, 77, 9, ""},
    {"Cleric6", Cleric6, "(C)", 153, 65, 7, ""},
    {"Cleric7", Cleric7, "(C)", 143, 57, 9, ""},
    {"Druid1", Druid1, "(D)", 101, 32, 0, ""},
    {"Druid2", Druid2, "(D)", 88, 28, 2, ""},
    {"Druid3", Druid3, "(D)", 109, 34, 0, ""},
    {"Druid4", Druid4, "(D)", 110, 23, 4, "Giant Insect*"},
    {"Druid5", Druid5, "(D)", 86, 23, 0, ""},
    {"Druid6", Druid6, "(D)", 65, 18, 1, ""},
    {"Druid7", Druid7, "(D)", 74, 20, 1, ""},
};

// The lowest roll an entry covers: one above the high of the entry before it.
int LowOf(std::span<const SpellEntry> list, const SpellEntry& entry) {
  // The subtraction is defined only if entry is an element of list itself, not a copy. For "Giant
  // Insect*" in Druid4 the entry before ends at 26, so the low is 27; the first entry has none
  // before it and starts at 1.
  const auto index = static_cast<std::size_t>(&entry - list.data());
  return index == 0 ? 1 : list[index - 1].high + 1;
}

// Drops one trailing star, so "Barrier*" and "Barrier" count as the same name. The result is a
// view into the entry's own text.
std::string_view SpellName(const SpellEntry& entry) {
  std::string_view name = entry.text;
  if (name.ends_with('*')) name.remove_suffix(1);
  return name;
}

// GoogleTest finds this through the namespace of ListCase and shows the label in failures instead
// of raw bytes.
void PrintTo(const ListCase& c, std::ostream* os) { *os << c.label; }

class ClericDruidList : public testing::TestWithParam<ListCase> {};

TEST_P(ClericDruidList, HasTheDieEntriesAndReversiblesOfItsClassAndLevel) {
  const ListCase& c = GetParam();
  const auto list = c.list();
  // EXPECT lets the test go on after a mismatch, so one run reports size, reversible count and die
  // together.
  EXPECT_EQ(list.size(), c.entries);
  EXPECT_EQ(ReversibleCount(list), c.reversible);
  EXPECT_TRUE(CoversDie(list, c.die));
}

TEST_P(ClericDruidList, CoversEveryEntryWithOneToSixValues) {
  const ListCase& c = GetParam();
  const auto list = c.list();
  for (const SpellEntry& entry : list) {
    if (entry.text == c.wide_entry) continue;
    // Both ends count, hence the + 1: 43 to 47 for "Goodberry*" is 5 values. A high that fails to
    // rise above the one before gives a width of 0 or less.
    const int width = entry.high - LowOf(list, entry) + 1;
    EXPECT_GE(width, 1) << entry.text;
    EXPECT_LE(width, 6) << entry.text;
  }
}

TEST_P(ClericDruidList, HoldsEveryTextItsKindNeeds) {
  const ListCase& c = GetParam();
  for (const SpellEntry& entry : c.list()) {
    SCOPED_TRACE(std::string(entry.text));
    // ASSERT leaves the test body, so an empty text also ends the checks of the entries after it.
    ASSERT_FALSE(entry.text.empty());
    switch (entry.kind) {
      case SpellEntryKind::kPlain:
        EXPECT_FALSE(entry.text.ends_with('*'));
        EXPECT_TRUE(entry.storing.empty());
        EXPECT_TRUE(entry.reversed.empty());
        break;
      case SpellEntryKind::kShared:
        EXPECT_FALSE(entry.text.ends_with('*'));
        EXPECT_TRUE(entry.storing.ends_with(c.mark));
        EXPECT_TRUE(entry.reversed.empty());
        break;
      case SpellEntryKind::kReversible:
        EXPECT_TRUE(entry.text.ends_with('*'));
        // No class mark is asked for here, as reversible spells vary: "Goodberry*" has none,
        // "Lower Water*" marks only the normal form and "Cure Light Wounds*" only the reversed
        // one.
        EXPECT_FALSE(entry.storing.empty());
        EXPECT_FALSE(entry.reversed.empty());
        EXPECT_NE(entry.storing, entry.reversed);
        break;
      case SpellEntryKind::kColoured:
        ADD_FAILURE() << "no coloured entry belongs on a cleric or druid list";
        break;
    }
    // The star belongs to the scroll text alone. These two checks run for each kind, because the
    // cases break to here.
    EXPECT_FALSE(entry.storing.ends_with('*'));
    EXPECT_FALSE(entry.reversed.ends_with('*'));
  }
}

TEST_P(ClericDruidList, NamesNoSpellTwice) {
  std::set<std::string_view> names;
  for (const SpellEntry& entry : GetParam().list()) {
    // insert sets second to false when the name is already in the set, so the later of two equal
    // names is the one reported.
    EXPECT_TRUE(names.insert(SpellName(entry)).second) << entry.text;
  }
}

INSTANTIATE_TEST_SUITE_P(AllLevels, ClericDruidList, testing::ValuesIn(kLists),
                         [](const testing::TestParamInfo<ListCase>& info) {
                           // Labels become part of the test names, so they must be unique and made
                           // of letters, digits or underscores.
                           return std::string(info.param.label);
                         });

struct TellingRow {
  const char* label;
  ListFunction list;
  int low;
  int high;
  SpellEntryKind kind;
  std::string_view text;
  std::string_view storing;
  std::string_view reversed;
};

constexpr auto kPlain = SpellEntryKind::kPlain;
constexpr auto kShared = SpellEntryKind::kShared;
constexpr auto kReversible = SpellEntryKind::kReversible;

constexpr TellingRow kTellingRows[] = {
    {"Cleric1", Cleric1, 47, 51, kReversible, "Cure Light Wounds*", "Cure Light Wounds",
     "Cause Light Wounds(C)"},
    {"Cleric1", Cleric1, 62, 66, kShared, "Detect Magic", "Detect Magic(C)", ""},
    {"Cleric2", Cleric2, 1, 5, kPlain, "Aid", "", ""},
    {"Cleric2", Cleric2, 20, 23, kReversible, "Aura of Comfort*", "Aura of Comfort",
     "Aura of Discomfort"},
    {"Cleric3", Cleric3, 10, 10, kReversible, "Bestow Minor Curse*", "Bestow Minor Curse",
     "Remove Minor Curse"},
    {"Cleric3", Cleric3, 28, 28, kShared, "Corpse Whisper", "Corpse Whisper(C)", ""},
    {"Cleric5", Cleric5, 30, 33, kReversible, "Clear Path*", "Clear Path", "Clutter Path"},
    {"Cleric6", Cleric6, 21, 25, kReversible, "Barrier*", "Barrier(C)", "Remove Barrier"},
    {"Cleric7", Cleric7, 5, 9, kShared, "Astral Spell", "Astral Spell(C)", ""},
    {"Cleric7", Cleric7, 15, 18, kReversible, "Breath of Life*", "Breath of Life",
     "Breath of Death"},
    {"Druid1", Druid1, 29, 33, kShared, "Entangle", "Entangle(D)", ""},
    {"Druid2", Druid2, 43, 47, kReversible, "Goodberry*", "Goodberry", "Badberry"},
    {"Druid4", Druid4, 27, 51, kReversible, "Giant Insect*", "Giant Insect", "Shrink Insect"},
    {"Druid4", Druid4, 71, 75, kReversible, "Lower Water*", "Lower Water(D)", "Raise Water"},
    {"Druid5", Druid5, 35, 39, kShared, "Dissolve", "Dissolve(D)", ""},
    {"Druid6", Druid6, 42, 46, kReversible, "Transmute Water to Dust*",
     "Transmute Water to Dust(D)", "Transmute Dust to Water(D)"},
    {"Druid7", Druid7, 22, 26, kReversible, "Fire Storm*", "Fire Storm(D)", "Fire Quench"},
};

void PrintTo(const TellingRow& row, std::ostream* os) {
  *os << row.label << " " << row.low << "-" << row.high;
}

class ClericDruidTellingRow : public testing::TestWithParam<TellingRow> {};

TEST_P(ClericDruidTellingRow, StandsExactlyAtItsRollsWithItsTexts) {
  const TellingRow& row = GetParam();
  const auto list = row.list();
  // Bound as a reference because LowOf below needs the entry's address inside list.
  const SpellEntry& entry = Lookup(list, row.low);
  EXPECT_EQ(entry.text, row.text);
  EXPECT_EQ(entry.kind, row.kind);
  EXPECT_EQ(entry.storing, row.storing);
  EXPECT_EQ(entry.reversed, row.reversed);
  // Looking up the low would also succeed inside a range that starts earlier; comparing both ends
  // rules that out.
  EXPECT_EQ(LowOf(list, entry), row.low);
  EXPECT_EQ(entry.high, row.high);
}

INSTANTIATE_TEST_SUITE_P(AllLists, ClericDruidTellingRow, testing::ValuesIn(kTellingRows),
                         [](const testing::TestParamInfo<TellingRow>& info) {
                           // A label can occur in several rows, so the low is added to keep the
                           // names unique, as in Cleric1From47 and Cleric1From62.
                           return std::string(info.param.label) + "From" +
                                  std::to_string(info.param.low);
                         });

TEST(Druid4List, GivesBearHugASingleValue) {
  const auto list = Druid4();
  // Counted so that the test fails if the entry is absent, when the loop alone would check
  // nothing.
  int found = 0;
  for (const SpellEntry& entry : list) {
    if (entry.text != "Bear Hug") continue;
    ++found;
    EXPECT_EQ(entry.kind, SpellEntryKind::kPlain);
    // The entry before ends at 7, so low and high are both 8.
    EXPECT_EQ(entry.high, LowOf(list, entry));
  }
  EXPECT_EQ(found, 1);
}

}  // namespace
}  // namespace hoard::expanded
