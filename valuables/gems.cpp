#include "valuables/gems.h"

#include <array>
#include <span>
#include <string_view>

#include "dice/range_table.h"

namespace hoard {
namespace {

constexpr std::string_view kTenGpKinds[] = {"Agate", "Quartz", "Turquoise"};
constexpr std::string_view kFiftyGpKinds[] = {"Crystal", "Jasper", "Onyx"};
constexpr std::string_view kHundredGpKinds[] = {"Amber", "Amethyst", "Coral", "Garnet", "Jade"};
constexpr std::string_view kFiveHundredGpKinds[] = {"Aquamarine", "Pearl", "Topaz"};
constexpr std::string_view kThousandGpKinds[] = {"Carbuncle", "Opal"};
constexpr std::string_view kFiveThousandGpKinds[] = {"Emerald", "Ruby", "Sapphire"};
constexpr std::string_view kTenThousandGpKinds[] = {"Diamond", "Jacinth"};

struct GemBand {
  int high;
  std::int64_t base_value;
  std::span<const std::string_view> kinds;  // empty for the band of star gems and tristals
};

constexpr std::array<GemBand, 8> kGemBands{{
    {3, 10, kTenGpKinds},
    {10, 50, kFiftyGpKinds},
    {25, 100, kHundredGpKinds},
    {46, 500, kFiveHundredGpKinds},
    {71, 1000, kThousandGpKinds},
    {90, 5000, kFiveThousandGpKinds},
    {97, 10000, kTenThousandGpKinds},
    {100, 0, {}},
}};
static_assert(CoversDie(kGemBands, 100));

// Bands below this roll are too cheap to be star gems.
constexpr int kLowestStarRoll = 47;
constexpr std::string_view kNeverStar = "Diamond";

// A size or quality word and how it changes the value: whole-number division by divisor,
// then multiplication by multiplier.
struct GemWord {
  int high;
  std::string_view size_alone;
  std::string_view size_with_quality;
  std::string_view quality_alone;
  std::string_view quality_with_size;
  std::int64_t divisor;
  std::int64_t multiplier;
};

constexpr std::array<GemWord, 6> kGemWords{{
    {1, "Very small ", "very small ", "Very poor ", "Very poor, ", 8, 1},
    {3, "Small ", "small ", "Poor ", "Poor, ", 4, 1},
    {5, "Fairly small ", "fairly small ", "Fairly poor ", "Fairly poor, ", 2, 1},
    {7, "Fairly large ", "fairly large ", "Fairly good ", "Fairly good, ", 1, 2},
    {9, "Large ", "large ", "Good ", "Good, ", 1, 4},
    {10, "Very large ", "very large ", "Very good ", "Very good, ", 1, 8},
}};
static_assert(CoversDie(kGemWords, 10));

// The description roll of 1 to 20: up to this roll a size word only, then a quality word
// only, then both; above it the gem stays as it is.
constexpr int kSizeOnly = 4;
constexpr int kQualityOnly = 8;
constexpr int kSizeAndQuality = 10;

// A gem's kind before size and quality: its name is the star mark (if any) and the kind.
struct GemKind {
  bool star;
  std::string_view kind;
  std::int64_t value;
};

template <typename AnyDice>
GemKind RollKind(AnyDice& dice) {
  bool star = false;
  while (true) {
    const int roll = dice.D100();
    const GemBand& band = Lookup(kGemBands, roll);
    if (band.kinds.empty()) {
      if (dice.Uniform(2, 1) == 1) {
        star = true;
        continue;
      }
      const int thousands = dice.D100();
      return {false, "Tristal", thousands * std::int64_t{1000}};
    }
    const int kind_roll = dice.Uniform(static_cast<int>(band.kinds.size()), 1);
    const std::string_view kind = band.kinds[kind_roll - 1];
    if (!star) return {false, kind, band.base_value};
    if (kind == kNeverStar || roll < kLowestStarRoll) continue;
    return {true, kind, 2 * band.base_value};
  }
}

void Change(std::int64_t& value, const GemWord& word) {
  value = value / word.divisor * word.multiplier;
}

// Rolls the size and quality words of a gem and changes its value by them, in the order the
// words are added; the words are returned in the order they stand before the kind.
template <typename AnyDice>
std::array<std::string_view, 2> RollWords(AnyDice& dice, std::int64_t& value) {
  const int description = dice.Uniform(20, 1);
  if (description <= kSizeOnly) {
    const GemWord& size = RollOn(dice, kGemWords);
    Change(value, size);
    return {size.size_alone, {}};
  }
  if (description <= kQualityOnly) {
    const GemWord& quality = RollOn(dice, kGemWords);
    Change(value, quality);
    return {quality.quality_alone, {}};
  }
  if (description <= kSizeAndQuality) {
    const GemWord& size = RollOn(dice, kGemWords);
    Change(value, size);
    const GemWord& quality = RollOn(dice, kGemWords);
    Change(value, quality);
    return {quality.quality_with_size, size.size_with_quality};
  }
  return {};
}

template <typename AnyDice>
void RollAll(AnyDice& dice, std::span<std::string_view> names, std::span<std::int64_t> values,
             TextArena& composed, std::optional<std::int64_t>& total_value) {
  constexpr std::string_view kStar = "Star ";
  for (std::size_t i = 0; i < names.size(); ++i) {
    const GemKind gem = RollKind(dice);
    std::int64_t value = gem.value;
    const auto [first_word, second_word] = RollWords(dice, value);
    if (first_word.empty() && !gem.star) {
      names[i] = gem.kind;
    } else {
      names[i] = composed.Store({first_word, second_word, gem.star ? kStar : "", gem.kind});
    }
    values[i] = value;
    total_value = total_value.value_or(0) + value;
  }
}

}  // namespace

void RollGems(Dice& dice, ValuableList& list, std::optional<std::int64_t>& total_value) {
  RollAll(dice, list.names, list.values, list.composed_names, total_value);
}

void RollGems(RandomDice& dice, ValuableList& list, std::optional<std::int64_t>& total_value) {
  RollAll(dice, list.names, list.values, list.composed_names, total_value);
}

}  // namespace hoard
