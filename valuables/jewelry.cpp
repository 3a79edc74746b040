#include "valuables/jewelry.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "dice/range_table.h"

namespace hoard {
namespace {

constexpr std::array<std::string_view, 10> kCheapKinds = {
    "Anklet", "Beads", "Bracelet", "Brooch", "Buckle", "Cameo", "Chain", "Clasp", "Locket", "Pin"};
constexpr std::array<std::string_view, 10> kMiddleKinds = {
    "Armband", "Belt", "Collar",   "Earring", "Four-leaf clover",
    "Heart",   "Leaf", "Necklace", "Pendant", "Rabbit's foot"};
constexpr std::array<std::string_view, 10> kPreciousKinds = {
    "Amulet", "Crown",  "Diadem",  "Medallion", "Orb",
    "Ring",   "Scarab", "Scepter", "Talisman",  "Tiara"};

// A value band and the kinds it chooses from: below 4000 gold pieces the cheap kinds, below
// 15,000 the middle ones, from there on the precious ones.
struct ValueBand {
  int high;
  std::int64_t value;
  const std::array<std::string_view, 10>* kinds;
};

constexpr std::array<ValueBand, 17> kValueBands{{
    {1, 100, &kCheapKinds},
    {3, 500, &kCheapKinds},
    {6, 1000, &kCheapKinds},
    {10, 1500, &kCheapKinds},
    {16, 2000, &kCheapKinds},
    {24, 2500, &kCheapKinds},
    {34, 3000, &kCheapKinds},
    {45, 4000, &kMiddleKinds},
    {58, 5000, &kMiddleKinds},
    {69, 7500, &kMiddleKinds},
    {78, 10000, &kMiddleKinds},
    {85, 15000, &kPreciousKinds},
    {90, 20000, &kPreciousKinds},
    {94, 25000, &kPreciousKinds},
    {97, 30000, &kPreciousKinds},
    {99, 40000, &kPreciousKinds},
    {100, 50000, &kPreciousKinds},
}};
static_assert(CoversDie(kValueBands, 100));
constexpr auto kBandOfRoll = RowsByRoll<100>(kValueBands);

// The factor of a worn or a fine piece, in hundredths, by the second condition roll of 1 to 6.
struct ConditionFactor {
  int high;
  std::int64_t worn_percent;
  std::int64_t fine_percent;
};

constexpr std::array<ConditionFactor, 3> kConditionFactors{{
    {2, 85, 115},
    {4, 90, 110},
    {6, 95, 105},
}};
static_assert(CoversDie(kConditionFactors, 6));

// The condition roll of 1 to 9: worn up to this roll, ordinary up to the next, fine above.
constexpr int kHighestWorn = 3;
constexpr int kHighestOrdinary = 6;

// Every band value is a multiple of 100, so percentages give whole gold pieces; computing in
// hundredths keeps 2500 × 0.85 at exactly 2125.
constexpr std::int64_t ApplyPercent(std::int64_t value, std::int64_t percent) {
  return (value * percent + 50) / 100;
}

// How many factor rolls a condition roll of 1 to 9 calls for: one for a worn or a fine piece.
// Worked out rather than looked up, as the next piece's rolls wait for it.
constexpr int FactorRollsOf(int condition) {
  return static_cast<int>(condition <= kHighestWorn) |
         static_cast<int>(condition > kHighestOrdinary);
}

// The conditions of a piece: ordinary, then worn by each factor row, then fine by each.
constexpr int kFactorCount = static_cast<int>(kConditionFactors.size());
constexpr int kConditionCount = 1 + 2 * kFactorCount;

// The condition by condition roll and factor roll (1 where none is rolled): looked up, so
// that a piece is valued without a branch on its condition.
constexpr auto kConditionOf = [] {
  std::array<std::array<std::uint8_t, 7>, 10> conditions{};
  constexpr auto kRowOf = RowsByRoll<DieOf(kConditionFactors)>(kConditionFactors);
  for (int condition = 1; condition <= 9; ++condition) {
    for (int factor_roll = 1; factor_roll <= DieOf(kConditionFactors); ++factor_roll) {
      const int row = kRowOf[static_cast<std::size_t>(factor_roll)];
      const int place = condition <= kHighestWorn      ? 1 + row
                        : condition > kHighestOrdinary ? 1 + kFactorCount + row
                                                       : 0;
      conditions[static_cast<std::size_t>(condition)][static_cast<std::size_t>(factor_roll)] =
          static_cast<std::uint8_t>(place);
    }
  }
  return conditions;
}();

// The percentage of its band's value that a piece of condition is worth.
constexpr std::int64_t PercentOf(int condition) {
  if (condition == 0) return 100;
  if (condition <= kFactorCount) {
    return kConditionFactors[static_cast<std::size_t>(condition - 1)].worn_percent;
  }
  return kConditionFactors[static_cast<std::size_t>(condition - 1 - kFactorCount)].fine_percent;
}

// A piece's line is numbered (its band × 10 + its kind's place) × kConditionCount + its
// condition.
constexpr int kKindsPerBand = static_cast<int>(kCheapKinds.size());
constexpr int kLineCount = static_cast<int>(kValueBands.size()) * kKindsPerBand * kConditionCount;

constexpr int LineOf(std::size_t band, int kind_roll, int condition) {
  return (static_cast<int>(band) * kKindsPerBand + kind_roll - 1) * kConditionCount + condition;
}

// The name and the value of every line, by number.
struct LineTable {
  std::array<std::string_view, kLineCount> names{};
  std::array<std::int64_t, kLineCount> values{};
};

constexpr LineTable kLineTable = [] {
  LineTable table;
  for (std::size_t band = 0; band < kValueBands.size(); ++band) {
    for (int kind = 1; kind <= kKindsPerBand; ++kind) {
      for (int condition = 0; condition < kConditionCount; ++condition) {
        const auto line = static_cast<std::size_t>(LineOf(band, kind, condition));
        table.names[line] = (*kValueBands[band].kinds)[static_cast<std::size_t>(kind - 1)];
        table.values[line] = ApplyPercent(kValueBands[band].value, PercentOf(condition));
      }
    }
  }
  return table;
}();

template <typename AnyDice>
void RollAll(AnyDice& dice, std::span<std::uint16_t> lines,
             std::optional<std::int64_t>& total_value) {
  std::int64_t total = 0;
  for (std::uint16_t& line : lines) {
    const std::size_t band = kBandOfRoll[static_cast<std::size_t>(dice.D100())];
    const int kind_roll = dice.Uniform(kKindsPerBand, 1);
    const auto condition = static_cast<std::size_t>(dice.Uniform(9, 1));
    const auto [factor_roll] = dice.template UniformUpTo<1>(
        FactorRollsOf(static_cast<int>(condition)), DieOf(kConditionFactors), 1);
    const int number =
        LineOf(band, kind_roll, kConditionOf[condition][static_cast<std::size_t>(factor_roll)]);
    total += kLineTable.values[static_cast<std::size_t>(number)];
    line = static_cast<std::uint16_t>(number);
  }
  if (!lines.empty()) total_value = total_value.value_or(0) + total;
}

}  // namespace

const NumberedLines& JewelryLines() {
  static constexpr NumberedLines kLines{kLineTable.names, kLineTable.values};
  return kLines;
}

void RollJewelry(Dice& dice, ValuableList& list, std::optional<std::int64_t>& total_value) {
  RollAll(dice, list.lines, total_value);
}

void RollJewelry(RandomDice& dice, ValuableList& list, std::optional<std::int64_t>& total_value) {
  RollLocally(dice, [&](RandomDice& local) { RollAll(local, list.lines, total_value); });
}

}  // namespace hoard
