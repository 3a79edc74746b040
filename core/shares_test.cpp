#include "core/shares.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "core/press.h"
#include "testing/roll_case.h"

namespace hoard {
namespace {

using ::hoard::testing::CaseName;

std::vector<Share> Named(std::initializer_list<std::pair<const char*, int>> shares) {
  std::vector<Share> named;
  for (const auto& [name, halves] : shares) named.push_back({name, halves});
  return named;
}

std::vector<Share> Counted(int count) {
  std::vector<Share> shares;
  for (int i = 1; i <= count; ++i) shares.push_back({"Share " + std::to_string(i), 2});
  return shares;
}

std::string NamesSeparatedByCommas(int count) {
  std::string spec;
  for (int i = 0; i < count; ++i) spec += (i == 0 ? "P" : ",P") + std::to_string(i);
  return spec;
}

struct GoodSpec {
  const char* name;
  std::string spec;
  std::vector<Share> shares;
};

void PrintTo(const GoodSpec& spec, std::ostream* os) { *os << spec.name; }

class GoodSpecTest : public ::testing::TestWithParam<GoodSpec> {};

TEST_P(GoodSpecTest, GivesItsShares) {
  const auto parsed = ParseShares(GetParam().spec);
  ASSERT_TRUE(std::holds_alternative<std::vector<Share>>(parsed)) << std::get<std::string>(parsed);
  EXPECT_EQ(std::get<std::vector<Share>>(parsed), GetParam().shares);
  // What the window and the page keep reads back as the same shares.
  EXPECT_EQ(std::get<std::vector<Share>>(ParseShares(SharesSpec(GetParam().shares))),
            GetParam().shares);
}

INSTANTIATE_TEST_SUITE_P(
    Specs, GoodSpecTest,
    ::testing::Values(
        GoodSpec{"ACount", "4", Counted(4)}, GoodSpec{"OneAmongBlanks", " 1\t", Counted(1)},
        GoodSpec{"TheMost", "100", Counted(100)},
        GoodSpec{"Names", "Aldo,Brin,Cass,Torchbearer=0.5",
                 Named({{"Aldo", 2}, {"Brin", 2}, {"Cass", 2}, {"Torchbearer", 1}})},
        GoodSpec{"TrimmedNamesAndPortions", " Aldo = 1.5 ,\tBrin=10 , Éowyn of Rohan=9.5",
                 Named({{"Aldo", 3}, {"Brin", 20}, {"Éowyn of Rohan", 19}})},
        GoodSpec{"OneHalfShare", "Cat=0.5", Named({{"Cat", 1}})},
        GoodSpec{"NamesWithDigits", "2nd,Share 1,+4",
                 Named({{"2nd", 2}, {"Share 1", 2}, {"+4", 2}})},
        GoodSpec{"CaseMakesNamesDistinct", "aldo,Aldo", Named({{"aldo", 2}, {"Aldo", 2}})},
        GoodSpec{"AHundredNames", NamesSeparatedByCommas(100),
                 [] {
                   std::vector<Share> shares(100);
                   for (int i = 0; i < 100; ++i) shares[i].name = "P" + std::to_string(i);
                   return shares;
                 }()}),
    CaseName());

struct BadSpec {
  const char* name;
  std::string spec;
  std::string problem;
};

void PrintTo(const BadSpec& spec, std::ostream* os) { *os << spec.name; }

class BadSpecTest : public ::testing::TestWithParam<BadSpec> {};

TEST_P(BadSpecTest, IsRefusedWithOneSentence) {
  const auto parsed = ParseShares(GetParam().spec);
  ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
  EXPECT_EQ(std::get<std::string>(parsed), GetParam().problem);
}

constexpr const char* kNoShares =
    "no shares are given: give a count from 1 to 100 or names separated by commas";
// A spec refused for the portion text of share.
BadSpec BadPortion(const char* name, const char* spec, int share, const char* text) {
  return {name, spec,
          "share " + std::to_string(share) + "'s portion \"" + text +
              "\" is not one of 0.5, 1, 1.5 ... 10"};
}

INSTANTIATE_TEST_SUITE_P(
    Specs, BadSpecTest,
    ::testing::Values(
        BadSpec{"Nothing", "", kNoShares}, BadSpec{"Blanks", " \t ", kNoShares},
        BadSpec{"NoCount", "0", "the count of shares must be from 1 to 100, not 0"},
        BadSpec{"CountTooLarge", "101", "the count of shares must be from 1 to 100, not 101"},
        BadSpec{"CountBeyondAnyNumber", "99999999999999999999999",
                "the count of shares must be from 1 to 100, not 99999999999999999999999"},
        BadSpec{"TooManyNames", NamesSeparatedByCommas(101),
                "there are 101 shares; at most 100 share a hoard"},
        BadPortion("PortionZero", "Aldo,Brin=0", 2, "0"),
        BadPortion("PortionNotInHalves", "Brin=0.3", 1, "0.3"),
        BadPortion("PortionTooLarge", "Brin=11", 1, "11"),
        BadPortion("PortionHalfTooLarge", "Brin=10.5", 1, "10.5"),
        BadPortion("PortionWrittenOtherwise", "Brin=1.0", 1, "1.0"),
        BadPortion("PortionLeadingZero", "Brin=01", 1, "01"),
        BadPortion("PortionWithoutWhole", "Brin=.5", 1, ".5"),
        BadPortion("PortionNegative", "Brin=-1", 1, "-1"),
        BadPortion("PortionEmpty", "Brin=", 1, ""), BadPortion("TwoEquals", "Brin=1=2", 1, "1=2"),
        BadSpec{"PortionWithAControlCharacter", "Brin=1\n",
                "share 1's portion is not one of 0.5, 1, 1.5 ... 10"},
        BadSpec{"NameTwice", "Aldo,Brin, Aldo",
                "the name \"Aldo\" is given to share 1 and share 3"},
        BadSpec{"EmptyName", "Aldo,,Brin", "share 2 has an empty name"},
        BadSpec{"TrailingComma", "Aldo,", "share 2 has an empty name"},
        BadSpec{"PortionWithoutName", "=1", "share 1 has an empty name"},
        BadSpec{"DigitsOnly", "Aldo, 42",
                "share 2's name \"42\" has no character that is not a digit"},
        BadSpec{"ControlCharacter", "Al\x01do", "share 1's name holds a control character"}),
    CaseName());

TEST(SharesProblem, RefusesWhatTheWindowsTableCouldHold) {
  EXPECT_EQ(SharesProblem({}), "there are no shares");
  EXPECT_EQ(SharesProblem(Counted(101)), "there are 101 shares; at most 100 share a hoard");
  EXPECT_EQ(SharesProblem(Named({{"Aldo", 0}})),
            "share 1's portion is not one of 0.5, 1, 1.5 ... 10");
  EXPECT_EQ(SharesProblem(Named({{"Aldo", 21}})),
            "share 1's portion is not one of 0.5, 1, 1.5 ... 10");
  EXPECT_EQ(SharesProblem(Named({{"A,B", 2}})), "share 1's name \"A,B\" holds a ',' or an '='");
  EXPECT_EQ(SharesProblem(Named({{"A=B", 2}})), "share 1's name \"A=B\" holds a ',' or an '='");
  EXPECT_EQ(SharesProblem(Named({{"Aldo", 1}, {"Brin", 20}})), std::nullopt);
  EXPECT_EQ(TrimmedName(" \tAldo the Bold \t"), "Aldo the Bold");
}

TEST(Portions, AreWrittenAndReadInHalvesFromOneHalfToTen) {
  for (int halves = 1; halves <= kMostHalves; ++halves) {
    EXPECT_EQ(ParsePortion(PortionText(halves)), halves) << halves;
  }
  EXPECT_EQ(PortionText(1), "0.5");
  EXPECT_EQ(PortionText(2), "1");
  EXPECT_EQ(PortionText(19), "9.5");
  EXPECT_EQ(PortionText(20), "10");
  for (const char* bad : {"0", "0.0", "00.5", "1.50", "1,5", " 1", "11", "2147483648", "1e1"}) {
    EXPECT_EQ(ParsePortion(bad), std::nullopt) << bad;
  }
}

// Records of a hoard made by hand: its coins, and valuables of these values (and weights).
struct Valuable {
  std::int64_t value;
  std::int32_t weight_cn;
};

PressRecords Hoard(CoinCounts coins, const std::vector<std::int64_t>& gems,
                   const std::vector<Valuable>& jewelry = {},
                   const std::vector<Valuable>& specials = {}) {
  PressRecords records;
  records.coins = coins;
  for (const std::int64_t value : gems) records.gems.push_back({.value = value, .weight_cn = 1});
  const auto add = [](ValuableRecords& list, const std::vector<Valuable>& valuables,
                      ItemKind kind) {
    for (const Valuable& v : valuables) {
      list.push_back({.value = v.value, .weight_cn = v.weight_cn, .kind = kind});
    }
  };
  add(records.jewelry, jewelry, ItemKind::kJewelry);
  add(records.specials, specials, ItemKind::kSpecial);
  return records;
}

// What a share should receive, worked out by hand.
struct ExpectedPart {
  CoinCounts coins;
  std::vector<std::uint32_t> valuables;
  std::int64_t experience;
  std::int64_t weight_cn;
};

struct WorkedSplit {
  const char* name;
  PressRecords records;
  std::vector<Share> shares;
  SplitOptions options;
  std::vector<ExpectedPart> parts;
  CoinCounts leftover;
  CoinCounts changed;
  std::int64_t experience_lost_cents;
};

void PrintTo(const WorkedSplit& split, std::ostream* os) { *os << split.name; }

class WorkedSplitTest : public ::testing::TestWithParam<WorkedSplit> {};

TEST_P(WorkedSplitTest, GivesWhatWasWorkedOutByHand) {
  const WorkedSplit& worked = GetParam();
  const HoardSplit split = Split(worked.records, worked.shares, worked.options);
  ASSERT_EQ(split.parts.size(), worked.parts.size());
  for (std::size_t i = 0; i < split.parts.size(); ++i) {
    const SharePart& part = split.parts[i];
    EXPECT_EQ(part.share, worked.shares[i]);
    EXPECT_EQ(part.coins, worked.parts[i].coins) << i;
    EXPECT_EQ(part.valuables, worked.parts[i].valuables) << i;
    EXPECT_EQ(part.experience, worked.parts[i].experience) << i;
    EXPECT_EQ(part.weight_cn, worked.parts[i].weight_cn) << i;
  }
  EXPECT_EQ(split.leftover, worked.leftover);
  EXPECT_EQ(split.changed, worked.changed);
  EXPECT_EQ(split.experience_lost_cents, worked.experience_lost_cents);
}

ExpectedPart Part(CoinCounts coins, std::vector<std::uint32_t> valuables, std::int64_t experience,
                  std::int64_t weight_cn) {
  return {coins, std::move(valuables), experience, weight_cn};
}

std::vector<ExpectedPart> HundredParts() {
  // 1050 gp and 99 cp among 100: 10 gp each. 150 gems of 1 gp: one each, then one more for
  // the first 50. The hoard is worth 1200.99 gp: 12 points each, 0.99 lost.
  std::vector<ExpectedPart> parts;
  for (std::uint32_t i = 0; i < 100; ++i) {
    std::vector<std::uint32_t> gems{i};
    if (i < 50) gems.push_back(i + 100);
    parts.push_back(Part({0, 0, 0, 10, 0}, gems, 12, 10 + static_cast<std::int64_t>(gems.size())));
  }
  return parts;
}

INSTANTIATE_TEST_SUITE_P(
    Hoards, WorkedSplitTest,
    ::testing::Values(
        // 8.57 gp between two: 4.285 points each, 4 given, 0.57 lost.
        WorkedSplit{"OddCoins",
                    Hoard({7, 5, 0, 3, 1}, {}),
                    Counted(2),
                    {},
                    {Part({3, 2, 0, 1, 0}, {}, 4, 6), Part({3, 2, 0, 1, 0}, {}, 4, 6)},
                    {1, 1, 0, 1, 1},
                    {},
                    57},
        // The platinum piece is 5 gp, 8 in all, 4 each; the odd silver piece 10 cp, 17 in all.
        WorkedSplit{"MakeChange",
                    Hoard({7, 5, 0, 3, 1}, {}),
                    Counted(2),
                    {.make_change = true},
                    {Part({8, 2, 0, 4, 0}, {}, 4, 14), Part({8, 2, 0, 4, 0}, {}, 4, 14)},
                    {1, 0, 0, 0, 0},
                    {0, 1, 0, 0, 1},
                    57},
        // 101 gp among 2 + 2 + 1 halves: 40, 40, 20. Valuables 100, 50, 50 (jewelry), 10
        // (special): 100 to Aldo, 50 to Brin (ahead of the torchbearer, equal at nothing),
        // the jewelry to the torchbearer, the special to Brin (25 a half, the others 50).
        // 311 gp: 124.4, 124.4 and 62.2 points.
        WorkedSplit{"HalfShare",
                    Hoard({0, 0, 0, 101, 0}, {100, 50}, {{50, 10}}, {{10, 35}}),
                    Named({{"Aldo", 2}, {"Brin", 2}, {"Torchbearer", 1}}),
                    {},
                    {Part({0, 0, 0, 40, 0}, {0}, 124, 41), Part({0, 0, 0, 40, 0}, {1, 3}, 124, 76),
                     Part({0, 0, 0, 20, 0}, {2}, 62, 30)},
                    {0, 0, 0, 1, 0},
                    {},
                    100},
        WorkedSplit{"OneShare",
                    Hoard({15, 0, 0, 2, 0}, {7}),
                    Counted(1),
                    {},
                    {Part({15, 0, 0, 2, 0}, {0}, 9, 18)},
                    {},
                    {},
                    15},
        // The gem sold for 3 gp joins the gold: 8 gp when the platinum piece is changed, 5 and
        // 2 of it between 2 and 1 halves, and the odd pieces are changed on down to copper.
        WorkedSplit{"SellAndMakeChangeUnequally",
                    Hoard({0, 0, 0, 0, 1}, {3}),
                    Named({{"Aldo", 2}, {"Cat", 1}}),
                    {.make_change = true, .sell_valuables = true},
                    {Part({6, 3, 1, 5, 0}, {}, 5, 15), Part({3, 1, 0, 2, 0}, {}, 2, 6)},
                    {1, 0, 0, 0, 0},
                    {0, 1, 1, 1, 1},
                    100},
        WorkedSplit{"HundredShares",
                    Hoard({99, 0, 0, 1050, 0}, std::vector<std::int64_t>(150, 1)),
                    Counted(100),
                    {},
                    HundredParts(),
                    {99, 0, 0, 50, 0},
                    {},
                    99}),
    CaseName());

TEST(Split, SellingValuablesSaysWhatTheyFetchedAndWeighsTheHoardAsRolled) {
  const HoardSplit split =
      Split(Hoard({0, 0, 0, 1, 0}, {5, 2}, {}, {{4, 30}}), Counted(2), {.sell_valuables = true});
  EXPECT_EQ(split.sold_count, 3);
  EXPECT_EQ(split.sold_value, 11);
  EXPECT_EQ(split.parts[0].coins, (CoinCounts{0, 0, 0, 6, 0}));
  EXPECT_TRUE(split.parts[0].valuables.empty());
  EXPECT_EQ(split.hoard_weight_cn, 1 + 2 + 30);
  EXPECT_EQ(split.hoard_value_cents, 1200);
}

// The rule as it reads, without a heap: largest value first (ties in list order), each to
// the share whose shortfall against its due part of the valuables' value, divided by its
// portion, is largest (ties to the earlier share); exact in rationals.
std::vector<std::size_t> HoldersByTheRule(const PressRecords& records,
                                          const std::vector<Share>& shares) {
  std::vector<std::uint32_t> order(ValuableCount(records));
  std::iota(order.begin(), order.end(), 0u);
  std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
    return ValuableAt(records, a).value > ValuableAt(records, b).value;
  });
  __extension__ using Wide = __int128;
  Wide value = 0;   // W
  Wide halves = 0;  // H
  for (const std::uint32_t position : order) value += ValuableAt(records, position).value;
  for (const Share& share : shares) halves += share.halves;
  std::vector<Wide> held(shares.size());
  std::vector<std::size_t> holders(order.size());
  for (const std::uint32_t position : order) {
    // shortfall / portion = (W h / H - S) / (h / 2), compared as (W h - S H) / h.
    std::size_t best = 0;
    for (std::size_t i = 1; i < shares.size(); ++i) {
      const Wide mine = (value * shares[i].halves - held[i] * halves) * shares[best].halves;
      const Wide best_one = (value * shares[best].halves - held[best] * halves) * shares[i].halves;
      if (mine > best_one) best = i;
    }
    held[best] += ValuableAt(records, position).value;
    holders[position] = best;
  }
  return holders;
}

// Checks that every valuable is in exactly one share, in list order, or in none when they are
// sold; that each share's lines are those of its valuables, each with its count, in the order
// of their first valuables; and that the split keeps where each line starts.
void ExpectTheValuablesOfTheShares(const PressRecords& records, SplitOptions options,
                                   const HoardSplit& split) {
  const std::size_t count = ValuableCount(records);
  std::vector<int> holders(count);
  for (const SharePart& part : split.parts) {
    EXPECT_TRUE(std::is_sorted(part.valuables.begin(), part.valuables.end()));
    for (const std::uint32_t position : part.valuables) ++holders.at(position);
  }
  EXPECT_EQ(std::count(holders.begin(), holders.end(), options.sell_valuables ? 0 : 1),
            static_cast<std::ptrdiff_t>(count));
  const ValuableLines lines = LinesOfValuables(records);
  EXPECT_EQ(split.first_of_line,
            options.sell_valuables ? std::vector<std::uint32_t>{} : lines.firsts);
  std::vector<std::size_t> at_line(lines.firsts.size());  // an index into expected, plus one
  for (const SharePart& part : split.parts) {
    std::vector<LineCount> expected;
    for (const std::uint32_t position : part.valuables) {
      std::size_t& at = at_line.at(lines.line_of.at(position));
      if (at == 0) {
        expected.push_back({lines.line_of[position], 0});
        at = expected.size();
      }
      ++expected[at - 1].count;
    }
    EXPECT_EQ(part.lines, expected) << part.share.name;
    for (const LineCount& line : expected) at_line[line.line] = 0;
  }
}

// Checks every promise of a split of records among shares.
void ExpectAPromisedSplit(const PressRecords& records, const std::vector<Share>& shares,
                          SplitOptions options, const HoardSplit& split) {
  const std::size_t count = ValuableCount(records);
  std::int64_t halves = 0;
  int least = kMostHalves;
  int most = 1;
  for (const Share& share : shares) {
    halves += share.halves;
    least = std::min(least, share.halves);
    most = std::max(most, share.halves);
  }
  std::int64_t valuables_value = 0;
  std::int64_t largest = 0;
  std::int64_t valuables_weight = 0;
  for (std::uint32_t position = 0; position < count; ++position) {
    valuables_value += ValuableAt(records, position).value;
    largest = std::max(largest, ValuableAt(records, position).value);
    valuables_weight += ValuableAt(records, position).weight_cn;
  }
  // Every coin in exactly one share, the leftover or the change: for each kind, what the
  // shares, the leftover and the change hold is what the pool held.
  for (std::size_t kind = 0; kind < kCoinKinds.size(); ++kind) {
    std::int64_t given = split.leftover[kind] + split.changed[kind];
    for (const SharePart& part : split.parts) given += part.coins[kind];
    std::int64_t pool = records.coins[kind];
    if (kind + 1 < kCoinKinds.size()) {
      pool += split.changed[kind + 1] * (kCoinCents[kind + 1] / kCoinCents[kind]);
    }
    if (kind == 3 && options.sell_valuables) pool += valuables_value;
    EXPECT_EQ(given, pool) << kCoinKinds[kind].unit;
    EXPECT_GE(split.leftover[kind], 0);
    EXPECT_LT(split.leftover[kind], static_cast<std::int64_t>(shares.size()));
    EXPECT_GE(split.changed[kind], 0);
    if (options.make_change && kind > 0) {
      EXPECT_EQ(split.leftover[kind], 0);
    }
    if (!options.make_change) {
      EXPECT_EQ(split.changed[kind], 0);
    }
  }
  EXPECT_EQ(split.sold_count, options.sell_valuables ? static_cast<std::int64_t>(count) : 0);
  ExpectTheValuablesOfTheShares(records, options, split);
  std::int64_t value_cents = CentsOf(split.leftover);
  std::int64_t experience_cents = split.experience_lost_cents;
  std::int64_t weight = CountOf(split.leftover);
  for (const SharePart& part : split.parts) {
    // Equal portions get equal coins.
    if (part.share.halves == split.parts.front().share.halves) {
      EXPECT_EQ(part.coins, split.parts.front().coins) << part.share.name;
    }
    // No share further from its due than the largest valuable times the largest portion over
    // the smallest: |S - W h / H| <= largest * most / least, without a fraction.
    if (!options.sell_valuables) {
      const std::int64_t off =
          std::abs(part.valuables_value * halves - valuables_value * part.share.halves);
      EXPECT_LE(off * least, largest * most * halves) << part.share.name;
    }
    EXPECT_EQ(part.value_cents, CentsOf(part.coins) + part.valuables_value * kCentsPerGoldPiece);
    value_cents += part.value_cents;
    experience_cents += part.experience * kCentsPerGoldPiece;
    weight += part.weight_cn;
  }
  // The hoard's value is in the shares and the leftover, however it was changed or sold, and
  // its experience is in the shares but for fewer points than there are shares.
  const std::int64_t hoard_cents = CentsOf(records.coins) + valuables_value * kCentsPerGoldPiece;
  EXPECT_EQ(value_cents, hoard_cents);
  EXPECT_EQ(split.hoard_value_cents, hoard_cents);
  EXPECT_EQ(experience_cents, hoard_cents);
  EXPECT_GE(split.experience_lost_cents, 0);
  EXPECT_LT(split.experience_lost_cents, static_cast<std::int64_t>(shares.size()) * 100);
  EXPECT_EQ(split.hoard_weight_cn, CountOf(records.coins) + valuables_weight);
  if (!options.make_change && !options.sell_valuables) {
    EXPECT_EQ(weight, split.hoard_weight_cn);
  }
}

std::vector<Share> RandomShares(std::mt19937_64& random, bool equal) {
  const auto count = std::uniform_int_distribution<std::size_t>(1, kMostShares)(random);
  std::uniform_int_distribution<int> halves(1, kMostHalves);
  const int all = halves(random);
  std::vector<Share> shares;
  for (std::size_t i = 0; i < count; ++i) {
    shares.push_back({"P" + std::to_string(i), equal ? all : halves(random)});
  }
  return shares;
}

PressState RandomForm(std::mt19937_64& random, int most) {
  PressState form;
  std::uniform_int_distribution<int> quantity(0, most);
  std::uniform_int_distribution<int> type(0, kTreasureTypeCount - 1);
  if (most <= 3) {
    form.quantities[type(random)] = 1 + quantity(random);  // small: one type
  } else {
    for (int& count : form.quantities) count = quantity(random);  // mixed: every type
  }
  return form;
}

// Each valuable is on the line of its list that it was listed from, or on one of its own, and
// the lines are numbered in the order of their first valuables across the three lists.
TEST(LinesOfValuables, PutEachValuableOnItsListsLineNumberedByItsFirstValuable) {
  constexpr std::uint32_t kNone = ItemRecord::kNoLine;
  PressRecords records;
  const auto list = [](ValuableRecords& valuables, const std::vector<std::uint32_t>& lines) {
    for (const std::uint32_t line : lines) valuables.push_back({.value = 10, .line = line});
  };
  list(records.gems, {0, 1, 0, kNone, 1});
  list(records.jewelry, {0, 0, 1});
  list(records.specials, {kNone, 1, kNone, 1});
  const ValuableLines lines = LinesOfValuables(records);
  EXPECT_EQ(lines.line_of, (std::vector<std::uint32_t>{0, 1, 0, 2, 1, 3, 3, 4, 5, 6, 7, 6}));
  EXPECT_EQ(lines.firsts, (std::vector<std::uint32_t>{0, 1, 3, 5, 7, 8, 9, 10}));
  EXPECT_EQ(lines.counts, (std::vector<std::uint32_t>{2, 2, 1, 2, 1, 1, 2, 1}));
}

TEST(SplitProperties, HoldForManySeededPressesAndShares) {
  std::mt19937_64 random(20260103);
  for (int press = 0; press < 120; ++press) {
    const PressState form = RandomForm(random, press % 2 == 0 ? 3 : 40);
    const Press rolled = RollPress(random(), form, Records::kKept);
    const PressRecords& records = *rolled.records;
    for (const bool equal : {true, false}) {
      const std::vector<Share> shares = RandomShares(random, equal);
      for (const bool make_change : {false, true}) {
        for (const bool sell : {false, true}) {
          const SplitOptions options{make_change, sell};
          ExpectAPromisedSplit(records, shares, options, Split(records, shares, options));
        }
      }
      const HoardSplit split = Split(records, shares, {});
      const std::vector<std::size_t> holders = HoldersByTheRule(records, shares);
      for (std::size_t share = 0; share < shares.size(); ++share) {
        for (const std::uint32_t position : split.parts[share].valuables) {
          ASSERT_EQ(holders[position], share) << "press " << press << ", valuable " << position;
        }
      }
    }
  }
}

// A press of some hundred thousand valuables, which the split walks in parts at once, gives
// each valuable where the rule does, among equal portions and among unequal ones.
TEST(SplitProperties, HoldWhereTheValuablesAreWalkedInParts) {
  PressState form;
  form.quantities.fill(1200);
  const Press rolled = RollPress(11, form, Records::kKept);
  const PressRecords& records = *rolled.records;
  ASSERT_GT(ValuableCount(records), std::size_t{1} << 16);
  std::vector<Share> unequal = Counted(100);
  for (std::size_t i = 0; i < unequal.size(); ++i) unequal[i].halves = 1 + static_cast<int>(i % 7);
  for (const std::vector<Share>& shares : {Counted(100), Counted(7), unequal}) {
    const HoardSplit split = Split(records, shares, {});
    ExpectAPromisedSplit(records, shares, {}, split);
    const std::vector<std::size_t> holders = HoldersByTheRule(records, shares);
    for (std::size_t share = 0; share < shares.size(); ++share) {
      for (const std::uint32_t position : split.parts[share].valuables) {
        ASSERT_EQ(holders[position], share) << shares.size() << " shares, valuable " << position;
      }
    }
  }
}

TEST(SplitProperties, HoldForTheLargestPressAmongAHundredShares) {
  PressState form;
  form.quantities.fill(kMaxQuantity);
  const Press largest = RollPress(5, form, Records::kKept);
  const PressRecords& records = *largest.records;
  ASSERT_GT(records.coins[0], std::int64_t{1} << 24);
  std::vector<Share> shares = Counted(100);
  for (std::size_t i = 0; i < shares.size(); ++i) shares[i].halves = 1 + static_cast<int>(i % 20);
  ExpectAPromisedSplit(records, shares, {}, Split(records, shares, {}));
  ExpectAPromisedSplit(records, Counted(100), {.make_change = true},
                       Split(records, Counted(100), {.make_change = true}));
}

}  // namespace
}  // namespace hoard
