#include "core/allocation.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "dice/scripted_dice.h"
#include "testing/roll_case.h"

namespace hoard {
namespace {

using testing::D;
using enum MagicCategory;

struct BoundaryCase {
  int roll;
  MagicCategory category;
};

TEST(CategoryOfRoll, BoundariesOfEveryCategory) {
  const BoundaryCase cases[] = {
      {1, kPotion},         {25, kPotion},        {26, kScroll}, {37, kScroll},
      {38, kWandStaffRod},  {46, kWandStaffRod},  {47, kRing},   {52, kRing},
      {53, kMiscellaneous}, {62, kMiscellaneous}, {63, kArmor},  {72, kArmor},
      {73, kMissileWeapon}, {83, kMissileWeapon}, {84, kSword},  {92, kSword},
      {93, kOtherWeapon},   {100, kOtherWeapon},
  };
  for (const BoundaryCase& c : cases) EXPECT_EQ(CategoryOfRoll(c.roll), c.category) << c.roll;
}

// The items of one hoard, allocated in item order from the scripted rolls.
struct RuleCase {
  const char* name;
  AllocationRule rule;
  std::vector<testing::ScriptedRoll> rolls;
  std::vector<MagicCategory> items;
};

// Names the case by its name, so that test names stay short and the same in every build.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class AllocationRuleTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(AllocationRuleTest, AllocatesEachItemOfAHoard) {
  const RuleCase& c = GetParam();
  testing::ScriptedDice dice(c.rolls);
  for (std::size_t item = 0; item < c.items.size(); ++item) {
    EXPECT_EQ(AllocateMagicItem(dice, c.rule, static_cast<int>(item) + 1), c.items[item])
        << "item " << item + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Types, AllocationRuleTest,
    ::testing::Values(
        RuleCase{
            "NoRule", AllocationRule::kNone, {D(100, 1), D(100, 100)}, {kPotion, kOtherWeapon}},
        // B: rolls below 63 are drawn again until one lands on armour or a weapon.
        RuleCase{"B", AllocationRule::kArmsOnly, {D(100, 62), D(100, 1), D(100, 63)}, {kArmor}},
        RuleCase{"BKeepsAWeapon", AllocationRule::kArmsOnly, {D(100, 99)}, {kOtherWeapon}},
        // D: the first item's roll is drawn and replaced; the others stand.
        RuleCase{"D",
                 AllocationRule::kFirstPotion,
                 {D(100, 99), D(100, 99), D(100, 30)},
                 {kPotion, kOtherWeapon, kScroll}},
        RuleCase{
            "EAndG", AllocationRule::kFirstScroll, {D(100, 99), D(100, 1)}, {kScroll, kPotion}},
        // F: a potion, a scroll, then anything but the three weapon categories.
        RuleCase{"F",
                 AllocationRule::kPotionScrollNoWeapons,
                 {D(100, 99), D(100, 99), D(100, 73), D(100, 100), D(100, 72), D(100, 53),
                  D(100, 84), D(100, 1)},
                 {kPotion, kScroll, kArmor, kMiscellaneous, kPotion}},
        RuleCase{"H",
                 AllocationRule::kPotionScroll,
                 {D(100, 99), D(100, 99), D(100, 99), D(100, 50)},
                 {kPotion, kScroll, kOtherWeapon, kRing}},
        RuleCase{"N", AllocationRule::kAllPotions, {D(100, 99), D(100, 40)}, {kPotion, kPotion}},
        RuleCase{"O", AllocationRule::kAllScrolls, {D(100, 1), D(100, 99)}, {kScroll, kScroll}}),
    hoard::testing::CaseName());

}  // namespace
}  // namespace hoard
