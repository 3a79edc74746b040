#ifndef HOARD_TESTING_ROLL_CASE_H_
#define HOARD_TESTING_ROLL_CASE_H_

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "dice/scripted_dice.h"

namespace hoard::testing {

// One case of a generator's case table: the rolls it consumes and what they must give (a text,
// or the name and value of a valuable). A case of a parameterized test is named; the cases a
// test checks in one loop need no name and leave it out: {.rolls = {...}, .expected = "..."}.
template <typename Expected>
struct RollCase {
  const char* name = "";
  std::vector<ScriptedRoll> rolls;
  Expected expected;
};

// The case of a generator that writes one text.
using TextCase = RollCase<std::string>;

// What the rolls of one gem or piece of jewellery give: its name and its value.
struct Valuable {
  std::string_view name;
  std::int64_t value;
};

// Names a case in failure messages instead of dumping its bytes.
template <typename Expected>
void PrintTo(const RollCase<Expected>& c, std::ostream* os) {
  *os << c.name;
}

// The fixture of a case table: INSTANTIATE_TEST_SUITE_P(Cases, SomeTest, Values(...), CaseName())
// with using SomeTest = RollCaseTest<Expected>.
template <typename Expected>
using RollCaseTest = ::testing::TestWithParam<RollCase<Expected>>;

// Names the instances of a parameterized test after their cases' name members, for every case
// table of the tests.
struct CaseName {
  template <typename Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return info.param.name;
  }
};

}  // namespace hoard::testing

#endif  // HOARD_TESTING_ROLL_CASE_H_
