/*
 * Appends a run of spells to the caller's text, rolling a level on the class's d100 table for each
 * and passing it to AppendPickedSpell, which adds the spell's name. Both public overloads forward
 * to one template, so either kind of dice sees the same order of draws.
 */
#include "items/carried_spells.h"

#include <array>

#include "dice/range_table.h"
#include "spells/pick_spell.h"

namespace hoard {
namespace {

// A row covers the rolls from one past the previous high up to its own: a magic-user roll of 29 to
// 49 gives level 2.
struct LevelRow {
  int high;
  int level;
};

// Low levels are far more common than high ones; clerics and druids share one table.
constexpr std::array<LevelRow, 9> kMagicUserLevels{{
    {28, 1},
    {49, 2},
    {64, 3},
    {75, 4},
    {84, 5},
    {91, 6},
    {96, 7},
    {99, 8},
    {100, 9},
}};
static_assert(CoversDie(kMagicUserLevels, 100));

constexpr std::array<LevelRow, 7> kPriestlyLevels{{
    {34, 1},
    {58, 2},
    {76, 3},
    {88, 4},
    {95, 5},
    {99, 6},
    {100, 7},
}};
static_assert(CoversDie(kPriestlyLevels, 100));

template <typename AnyDice>
int RollSpellLevel(AnyDice& dice, SpellClass spell_class) {
  if (spell_class == SpellClass::kMagicUser) return RollOn(dice, kMagicUserLevels).level;
  return RollOn(dice, kPriestlyLevels).level;
}

template <typename AnyDice>
void AppendAll(AnyDice& dice, SpellClass spell_class, int count, SpellListKind list_kind,
               SpellPickMode mode, std::string& text) {
  for (int spell = 1; spell <= count; ++spell) {
    const int level = RollSpellLevel(dice, spell_class);
    AppendPickedSpell(dice, spell_class, level, list_kind, mode, text);
    // Three spells get two separators; a count of zero or less never enters the loop and leaves
    // text as it was.
    if (spell < count) text += ", ";
  }
}

}  // namespace

void AppendCarriedSpells(Dice& dice, SpellClass spell_class, int count, SpellListKind list_kind,
                         SpellPickMode mode, std::string& text) {
  AppendAll(dice, spell_class, count, list_kind, mode, text);
}

void AppendCarriedSpells(RandomDice& dice, SpellClass spell_class, int count,
                         SpellListKind list_kind, SpellPickMode mode, std::string& text) {
  AppendAll(dice, spell_class, count, list_kind, mode, text);
}

}  // namespace hoard
