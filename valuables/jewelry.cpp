#include "valuables/jewelry.h"

#include <array>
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
constexpr std::array<int, 10> kFactorRollsOf = [] {
  std::array<int, 10> rolls{};
  for (int condition = 1; condition <= 9; ++condition) {
    rolls[static_cast<std::size_t>(condition)] =
        condition <= kHighestWorn || condition > kHighestOrdinary ? 1 : 0;
  }
  return rolls;
}();

// The value of a piece by its band, its condition roll and its factor roll (1 where none is
// rolled): looked up, so that a piece is valued without a branch on its condition.
constexpr auto kValues = [] {
  std::array<std::array<std::array<std::int64_t, 7>, 10>, kValueBands.size()> values{};
  for (std::size_t band = 0; band < kValueBands.size(); ++band) {
    for (int condition = 1; condition <= 9; ++condition) {
      for (int factor_roll = 1; factor_roll <= DieOf(kConditionFactors); ++factor_roll) {
        const ConditionFactor& factor = Lookup(kConditionFactors, factor_roll);
        const std::int64_t value = kValueBands[band].value;
        values[band][static_cast<std::size_t>(condition)][static_cast<std::size_t>(factor_roll)] =
            condition <= kHighestWorn      ? ApplyPercent(value, factor.worn_percent)
            : condition > kHighestOrdinary ? ApplyPercent(value, factor.fine_percent)
                                           : value;
      }
    }
  }
  return values;
}();

template <typename AnyDice>
void RollAll(AnyDice& dice, std::span<std::string_view> names, std::span<std::int64_t> values,
             std::optional<std::int64_t>& total_value) {
  std::int64_t total = 0;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::size_t band = kBandOfRoll[static_cast<std::size_t>(dice.D100())];
    const auto& kinds = *kValueBands[band].kinds;
    const int kind_roll = dice.Uniform(static_cast<int>(kinds.size()), 1);
    const auto condition = static_cast<std::size_t>(dice.Uniform(9, 1));
    const auto [factor_roll] =
        dice.template UniformUpTo<1>(kFactorRollsOf[condition], DieOf(kConditionFactors), 1);
    const std::int64_t value = kValues[band][condition][static_cast<std::size_t>(factor_roll)];
    total += value;
    names[i] = kinds[static_cast<std::size_t>(kind_roll - 1)];
    values[i] = value;
  }
  if (!names.empty()) total_value = total_value.value_or(0) + total;
}

}  // namespace

void RollJewelry(Dice& dice, ValuableList& list, std::optional<std::int64_t>& total_value) {
  RollAll(dice, list.names, list.values, total_value);
}

void RollJewelry(RandomDice& dice, ValuableList& list, std::optional<std::int64_t>& total_value) {
  RollLocally(dice,
              [&](RandomDice& local) { RollAll(local, list.names, list.values, total_value); });
}

}  // namespace hoard
