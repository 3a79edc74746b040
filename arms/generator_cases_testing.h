#ifndef HOARD_ARMS_GENERATOR_CASES_TESTING_H_
#define HOARD_ARMS_GENERATOR_CASES_TESTING_H_

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dice/scripted_dice.h"

namespace hoard::testing {

// One row of a generator's case table: the rolls one item consumes and the text it gets.
struct GeneratorCase {
  const char* name;
  std::vector<ScriptedRoll> rolls;
  std::string text;
};

// Failures name the case instead of dumping its bytes.
inline void PrintTo(const GeneratorCase& row, std::ostream* os) { *os << row.name; }

inline std::string CaseName(const ::testing::TestParamInfo<GeneratorCase>& info) {
  return info.param.name;
}

// Fills one entry with the generator, handing it exactly the case's rolls.
inline std::string RollOneItem(void (*generator)(Dice&, std::span<std::string>),
                               const GeneratorCase& row) {
  ScriptedDice dice(row.rolls);
  std::string item;
  generator(dice, {&item, 1});
  return item;
}

// A group of a regular expression that matches any one of names and captures nothing.
inline std::string AnyOf(std::span<const std::string_view> names) {
  std::string group = "(?:";
  for (const std::string_view name : names) group.append(name).append("|");
  group.back() = ')';
  return group;
}

inline std::string AnyOf(std::initializer_list<std::string_view> names) {
  return AnyOf(std::span(names.begin(), names.size()));
}

}  // namespace hoard::testing

#endif  // HOARD_ARMS_GENERATOR_CASES_TESTING_H_
