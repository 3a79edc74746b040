/*
 * Tests the two steps that lead from dice to a marvelous item. One parameterized suite checks
 * which category and item die a category roll selects; another runs RollMarvelousItems on scripted
 * dice and compares the text. Two plain tests cover a list of several items and an empty one.
 */
#include "items/marvelous/marvelous_items.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "dice/scripted_dice.h"

namespace hoard::marvelous {
namespace {

using testing::D;
using testing::ScriptedRoll;

struct CategoryCase {
  int category_roll;
  const Subtable* subtable;
  int item_die;
  // GoogleTest finds this by argument-dependent lookup and uses it to print the parameter, so a
  // failing case shows its roll and title instead of raw bytes.
  friend void PrintTo(const CategoryCase& c, std::ostream* out) {
    *out << c.category_roll << " -> " << c.subtable->title;
  }
};

class CategoryOfTest : public ::testing::TestWithParam<CategoryCase> {};

TEST_P(CategoryOfTest, SelectsOneCategoryAndItsItemDie) {
  const CategoryCase& c = GetParam();
  // Comparing titles instead of addresses lets a failure say which category came back.
  EXPECT_EQ(CategoryOf(c.category_roll).subtable->title, c.subtable->title);
  EXPECT_EQ(CategoryOf(c.category_roll).item_die, c.item_die);
}

// Both ends of all 24 ranges are listed, so moving any high by one breaks a case. The 5 pins the
// shared roll to games and toys, and 6 is the first that reaches riding gear.
INSTANTIATE_TEST_SUITE_P(
    EdgesOfEveryRange, CategoryOfTest,
    ::testing::Values(
        CategoryCase{1, &kGamesAndToys, 100}, CategoryCase{4, &kGamesAndToys, 100},
        CategoryCase{5, &kGamesAndToys, 100}, CategoryCase{6, &kRidingGear, 100},
        CategoryCase{7, &kRidingGear, 100}, CategoryCase{8, &kNeckwearAndHeadgear, 100},
        CategoryCase{11, &kNeckwearAndHeadgear, 100}, CategoryCase{12, &kFootwear, 100},
        CategoryCase{14, &kFootwear, 100}, CategoryCase{15, &kArmwearAndHandwear, 100},
        CategoryCase{16, &kArmwearAndHandwear, 100}, CategoryCase{17, &kBeltsCapesAndCloaks, 100},
        CategoryCase{19, &kBeltsCapesAndCloaks, 100},
        CategoryCase{20, &kCanesFansAndHandkerchiefs, 100},
        CategoryCase{21, &kCanesFansAndHandkerchiefs, 100}, CategoryCase{22, &kClothAndThread, 100},
        CategoryCase{26, &kClothAndThread, 100}, CategoryCase{27, &kContainers, 100},
        CategoryCase{33, &kContainers, 100}, CategoryCase{34, &kEggsAndFood, 100},
        CategoryCase{35, &kEggsAndFood, 100}, CategoryCase{36, &kFurniture, 100},
        CategoryCase{40, &kFurniture, 100}, CategoryCase{41, &kKitchenUtensils, 100},
        CategoryCase{43, &kKitchenUtensils, 100}, CategoryCase{44, &kLightsAndPipes, 100},
        CategoryCase{47, &kLightsAndPipes, 100}, CategoryCase{48, &kHouseholdGoods, 100},
        CategoryCase{50, &kHouseholdGoods, 100}, CategoryCase{51, &kJewelryAndCharms, 100},
        CategoryCase{59, &kJewelryAndCharms, 100}, CategoryCase{60, &kHorns, 100},
        CategoryCase{61, &kHorns, 100}, CategoryCase{62, &kPercussion, 100},
        CategoryCase{65, &kPercussion, 100}, CategoryCase{66, &kStringedInstruments, 100},
        CategoryCase{67, &kStringedInstruments, 100}, CategoryCase{68, &kWindInstruments, 100},
        CategoryCase{70, &kWindInstruments, 100}, CategoryCase{71, &kMiscellany, 89},
        CategoryCase{82, &kMiscellany, 89}, CategoryCase{83, &kBooksAndWriting, 100},
        CategoryCase{86, &kBooksAndWriting, 100}, CategoryCase{87, &kTools, 94},
        CategoryCase{93, &kTools, 94}, CategoryCase{94, &kLandTravel, 100},
        CategoryCase{96, &kLandTravel, 100}, CategoryCase{97, &kWaterTravel, 100},
        CategoryCase{100, &kWaterTravel, 100}));

// A script of rolls, beginning with the category roll and the item roll, and the text it must
// produce.
struct ItemCase {
  std::vector<ScriptedRoll> rolls;
  std::string text;
  friend void PrintTo(const ItemCase& c, std::ostream* out) { *out << testing::ShortName(c.rolls); }
};

class RollMarvelousItemsTest : public ::testing::TestWithParam<ItemCase> {};

TEST_P(RollMarvelousItemsTest, DrawsCategoryRollItemRollThenTheRowsRolls) {
  testing::ScriptedDice dice(GetParam().rolls);
  // The function fills entries that already exist, so the vector needs its size before the call.
  std::vector<std::string> items(1);
  RollMarvelousItems(dice, items);
  EXPECT_EQ(items[0], GetParam().text);
}

// The first two entries are always d100s. With 1 and 10 the row of cubes is reached, a d8 of 5
// picks Cube of Sweetness, and the last draw sets its 7 charges. For miscellany a third roll, on a
// d89, decides the row, so 71 and 82 give the same item although their second rolls are 1 and 100.
INSTANTIATE_TEST_SUITE_P(
    OneItem, RollMarvelousItemsTest,
    ::testing::Values(
        ItemCase{{D(100, 31), D(100, 31)}, "Caldron of Heating"},
        ItemCase{{D(100, 5), D(100, 65)}, "Kite of Lifting"},
        ItemCase{{D(100, 6), D(100, 54)}, "Horseshoes of Speed"},
        ItemCase{{D(100, 1), D(100, 10), D(8, 5), testing::Between(2, 20, 7)},
                 "Cube of Sweetness, 7 charges"},
        // Miscellany and tools roll their own die; the item roll drawn before it is ignored.
        ItemCase{{D(100, 71), D(100, 1), D(89, 89)}, "Xantippe of Annoyance"},
        ItemCase{{D(100, 82), D(100, 100), D(89, 89)}, "Xantippe of Annoyance"},
        ItemCase{{D(100, 75), D(100, 50), D(89, 87)}, "Sundail of Timekeeping"},
        ItemCase{{D(100, 87), D(100, 1), D(94, 65)}, "Pitchfork of Penetration"},
        ItemCase{{D(100, 93), D(100, 100), D(94, 65)}, "Pitchfork of Penetration"}));

// Each item takes its own two rolls before the next begins: 31 and 31, then 27 and 1, then 34 and
// 18. Drawing all the category rolls first would pair the numbers differently.
TEST(RollMarvelousItems, FillsEveryEntryInOrder) {
  testing::ScriptedDice dice{D(100, 31), D(100, 31), D(100, 27), D(100, 1), D(100, 34), D(100, 18)};
  std::vector<std::string> items(3);
  RollMarvelousItems(dice, items);
  EXPECT_EQ(items,
            (std::vector<std::string>{"Caldron of Heating", "Bag of Devouring", "Rotten Egg"}));
}

// An empty span leaves the loop without a pass, so the script can be empty and no roll is used.
TEST(RollMarvelousItems, NoItemsDrawNoDice) {
  testing::ScriptedDice dice{};
  RollMarvelousItems(dice, {});
  EXPECT_EQ(dice.rolls_used(), 0u);
}

}  // namespace
}  // namespace hoard::marvelous
