/*
 * Checks the quoting and the commands in two ways: as exact text, and by letting bash split a
 * command into its words. The second way shows that a title full of shell syntax arrives as one
 * argument.
 */
#include "output/press_command.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace hoard::output {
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
  // A press of no hoards still needs one TYPE=COUNT to run.
  EXPECT_EQ(HoardCliCommand(form, 0), "hoard-cli --seed 0 A=0");
  form.quantities[7] = 2;
  form.quantities[0] = 1;
  form.quantities[21] = 32767;
  // The largest 64-bit seed, with quantities set out of order to show that the letters come out in
  // order.
  EXPECT_EQ(HoardCliCommand(form, 18446744073709551615u),
            "hoard-cli --seed 18446744073709551615 A=1 H=2 V=32767");
  form.expanded_spells = false;
  form.marvelous_magic = false;
  form.title = "-n Dragon's lair";
  EXPECT_EQ(HoardCliCommand(form, 1234567),
            "hoard-cli --seed 1234567 --standard-spells --standard-misc "
            "'--title=-n Dragon'\\''s lair' A=1 H=2 V=32767");
}

// What bash makes of the command: its words, one a line.
std::string WordsInBash(const std::string& command) {
  // The program name is cut off at the first space, so hoard-cli itself is not run; set -- makes
  // the other words the positional parameters, which printf writes one a line.
  const std::string script =
      "set -- " + command.substr(command.find(' ') + 1) + "\nprintf '%s\\n' \"$@\"";
  // popen passes its line to a shell first, so the script is quoted to reach bash as one word.
  FILE* pipe = popen(("bash -c " + ShellQuoted(script)).c_str(), "r");
  // No expected text is empty, so a pipe that fails to open fails the comparison.
  if (pipe == nullptr) return "";
  std::string words;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) words.append(buffer, n);
  EXPECT_EQ(pclose(pipe), 0);
  return words;
}

TEST(HoardCliCommand, IsReadByTheShellAsTheWordsHoardCliNeeds) {
  PressState form;
  form.title = "--json $(touch /x) `id` 'a' \"b\" \\ *";
  form.quantities[1] = 3;
  EXPECT_EQ(WordsInBash(HoardCliCommand(form, 9)), "--seed\n9\n--title=" + form.title + "\nB=3\n");
}

TEST(SeedAndCommand, NamesTheSeedThenTheCommand) {
  Press press;
  press.seed = 77;
  press.state.quantities['H' - 'A'] = 2;
  EXPECT_EQ(SeedAndCommand(press), "Seed 77: hoard-cli --seed 77 H=2");
}

}  // namespace
}  // namespace hoard::output
