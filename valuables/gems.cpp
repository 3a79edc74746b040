#include "valuables/gems.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dice/range_table.h"

namespace hoard {
namespace {

// Every kind of gem, band by band; each band names its kinds by their places here.
constexpr std::array<std::string_view, 22> kKinds = {
    "Agate",   "Quartz", "Turquoise", "Crystal",    "Jasper",  "Onyx",   "Amber",     "Amethyst",
    "Coral",   "Garnet", "Jade",      "Aquamarine", "Pearl",   "Topaz",  "Carbuncle", "Opal",
    "Emerald", "Ruby",   "Sapphire",  "Diamond",    "Jacinth", "Tristal"};
constexpr int kTristal = 21;
constexpr int kNeverStar = 19;  // Diamond

struct GemBand {
  int high;
  std::int64_t base_value;
  int first_kind;
  int kind_count;  // 0 for the band of star gems and tristals
};

constexpr std::array<GemBand, 8> kGemBands{{
    {3, 10, 0, 3},
    {10, 50, 3, 3},
    {25, 100, 6, 5},
    {46, 500, 11, 3},
    {71, 1000, 14, 2},
    {90, 5000, 16, 3},
    {97, 10000, 19, 2},
    {100, 0, kTristal, 0},
}};
static_assert(CoversDie(kGemBands, 100));
constexpr auto kBandOfRoll = RowsByRoll<100>(kGemBands);

// Bands below this roll are too cheap to be star gems.
constexpr int kLowestStarRoll = 47;

// A size or quality word and how it changes the value: whole-number division by 2^down, then
// multiplication by 2^up. Values are never negative, so the division is a shift.
struct GemWord {
  int high;
  std::string_view size_alone;
  std::string_view size_with_quality;
  std::string_view quality_alone;
  std::string_view quality_with_size;
  int down;
  int up;
};

constexpr std::array<GemWord, 6> kGemWords{{
    {1, "Very small ", "very small ", "Very poor ", "Very poor, ", 3, 0},
    {3, "Small ", "small ", "Poor ", "Poor, ", 2, 0},
    {5, "Fairly small ", "fairly small ", "Fairly poor ", "Fairly poor, ", 1, 0},
    {7, "Fairly large ", "fairly large ", "Fairly good ", "Fairly good, ", 0, 1},
    {9, "Large ", "large ", "Good ", "Good, ", 0, 2},
    {10, "Very large ", "very large ", "Very good ", "Very good, ", 0, 3},
}};
static_assert(CoversDie(kGemWords, 10));
constexpr auto kWordOfRoll = RowsByRoll<10>(kGemWords);
constexpr int kWordCount = static_cast<int>(kGemWords.size());

// The description roll of 1 to 20: up to this roll a size word only, then a quality word
// only, then both; above it the gem stays as it is.
constexpr int kSizeOnly = 4;
constexpr int kQualityOnly = 8;
constexpr int kSizeAndQuality = 10;

// The words a gem's name may begin with, by number: none; a size word alone (1 + size); a
// quality word alone (1 + 6 + quality); a quality and a size word (1 + 12 + quality × 6 + size).
constexpr int kSizeAlone = 1;
constexpr int kQualityAlone = kSizeAlone + kWordCount;
constexpr int kBothWords = kQualityAlone + kWordCount;
constexpr int kWordsCount = kBothWords + kWordCount * kWordCount;

// A gem before its size and quality words is one of kBaseCount bases: a kind with or without
// the star mark (the kind's place × 2, + 1 for a star) or a tristal of a value (one base per
// thousand gold pieces). The number of its line is its base × kWordsCount + the number of its
// words.
constexpr int kTristalBase = kTristal * 2;
constexpr int kMostTristalThousands = 100;
constexpr int kBaseCount = kTristalBase + kMostTristalThousands;
constexpr int kLineCount = kBaseCount * kWordsCount;
static_assert(kLineCount <= 1 << 16, "a line number is two bytes");

// A gem before its words: its base and its value.
struct GemKind {
  int base;
  std::int64_t value;
};

template <typename AnyDice>
GemKind RollKind(AnyDice& dice) {
  bool star = false;
  while (true) {
    const int roll = dice.D100();
    const GemBand& band = kGemBands[kBandOfRoll[static_cast<std::size_t>(roll)]];
    if (band.kind_count == 0) {
      if (dice.Uniform(2, 1) == 1) {
        star = true;
        continue;
      }
      const int thousands = dice.D100();
      return {kTristalBase + thousands - 1, thousands * std::int64_t{1000}};
    }
    const int kind = band.first_kind + dice.Uniform(band.kind_count, 1) - 1;
    if (!star) return {kind * 2, band.base_value};
    if (kind == kNeverStar || roll < kLowestStarRoll) continue;
    return {kind * 2 + 1, 2 * band.base_value};
  }
}

// How many word rolls a description roll of 1 to 20 calls for.
constexpr std::array<int, 21> kWordRollsOf = [] {
  std::array<int, 21> rolls{};
  for (int description = 1; description <= kSizeAndQuality; ++description) {
    rolls[static_cast<std::size_t>(description)] = description <= kQualityOnly ? 1 : 2;
  }
  return rolls;
}();

// The number of the words of a gem (see kSizeAlone) by its description roll and the rolls of
// its first and second word, each 1 where it is not rolled. The first word is the size, or the
// quality where it stands alone.
constexpr int WordsOf(int description, int first, int second) {
  const int first_place = kWordOfRoll[static_cast<std::size_t>(first)];
  if (description > kSizeAndQuality) return 0;
  if (description <= kSizeOnly) return kSizeAlone + first_place;
  if (description <= kQualityOnly) return kQualityAlone + first_place;
  return kBothWords + kWordOfRoll[static_cast<std::size_t>(second)] * kWordCount + first_place;
}

// WordsOf of every description and word roll, looked up.
constexpr auto kWordsOf = [] {
  std::array<std::array<std::array<std::uint8_t, 11>, 11>, 21> words{};
  for (int description = 1; description <= 20; ++description) {
    for (int first = 1; first <= DieOf(kGemWords); ++first) {
      for (int second = 1; second <= DieOf(kGemWords); ++second) {
        words[static_cast<std::size_t>(description)][static_cast<std::size_t>(first)]
             [static_cast<std::size_t>(second)] =
                 static_cast<std::uint8_t>(WordsOf(description, first, second));
      }
    }
  }
  return words;
}();

// How words change a gem's value, in the order they are added, as one whole-number division
// by 2^down and a multiplication by 2^up after it.
struct ValueShift {
  int down = 0;
  int up = 0;

  // Then the change of word: a division after a multiplication by a smaller power of two
  // is one division by their quotient, exactly.
  constexpr ValueShift Then(const GemWord& word) const {
    if (word.up > 0) return {down, up + word.up};
    if (up >= word.down) return {down, up - word.down};
    return {down + word.down - up, 0};
  }
};

// The change of the words of number words: the size before the quality.
constexpr ValueShift ShiftOf(int words) {
  const auto word = [](int place) { return kGemWords[static_cast<std::size_t>(place)]; };
  if (words == 0) return {};
  if (words < kQualityAlone) return ValueShift{}.Then(word(words - kSizeAlone));
  if (words < kBothWords) return ValueShift{}.Then(word(words - kQualityAlone));
  const int both = words - kBothWords;
  return ValueShift{}.Then(word(both % kWordCount)).Then(word(both / kWordCount));
}

constexpr std::array<ValueShift, kWordsCount> kValueShifts = [] {
  std::array<ValueShift, kWordsCount> shifts{};
  for (int words = 0; words < kWordsCount; ++words) {
    shifts[static_cast<std::size_t>(words)] = ShiftOf(words);
  }
  return shifts;
}();

// Rolls the size and quality words of a gem and changes its value by them; returns the number
// of the words. How many words are rolled hangs on the description just rolled, so they are
// rolled without a branch on it, and what they make of the gem is looked up.
template <typename AnyDice>
int RollWords(AnyDice& dice, std::int64_t& value) {
  const auto description = static_cast<std::size_t>(dice.Uniform(20, 1));
  const auto [first, second] =
      dice.template UniformUpTo<2>(kWordRollsOf[description], DieOf(kGemWords), 1);
  const int words =
      kWordsOf[description][static_cast<std::size_t>(first)][static_cast<std::size_t>(second)];
  const ValueShift& shift = kValueShifts[static_cast<std::size_t>(words)];
  value = value >> shift.down << shift.up;
  return words;
}

// The value of a gem of kind before its words, without the star mark.
constexpr std::int64_t BandValueOf(int kind) {
  for (const GemBand& band : kGemBands) {
    if (kind >= band.first_kind && kind < band.first_kind + band.kind_count) return band.base_value;
  }
  return 0;  // a tristal, whose value is rolled
}

// The name and value of every line a roll can give: a gem is only numbered, never named or
// composed, while a press rolls. Lines no roll gives (a star diamond) are named all the same.
class GemLineTable {
 public:
  GemLineTable() {
    std::vector<std::size_t> ends;
    ends.reserve(kLineCount);
    for (int base = 0; base < kBaseCount; ++base) {
      const bool star = base < kTristalBase && base % 2 == 1;
      const int kind = base < kTristalBase ? base / 2 : kTristal;
      const std::int64_t value = base < kTristalBase
                                     ? BandValueOf(kind) * (star ? 2 : 1)
                                     : (base - kTristalBase + 1) * std::int64_t{1000};
      for (int words = 0; words < kWordsCount; ++words) {
        const auto [first, second] = Words(words);
        text_.append(first).append(second).append(star ? "Star " : "").append(kKinds[kind]);
        const ValueShift& shift = kValueShifts[static_cast<std::size_t>(words)];
        values_[ends.size()] = value >> shift.down << shift.up;
        ends.push_back(text_.size());
      }
    }
    std::size_t start = 0;
    for (std::size_t i = 0; i < ends.size(); ++i) {
      names_[i] = std::string_view(text_).substr(start, ends[i] - start);
      start = ends[i];
    }
  }

  NumberedLines Lines() const { return {names_, values_}; }

 private:
  // The words of number words, in the order they stand before the kind.
  static std::array<std::string_view, 2> Words(int words) {
    if (words == 0) return {};
    if (words < kQualityAlone) return {kGemWords[words - kSizeAlone].size_alone, {}};
    if (words < kBothWords) return {kGemWords[words - kQualityAlone].quality_alone, {}};
    const int both = words - kBothWords;
    return {kGemWords[both / kWordCount].quality_with_size,
            kGemWords[both % kWordCount].size_with_quality};
  }

  std::string text_;
  std::array<std::string_view, kLineCount> names_;
  std::array<std::int64_t, kLineCount> values_;
};

template <typename AnyDice>
void RollAll(AnyDice& dice, std::span<std::uint16_t> lines,
             std::optional<std::int64_t>& total_value) {
  std::int64_t total = 0;
  for (std::uint16_t& line : lines) {
    const GemKind gem = RollKind(dice);
    std::int64_t value = gem.value;
    const int words = RollWords(dice, value);
    line = static_cast<std::uint16_t>(gem.base * kWordsCount + words);
    total += value;
  }
  if (!lines.empty()) total_value = total_value.value_or(0) + total;
}

}  // namespace

const NumberedLines& GemLines() {
  static const GemLineTable table;
  static const NumberedLines lines = table.Lines();
  return lines;
}

void RollGems(Dice& dice, ValuableList& list, std::optional<std::int64_t>& total_value) {
  RollAll(dice, list.lines, total_value);
}

void RollGems(RandomDice& dice, ValuableList& list, std::optional<std::int64_t>& total_value) {
  RollLocally(dice, [&](RandomDice& local) { RollAll(local, list.lines, total_value); });
}

}  // namespace hoard
