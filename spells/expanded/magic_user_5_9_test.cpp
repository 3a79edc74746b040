/*
 * Holds the expanded magic-user lists of levels 5 to 9 to their exact sizes and to rules for every
 * row. The table of cases gives the die and the counts expected of a list, and the parameterised
 * tests compare the list with them, then check weights, texts by kind and repeated names. A last
 * test looks up chosen rows at and just outside their ranges. Adding, removing or reweighting a
 * spell therefore usually means changing the expected numbers here too.
 */
#include <gtest/gtest.h>

#include <cctype>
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

struct ListCase {
  const char* name;
  ListFunction list;
  // The highest roll of the list, which is also the sum of its rows' weights.
  int die;
  // Number of rows, of whatever kind; the next two counts are parts of it.
  std::size_t entries;
  std::size_t reversible;
  std::size_t coloured;
};

void PrintTo(const ListCase& list_case, std::ostream* os) { *os << list_case.name; }

// The order is name, list, die, entries, reversible, coloured. MagicUser5 spreads 667 rolls over
// 293 entries, a little over two rolls for a spell on average.
const ListCase kLists[] = {
    {"MagicUser5", MagicUser5, 667, 293, 11, 0}, {"MagicUser6", MagicUser6, 511, 209, 9, 0},
    {"MagicUser7", MagicUser7, 356, 167, 8, 1},  {"MagicUser8", MagicUser8, 320, 145, 8, 0},
    {"MagicUser9", MagicUser9, 296, 146, 8, 0},
};

// The name a spell is known by, whatever its form: without the reversible mark or the blank
// before a colour, and in one case.
std::string NameKey(std::string_view text) {
  // With both trims, " Dragon Breath" and "dragon breath*" give the same key, "dragon breath".
  // Only one leading blank is dropped.
  if (text.ends_with('*')) text.remove_suffix(1);
  if (text.starts_with(' ')) text.remove_prefix(1);
  std::string key;
  for (const char c : text) key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key;
}

class MagicUserList : public ::testing::TestWithParam<ListCase> {};

TEST_P(MagicUserList, HasItsDieEntriesAndReversibleCount) {
  const auto list = GetParam().list();
  // The size alone would not show a gap or a wrong total, so the coverage of the die is checked
  // apart from the counts.
  EXPECT_TRUE(CoversDie(list, GetParam().die));
  EXPECT_EQ(list.size(), GetParam().entries);
  EXPECT_EQ(ReversibleCount(list), GetParam().reversible);
}

TEST_P(MagicUserList, EveryEntryCoversOneToSixRolls) {
  // Starting from 0 makes the first row's weight equal to its high. A row whose high is not above
  // its predecessor's fails the lower bound.
  int previous = 0;
  for (const SpellEntry& entry : GetParam().list()) {
    EXPECT_GE(entry.high - previous, 1) << entry.text;
    EXPECT_LE(entry.high - previous, 6) << entry.text;
    previous = entry.high;
  }
}

TEST_P(MagicUserList, EveryEntryHoldsTheTextsOfItsKind) {
  std::size_t coloured = 0;
  for (const SpellEntry& entry : GetParam().list()) {
    SCOPED_TRACE(std::string(entry.text));
    EXPECT_FALSE(entry.text.empty());
    switch (entry.kind) {
      case SpellEntryKind::kPlain:
        EXPECT_FALSE(entry.text.ends_with('*'));
        EXPECT_TRUE(entry.storing.empty());
        EXPECT_TRUE(entry.reversed.empty());
        break;
      case SpellEntryKind::kShared:
        EXPECT_FALSE(entry.text.ends_with('*'));
        // The mark has to be the very end of the storing text; text after it fails.
        EXPECT_TRUE(entry.storing.ends_with("(M)"));
        EXPECT_TRUE(entry.reversed.empty());
        break;
      case SpellEntryKind::kReversible:
        EXPECT_TRUE(entry.text.ends_with('*'));
        EXPECT_FALSE(entry.storing.empty());
        EXPECT_FALSE(entry.reversed.empty());
        // Equal forms would make the d2 for the form pointless, as both results would read the
        // same.
        EXPECT_NE(entry.storing, entry.reversed);
        break;
      case SpellEntryKind::kColoured:
        ++coloured;
        // RollEntryText puts the colour straight in front of the text, so without this blank the
        // two words would run together.
        EXPECT_TRUE(entry.text.starts_with(' '));
        EXPECT_TRUE(entry.storing.empty());
        EXPECT_TRUE(entry.reversed.empty());
        break;
    }
    EXPECT_FALSE(entry.storing.ends_with('*'));
    EXPECT_FALSE(entry.reversed.ends_with('*'));
  }
  // Checked after the loop, when all rows have been counted. MagicUser7 expects 1 and the other
  // lists 0, so a coloured row elsewhere fails here even if its texts are in order.
  EXPECT_EQ(coloured, GetParam().coloured);
}

TEST_P(MagicUserList, NoSpellIsListedTwice) {
  std::set<std::string> seen;
  for (const SpellEntry& entry : GetParam().list()) {
    EXPECT_TRUE(seen.insert(NameKey(entry.text)).second) << entry.text;
  }
}

// The case's name becomes the end of the test's name, so names in kLists must differ and hold no
// blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(Expanded, MagicUserList, ::testing::ValuesIn(kLists),
                         [](const auto& info) { return std::string(info.param.name); });

// A row expected at the rolls low to high, both included, with its three texts compared letter for
// letter.
struct TellingRow {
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
constexpr auto kColoured = SpellEntryKind::kColoured;

// The picks include a first row (MagicUser8 from 1), a last row (MagicUser9 at 296, that list's
// die) and several rows of a single roll.
const TellingRow kTellingRows[] = {
    {MagicUser5, 24, 28, kReversible, "Animal Growth*", "Animal Growth", "Shrink Animal"},
    {MagicUser5, 29, 33, kShared, "Animate Dead", "Animate Dead(M)", ""},
    {MagicUser6, 143, 143, kReversible, "Animerge*", "Animerge", "Separation"},
    {MagicUser6, 153, 153, kShared, "Etherealness", "Etheralness(M)", ""},
    {MagicUser7, 74, 74, kColoured, " Dragon Breath", "", ""},
    {MagicUser7, 91, 91, kReversible, "Find the Path*", "Find the Path(M)", "Lose the Path"},
    {MagicUser8, 1, 4, kPlain, "Abi-Dalzim's Horrid Wilting", "", ""},
    {MagicUser8, 48, 48, kReversible, "Cleanse Water*", "Cleanse Water", "Pollute Water"},
    {MagicUser9, 100, 104, kReversible, "Gate*", "Gate(M)", "Close Gate"},
    {MagicUser9, 296, 296, kPlain, "Sash of Spells", "", ""},
};

TEST(MagicUserTellingRows, StandExactlyAtTheirRanges) {
  for (const TellingRow& row : kTellingRows) {
    SCOPED_TRACE(std::string(row.text));
    const auto list = row.list();
    const SpellEntry& entry = Lookup(list, row.low);
    // The same address at both ends means one row covers them. "Gate*" must answer to 100 and 104,
    // while 99 and 105 must lead to other rows.
    EXPECT_EQ(&Lookup(list, row.high), &entry);
    if (row.low > 1) {
      EXPECT_NE(&Lookup(list, row.low - 1), &entry);
    }
    // Skipped for a row that ends at the die, such as 296 of 296, because there is no higher roll.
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
