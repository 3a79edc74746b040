/*
 * Compares whole strings, so any change in the quoting, word order or spacing of the generated
 * command fails a test.
 */
#include "gui/press_command.h"

#include <gtest/gtest.h>

namespace hoard::gui {
namespace {

TEST(ShellQuoted, LeavesPlainWordsAndQuotesEverythingElse) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"H=2", "H=2"},
      {"--title=Lair", "--title=Lair"},
      {"", "''"},
      {"Dragon lair", "'Dragon lair'"},
      {"Dragon's lair", "'Dragon'\\''s lair'"},
      {"$(rm -rf ~)", "'$(rm -rf ~)'"},
      {"`x`;|&<>*?!\"\\", "'`x`;|&<>*?!\"\\'"},
      {"two\nlines", "'two\nlines'"},
      {"caf\xC3\xA9", "'caf\xC3\xA9'"},
  };
  for (const auto& [word, quoted] : cases) EXPECT_EQ(ShellQuoted(word), quoted) << word;
}

TEST(HoardCliCommand, GivesTheSeedTheSwitchesThatAreOffTheNameAndEveryQuantity) {
  PressState form;
  // A default form has both switches on, no name and zero quantities, so only the seed is printed,
  // even when it is 0.
  EXPECT_EQ(HoardCliCommand(form, 0), "hoard-cli --seed 0");
  // Index 0 is A, so 7 is H and 21 is V.
  form.quantities[7] = 2;
  form.quantities[0] = 1;
  form.quantities[21] = 32767;
  // This seed is 2^64 - 1, the largest the parameter holds.
  EXPECT_EQ(HoardCliCommand(form, 18446744073709551615u),
            "hoard-cli --seed 18446744073709551615 A=1 H=2 V=32767");
  form.expanded_spells = false;
  form.marvelous_magic = false;
  // The name shares one quoted word with --title=, so its leading -n cannot become a separate
  // option.
  form.title = "-n Dragon's lair";
  EXPECT_EQ(HoardCliCommand(form, 1234567),
            "hoard-cli --seed 1234567 --standard-spells --standard-misc "
            "'--title=-n Dragon'\\''s lair' A=1 H=2 V=32767");
}

}  // namespace
}  // namespace hoard::gui
