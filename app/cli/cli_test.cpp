/*
 * Tests the command line through its two entry points: Run, with string streams standing in for
 * the program's output and error streams, and ParseArguments, where the request itself is of
 * interest. A table of bad inputs drives one parameterised test that fixes the form of a usage
 * error. Seeded runs are compared with each other or with a press rolled directly from the same
 * seed, so no rolled amounts are written into the tests.
 */
#include "app/cli/cli.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/press.h"
#include "dice/dice.h"

namespace hoard::cli {
namespace {

// What one run shows to its caller. The two streams are kept apart so that a test can tell a
// message on the wrong one.
struct Outcome {
  int status;
  std::string out;
  std::string err;
};

Outcome RunWith(const std::vector<std::string>& arguments) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = Run(arguments, out, err);
  return {status, out.str(), err.str()};
}

struct BadInput {
  std::vector<std::string> arguments;
  const char* problem;  // a piece of the one-line message
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadInput; a failing case is then named by its quoted arguments.
void PrintTo(const BadInput& input, std::ostream* os) {
  for (const std::string& argument : input.arguments) *os << '\'' << argument << "' ";
}

class BadInputTest : public ::testing::TestWithParam<BadInput> {};

TEST_P(BadInputTest, NamesTheProblemOnOneLineAndWritesNothingElse) {
  const Outcome outcome = RunWith(GetParam().arguments);
  EXPECT_EQ(outcome.status, 2);
  EXPECT_EQ(outcome.out, "");
  // Fatal on purpose: for an empty text the size() - 1 below would wrap around.
  ASSERT_FALSE(outcome.err.empty());
  // The first line break is also the last character, which proves there is exactly one.
  EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << outcome.err;
  EXPECT_NE(outcome.err.find(GetParam().problem), std::string::npos) << outcome.err;
  // rfind from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(outcome.err.rfind("hoard-cli: ", 0), 0u) << outcome.err;
}

// Several cases sit just past a limit: 32768 for a count and 18446744073709551616, one more than
// 64 bits hold, for a seed. After "--" the text "--title=" counts as a hoard and is split at its
// equals sign, hence the unknown type '--title'.
INSTANTIATE_TEST_SUITE_P(
    Arguments, BadInputTest,
    ::testing::Values(
        BadInput{{"W=1"}, "unknown treasure type 'W'"},
        BadInput{{"HH=1"}, "unknown treasure type 'HH'"},
        BadInput{{"=1"}, "unknown treasure type ''"},
        BadInput{{"H=1", "A=2", "h=3"}, "type H is given twice"},
        BadInput{{"H=32768"}, "from 0 to 32767, got '32768'"}, BadInput{{"H=-1"}, "got '-1'"},
        BadInput{{"H=2.5"}, "got '2.5'"}, BadInput{{"H=abc"}, "got 'abc'"},
        BadInput{{"H=100000000000"}, "got '100000000000'"}, BadInput{{"H="}, "got ''"},
        BadInput{{"H"}, "expected TYPE=COUNT, got 'H'"},
        BadInput{{"--frobnicate", "H=1"}, "--frobnicate"}, BadInput{{"H=1", "--seed"}, "--seed"},
        BadInput{{"--seed", "soon", "H=1"}, "soon"},
        BadInput{{"--seed", "-1", "H=1"}, "--seed needs a whole number from 0 to"},
        BadInput{{"--seed", "18446744073709551616"}, "got '18446744073709551616'"},
        BadInput{{"--seed", "0x10"}, "got '0x10'"}, BadInput{{"--seed", "+3"}, "got '+3'"},
        BadInput{{"H=1", "--title"}, "--title"}, BadInput{{"--seed=", "H=1"}, "got ''"},
        BadInput{{"--", "--title=", "H=1"}, "unknown treasure type '--title'"},
        BadInput{{"--print-limits", "30,30", "H=1"}, "three whole numbers from 0 to 32767"},
        BadInput{{"--print-limits", "1,2,3,4"}, "got '1,2,3,4'"},
        BadInput{{"--print-limits", "30,x,30"}, "got '30,x,30'"},
        BadInput{{"--print-limits", "30,-1,30"}, "got '30,-1,30'"},
        BadInput{{"--print-limits", "0,32768,0"}, "got '0,32768,0'"},
        BadInput{{"--print-limits", ",30,30"}, "got ',30,30'"},
        BadInput{{"--print-limits", "30,30,"}, "got '30,30,'"},
        BadInput{{"--print-limits", ""}, "got ''"},
        BadInput{{"H=1", "--print-limits"}, "--print-limits"},
        BadInput{{"--report", "--json", "H=1"}, "--json"}));

TEST(Run, SameSeedGivesTheSameOutput) {
  const Outcome first = RunWith({"--seed", "7", "H=20", "A=3"});
  // The hoards are given in another order, but each count is stored by its type, so the rolls must
  // not change.
  const Outcome second = RunWith({"A=3", "H=20", "--seed", "7"});
  EXPECT_EQ(first.status, 0);
  EXPECT_EQ(first.err, "");
  EXPECT_EQ(first.out, second.out);
  // Without this check a program that ignored its seed and always rolled alike would pass.
  EXPECT_NE(first.out, RunWith({"--seed", "8", "H=20", "A=3"}).out);
}

TEST(Run, JsonHoldsEveryResultFieldInWindowOrder) {
  const Outcome outcome = RunWith({"--json", "--seed", "1", "P=1"});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  // ordered_json keeps the keys in the order of the text; the plain json type would sort them and
  // hide a wrong order.
  const auto object = nlohmann::ordered_json::parse(outcome.out);
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  std::vector<std::string> expected;
  for (const ResultFieldName& field : kResultFieldNames) expected.push_back(field.name);
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(object["TotalCoins"], object["cpPrint"]);
  EXPECT_EQ(object["spPrint"], "0");
  EXPECT_EQ(object["gemNo"], "0");
  // With no gems the count reads "0" while the value stays empty.
  EXPECT_EQ(object["gemValue"], "");
}

TEST(ParseArguments, SwitchesAndTitleReachTheForm) {
  const ParseResult parsed =
      ParseArguments({"--standard-spells", "--standard-misc", "--title", "Dragon's lair", "b=4"});
  const Request& request = std::get<Request>(parsed);
  EXPECT_FALSE(request.form.spell_list);
  EXPECT_FALSE(request.form.ac4_book);
  EXPECT_EQ(request.form.title, "Dragon's lair");
  // The lower-case "b=4" lands at index 'B' - 'A' = 1.
  EXPECT_EQ(request.form.quantities[1], 4);
  EXPECT_FALSE(request.seed.has_value());

  const ParseResult parsed_plain = ParseArguments({"V=32767", "A=0"});
  const Request& plain = std::get<Request>(parsed_plain);
  EXPECT_TRUE(plain.form.spell_list);
  EXPECT_TRUE(plain.form.ac4_book);
  // V is the last type, at index 21, and 32767 the largest count; "A=0" shows that zero is
  // accepted as well.
  EXPECT_EQ(plain.form.quantities[21], 32767);
}

TEST(ParseArguments, NumbersAreDecimalWhateverTheirLeadingZeros) {
  const ParseResult parsed = ParseArguments(
      {"--seed", "010", "--print-limits", "030,0,00007", "C=032767", "D=0000000000003"});
  const Request& request = std::get<Request>(parsed);
  // Read as octal, "010" would be 8.
  EXPECT_EQ(request.seed, 10u);
  EXPECT_EQ(request.print_limits, (PrintLimits{30, 0, 7}));
  EXPECT_EQ(request.form.quantities[2], 32767);
  EXPECT_EQ(request.form.quantities[3], 3);
  EXPECT_EQ(std::get<Request>(ParseArguments({"--seed", "18446744073709551615"})).seed,
            18446744073709551615u);
}

TEST(ParseArguments, AnEmptyValueAfterAnEqualsSignTakesNoOtherArgument) {
  // If "--title=" took the next argument, the title would be "H=1" and the quantity of H would
  // stay 0.
  const ParseResult parsed = ParseArguments({"--title=", "H=1", "--seed=4"});
  const Request& request = std::get<Request>(parsed);
  EXPECT_EQ(request.form.title, "");
  EXPECT_EQ(request.form.quantities['H' - 'A'], 1);
  EXPECT_EQ(request.seed, 4u);
  // Here the empty value comes last, with no argument after it to take.
  EXPECT_EQ(std::get<Request>(ParseArguments({"A=2", "--title="})).form.title, "");
  EXPECT_EQ(std::get<Request>(ParseArguments({"--title=Lair", "A=2"})).form.title, "Lair");
}

TEST(Run, ReportWritesThePrintedLines) {
  FormState form;
  form.title = "Lair";
  form.quantities['P' - 'A'] = 1;
  // Seed, title and quantity must match the command line below, since the expected lines are built
  // from this press.
  RandomDice dice(3);
  RollTreasure(form, dice);
  const std::string cp = form.results.cp_print;
  // Only copper appears, so the same number serves for the cp line and for the count of all coins.
  const std::string expected = "Lair\n\n" + cp + " cp\nThere are " + cp +
                               " coins with a total value of " + form.results.total_coin_value +
                               " gp\n\nThe treasure's total value is " + form.results.total_value +
                               " gp\n\n";
  const Outcome outcome = RunWith({"--report", "--seed", "3", "--title", "Lair", "P=1"});
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_EQ(outcome.out, expected);
}

TEST(ParseArguments, ReportTakesThePrintLimits) {
  const ParseResult parsed = ParseArguments({"--report", "--print-limits", "0,32767,7"});
  const Request& request = std::get<Request>(parsed);
  EXPECT_EQ(request.format, output::Format::kReport);
  // The values 0 and 32767 are the two ends of the accepted range.
  EXPECT_EQ(request.print_limits, (PrintLimits{0, 32767, 7}));
  // An empty command line is valid and keeps the default limits.
  EXPECT_EQ(std::get<Request>(ParseArguments({})).print_limits, (PrintLimits{30, 30, 30}));
}

TEST(Run, HelpGoesToStandardOutput) {
  const Outcome outcome = RunWith({"--help"});
  EXPECT_EQ(outcome.status, 0);
  // The placeholder comes from the type name of the hoards argument, so finding it shows that the
  // usage text was written.
  EXPECT_NE(outcome.out.find("TYPE=COUNT"), std::string::npos);
}

}  // namespace
}  // namespace hoard::cli
