/*
 * Walks every class and level through StandardSpellList and checks the spans it returns, which the
 * compile-time checks on the arrays do not reach. A table row pointing at a list of another length
 * or class mark shows up here.
 */
#include "spells/standard_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "dice/range_table.h"
#include "spells/pick_spell.h"

namespace hoard {
namespace {

struct ClassLists {
  SpellClass spell_class;
  std::string_view mark;
  // The die sizes are written out again, independent of the lists.
  std::vector<int> dice;  // per level
};

TEST(StandardSpellList, EveryListIsWellFormed) {
  const ClassLists classes[] = {
      {SpellClass::kMagicUser, "(M)", {13, 13, 13, 13, 13, 12, 13, 13, 12}},
      {SpellClass::kCleric, "(C)", {8, 8, 8, 8, 8, 8, 6}},
      {SpellClass::kDruid, "(D)", {4, 4, 4, 4, 4, 4, 4}},
  };
  for (const ClassLists& lists : classes) {
    // This must hold before the loop, which indexes dice by level - 1.
    ASSERT_EQ(static_cast<int>(lists.dice.size()), MaxSpellLevel(lists.spell_class));
    for (int level = 1; level <= MaxSpellLevel(lists.spell_class); ++level) {
      const std::span<const SpellEntry> list = StandardSpellList(lists.spell_class, level);
      SCOPED_TRACE(std::string(lists.mark) + " level " + std::to_string(level));
      EXPECT_TRUE(CoversDie(list, lists.dice[static_cast<std::size_t>(level - 1)]));
      for (const SpellEntry& entry : list) {
        SCOPED_TRACE(entry.text);
        EXPECT_FALSE(entry.text.empty());
        // The star belongs to scroll texts only, whatever the kind.
        EXPECT_FALSE(entry.storing.ends_with('*'));
        EXPECT_FALSE(entry.reversed.ends_with('*'));
        switch (entry.kind) {
          case SpellEntryKind::kPlain:
            EXPECT_FALSE(entry.text.ends_with('*'));
            break;
          case SpellEntryKind::kShared:
            // A shared spell placed in another class's list fails here, as its mark differs.
            EXPECT_EQ(entry.storing, std::string(entry.text) + std::string(lists.mark));
            break;
          case SpellEntryKind::kReversible:
            EXPECT_TRUE(entry.text.ends_with('*'));
            EXPECT_FALSE(entry.storing.empty());
            EXPECT_FALSE(entry.reversed.empty());
            break;
          case SpellEntryKind::kColoured:
            // Colours are for other lists, so meeting one is a failure.
            ADD_FAILURE() << "no standard list rolls a colour";
            break;
        }
      }
    }
  }
}

}  // namespace
}  // namespace hoard
