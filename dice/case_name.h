#ifndef HOARD_DICE_CASE_NAME_H_
#define HOARD_DICE_CASE_NAME_H_

#include <gtest/gtest.h>

#include <string>

namespace hoard::testing {

// Names the instances of a parameterized test after their cases' name members, for every case
// table of the tests: INSTANTIATE_TEST_SUITE_P(Cases, SomeTest, ValuesIn(kCases), CaseName()).
struct CaseName {
  template <typename Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return info.param.name;
  }
};

}  // namespace hoard::testing

#endif  // HOARD_DICE_CASE_NAME_H_
