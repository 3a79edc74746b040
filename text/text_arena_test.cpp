/*
 * Checks that texts are joined from their pieces and that views of them survive new blocks and a
 * move of the arena. Clearing is checked by what is stored afterwards, as older views are invalid
 * by then. Storing 300,000 short names takes about 2.9 million characters, which fill more than
 * two blocks of 1,048,576.
 */
#include "text/text_arena.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace hoard {
namespace {

TEST(TextArena, JoinsThePiecesOfEachText) {
  TextArena arena;
  EXPECT_EQ(arena.Store({"Fairly good, ", "small ", "Star ", "Ruby"}),
            "Fairly good, small Star Ruby");
  EXPECT_EQ(arena.Store({}), "");
  EXPECT_EQ(arena.Store({"", "Silk,", "", " 12", " square feet"}), "Silk, 12 square feet");
}

TEST(TextArena, EarlierTextsOutliveNewBlocksAndMoves) {
  // Enough texts to fill several blocks, and one text larger than a block.
  TextArena arena;
  std::vector<std::string_view> views;
  std::vector<std::string> expected;
  for (int i = 0; i < 300000; ++i) {
    expected.push_back("Gem " + std::to_string(i));
    views.push_back(arena.Store({"Gem ", std::to_string(i)}));
  }
  // At 3,145,728 characters this gets a block of exactly its own length, which it fills, so
  // "after" has to open another.
  const std::string huge(3 << 20, 'x');
  expected.push_back(huge);
  views.push_back(arena.Store({huge}));
  expected.push_back("after");
  views.push_back(arena.Store({"after"}));

  // The move hands over the blocks themselves, so the characters stay where the views point; moved
  // must live until the loop ends.
  const TextArena moved = std::move(arena);
  ASSERT_EQ(views.size(), expected.size());
  for (std::size_t i = 0; i < views.size(); ++i) ASSERT_EQ(views[i], expected[i]) << i;
}

TEST(TextArena, StoresAnewAfterClearingOneBlockOrMany) {
  // Three texts leave one block, where Clear erases nothing; 300,000 leave three, of which it
  // drops two.
  for (const int texts : {3, 300000}) {
    SCOPED_TRACE(texts);
    TextArena arena;
    for (int i = 0; i < texts; ++i) arena.Store({"Gem ", std::to_string(i)});
    arena.Clear();
    const std::string_view first = arena.Store({"Star ", "Opal"});
    const std::string_view second = arena.Store({"Very good ", "Ruby"});
    EXPECT_EQ(first, "Star Opal");
    EXPECT_EQ(second, "Very good Ruby");
  }
}

TEST(TextArena, ClearingManyBlocksKeepsTheLastForTheNextTexts) {
  // Several blocks, the last of them holding one text larger than a block from its start.
  TextArena arena;
  for (int i = 0; i < 300000; ++i) arena.Store({"Gem ", std::to_string(i)});
  const std::string huge(3 << 20, 'x');
  // A text that opens a block starts at its first character, so this address is the block's own.
  const void* const last_block = arena.Store({huge}).data();
  arena.Clear();
  const std::string_view first = arena.Store({"Star ", "Opal"});
  EXPECT_EQ(first, "Star Opal");
  EXPECT_EQ(static_cast<const void*>(first.data()), last_block);
}

}  // namespace
}  // namespace hoard
