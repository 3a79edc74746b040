#ifndef HOARD_ITEMS_MARVELOUS_SUBTABLES_H_
#define HOARD_ITEMS_MARVELOUS_SUBTABLES_H_

#include <span>
#include <string>
#include <string_view>

#include "dice/dice.h"

namespace hoard::marvelous {

// One category of the marvelous-item catalogue: every name its subtable can yield, once each,
// and the roll that turns an item roll into an item text.
struct Subtable {
  std::string_view title;                          // "games and toys"
  std::span<const std::string_view> names;         // as many as the category holds
  std::string (*roll)(Dice& dice, int item_roll);  // the row of item_roll, with its sub-rolls
};

// The 24 categories, in catalogue order.
extern const Subtable kGamesAndToys;
extern const Subtable kRidingGear;
extern const Subtable kNeckwearAndHeadgear;
extern const Subtable kFootwear;
extern const Subtable kArmwearAndHandwear;
extern const Subtable kBeltsCapesAndCloaks;
extern const Subtable kCanesFansAndHandkerchiefs;
extern const Subtable kClothAndThread;
extern const Subtable kContainers;
extern const Subtable kEggsAndFood;
extern const Subtable kFurniture;
extern const Subtable kKitchenUtensils;
extern const Subtable kLightsAndPipes;
extern const Subtable kHouseholdGoods;
extern const Subtable kJewelryAndCharms;
extern const Subtable kHorns;
extern const Subtable kPercussion;
extern const Subtable kStringedInstruments;
extern const Subtable kWindInstruments;
extern const Subtable kMiscellany;
extern const Subtable kBooksAndWriting;
extern const Subtable kTools;
extern const Subtable kLandTravel;
extern const Subtable kWaterTravel;

}  // namespace hoard::marvelous

#endif  // HOARD_ITEMS_MARVELOUS_SUBTABLES_H_
