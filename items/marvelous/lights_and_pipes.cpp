#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "dice/range_table.h"
#include "items/marvelous/subtable_rows.h"
#include "items/marvelous/subtables.h"

namespace hoard::marvelous {
namespace {

// A lamp of summoning is cursed behind its name on a first d10 of 1; only otherwise does a
// second d10 put the curse in front on a 1, so the two marks never meet.
std::string WithSummoningCurse(Dice& dice, std::string_view name) {
  const int behind = dice.Uniform(10, 1);
  if (behind == 1) return WithPiece(name, kCursedBehind, Place::kBehind);
  const int in_front = dice.Uniform(10, 1);
  if (in_front == 1) return WithPiece(name, kCursedInFront, Place::kFront);
  return std::string(name);
}

constexpr std::array<std::string_view, 5> kLogProperties{"Burning", "Floating", "Ramming",
                                                         "Rolling", "Snoring"};

// Every log burns, floats, rams, rolls or snores in two different ways: a pair of d5 that
// names one property twice is rolled again, both dice, until the two differ.
std::string WithLogProperties(Dice& dice, std::string_view name) {
  int first = 0;
  int second = 0;
  do {
    first = dice.Uniform(5, 1);
    second = dice.Uniform(5, 1);
  } while (first == second);
  return Joined({name, " (", kLogProperties[first - 1], ", ", kLogProperties[second - 1], ")"});
}

constexpr std::array<Face, 6> kLamps{{
    {.name = "Lamp of Guidance"},
    {.name = "Hurricane Lamp"},
    {.name = "Lamp of Long Burning"},
    {.name = "Lamp of Revealing"},
    {.name = "Lamp of Shadows"},
    {.name = "Lamp of Summoning", .vary = WithSummoningCurse},
}};

// Faces 2 to 6 are the logs named after the properties, in the properties' order.
constexpr std::array<Face, 6> kLogs{{
    {.name = "Combination Log", .vary = WithLogProperties},
    {.name = "Log of Burning", .vary = WithLogProperties},
    {.name = "Log of Floating", .vary = WithLogProperties},
    {.name = "Log of Ramming", .vary = WithLogProperties},
    {.name = "Log of Rolling", .vary = WithLogProperties},
    {.name = "Log of Snoring", .vary = WithLogProperties},
}};
static_assert([] {
  for (std::size_t i = 0; i < kLogProperties.size(); ++i) {
    const std::string_view name = kLogs[i + 1].name;
    if (!name.starts_with("Log of ") || name.substr(7) != kLogProperties[i]) return false;
  }
  return true;
}());

constexpr std::array<Face, 6> kPipes{{
    {.name = "Pipe of Bubbles"},
    {.name = "Pipe of Comfort"},
    {.name = "Pipe of Smoke Monsters"},
    {.name = "Pipe of Smoke Signals"},
    {.name = "Pipe of Visions"},
    {.name = "Self-Lighting Pipe"},
}};

constexpr std::array<Row, 5> kRows{{
    {5, {.name = "Candle of Protection"}},
    {10, {.name = "Candle of Powerlessness"}},
    {40, kLamps},
    {70, kLogs},
    {100, kPipes},
}};
static_assert(CoversDie(kRows, 100));

constexpr auto kNames = DistinctNames<20>(kRows);

}  // namespace

constinit const Subtable kLightsAndPipes{"lights and pipes", kNames, &RollOnRows<kRows>};

}  // namespace hoard::marvelous
