/*
 * Drives AppendCarriedSpells with scripted dice, so each test fixes both the draws and the text
 * they must give. The first test checks where one level ends and the next begins, using single
 * spells; the second checks the draw order, the joining and the reseeding over several spells.
 */
#include "items/carried_spells.h"

#include <gtest/gtest.h>

#include <string>

#include "dice/scripted_dice.h"

namespace hoard {
namespace {

using testing::D;
using enum SpellClass;

// A level roll, and the die and first spell of the list the level leads to.
struct LevelCase {
  SpellClass spell_class;
  int level_roll;
  int list_die;
  std::string first_spell;
};

TEST(AppendCarriedSpells, EveryBoundaryOfTheLevelTables) {
  // Neighbouring rolls straddle each border: a magic-user's 28 still gives level 1, while 29
  // already gives level 2.
  const LevelCase cases[] = {
      {kMagicUser, 1, 13, "Analyze"},
      {kMagicUser, 28, 13, "Analyze"},
      {kMagicUser, 29, 13, "Continual Light*"},
      {kMagicUser, 49, 13, "Continual Light*"},
      {kMagicUser, 50, 13, "Clairvoyance"},
      {kMagicUser, 64, 13, "Clairvoyance"},
      {kMagicUser, 65, 13, "Charm Monster"},
      {kMagicUser, 75, 13, "Charm Monster"},
      {kMagicUser, 76, 13, "Animate Dead"},
      {kMagicUser, 84, 13, "Animate Dead"},
      {kMagicUser, 85, 12, "Anti-Magic Shell"},
      {kMagicUser, 91, 12, "Anti-Magic Shell"},
      {kMagicUser, 92, 13, "Charm Plant"},
      {kMagicUser, 96, 13, "Charm Plant"},
      {kMagicUser, 97, 13, "Clone"},
      {kMagicUser, 99, 13, "Clone"},
      {kMagicUser, 100, 12, "Contingency"},
      {kCleric, 34, 8, "Cure Light Wounds*"},
      {kCleric, 35, 8, "Bless*"},
      {kCleric, 58, 8, "Bless*"},
      {kCleric, 59, 8, "Continual Light*"},
      {kCleric, 76, 8, "Continual Light*"},
      {kCleric, 77, 8, "Animate Dead"},
      {kCleric, 88, 8, "Animate Dead"},
      {kCleric, 89, 8, "Commune"},
      {kCleric, 95, 8, "Commune"},
      {kCleric, 96, 8, "Aerial Servant"},
      {kCleric, 99, 8, "Aerial Servant"},
      {kCleric, 100, 6, "Earthquake"},
      // Druids roll their levels on the cleric's table.
      {kDruid, 34, 4, "Detect Danger"},
      {kDruid, 35, 4, "Heat Metal"},
      {kDruid, 100, 4, "Creeping Doom"},
  };
  for (const LevelCase& c : cases) {
    SCOPED_TRACE(c.level_roll);
    // The first die settles the level and the second picks from that level's list, so a wrong
    // level shows up as another first spell or another die size.
    testing::ScriptedDice dice{D(100, c.level_roll), D(c.list_die, 1)};
    std::string text;
    AppendCarriedSpells(dice, c.spell_class, 1, SpellListKind::kStandard, SpellPickMode::kScroll,
                        text);
    EXPECT_EQ(text, c.first_spell);
  }
}

TEST(AppendCarriedSpells, RollsALevelAndPicksForEachSpellAndJoinsThemAfterTheText) {
  // Roll 1 gives level 1 and a 12 picks Sleep; roll 100 gives level 9, where a 3 and then a d2 of
  // 2 give Close Gate; roll 50 gives level 3 and a 4 picks Fireball.
  testing::ScriptedDice dice{D(100, 1), D(13, 12),  D(100, 100), D(12, 3),
                             D(2, 2),   D(100, 50), D(13, 4)};
  std::string text = "Spell Storing: ";
  AppendCarriedSpells(dice, kMagicUser, 3, SpellListKind::kStandard, SpellPickMode::kSpellStoring,
                      text);
  EXPECT_EQ(text, "Spell Storing: Sleep, Close Gate, Fireball");
  // One reseed for each of the three spells picked.
  EXPECT_EQ(dice.reseeds(), 3);
}

}  // namespace
}  // namespace hoard
