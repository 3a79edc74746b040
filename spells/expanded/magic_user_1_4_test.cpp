/*
 * Checks the expanded magic-user lists of levels 1 to 4 in two ways. Parameterised tests run over
 * one list at a time and hold its rows to general rules: texts that fit the kind, no name twice, a
 * weight of one to six rolls. A separate test looks up a few known rows by roll, so a change of
 * weight earlier in a list shows up as a shifted range. Function pointers stand for the lists,
 * which lets one set of tests serve all four.
 */
#include <gtest/gtest.h>

#include <cctype>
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

struct NamedList {
  // GoogleTest appends this to the test's name, so it must be unique and hold only letters, digits
  // and underscores.
  const char* name;
  ListFunction list;
};

std::string PrintList(const testing::TestParamInfo<NamedList>& info) { return info.param.name; }

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as the raw bytes of two pointers.
void PrintTo(const NamedList& list, std::ostream* os) { *os << list.name; }

bool EndsWith(std::string_view text, std::string_view tail) {
  // The size test must come first: for a text shorter than the tail the unsigned subtraction would
  // wrap and substr would throw.
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// The spell a text names, whatever its case and without the mark of a reversible scroll text.
std::string SpellName(std::string_view text) {
  if (EndsWith(text, "*")) text.remove_suffix(1);
  std::string name;
  // The step through unsigned char is needed because std::tolower is undefined for a negative
  // char.
  for (const char c : text) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

class MagicUserLowList : public testing::TestWithParam<NamedList> {};

TEST_P(MagicUserLowList, EveryEntryCarriesTheTextsOfItsKind) {
  for (const SpellEntry& entry : GetParam().list()) {
    SCOPED_TRACE(std::string(entry.text));
    // An entry without text ends the test for this list, while the EXPECT checks below let the
    // loop go on.
    ASSERT_FALSE(entry.text.empty());
    switch (entry.kind) {
      case SpellEntryKind::kPlain:
        EXPECT_FALSE(EndsWith(entry.text, "*"));
        EXPECT_TRUE(entry.storing.empty());
        EXPECT_TRUE(entry.reversed.empty());
        break;
      case SpellEntryKind::kShared:
        EXPECT_FALSE(EndsWith(entry.text, "*"));
        EXPECT_NE(entry.storing.find("(M)"), std::string_view::npos) << entry.storing;
        EXPECT_TRUE(entry.reversed.empty());
        break;
      case SpellEntryKind::kReversible:
        EXPECT_TRUE(EndsWith(entry.text, "*"));
        EXPECT_FALSE(entry.storing.empty());
        EXPECT_FALSE(entry.reversed.empty());
        EXPECT_NE(entry.storing, entry.reversed);
        break;
      case SpellEntryKind::kColoured:
        ADD_FAILURE() << "no colour is rolled for a magic-user spell of these levels";
        break;
    }
    // Applies to every kind; an empty text passes, being shorter than the star.
    EXPECT_FALSE(EndsWith(entry.storing, "*")) << entry.storing;
    EXPECT_FALSE(EndsWith(entry.reversed, "*")) << entry.reversed;
  }
}

TEST_P(MagicUserLowList, NoSpellIsListedTwice) {
  std::set<std::string> names;
  for (const SpellEntry& entry : GetParam().list()) {
    // insert reports false for a key already present, so "Light" and "light*" would count as one
    // spell.
    EXPECT_TRUE(names.insert(SpellName(entry.text)).second) << entry.text;
  }
}

TEST_P(MagicUserLowList, EveryEntryCoversOneToSixRolls) {
  // A row's weight is its high less the high of the row before. Starting from 0, highs of 1 and 5
  // give weights of 1 and 4; a high that repeats or falls gives 0 or less and fails.
  int previous = 0;
  for (const SpellEntry& entry : GetParam().list()) {
    EXPECT_GE(entry.high - previous, 1) << entry.text;
    EXPECT_LE(entry.high - previous, 6) << entry.text;
    previous = entry.high;
  }
}

INSTANTIATE_TEST_SUITE_P(Expanded, MagicUserLowList,
                         testing::Values(NamedList{"MagicUser1", MagicUser1},
                                         NamedList{"MagicUser2", MagicUser2},
                                         NamedList{"MagicUser3", MagicUser3},
                                         NamedList{"MagicUser4", MagicUser4}),
                         PrintList);

// Entries whose rolls and texts the game fixes; the rest of each list is laid out around them.
struct FixedRow {
  ListFunction list;
  // Both ends belong to the row.
  int low;
  int high;
  SpellEntryKind kind;
  std::string_view text;
  std::string_view storing;
  std::string_view reversed;
};

constexpr SpellEntryKind kPlain = SpellEntryKind::kPlain;
constexpr SpellEntryKind kShared = SpellEntryKind::kShared;
constexpr SpellEntryKind kReversible = SpellEntryKind::kReversible;

const FixedRow kFixedRows[] = {
    {MagicUser1, 1, 1, kPlain, "Accuracy", "", ""},
    {MagicUser1, 2, 5, kPlain, "Adhesion", "", ""},
    {MagicUser1, 45, 46, kShared, "Barrier", "Barrier(M)", ""},
    {MagicUser1, 130, 134, kReversible, "Comprehend Languages*", "Comprehend Languages",
     "Confuse Languages"},
    {MagicUser2, 2, 6, kPlain, "Acid Arrow", "", ""},
    {MagicUser2, 121, 125, kReversible, "Continual Light*", "Continual Light(M)",
     "Continual Darkness(M)"},
    {MagicUser3, 1, 1, kShared, "Air Breathing", "Air Breathing(M)", ""},
    {MagicUser3, 40, 40, kReversible, "Augment Undead*", "Augment Undead", "Diminish Undead"},
    {MagicUser4, 1, 2, kPlain, "Acid Bolt", "", ""},
    {MagicUser4, 480, 481, kReversible, "Flesh to Air*", "Flesh to Air", "Air to Flesh"},
};

TEST(MagicUserLowLists, FixedRowsHoldExactlyTheirRollsAndTexts) {
  for (const FixedRow& row : kFixedRows) {
    const std::span<const SpellEntry> list = row.list();
    SCOPED_TRACE(std::string(row.text));
    const SpellEntry& entry = Lookup(list, row.low);
    // Addresses are compared, not texts, so two rows with equal contents would still count as
    // different. For rolls 130 to 134, both ends must reach one row, and 129 and 135 must reach
    // others.
    EXPECT_EQ(&Lookup(list, row.high), &entry);
    if (row.low > 1) {
      EXPECT_NE(&Lookup(list, row.low - 1), &entry);
    }
    // The last row has no roll above it to look up, just as a row that starts at 1 has none below.
    if (row.high < DieOf(list)) {
      EXPECT_NE(&Lookup(list, row.high + 1), &entry);
    }
    EXPECT_EQ(entry.kind, row.kind);
    EXPECT_EQ(entry.text, row.text);
    EXPECT_EQ(entry.storing, row.storing);
    EXPECT_EQ(entry.reversed, row.reversed);
  }
}

}  // namespace
}  // namespace hoard::expanded
