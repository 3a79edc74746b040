#include "cli/cli.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "core/press.h"
#include "core/roll_treasure.h"
#include "core/version.h"
#include "dice/dice.h"

namespace hoard::cli {
namespace {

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

void PrintTo(const BadInput& input, std::ostream* os) {
  for (const std::string& argument : input.arguments) *os << '\'' << argument << "' ";
}

class BadInputTest : public ::testing::TestWithParam<BadInput> {};

TEST_P(BadInputTest, NamesTheProblemOnOneLineAndWritesNothingElse) {
  const Outcome outcome = RunWith(GetParam().arguments);
  EXPECT_EQ(outcome.status, 2);
  EXPECT_EQ(outcome.out, "");
  ASSERT_FALSE(outcome.err.empty());
  EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << outcome.err;
  EXPECT_NE(outcome.err.find(GetParam().problem), std::string::npos) << outcome.err;
  EXPECT_EQ(outcome.err.rfind("hoard-cli: ", 0), 0u) << outcome.err;
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, BadInputTest,
    ::testing::Values(
        BadInput{{"W=1"}, "'W=1': unknown treasure type 'W'; types are A to V"},
        BadInput{{"HH=1"}, "'HH=1': unknown treasure type 'HH'"},
        BadInput{{"=1"}, "'=1': unknown treasure type ''"},
        BadInput{{"H=1", "A=2", "h=3"}, "'h=3': treasure type H is given twice"},
        BadInput{{"H=32768"},
                 "'H=32768': the count of type H must be a whole number from 0 to 32767"},
        BadInput{{"H=-1"}, "'H=-1': the count"}, BadInput{{"H=2.5"}, "'H=2.5': the count"},
        BadInput{{"H=abc"}, "'H=abc'"}, BadInput{{"H=100000000000"}, "'H=100000000000'"},
        BadInput{{"H="}, "'H=': the count"}, BadInput{{"H"}, "'H': expected TYPE=COUNT"},
        // Line breaks and other control characters are escaped, so the message is one line.
        BadInput{{"A=1\nB=2"}, "'A=1\\nB=2': the count of type A"},
        BadInput{{"H=1", "\x1b[2J\r\t'\\"}, "'\\x1b[2J\\r\\t\\'\\\\': expected TYPE=COUNT"},
        BadInput{{"Caf\xC3\xA9=\xFF"}, "'Caf\xC3\xA9=\\xff': unknown treasure type 'Caf\xC3\xA9'"},
        BadInput{{"--frobnicate", "H=1"}, "unknown option '--frobnicate'"},
        BadInput{{"--frob\nnicate=1"}, "unknown option '--frob\\nnicate'"},
        // A mistyped option is named, not its value read as a hoard, nor the help shown.
        BadInput{{"--sed", "7", "H=2"}, "unknown option '--sed'; see hoard-cli --help"},
        BadInput{{"--frob", "--help"}, "unknown option '--frob'"},
        BadInput{{"-hx"}, "unknown option '-hx'"},
        BadInput{{"-.", "H=1"}, "unknown option '-.'; see hoard-cli --help"},
        BadInput{{"H=1", "--seed"}, "option --seed needs a value"},
        BadInput{{"--seed", "soon", "H=1"},
                 "--seed 'soon': expected a whole number from 0 to 18446744073709551615"},
        BadInput{{"--seed", "-1", "H=1"}, "--seed '-1': expected a whole number"},
        BadInput{{"--seed", "18446744073709551616"}, "--seed '18446744073709551616'"},
        BadInput{{"--seed", "0x10"}, "--seed '0x10'"}, BadInput{{"--seed", "+3"}, "--seed '+3'"},
        BadInput{{"--seed=", "H=1"}, "--seed '': expected"},
        BadInput{{"--seed", "1", "--seed=2"}, "option --seed is given twice"},
        BadInput{{"--json", "--json"}, "option --json is given twice"},
        BadInput{{"--standard-misc", "H=1", "--standard-misc"},
                 "option --standard-misc is given twice"},
        BadInput{{"--title=a", "--title", "b"}, "option --title is given twice"},
        BadInput{{"H=1", "--title"}, "option --title needs a value"},
        // A value that looks like an option is an error naming the option and the form to use.
        BadInput{{"--title", "--json", "H=1"},
                 "option --title needs a value, and '--json' is an option; to give it as the "
                 "value, write '--title=--json'"},
        BadInput{{"--title", "--Lair=", "H=1"}, "write '--title=--Lair='"},
        BadInput{{"--seed", "--report"}, "write '--seed=--report'"},
        BadInput{{"--report", "--print-limits", "-x", "H=1"}, "write '--print-limits=-x'"},
        BadInput{{"--", "--title=", "H=1"}, "'--title=': unknown treasure type '--title'"},
        // Flags take no value.
        BadInput{{"--json=false", "H=1"}, "'--json=false': option --json takes no value"},
        BadInput{{"--json=true"}, "'--json=true': option --json takes no value"},
        BadInput{{"--press={}"}, "'--press={}': option --press takes no value"},
        BadInput{{"-h="}, "option -h takes no value"},
        BadInput{{"--standard-spells=1"}, "option --standard-spells takes no value"},
        BadInput{{"--version=yes"}, "option --version takes no value"},
        BadInput{{"--report", "--print-limits", "30,30", "H=1"},
                 "--print-limits '30,30': expected three whole numbers from 0 to 32767"},
        BadInput{{"--report", "--print-limits", "1,2,3,4"}, "'1,2,3,4'"},
        BadInput{{"--report", "--print-limits", "30,x,30"}, "'30,x,30'"},
        BadInput{{"--report", "--print-limits", "30,-1,30"}, "'30,-1,30'"},
        BadInput{{"--report", "--print-limits", "0,32768,0"}, "'0,32768,0'"},
        BadInput{{"--report", "--print-limits", ",30,30"}, "',30,30'"},
        BadInput{{"--report", "--print-limits", "30,30,"}, "'30,30,'"},
        BadInput{{"--report", "--print-limits="}, "--print-limits '':"},
        BadInput{{"H=1", "--print-limits"}, "option --print-limits needs a value"},
        // Print limits without the report would be ignored.
        BadInput{{"--print-limits", "1,2,3", "H=1"},
                 "option --print-limits applies only to --report"},
        BadInput{{"--markdown", "--print-limits=1,2,3"}, "applies only to --report"},
        BadInput{{"--report", "--json", "H=1"},
                 "options --json and --report ask for two outputs; give one of --json, --report, "
                 "--markdown, --foundry-journal and --press"},
        BadInput{{"--press", "--foundry-journal"}, "options --foundry-journal and --press"},
        BadInput{{"--markdown", "--report"}, "options --report and --markdown"},
        BadInput{{"--press", "--markdown", "--json"}, "options --json and --markdown ask"}));

TEST(Run, SameSeedGivesTheSameOutput) {
  const Outcome first = RunWith({"--seed", "7", "H=20", "A=3"});
  const Outcome second = RunWith({"A=3", "H=20", "--seed", "7"});
  EXPECT_EQ(first.status, 0);
  EXPECT_EQ(first.err, "");
  EXPECT_EQ(first.out, second.out);
  EXPECT_NE(first.out, RunWith({"--seed", "8", "H=20", "A=3"}).out);
}

TEST(Run, JsonHoldsEveryResultFieldInWindowOrder) {
  const Outcome outcome = RunWith({"--json", "--seed", "1", "P=1"});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const auto object = nlohmann::ordered_json::parse(outcome.out);
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  std::vector<std::string> expected;
  expected.reserve(kResultFieldNames.size());
  for (const ResultFieldName& field : kResultFieldNames) expected.push_back(field.name);
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(object["TotalCoins"], object["cpPrint"]);
  EXPECT_EQ(object["spPrint"], "0");
  EXPECT_EQ(object["gemNo"], "0");
  EXPECT_EQ(object["gemValue"], "");
}

TEST(ParseArguments, SwitchesAndTitleReachTheForm) {
  const ParseResult parsed =
      ParseArguments({"--standard-spells", "--standard-misc", "--title", "Dragon's lair", "b=4"});
  const Request& request = std::get<Request>(parsed);
  EXPECT_FALSE(request.state.expanded_spells);
  EXPECT_FALSE(request.state.marvelous_magic);
  EXPECT_EQ(request.state.title, "Dragon's lair");
  EXPECT_EQ(request.state.quantities[1], 4);
  EXPECT_FALSE(request.seed.has_value());

  const ParseResult parsed_plain = ParseArguments({"V=32767", "A=0"});
  const Request& plain = std::get<Request>(parsed_plain);
  EXPECT_TRUE(plain.state.expanded_spells);
  EXPECT_TRUE(plain.state.marvelous_magic);
  EXPECT_EQ(plain.state.quantities[21], 32767);
}

TEST(ParseArguments, NumbersAreDecimalWhateverTheirLeadingZeros) {
  const ParseResult parsed = ParseArguments({"--report", "--seed", "010", "--print-limits",
                                             "030,0,00007", "C=032767", "D=0000000000003"});
  const Request& request = std::get<Request>(parsed);
  EXPECT_EQ(request.seed, 10u);
  EXPECT_EQ(request.print_limits, (PrintLimits{30, 0, 7}));
  EXPECT_EQ(request.state.quantities[2], 32767);
  EXPECT_EQ(request.state.quantities[3], 3);
  EXPECT_EQ(std::get<Request>(ParseArguments({"--seed", "18446744073709551615"})).seed,
            18446744073709551615u);
}

TEST(ParseArguments, AnEmptyValueAfterAnEqualsSignTakesNoOtherArgument) {
  const ParseResult parsed = ParseArguments({"--title=", "H=1", "--seed=4"});
  const Request& request = std::get<Request>(parsed);
  EXPECT_EQ(request.state.title, "");
  EXPECT_EQ(request.state.quantities['H' - 'A'], 1);
  EXPECT_EQ(request.seed, 4u);
  EXPECT_EQ(std::get<Request>(ParseArguments({"A=2", "--title="})).state.title, "");
  EXPECT_EQ(std::get<Request>(ParseArguments({"--title=Lair", "A=2"})).state.title, "Lair");
}

TEST(Run, ReportWritesThePrintedLines) {
  PressState form;
  form.title = "Lair";
  form.quantities['P' - 'A'] = 1;
  RandomDice dice(3);
  RollTreasure(dice, form);
  const std::string cp = form.results.cp_print;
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
  EXPECT_EQ(request.print_limits, (PrintLimits{0, 32767, 7}));
  EXPECT_EQ(std::get<Request>(ParseArguments({})).print_limits, (PrintLimits{30, 30, 30}));
}

TEST(Run, HelpNamesEveryOptionTheExitStatusesAndExamples) {
  const Outcome outcome = RunWith({"--help"});
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.err, "");
  for (const char* piece : {"--seed N",
                            "--standard-spells",
                            "--standard-misc",
                            "--title TEXT",
                            "--json",
                            "--report",
                            "--markdown",
                            "--foundry-journal",
                            "--press",
                            "--print-limits G,J,S",
                            "--version",
                            "TYPE=COUNT",
                            "Flags take no value",
                            "scripts should read --json",
                            "Exit status:",
                            "  0  ",
                            "  1  ",
                            "  2  ",
                            "hoard-cli --seed 7 H=2 A=1",
                            "--title \"Dragon's lair\" H=2"}) {
    EXPECT_NE(outcome.out.find(piece), std::string::npos) << piece;
  }
  // Which options go together is said in the help's own words, not in CLI11's.
  EXPECT_EQ(outcome.out.find("Needs"), std::string::npos);
  EXPECT_EQ(outcome.out.find("Excludes"), std::string::npos);
}

TEST(Run, HelpAndVersionAreGivenWhateverTheValues) {
  const Outcome help = RunWith({"W=1", "--seed", "soon", "--json", "--report", "-h"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out, RunWith({"--help"}).out);
  EXPECT_EQ(help.err, "");
  const Outcome version = RunWith({"--print-limits", "1", "--version", "W=1"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, RunWith({"--version"}).out);
  EXPECT_EQ(version.err, "");
}

TEST(Run, VersionGivesTheProgramVersionAndTheLicence) {
  const Outcome outcome = RunWith({"--version"});
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.out, "hoard-cli " + std::string(kVersion) + "\nLicense: GPL-3.0-or-later\n");
  EXPECT_NE(std::string(kVersion).find('.'), std::string::npos);
}

TEST(Run, EachOutputFlagPicksItsFormat) {
  const std::vector<std::pair<std::string, output::Format>> flags{
      {"--json", output::Format::kJson},
      {"--report", output::Format::kReport},
      {"--markdown", output::Format::kMarkdown},
      {"--foundry-journal", output::Format::kFoundryJournal},
      {"--press", output::Format::kPressFile}};
  EXPECT_EQ(std::get<Request>(ParseArguments({"H=1"})).format, output::Format::kText);
  for (const auto& [flag, format] : flags) {
    EXPECT_EQ(std::get<Request>(ParseArguments({flag, "H=1"})).format, format) << flag;
    // The command line writes exactly what the library writes for the same press.
    const Outcome outcome = RunWith({flag, "--seed", "11", "--title=Lair", "H=3", "R=2"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    PressState form;
    form.title = "Lair";
    form.quantities['H' - 'A'] = 3;
    form.quantities['R' - 'A'] = 2;
    std::ostringstream expected;
    output::Write(format, RollPress(11, form), kStartPrintLimits, expected);
    EXPECT_EQ(outcome.out, expected.str()) << flag;
  }
}

TEST(ParseArguments, AValueAfterAnEqualsSignStandsVerbatim) {
  for (const std::string title : {"--json", "--Lair=", "-x", "a=b", "--", "--help"}) {
    const ParseResult parsed = ParseArguments({"--title=" + title, "H=1"});
    ASSERT_TRUE(std::holds_alternative<Request>(parsed)) << std::get<UsageError>(parsed).message;
    EXPECT_EQ(std::get<Request>(parsed).state.title, title);
    EXPECT_EQ(std::get<Request>(parsed).format, output::Format::kText);
  }
  // A value that only begins with a dash is no option.
  EXPECT_EQ(std::get<Request>(ParseArguments({"--title", "-5 gold", "H=1"})).state.title,
            "-5 gold");
}

TEST(Run, AFailedWriteIsOneLineAndStatusOne) {
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{"--seed", "1", "H=1"}, {"--help"}, {"--version"}}) {
    std::ostringstream out;
    out.setstate(std::ios::badbit);
    std::ostringstream err;
    EXPECT_EQ(cli::Run(arguments, out, err), kFailed);
    EXPECT_EQ(err.str(), "hoard-cli: cannot write the result: the output failed\n");
  }
}

}  // namespace
}  // namespace hoard::cli
