/*
 * Maps a class and level to the function that returns the matching spell list, using one table of
 * function pointers per class, and calls it.
 */
#include "spells/expanded/expanded_lists.h"

#include <array>

namespace hoard {
namespace {

using ListOfLevel = std::span<const SpellEntry> (*)();

// The position is the level minus one, so the order within these tables matters.
constexpr std::array<ListOfLevel, 9> kMagicUserLists = {
    expanded::MagicUser1, expanded::MagicUser2, expanded::MagicUser3,
    expanded::MagicUser4, expanded::MagicUser5, expanded::MagicUser6,
    expanded::MagicUser7, expanded::MagicUser8, expanded::MagicUser9};
constexpr std::array<ListOfLevel, 7> kClericLists = {
    expanded::Cleric1, expanded::Cleric2, expanded::Cleric3, expanded::Cleric4,
    expanded::Cleric5, expanded::Cleric6, expanded::Cleric7};
constexpr std::array<ListOfLevel, 7> kDruidLists = {
    expanded::Druid1, expanded::Druid2, expanded::Druid3, expanded::Druid4,
    expanded::Druid5, expanded::Druid6, expanded::Druid7};

}  // namespace

std::span<const SpellEntry> ExpandedSpellList(SpellClass spell_class, int level) {
  switch (spell_class) {
    case SpellClass::kMagicUser:
      // operator[] checks no bounds, so the level range required by the header must already hold.
      return kMagicUserLists[level - 1]();
    case SpellClass::kCleric:
      return kClericLists[level - 1]();
    case SpellClass::kDruid:
      // Leaving the switch for the druids gives the function a return on every path.
      break;
  }
  return kDruidLists[level - 1]();
}

}  // namespace hoard
