/*
 * Checks that records agree with the result fields they describe, from two sides. Whole presses
 * are rolled from fixed seeds, and their lists are written anew from the records and compared with
 * the fields' text. Small hand-made inputs pin down line numbering, the reading of fields back
 * into records and names out of range. The helpers at the top rebuild the list text, so a wrong
 * offset, length, value or count shows up as a difference there.
 */
#include "core/press_records.h"

#include <gtest/gtest.h>

#include <cctype>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/dispatch.h"
#include "core/listing.h"
#include "core/press.h"
#include "core/roll_treasure.h"
#include "text/lines.h"
#include "text/number_forms.h"

namespace hoard {
namespace {

// A press with every type, both switches as given, large enough that every list is listed in
// several parts.
PressState Mixed(int quantity, bool expanded_spells, bool marvelous_magic) {
  PressState form;
  form.quantities.fill(quantity);
  form.expanded_spells = expanded_spells;
  form.marvelous_magic = marvelous_magic;
  return form;
}

// A record's name as its line shows it: with the blanks that stand right before it in its
// text (a signed form's; the blank after a merged item's "3x").
std::string Shown(const ResultFields& fields, const ItemRecord& record) {
  const std::string& text = fields.*ListOf(record.kind);
  std::size_t start = record.name_offset;
  while (start > 0 && text[start - 1] == ' ') --start;
  // The end stays where the name ends: a name at offset 1 with length 24 after one blank gives
  // start 0 and 25 characters.
  return text.substr(start, record.name_offset + record.name_length - start);
}

// The text of a list field written anew from its records, their names and the blanks before.
template <typename Records>
std::string ListOfRecords(const ResultFields& fields, const Records& records) {
  std::string text;
  for (const ItemRecord& record : records) {
    // The break goes between entries, so the text does not end with one; the magic list needs its
    // own handling for that below.
    if (!text.empty()) text += kLineBreak;
    const std::string name = Shown(fields, record);
    switch (record.kind) {
      case ItemKind::kGem:
      case ItemKind::kJewelry:
        text += name + " = " + PlainForm(record.value) + " gold pieces";
        break;
      case ItemKind::kSpecial:
        text += name + " = " + PlainForm(record.value) + " gold pieces, encumbrance " +
                PlainForm(record.weight_cn) + " cn";
        break;
      case ItemKind::kMagic:
        // A count of 1 is not written. The blank after "3x" comes from Shown, so none is added
        // here.
        text += (record.count > 1 ? PlainForm(record.count) + "x" : "") + name;
        break;
    }
  }
  return text;
}

std::int64_t ValueOf(const ValuableRecords& records) {
  std::int64_t value = 0;
  for (const ItemRecord& record : records) value += record.value;
  return value;
}

TEST(PressRecords, KeepingThemChangesNoFieldAndTheyReproduceEveryList) {
  for (const bool expanded : {true, false}) {
    for (const bool marvelous : {true, false}) {
      const PressState form = Mixed(8000, expanded, marvelous);
      // Same seed and state for both rolls, so a field that differs can only come from keeping the
      // records.
      const Press plain = RollPress(11, form);
      const Press kept = RollPress(11, form, Records::kKept);
      ASSERT_FALSE(plain.records);
      ASSERT_TRUE(kept.records);
      const ResultFields& fields = kept.state.results;
      for (const ResultFieldName& field : kResultFieldNames) {
        EXPECT_EQ(fields.*field.text, plain.state.results.*field.text) << field.name;
      }
      const PressRecords& records = *kept.records;
      // Guards the test itself: with fewer specials than one part holds, the offsets would not be
      // tried across a join between parts.
      ASSERT_GT(records.specials.size(), std::size_t{kPartEntries});
      EXPECT_EQ(ListOfRecords(fields, records.gems), fields.gem_print);
      EXPECT_EQ(ListOfRecords(fields, records.jewelry), fields.jewelry_print);
      EXPECT_EQ(ListOfRecords(fields, records.specials), fields.special_print);
      // The box ends with a line break where its last entries are empty.
      std::string magic = ListOfRecords(fields, records.magic_items);
      if (fields.magic_item.ends_with(kLineBreak)) magic += kLineBreak;
      EXPECT_EQ(magic, fields.magic_item);

      EXPECT_EQ(PlainForm(ValueOf(records.gems)), fields.gem_value);
      EXPECT_EQ(PlainForm(ValueOf(records.jewelry)), fields.jewelry_value);
      EXPECT_EQ(PlainForm(ValueOf(records.specials)), fields.special_value);
      EXPECT_EQ(PlainForm(static_cast<std::int64_t>(records.gems.size())), fields.gem_no);
      // Below 2^24 coins single precision is exact: a smaller press's coins equal their fields.
      const Press small = RollPress(5, Mixed(40, expanded, marvelous), Records::kKept);
      for (std::size_t coin = 0; coin < kCoinKinds.size(); ++coin) {
        ASSERT_LT(small.records->coins[coin], 1 << 24);
        // The exact count goes through float before it is formatted, as the field shows a
        // single-precision number.
        EXPECT_EQ(PlainForm(static_cast<float>(small.records->coins[coin])),
                  small.state.results.*kCoinKinds[coin].amount);
      }
      int last_category = 0;
      for (const ItemRecord& item : records.magic_items) {
        // A rolled item must know its category; kCount is left for records read back from fields.
        ASSERT_LT(item.category, MagicCategory::kCount);
        // Equal neighbours are allowed, since many items share a category; only a step down fails.
        EXPECT_GE(static_cast<int>(item.category), last_category) << "in category order";
        last_category = static_cast<int>(item.category);
      }
    }
  }
}

TEST(PressRecords, HoldExactCoinsWhereTheFieldsRound) {
  PressState form;
  // 'H' - 'A' is 7, the index of type H. The other quantities stay 0, so all coins come from this
  // one type.
  form.quantities['H' - 'A'] = kMaxQuantity;
  const Press press = RollPress(3, form, Records::kKept);
  const std::int64_t gp = press.records->coins[3];
  // Without a count beyond 2^24 the field could still be exact, and the inequality below would
  // prove nothing.
  EXPECT_GT(gp, 1 << 24);
  // The field's single-precision sum drifts from the exact one, by a tiny part of it.
  const double shown = CLocaleNumber(press.state.results.gp_print);
  EXPECT_NE(shown, static_cast<double>(gp));
  // The ratio may be off by a thousandth at most, which tells rounding drift from a wrong count.
  EXPECT_NEAR(shown / static_cast<double>(gp), 1.0, 1e-3);
  // The weights are spelled out here instead of read from kCoinCents, so a wrong entry in that
  // table fails the test.
  EXPECT_EQ(CoinValueCents(*press.records), press.records->coins[0] + 10 * press.records->coins[1] +
                                                50 * press.records->coins[2] + 100 * gp +
                                                500 * press.records->coins[4]);
}

TEST(PressRecords, AreTheSameListedInPartsOrWhole) {
  const PressState form = Mixed(8000, true, true);
  const auto records_in_parts = [&form](int part_entries) {
    // Each call starts its own dice from seed 7, which leaves the part size as the only difference
    // between the two runs.
    RandomDice dice(7);
    dice.Reseed();
    const RollTotals totals = RollHoards(dice, form.quantities);
    ResultFields fields;
    PressRecords records;
    WriteResultFields(RollAndList(dice, form, totals, part_entries, Records::kKept), fields,
                      &records);
    return records;
  };
  const PressRecords parts = records_in_parts(kPartEntries);
  // No list can hold more entries than the largest int, so this part size keeps each list in one
  // piece.
  const PressRecords whole = records_in_parts(std::numeric_limits<int>::max());
  const auto same = [](const ValuableRecords& a, const ValuableRecords& b) {
    // The sizes must match before the loop, which indexes b by the length of a.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      // Offsets are compared too, so a part placed wrongly in the joined text is noticed even when
      // its values are right. Line numbers are not compared.
      if (a[i].name_offset != b[i].name_offset || a[i].name_length != b[i].name_length ||
          a[i].value != b[i].value || a[i].weight_cn != b[i].weight_cn) {
        return false;
      }
    }
    return true;
  };
  EXPECT_TRUE(same(parts.gems, whole.gems));
  EXPECT_TRUE(same(parts.jewelry, whole.jewelry));
  EXPECT_TRUE(same(parts.specials, whole.specials));
  EXPECT_EQ(parts.coins, whole.coins);
}

TEST(PressRecords, OfOneLineAreEqualButForWhereTheirNamesStand) {
  const Press press = RollPress(13, Mixed(8000, true, true), Records::kKept);
  const ResultFields& fields = press.state.results;
  // The records of the lines of list that have a number, and how many different numbers.
  const auto numbered = [&fields](const auto& list) {
    std::map<std::uint32_t, ItemRecord> first_of_line;
    std::size_t count = 0;
    for (const ItemRecord& record : list) {
      if (record.line == ItemRecord::kNoLine) continue;
      ++count;
      // try_emplace leaves an existing entry alone and returns it, so later records of a line are
      // held against the first one seen.
      const ItemRecord& first = first_of_line.try_emplace(record.line, record).first->second;
      EXPECT_EQ(NameOf(fields, record), NameOf(fields, first));
      EXPECT_EQ(record.value, first.value);
      EXPECT_EQ(record.weight_cn, first.weight_cn);
      EXPECT_EQ(record.count, first.count);
    }
    return std::pair(count, first_of_line.size());
  };
  const PressRecords& records = *press.records;
  // Magic items have no lines; the gems of a press this large repeat a few thousand.
  EXPECT_EQ(numbered(records.magic_items).first, 0U);
  EXPECT_GT(numbered(records.jewelry).first, 0U);
  EXPECT_GT(numbered(records.specials).first, 0U);
  const auto [gems, gem_lines] = numbered(records.gems);
  EXPECT_GT(gems, 0U);
  // Fewer lines than a tenth of the gems means a line repeats more than ten times on average:
  // 30000 gems would need under 3000 lines.
  EXPECT_LT(gem_lines, gems / 10);
}

TEST(ValuableRecords, ReadBackAsKeptTheirLinesNumberedInTheOrderTheyFirstAppear) {
  constexpr std::uint32_t kNone = ItemRecord::kNoLine;
  const auto record = [](std::uint32_t offset, std::uint32_t line, std::int64_t value,
                         std::int32_t weight_cn) {
    return ItemRecord{.value = value,
                      .weight_cn = weight_cn,
                      .name_offset = offset,
                      .name_length = 5,
                      .line = line,
                      .kind = ItemKind::kSpecial};
  };
  // Lines seen again, out of order, between records of no line; a line first seen late.
  const std::vector<ItemRecord> kept{record(0, 3, 700, 35),   record(10, kNone, 61, 4),
                                     record(20, 3, 700, 35),  record(30, 0, 5, 1),
                                     record(40, kNone, 9, 2), record(50, 0, 5, 1),
                                     record(60, 7, 1, 0),     record(70, 3, 700, 35)};
  const std::vector<std::uint32_t> lines{0, kNone, 0, 1, kNone, 1, 2, 0};
  ValuableRecords records;
  // Reserving only makes room and sets no limit, so all eight records must still be kept.
  records.Reserve(2);  // fewer than are kept
  for (const ItemRecord& one : kept) records.push_back(one);
  ASSERT_EQ(records.size(), kept.size());
  EXPECT_EQ(records.LineCount(), 3U);
  std::size_t at = 0;
  for (const ItemRecord& read : records) {
    const ItemRecord& expected = kept[at];
    EXPECT_EQ(read.name_offset, expected.name_offset) << at;
    EXPECT_EQ(read.name_length, expected.name_length) << at;
    EXPECT_EQ(read.value, expected.value) << at;
    EXPECT_EQ(read.weight_cn, expected.weight_cn) << at;
    EXPECT_EQ(read.kind, expected.kind) << at;
    EXPECT_EQ(read.line, lines[at]) << at;
    // LineOf reads the place alone, so it must agree with the line in the full record.
    EXPECT_EQ(records.LineOf(at), lines[at]) << at;
    EXPECT_EQ(records[at].name_offset, expected.name_offset) << at;
    ++at;
  }
  // Shows that the iteration visited all the records and did not stop early.
  EXPECT_EQ(at, kept.size());
}

TEST(LineCache, NumbersEveryLineItKeepsAnewAfterForgetting) {
  const std::string name = "Jade";
  LineCache cache;
  const auto id_of = [&](std::int64_t value, bool expect_found) {
    // Starts as the opposite of what is expected, so the check fails if Find leaves the flag
    // unset.
    bool found = !expect_found;
    const LineCache::Line* line = cache.Find({name.data(), name.size(), value, 0}, found);
    EXPECT_NE(line, nullptr);
    EXPECT_EQ(found, expect_found) << value;
    // EXPECT_NE does not stop the test, so a null line must not be dereferenced here.
    return line == nullptr ? ItemRecord::kNoLine : line->id;
  };
  std::set<std::uint32_t> ids;
  for (int round = 0; round < 2; ++round) {
    const std::uint32_t ten = id_of(10, false);
    ids.insert(ten);
    ids.insert(id_of(20, false));
    // Asking for 10 again must hit the kept line and return the same id, even with 20 added in
    // between.
    EXPECT_EQ(id_of(10, true), ten);
    // After this, round two must miss on 10 and 20 again and give them new ids. The set drops
    // duplicates, so a reused id would leave fewer than four.
    cache.Forget();
  }
  // Two lines a round, and none numbered as a line forgotten.
  EXPECT_EQ(ids.size(), 4U);
}

// What a record read back from fields says, with its name.
struct ReadBack {
  std::string name;
  std::int32_t count;
  std::int64_t value;
  std::int64_t weight_cn;
};

template <typename Records>
void ExpectRecords(const ResultFields& fields, const Records& records,
                   const std::vector<ReadBack>& expected) {
  // Stops this helper on a size mismatch, as the loop would otherwise index past the end of
  // expected.
  ASSERT_EQ(records.size(), expected.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    EXPECT_EQ(NameOf(fields, records[i]), expected[i].name) << i;
    EXPECT_EQ(records[i].count, expected[i].count) << i;
    EXPECT_EQ(records[i].value, expected[i].value) << i;
    EXPECT_EQ(records[i].weight_cn, expected[i].weight_cn) << i;
    EXPECT_EQ(records[i].category, MagicCategory::kCount) << i;
  }
}

TEST(RecordsOfFields, ReadsEachLineByItsFormAndOtherLinesAsNames) {
  ResultFields fields;
  fields.cp_print = "9000";
  // Exponent form is read as a number, giving 12345680 coins, while "lots" below is no number and
  // gives 0.
  fields.gp_print = "1.234568E+07";
  fields.pp_print = "lots";
  // The second line has no number, so all of it becomes the name with value 0. The empty line
  // gives no record, and the last one has a value but an empty name.
  fields.gem_print =
      "Star Opal = 2000 gold pieces\r\nOnyx = lots gold pieces\r\n\r\n = 5 gold pieces";
  fields.jewelry_print = "Crown = 20000 gold pieces";
  // The leading blank stays out of the name. The second line lacks its encumbrance, so it is kept
  // whole as a name, without value or weight.
  fields.special_print =
      " 4 sticks of rare incense = 61 gold pieces, encumbrance 4 cn\r\nStatuette = 700 gold pieces";
  // "1x Odd" stays a name, since only counts above 1 are written as a prefix. Both blanks after
  // "2x" are skipped, and the final break adds no record.
  fields.magic_item = "3x Potion of Healing\r\n2x  10 Arrows +1\r\n1x Odd\r\nSword +1\r\n";
  const PressRecords records = RecordsOfFields(fields);
  EXPECT_EQ(records.coins, (std::array<std::int64_t, 5>{9000, 0, 0, 12345680, 0}));
  ExpectRecords(fields, records.gems,
                {{"Star Opal", 1, 2000, 1}, {"Onyx = lots gold pieces", 1, 0, 1}, {"", 1, 5, 1}});
  ExpectRecords(fields, records.jewelry, {{"Crown", 1, 20000, 10}});
  ExpectRecords(fields, records.specials,
                {{"4 sticks of rare incense", 1, 61, 4}, {"Statuette = 700 gold pieces", 1, 0, 0}});
  ExpectRecords(fields, records.magic_items,
                {{"Potion of Healing", 3, 0, 0},
                 {"10 Arrows +1", 2, 0, 0},
                 {"1x Odd", 1, 0, 0},
                 {"Sword +1", 1, 0, 0}});
}

TEST(NameOf, IsEmptyForARecordPastItsText) {
  ResultFields fields;
  fields.gem_print = "Onyx = 50 gold pieces";
  ItemRecord record;
  // The text has 21 characters, so one is left at offset 20 and a name of 4 does not fit.
  record.name_offset = 20;
  record.name_length = 4;
  EXPECT_EQ(NameOf(fields, record), "");
  // Added in 32 bits, this offset and length 4 would wrap to 3 and seem to fit.
  record.name_offset = std::numeric_limits<std::uint32_t>::max();
  EXPECT_EQ(NameOf(fields, record), "");
  // The same record with a fitting offset gives its name, so the empty results above come from the
  // range check.
  record.name_offset = 0;
  EXPECT_EQ(NameOf(fields, record), "Onyx");
}

}  // namespace
}  // namespace hoard
