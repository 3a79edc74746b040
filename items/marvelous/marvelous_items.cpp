#include "items/marvelous/marvelous_items.h"

#include <array>

#include "dice/range_table.h"

namespace hoard {
namespace marvelous {
namespace {

struct CategoryRow {
  int high;
  Category category;
};

// The catalogue lets games and toys (1 to 5) and riding gear (5 to 7) share the roll of 5;
// it goes to games and toys, so that every roll picks exactly one category and no item
// depends on a further draw.
constexpr std::array<CategoryRow, 24> kCategories{{
    {5, {&kGamesAndToys, 100}},
    {7, {&kRidingGear, 100}},
    {11, {&kNeckwearAndHeadgear, 100}},
    {14, {&kFootwear, 100}},
    {16, {&kArmwearAndHandwear, 100}},
    {19, {&kBeltsCapesAndCloaks, 100}},
    {21, {&kCanesFansAndHandkerchiefs, 100}},
    {26, {&kClothAndThread, 100}},
    {33, {&kContainers, 100}},
    {35, {&kEggsAndFood, 100}},
    {40, {&kFurniture, 100}},
    {43, {&kKitchenUtensils, 100}},
    {47, {&kLightsAndPipes, 100}},
    {50, {&kHouseholdGoods, 100}},
    {59, {&kJewelryAndCharms, 100}},
    {61, {&kHorns, 100}},
    {65, {&kPercussion, 100}},
    {67, {&kStringedInstruments, 100}},
    {70, {&kWindInstruments, 100}},
    {82, {&kMiscellany, 89}},
    {86, {&kBooksAndWriting, 100}},
    {93, {&kTools, 94}},
    {96, {&kLandTravel, 100}},
    {100, {&kWaterTravel, 100}},
}};
static_assert(CoversDie(kCategories, 100));

}  // namespace

const Category& CategoryOf(int category_roll) {
  return Lookup(kCategories, category_roll).category;
}

}  // namespace marvelous

void RollMarvelousItems(Dice& dice, std::span<std::string> items) {
  for (std::string& item : items) {
    const int category_roll = dice.D100();
    int item_roll = dice.D100();
    const marvelous::Category& category = marvelous::CategoryOf(category_roll);
    if (category.item_die != 100) item_roll = dice.Uniform(category.item_die, 1);
    item = category.subtable->roll(dice, item_roll);
  }
}

}  // namespace hoard
