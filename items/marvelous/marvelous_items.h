#ifndef HOARD_ITEMS_MARVELOUS_MARVELOUS_ITEMS_H_
#define HOARD_ITEMS_MARVELOUS_MARVELOUS_ITEMS_H_

#include <span>
#include <string>

#include "dice/dice.h"
#include "items/marvelous/subtables.h"

namespace hoard {

// Rolls one marvelous item per entry, in entry order. Each item draws a category roll and
// an item roll (both d100, always, in that order); miscellany and tools then roll their own
// 1 to 89 and 1 to 94 in place of the item roll; the row of the category's subtable makes the
// rest. Every entry receives a text.
void RollMarvelousItems(Dice& dice, std::span<std::string> items);

namespace marvelous {

// A category of the catalogue and the die of the roll that picks its row.
struct Category {
  const Subtable* subtable;
  int item_die;  // 100, but 89 for miscellany and 94 for tools
};

// The category that a category roll selects. A roll of 5 selects games and toys.
// REQUIRES: 1 <= category_roll <= 100
const Category& CategoryOf(int category_roll);

}  // namespace marvelous
}  // namespace hoard

#endif  // HOARD_ITEMS_MARVELOUS_MARVELOUS_ITEMS_H_
