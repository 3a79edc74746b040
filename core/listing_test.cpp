/*
 * Checks the listing code in two ways: some tests compare it with strings and counts written out
 * by hand, others send the same items along two routes and require equal results. The tests that
 * need result fields start from a press without coins, fill in the lists they are about, and move
 * the press into WriteResultFields. For the merger the order is fixed: the lists are added first,
 * then the copies are taken into the press, and after that the press is written. The randomized
 * tests use fixed seeds, so a failing round number can be run again with the same lists.
 */
#include "core/listing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <ostream>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/valuables_lister.h"
#include "testing/roll_case.h"
#include "valuables/gems.h"
#include "valuables/jewelry.h"

namespace hoard {
namespace {

using Items = std::vector<std::string>;

TEST(MergeEqualItems, KeepsTheMergedLineAtTheFirstPosition) {
  Items items = {"Ring of Fire Resistance",  "Potion of Healing", "Staff of Striking",
                 "Wand of Cold, 17 charges", "Potion of Healing", "Cloak of Displacement",
                 "Rope of Climbing",         "Elven Boots",       "Potion of Healing"};
  // The copies stand at positions 1, 4 and 8. The later ones are emptied in place and not erased,
  // so the items between them keep their indices.
  MergeEqualItems(items);
  EXPECT_EQ(items[1], "3x Potion of Healing");
  EXPECT_EQ(items[4], "");
  EXPECT_EQ(items[8], "");
  EXPECT_EQ(items[0], "Ring of Fire Resistance");
}

TEST(MergeEqualItems, ComparesCaseAndDropsOneLeadingBlank) {
  Items items = {"Potion of healing",
                 "Potion of Healing",
                 " 10 Arrows +1",
                 " 10 Arrows +1",
                 " 2 Quarrels +3",
                 "",
                 ""};
  // The blank is dropped from the finished text, not from the item: two of " 10 Arrows +1" become
  // "2x " plus the item with its own blank, hence two blanks, while the single " 2 Quarrels +3"
  // begins with its blank and loses it. The two empty texts are equal but must not turn into a
  // counted line.
  MergeEqualItems(items);
  EXPECT_EQ(items, (Items{"Potion of healing", "Potion of Healing", "2x  10 Arrows +1", "",
                          "2 Quarrels +3", "", ""}));
}

// The merge as the rules describe it: every position against every other, rewriting as it goes.
void MergePairwise(Items& items) {
  // The inner loop also looks at positions before i, which are already rewritten. That does no
  // harm as long as the pool holds no text that is another one rewritten: with "10 Arrows +1"
  // beside " 10 Arrows +1", an entry stripped of its blank could be taken for a copy of the other.
  for (std::size_t i = 0; i < items.size(); ++i) {
    int copies = 1;
    for (std::size_t j = 0; j < items.size(); ++j) {
      // Empty entries are passed over as the text to match, so neither blank input nor copies
      // cleared earlier are counted together.
      if (j != i && !items[i].empty() && items[j] == items[i]) {
        ++copies;
        items[j].clear();
      }
    }
    // The blank put in front here is the one the next line takes away, so a merged item keeps its
    // own: two of " 10 Arrows +1" give " 2x  10 Arrows +1", then "2x  10 Arrows +1".
    if (copies > 1) items[i] = " " + std::to_string(copies) + "x " + items[i];
    if (!items[i].empty() && items[i].front() == ' ') items[i].erase(0, 1);
  }
}

TEST(MergeEqualItems, GivesTheSameListsAsComparingEveryPair) {
  const Items pool = {"Potion of Healing",
                      "potion of healing",
                      " 10 Arrows +1",
                      " 5 Arrows +1",
                      "Sword +1",
                      "Sword +1, +3 vs. Dragons",
                      "",
                      "Scroll of Protection"};
  std::mt19937 random(5);
  for (int round = 0; round < 200; ++round) {
    // From 0 to 29 items, so the empty list occurs too; with eight texts to draw from, a list of
    // more than eight is certain to hold equal ones.
    Items items(random() % 30);
    for (std::string& item : items) item = pool[random() % pool.size()];
    // Both merges rewrite their argument, so the copy has to be taken before either runs.
    Items expected = items;
    MergePairwise(expected);
    MergeEqualItems(items);
    ASSERT_EQ(items, expected) << "round " << round;
  }
}

TEST(TotalValueText, AddsWholeGoldPiecesToTheShownCoinValue) {
  EXPECT_EQ(TotalValueText(0.0f, 0), "0");
  EXPECT_EQ(TotalValueText(7.0f / 100, 0), "0.07");
  EXPECT_EQ(TotalValueText(0.5f, 10), "10.5");
  // The float nearest to 165000.3 is 165000.296875; the sum is to start from the shown 165000.3,
  // or the surplus digits would reach the total.
  EXPECT_EQ(TotalValueText(165000.3f, 2000), "167000.3");
  EXPECT_EQ(TotalValueText(12345678.0f, 1), "12345679");
  // The sum needs more than the 24 significant bits of a float, so adding in single precision
  // would change its digits.
  EXPECT_EQ(TotalValueText(3.0e9f, 9000000000000), "9003000000000");
}

// The valuables of one kind as a press lists them.
ListedValuables Listed(const ValuableList& list, std::int64_t total_value,
                       void (*append)(std::string&, const ValuableList&) = AppendValueLines) {
  // The total is taken as given and not summed from the list, so a caller that checks a value
  // field has to pass the matching sum itself.
  ListedValuables listed{{}, total_value, {}};
  append(listed.lines, list);
  return listed;
}

ListedPress EmptyPress() {
  ListedPress press;
  // With the coins at zero, a total value in these tests comes from the valuables alone unless the
  // test sets coins.
  for (auto& coin : press.totals.coins) coin = 0.0f;
  return press;
}

TEST(WriteResultFields, WritesValuableLinesWithTheirForms) {
  ListedPress press = EmptyPress();
  press.totals.gems = 2.0f;
  // The first three members are names, values and encumbrances, matched by position. The Agate is
  // worth 0 and still gets its line.
  press.gems = Listed({{"Star Opal", "Very poor, very small Agate"}, {2000, 0}, {}, {}, {}}, 2000);
  press.totals.jewelry = 1.0f;
  press.jewelry = Listed({{"Crown"}, {20000}, {}, {}, {}}, 20000);
  press.totals.specials = 2.0f;
  // Unlike a magic item, a special treasure keeps the blank its name begins with in the printed
  // list.
  press.specials = Listed({{" 4 sticks of rare incense", "Statuette"}, {61, 700}, {4, 35}, {}, {}},
                          761, AppendSpecialLines);
  ResultFields fields;
  WriteResultFields(std::move(press), fields);
  EXPECT_EQ(fields.gem_print,
            "Star Opal = 2000 gold pieces\r\nVery poor, very small Agate = 0 gold pieces");
  EXPECT_EQ(fields.gem_no, "2");
  EXPECT_EQ(fields.gem_value, "2000");
  EXPECT_EQ(fields.jewelry_print, "Crown = 20000 gold pieces");
  EXPECT_EQ(fields.jewelry_no, "1");
  EXPECT_EQ(fields.jewelry_value, "20000");
  EXPECT_EQ(fields.special_print,
            " 4 sticks of rare incense = 61 gold pieces, encumbrance 4 cn\r\n"
            "Statuette = 700 gold pieces, encumbrance 35 cn");
  EXPECT_EQ(fields.special_no, "2");
  EXPECT_EQ(fields.special_value, "761");
  // 2000 for the gems, 20000 for the jewelry and 761 for the special treasures, with no coins to
  // add.
  EXPECT_EQ(fields.total_value, "22761");
}

// Gems and jewelry held by the numbers of their lines list and record as the same valuables
// held by name: with and without a cache, a line cached in one part copied in the next.
TEST(AppendValuableLines, ListsValuablesHeldByNumberAsByName) {
  for (const ItemKind kind : {ItemKind::kGem, ItemKind::kJewelry}) {
    const NumberedLines& numbered = kind == ItemKind::kGem ? GemLines() : JewelryLines();
    // The first line, the last one and one between, with 0 and 7 repeated so that a cache meets a
    // known line within the first part already. The table needs at least eight lines for this.
    const std::vector<std::uint16_t> lines = {
        0, 7, 0, static_cast<std::uint16_t>(numbered.names.size() - 1), 7};
    ValuableList by_number;
    by_number.lines = lines;
    ValuableList by_name;
    for (const std::uint16_t line : lines) {
      by_name.names.push_back(numbered.names[line]);
      by_name.values.push_back(numbered.values[line]);
    }
    for (const bool cached : {false, true}) {
      SCOPED_TRACE(cached);
      std::string text_by_number;
      std::string text_by_name;
      ValuableRecords records_by_number;
      ValuableRecords records_by_name;
      // One cache for each list, made outside the loop over the parts: the second part then finds
      // the lines kept by the first.
      LineCache number_cache;
      LineCache name_cache;
      for (int part = 0; part < 2; ++part) {
        AppendValuableLines(text_by_number, by_number, kind, &records_by_number,
                            cached ? &number_cache : nullptr);
        AppendValuableLines(text_by_name, by_name, kind, &records_by_name,
                            cached ? &name_cache : nullptr);
      }
      EXPECT_EQ(text_by_number, text_by_name);
      // The sizes must agree before the loop indexes both sets of records by the same i.
      ASSERT_EQ(records_by_number.size(), records_by_name.size());
      for (std::size_t i = 0; i < records_by_name.size(); ++i) {
        const ItemRecord number = records_by_number[i];
        const ItemRecord name = records_by_name[i];
        EXPECT_EQ(number.name_offset, name.name_offset) << i;
        EXPECT_EQ(number.name_length, name.name_length) << i;
        EXPECT_EQ(number.value, name.value) << i;
        EXPECT_EQ(number.weight_cn, name.weight_cn) << i;
        EXPECT_EQ(number.line, name.line) << i;
      }
    }
  }
}

TEST(WriteResultFields, WritesEveryLengthOfNumberInFull) {
  // The listing counts the characters of every number before it writes them: every length
  // from 1 to 19 digits at both of its ends, and signs.
  std::vector<std::int64_t> values{0, INT64_MAX, -7, INT64_MIN};
  std::int64_t power = 1;
  // Stops after 18 rounds, at 10^18, which has 19 digits; another multiplication by ten would
  // overflow the 64-bit integer. The first round adds 9 and 10, the second 99 and 100.
  for (int digits = 1; digits < 19; ++digits) {
    power *= 10;
    values.push_back(power - 1);  // the highest number of that many digits
    values.push_back(power);      // the lowest of one more
  }
  ValuableList specials;
  std::string expected;
  for (std::size_t i = 0; i < values.size(); ++i) {
    specials.names.push_back("Statuette");
    specials.values.push_back(values[i]);
    // The encumbrances are the values in reverse, so each number is written in both places and
    // mostly beside one of another length: the first line pairs 0 with 10^18.
    specials.encumbrances.push_back(values[values.size() - 1 - i]);
    if (i > 0) expected += "\r\n";
    expected += "Statuette = " + std::to_string(values[i]) + " gold pieces, encumbrance " +
                std::to_string(values[values.size() - 1 - i]) + " cn";
  }
  ListedPress press = EmptyPress();
  press.totals.specials = static_cast<float>(values.size());
  // The total passed is 0 because this test looks at the printed lines alone.
  press.specials = Listed(specials, 0, AppendSpecialLines);
  ResultFields fields;
  WriteResultFields(std::move(press), fields);
  EXPECT_EQ(fields.special_print, expected);
}

// Each kind of coin at its worth in gold pieces, alone and all together: a copper piece is a
// hundredth, silver a tenth, electrum a half, platinum five.
TEST(WriteResultFields, CountsEveryKindOfCoinAtItsWorth) {
  struct CoinCase {
    std::array<float, kCoinColumnCount> coins;  // cp, sp, ep, gp, pp
    std::int64_t valuables;
    const char* total_coins;
    const char* coin_value;
    const char* total_value;
  };
  // Five rows hold one kind of coin each, so a wrong rate shows up by itself. The last mixes them:
  // 12.34 + 56.7 + 44.5 + 10 + 15 = 138.54 from 1903 coins, and the valuables add 1000.
  const CoinCase cases[] = {
      {{100, 0, 0, 0, 0}, 0, "100", "1", "1"},
      {{0, 10, 0, 0, 0}, 0, "10", "1", "1"},
      {{0, 0, 2, 0, 0}, 0, "2", "1", "1"},
      {{0, 0, 0, 1, 0}, 0, "1", "1", "1"},
      {{0, 0, 0, 0, 1}, 0, "1", "5", "5"},
      {{1234, 567, 89, 10, 3}, 1000, "1903", "138.54", "1138.54"},
  };
  for (const CoinCase& c : cases) {
    SCOPED_TRACE(c.total_value);
    ListedPress press = EmptyPress();
    for (int coin = 0; coin < kCoinColumnCount; ++coin) press.totals.coins[coin] = c.coins[coin];
    press.gems = Listed({{"Diamond"}, {c.valuables}, {}, {}, {}}, c.valuables);
    ResultFields fields;
    WriteResultFields(std::move(press), fields);
    EXPECT_EQ(fields.total_coins, c.total_coins);
    EXPECT_EQ(fields.total_coin_value, c.coin_value);
    EXPECT_EQ(fields.total_value, c.total_value);
  }
}

// One set of magic items and the field expected from it; the two categories are enough to show
// both the order of the lists and the break between them.
struct MagicListCase {
  const char* name;
  Items potions;
  Items swords;
  const char* expected;
};

// Names the case by its name, so that test names stay short and the same in every build.
void PrintTo(const MagicListCase& c, std::ostream* os) { *os << c.name; }

class MagicItemFieldTest : public ::testing::TestWithParam<MagicListCase> {};

TEST_P(MagicItemFieldTest, JoinsTheCategoriesInOrder) {
  ListedPress press = EmptyPress();
  // Swords are stored before potions on purpose of no effect: the place in the field follows the
  // category's index, not the order of assignment. No copies are set, so the equal items are
  // merged while the fields are written.
  press.magic_items[static_cast<int>(MagicCategory::kSword)] = GetParam().swords;
  press.magic_items[static_cast<int>(MagicCategory::kPotion)] = GetParam().potions;
  ResultFields fields;
  WriteResultFields(std::move(press), fields);
  EXPECT_EQ(fields.magic_item, GetParam().expected);
}

TEST(ItemMerger, MergesListAfterListAsTheirItemsOneAfterTheOther) {
  // Copies within a list and across lists, an empty entry, a blank dropped, and a last entry
  // that is a later copy.
  const std::array<Items, 3> lists = {Items{"Sword +1", " 4 Arrows +1", "Sword +1"},
                                      Items{"", " 4 Arrows +1", "Ring of Invisibility"},
                                      Items{"Sword +1"}};
  ListedPress merged = EmptyPress();
  ListedPress unmerged = EmptyPress();
  ItemMerger merger;
  for (std::size_t i = 0; i < lists.size(); ++i) {
    merged.magic_items[i] = lists[i];
    unmerged.magic_items[i] = lists[i];
    // The merger is given the press's own lists, not the constants, since it empties entries in
    // them; the press must therefore stay put until the copies are taken.
    merger.Add(merged.magic_items[i]);
  }
  merged.magic_copies = std::move(merger).Copies();
  // Counted over the three lists end to end: "Sword +1" stands at positions 0, 2 and 6, " 4 Arrows
  // +1" at 1 and 4, the ring at 5. The first of each holds the count and the other positions hold
  // 0.
  EXPECT_EQ(merged.magic_copies, (std::vector<int>{3, 2, 0, 0, 0, 1, 0}));
  // The merger leaves the text of a first item alone; the count in front and the dropped blank
  // come with the writing of the field.
  EXPECT_EQ(merged.magic_items[0], (Items{"Sword +1", " 4 Arrows +1", ""}));
  ResultFields merged_fields;
  ResultFields unmerged_fields;
  WriteResultFields(std::move(merged), merged_fields);
  WriteResultFields(std::move(unmerged), unmerged_fields);
  // The field ends with a line break because the last entry, a copy of the sword, was emptied but
  // still ends the list.
  EXPECT_EQ(merged_fields.magic_item, "3x Sword +1\r\n2x  4 Arrows +1\r\nRing of Invisibility\r\n");
  EXPECT_EQ(merged_fields.magic_item, unmerged_fields.magic_item);
}

TEST(ItemMerger, KeepsOnlyTheFirstOfEqualTextsHandedOverInParts) {
  // The lists of the test above, the first handed over in two parts: a copy at the end stands
  // as one empty entry, gone again when texts follow.
  ListedPress merged = EmptyPress();
  ItemMerger merger;
  const Items first_part = {"Sword +1", " 4 Arrows +1"};
  const Items second_part = {"Sword +1"};
  merger.Add(first_part, merged.magic_items[0]);
  merger.Add(second_part, merged.magic_items[0]);
  EXPECT_EQ(merged.magic_items[0], (Items{"Sword +1", " 4 Arrows +1", ""}));
  // The texts may be temporaries, as what has to last is copied into the list of firsts. These
  // belong to the next list, yet they also remove the empty entry at the end of the first one, as
  // the check below shows.
  merger.Add(Items{"", " 4 Arrows +1", "Ring of Invisibility"}, merged.magic_items[1]);
  EXPECT_EQ(merged.magic_items[0], (Items{"Sword +1", " 4 Arrows +1"}));
  merger.Add(Items{"Sword +1"}, merged.magic_items[2]);
  merged.magic_copies = std::move(merger).Copies();
  EXPECT_EQ(merged.magic_items[1], (Items{"Ring of Invisibility"}));
  EXPECT_EQ(merged.magic_items[2], (Items{""}));
  // One count for each entry still standing, not for each text handed over: sword 3, arrows 2,
  // ring 1, and 0 for the empty entry that closes the last list.
  EXPECT_EQ(merged.magic_copies, (std::vector<int>{3, 2, 1, 0}));
  ResultFields fields;
  WriteResultFields(std::move(merged), fields);
  EXPECT_EQ(fields.magic_item, "3x Sword +1\r\n2x  4 Arrows +1\r\nRing of Invisibility\r\n");
}

TEST(ItemMerger, NamesMergeAsTheirTextsWhereverTheirCharactersStand) {
  // Names of one table, and equal names of another whose characters stand elsewhere.
  const std::string table = "Potion of HealingPotion of Luck";
  const std::string elsewhere = "Potion of HealingPotion of Luck";
  // "Potion of Healing" is 17 characters long and the next name follows it directly, so a name
  // ends by its length and not by a terminator.
  const std::string_view healing = std::string_view(table).substr(0, 17);
  const std::string_view luck = std::string_view(table).substr(17);
  const std::string_view other_luck = std::string_view(elsewhere).substr(17);
  ListedPress merged = EmptyPress();
  ItemMerger merger;
  // The first potion arrives as a text and the later ones as names, so both forms have to be
  // matched against the same earlier items.
  merger.Add(Items{"Sword +1", "Potion of Healing"}, merged.magic_items[0]);
  const std::vector<std::string_view> names = {healing, luck, healing, other_luck, {}};
  merger.Add(names, merged.magic_items[1]);
  merged.magic_copies = std::move(merger).Copies();
  EXPECT_EQ(merged.magic_items[1], (Items{"Potion of Luck", ""}));
  // The sword counts 1, the potion of healing 3 (one text, two names), the potion of luck 2
  // although its characters stand at two addresses, and the closing empty name 0.
  EXPECT_EQ(merged.magic_copies, (std::vector<int>{1, 3, 2, 0}));
  ResultFields fields;
  WriteResultFields(std::move(merged), fields);
  EXPECT_EQ(fields.magic_item, "Sword +1\r\n3x Potion of Healing\r\n2x Potion of Luck\r\n");
}

// The field and the records of the magic items of press, as a press writes them.
std::pair<std::string, std::vector<ItemRecord>> MagicItemsWritten(ListedPress press) {
  ResultFields fields;
  PressRecords records;
  WriteResultFields(std::move(press), fields, &records);
  return {fields.magic_item, records.magic_items};
}

TEST(ItemMerger, TextsMergedInPartsWriteWhatTheListsMergedInPlaceWrite) {
  // Five texts for up to fifteen items make copies within and across lists frequent, along with
  // empty entries and leading blanks.
  const Items pool = {"Potion of Healing", " 10 Arrows +1", "Sword +1", "", "Ring of Fire"};
  std::mt19937 random(7);
  for (int round = 0; round < 300; ++round) {
    ListedPress in_place = EmptyPress();
    ListedPress in_parts = EmptyPress();
    ItemMerger merger;
    for (std::size_t list = 0; list < 3; ++list) {
      Items items(random() % 6);
      for (std::string& item : items) item = pool[random() % pool.size()];
      in_place.magic_items[list] = items;
      // Hands the list over in parts of one to three texts, the last cut to what is left. An empty
      // list makes no call at all, so the merger must cope with a list it never hears of.
      for (std::size_t start = 0; start < items.size();) {
        const std::size_t part = std::min<std::size_t>(1 + random() % 3, items.size() - start);
        merger.Add(std::span(items).subspan(start, part), in_parts.magic_items[list]);
        start += part;
      }
    }
    in_parts.magic_copies = std::move(merger).Copies();
    // This press carries no copies, so its lists are merged during writing, while the other brings
    // shorter lists and their counts. Field and records must come out the same from both.
    const auto [expected_field, expected_records] = MagicItemsWritten(std::move(in_place));
    const auto [field, records] = MagicItemsWritten(std::move(in_parts));
    ASSERT_EQ(field, expected_field) << "round " << round;
    ASSERT_EQ(records.size(), expected_records.size()) << "round " << round;
    for (std::size_t i = 0; i < records.size(); ++i) {
      EXPECT_EQ(records[i].name_offset, expected_records[i].name_offset) << round << " " << i;
      EXPECT_EQ(records[i].name_length, expected_records[i].name_length) << round << " " << i;
      EXPECT_EQ(records[i].count, expected_records[i].count) << round << " " << i;
      EXPECT_EQ(records[i].category, expected_records[i].category) << round << " " << i;
    }
  }
}

// The last two cases differ in where the empty entry stands: one after the potions adds nothing
// because a sword follows, while one that ends the last list leaves a line break behind it.
INSTANTIATE_TEST_SUITE_P(
    Lists, MagicItemFieldTest,
    ::testing::Values(
        MagicListCase{"None", {}, {}, ""},
        MagicListCase{"OneHasNoLineBreak", {"Potion of Healing"}, {}, "Potion of Healing"},
        MagicListCase{
            "CategoryOrder", {"Potion of Healing"}, {"Sword +1"}, "Potion of Healing\r\nSword +1"},
        MagicListCase{"EmptyEntriesAddNothing",
                      {"Potion of Healing", ""},
                      {"Sword +1"},
                      "Potion of Healing\r\nSword +1"},
        MagicListCase{"TrailingEmptyEntriesLeaveALineBreak",
                      {"Potion of Healing", "Potion of Healing"},
                      {"Sword +1", "Sword +1"},
                      "2x Potion of Healing\r\n2x Sword +1\r\n"}),
    hoard::testing::CaseName());

}  // namespace
}  // namespace hoard
