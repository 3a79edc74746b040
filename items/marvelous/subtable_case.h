#ifndef HOARD_ITEMS_MARVELOUS_SUBTABLE_CASE_H_
#define HOARD_ITEMS_MARVELOUS_SUBTABLE_CASE_H_

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "dice/scripted_dice.h"
#include "items/marvelous/subtables.h"

namespace hoard::marvelous {

// One walk through a subtable: the item roll, the sub-rolls its row must ask for, in order,
// and the text it must compose from them.
struct SubtableCase {
  const Subtable* subtable;
  int item_roll;
  std::vector<testing::ScriptedRoll> rolls;
  std::string text;

  // Names the case by its rolls, which tell every case of a category apart: "23 d8=2 d20=1".
  friend void PrintTo(const SubtableCase& c, std::ostream* out) {
    *out << c.item_roll;
    if (!c.rolls.empty()) *out << " " << testing::ShortName(c.rolls);
  }
};

// Each category's case table instantiates this suite; its one test lives in
// subtable_walk_test.cpp.
class CategoryTest : public ::testing::TestWithParam<SubtableCase> {};

}  // namespace hoard::marvelous

#endif  // HOARD_ITEMS_MARVELOUS_SUBTABLE_CASE_H_
