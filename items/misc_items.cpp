/*
 * Rolls miscellaneous magic items on one d100 table and writes each as a text. A row's number is
 * the last roll it takes and its range begins one past the row above, so the 9 that follows a 4
 * stands for the rolls 5 to 9. Most rows are a bare name; the ointment, talisman and scarab rows
 * also carry a sub-table or a count, which ComposeItem is handed along with the dice. One loop
 * fills the caller's texts from these constant tables.
 */
#include "items/misc_items.h"

#include <array>

#include "dice/range_table.h"
#include "items/item_row.h"

namespace hoard {
namespace {

// The item row's "Ointment of " ends in a blank, so the kinds carry none: an item roll of 72 and a
// 2 here give "Ointment of Healing".
constexpr std::array<TextRow, 6> kOintments{{
    {1, "Blessing"},
    {2, "Healing"},
    {3, "Poison"},
    {4, "Scarring"},
    {5, "Soothing"},
    {6, "Tanning"},
}};
static_assert(CoversDie(kOintments, 6));

// These are whole item names, because the item row that uses them has an empty name of its own.
constexpr std::array<TextRow, 5> kTalismans{{
    {2, "Lesser Talisman of Air Travel"},
    {4, "Lesser Talisman of Earth Travel"},
    {6, "Lesser Talisman of Fire Travel"},
    {8, "Lesser Talisman of Water Travel"},
    {10, "Greater Talisman of Elemental Travel"},
}};
static_assert(CoversDie(kTalismans, 10));

// The scarab's lead-in ends in a blank and the signed form adds its own, hence the two blanks.
constexpr CountForm kScarabCharges{.lowest = 2, .highest = 12, .joint = "", .unit = kCharges};

constexpr std::array<ItemRow, 48> kMiscItems{{
    {2, "Amulet of Protection from Crystal Balls and ESP"},
    {4, "Bag of Devouring"},
    {9, "Bag of Holding"},
    {12, "Undersea Boat"},
    {14, "Boots of Levitation"},
    {17, "Boots of Speed"},
    {19, "Boots of Travelling/Leaping"},
    {20, "Bowl of Commanding Water Elementals"},
    {21, "Brazier of Commanding Fire Elementals"},
    {23, "Broom of Flying"},
    {24, "Censer of Commanding Air Elementals"},
    {27, "Chime of Time"},
    {29, "Crystal Ball"},
    {30, "Crystal Ball with Clairaudiance"},
    {31, "Crystal Ball with ESP"},
    {33, "Displacer Cloak"},
    {34, "Drums of Panic"},
    {35, "Efreeti Bottle"},
    {38, "Egg of Wonder"},
    {40, "Elven Boots"},
    {42, "Elven Cloak"},
    {43, "Flying Carpet"},
    {45, "Gauntlets of Ogre Power"},
    {47, "Girdle of Giant Strength"},
    {49, "Helm of Alignment Changing"},
    {51, "Helm of Reading"},
    {52, "Helm of Telepathy"},
    {53, "Helm of Teleportation"},
    {54, "Horn of Blasting"},
    {56, "Hurricane Lamp"},
    {59, "Lamp of Long Burning"},
    {61, "Medallion of ESP, 30' range"},
    {62, "Medallion of ESP, 90' range"},
    {63, "Mirror of Life Trapping"},
    {66, "Muzzle of Training"},
    {68, "Finger Nail"},
    {71, "Nail of Pointing"},
    {76, "Ointment of ", kOintments},
    {79, "Pouch of Security"},
    {82, "Quill of Copying"},
    {86, "Rope of Climbing"},
    {88, "Scarab of Protection, ", {}, &kScarabCharges},
    {91, "Slate of Identification"},
    {92, "Stone of Commanding Earth Elementals"},
    {94, {}, kTalismans},
    {97, "Wheel of Floating"},
    {98, "Wheel of Fortune"},
    {100, "Square Wheel"},
}};
static_assert(CoversDie(kMiscItems, 100));

}  // namespace

void RollMiscItems(Dice& dice, std::span<std::string> items) {
  // The row is an argument of ComposeItem, so the d100 is drawn before any sub-roll of that item.
  for (std::string& item : items) ComposeItem(dice, RollOn(dice, kMiscItems), item);
}

}  // namespace hoard
