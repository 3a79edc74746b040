/*
 * Tests the row and face machinery on a small made-up table, apart from the real catalogue. The
 * table has a row for each kind of face: plain, several faces, a count behind or in front of the
 * name, and a piece behind it, with pieces in front and a custom roll among the boxes. Scripted
 * dice supply the rolls, and the composed text is compared. Static assertions check DistinctNames
 * at compile time.
 */
#include "items/marvelous/subtable_rows.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <vector>

#include "dice/scripted_dice.h"

namespace hoard::marvelous {
namespace {

using testing::Between;
using testing::D;
using testing::ScriptedRoll;

constexpr std::array<TextRow, 2> kGradeRows{{{3, "Lesser "}, {4, "Greater "}}};
constexpr PieceTable kGrades{kGradeRows, Place::kFront};
// A d2 whose second result is an empty piece, so a 2 leaves plain "Glove".
constexpr std::array<TextRow, 2> kSideRows{{{1, " (Left)"}, {2, ""}}};
constexpr PieceTable kSides{kSideRows, Place::kBehind};
constexpr CountForm kTwentyCharges{.lowest = 2, .highest = 20, .unit = " charges"};
constexpr CountForm kStones{.lowest = 1, .highest = 3, .joint = " with", .unit = " stones"};
// The factor applies after the roll: the die is still a d100, and a 1 gives 10 inches.
constexpr CountForm kInches{.lowest = 1, .highest = 100, .factor = 10, .unit = " inches"};
constexpr CountForm kInFront{.lowest = 2, .highest = 5, .place = Place::kFront};

// Puts both the name it is handed and its roll into the text, so a wrong one of either would show.
std::string Echoed(Dice& dice, std::string_view name) {
  const int roll = dice.Uniform(4, 1);
  return std::string(name) + "/" + std::to_string(roll);
}

// Box of Doors fills two sides, so a 2 or a 3 on the d4 reaches it.
constexpr std::array<Face, 4> kBoxes{{
    {.name = "Box of Echoes", .vary = Echoed},
    {.name = "Box of Doors", .pieces = &kGrades},
    {.name = "Box of Doors", .pieces = &kGrades},
    {.name = "Box of Stones", .count = &kStones},
}};

constexpr std::array<Row, 6> kRows{{
    {10, {.name = "Plain Cup"}},
    {20, kBoxes},
    {30, {.name = "Rod of Counting", .count = &kTwentyCharges}},
    {40, {.name = "Glove", .pieces = &kSides}},
    {50, {.name = "Ribbon", .count = &kInches}},
    {60, {.name = "Glass Beads", .count = &kInFront}},
}};
static_assert(CoversDie(kRows, 60));
// Nine names are listed but only 8 are distinct. The repeated Box of Doors is skipped, which puts
// Glass Beads at index 7.
static_assert(DistinctNames<8>(kRows)[1] == "Box of Echoes");
static_assert(DistinctNames<8>(kRows)[2] == "Box of Doors");
static_assert(DistinctNames<8>(kRows)[7] == "Glass Beads");

struct Case {
  int item_roll;
  std::vector<ScriptedRoll> rolls;
  std::string text;
  friend void PrintTo(const Case& c, std::ostream* out) { *out << c.item_roll << " -> " << c.text; }
};

class RollOnRowsTest : public ::testing::TestWithParam<Case> {};

TEST_P(RollOnRowsTest, MakesTheRowsRollsAndComposesItsText) {
  const Case& c = GetParam();
  testing::ScriptedDice dice(c.rolls);
  EXPECT_EQ((RollOnRows<kRows>(dice, c.item_roll)), c.text);
}

// Item rolls 11 to 20 take two rolls, the box first: D(4, 3) then D(4, 4) gives "Greater Box of
// Doors".
INSTANTIATE_TEST_SUITE_P(
    Variations, RollOnRowsTest,
    ::testing::Values(Case{1, {}, "Plain Cup"}, Case{10, {}, "Plain Cup"},
                      Case{11, {D(4, 1), D(4, 3)}, "Box of Echoes/3"},
                      Case{20, {D(4, 2), D(4, 3)}, "Lesser Box of Doors"},
                      Case{15, {D(4, 3), D(4, 4)}, "Greater Box of Doors"},
                      Case{15, {D(4, 4), Between(1, 3, 3)}, "Box of Stones with 3 stones"},
                      Case{21, {Between(2, 20, 2)}, "Rod of Counting, 2 charges"},
                      Case{30, {Between(2, 20, 20)}, "Rod of Counting, 20 charges"},
                      Case{31, {D(2, 1)}, "Glove (Left)"}, Case{40, {D(2, 2)}, "Glove"},
                      Case{41, {D(100, 1)}, "Ribbon, 10 inches"},
                      Case{50, {D(100, 100)}, "Ribbon, 1000 inches"},
                      Case{51, {Between(2, 5, 2)}, "2 Glass Beads"},
                      Case{60, {Between(2, 5, 5)}, "5 Glass Beads"}));

// A count of 0 gets a space after the joint, while -3 follows the lead-in with none.
TEST(TextForms, NegativeCountFollowsTheLeadInDirectly) {
  EXPECT_EQ(CountWithUnit("Leaf,", "", -3, " charges"), "Leaf,-3 charges");
  EXPECT_EQ(CountWithUnit("Leaf", ",", 0, " charges"), "Leaf, 0 charges");
}

// One script serves all three calls, each taking the next d20, so the order of the expectations
// matters.
TEST(CurseOnOneInTwenty, CursesOnlyOnOne) {
  constexpr Face kChest{.name = "Chest", .pieces = &kCurseOnOneInTwenty};
  testing::ScriptedDice dice{D(20, 1), D(20, 2), D(20, 20)};
  EXPECT_EQ(RollFace(dice, kChest), "Cursed Chest");
  EXPECT_EQ(RollFace(dice, kChest), "Chest");
  EXPECT_EQ(RollFace(dice, kChest), "Chest");
}

}  // namespace
}  // namespace hoard::marvelous
