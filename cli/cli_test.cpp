/*
 * Runs whole command lines in the test process, with string streams standing for the standard
 * streams, and checks the exit status, the output and the error text together. RunWith is the way
 * in for what a user sees, while the ParseArguments tests look at the Request itself. Expected
 * results come from a second run or from rolling the same seed through the library, so few
 * expectations depend on what the treasure tables hold. Tests that read or write files each make a
 * Folder, which gives them an empty directory and removes it at the end. Press files made by one
 * run are fed to later runs through --from, either by path or as the input of RunWith.
 */
#include "cli/cli.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/press.h"
#include "core/roll_treasure.h"
#include "core/version.h"
#include "dice/dice.h"

namespace hoard::cli {
namespace {

// What one run leaves behind. RunWith fills it by position, so the order of the fields matters:
// swapping out and err would still compile.
struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// Calls the overload of Run that takes its standard input as a stream, so that "--from -" reads
// the given string. Without input the stream is empty, which a press file read from it reports as
// an error. The streams are new for each call, so nothing carries over between two runs that a
// test compares.
Outcome RunWith(const std::vector<std::string>& arguments, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int status = Run(arguments, in, out, err);
  return {status, out.str(), err.str()};
}

// One rejected command line. The problem is matched as a substring, so a row can hold the whole
// message where its wording matters, or just the piece that tells this fault from others.
struct BadInput {
  std::vector<std::string> arguments;
  const char* problem;  // a piece of the one-line message
};

// GoogleTest finds this by argument-dependent lookup and prints the parameter with it when a case
// fails. It has to stay in the namespace of BadInput. The quotes make empty arguments and
// arguments with spaces visible.
void PrintTo(const BadInput& input, std::ostream* os) {
  for (const std::string& argument : input.arguments) *os << '\'' << argument << "' ";
}

class BadInputTest : public ::testing::TestWithParam<BadInput> {};

TEST_P(BadInputTest, NamesTheProblemOnOneLineAndWritesNothingElse) {
  const Outcome outcome = RunWith(GetParam().arguments);
  EXPECT_EQ(outcome.status, 2);
  EXPECT_EQ(outcome.out, "");
  // Has to stop the test here. In an empty string find returns npos and size() - 1 wraps round to
  // the same value, so the one-line check below would pass with no message at all.
  ASSERT_FALSE(outcome.err.empty());
  // The first line break must also be the last character, which means exactly one line, and a
  // finished one.
  EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << outcome.err;
  EXPECT_NE(outcome.err.find(GetParam().problem), std::string::npos) << outcome.err;
  // Searching backwards from position 0 can match only at the start, so this is a test for the
  // prefix.
  EXPECT_EQ(outcome.err.rfind("hoard-cli: ", 0), 0u) << outcome.err;
}

// The numbers sit just past the limits: 32768 is one more than the largest count, and
// 18446744073709551616 is 2^64, one more than the largest seed. Rows that have another fault and
// no TYPE=COUNT, such as a lone "--seed 0x10", expect that other fault to be named, so the check
// for nothing to roll has to come after those of values and formats. A row with several faults
// therefore fixes an order of checks, and moving a check in the parser can break it.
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
                 "--markdown, --foundry-journal, --press, --items, --csv and --foundry-actor"},
        BadInput{{"--csv", "--items", "H=1"}, "options --items and --csv ask for two outputs"},
        // Each hoard alone is no press file, report or actor: those write the press as one.
        BadInput{{"--separately", "--report", "H=2"},
                 "option --separately cannot be given with --report, which writes the press as "
                 "one"},
        BadInput{{"--press", "--separately", "H=2"}, "--separately cannot be given with --press"},
        BadInput{{"--separately", "--foundry-actor", "H=2"},
                 "--separately cannot be given with --foundry-actor"},
        BadInput{{"--separately=yes", "H=2"}, "option --separately takes no value"},
        // The party: a spec that ParseShares refuses, its switches without it, and the formats
        // that write no split.
        BadInput{{"--shares", "Aldo,Aldo", "H=2"}, "--shares 'Aldo,Aldo': "},
        BadInput{{"--shares", "0", "H=2"}, "--shares '0': "},
        BadInput{{"--shares", "Aldo=0.3", "H=2"}, "--shares 'Aldo=0.3': "},
        BadInput{{"--make-change", "H=2"}, "option --make-change applies only to --shares"},
        BadInput{{"--sell-valuables", "H=2"}, "option --sell-valuables applies only to --shares"},
        BadInput{{"--json", "--shares", "4", "H=2"}, "option --shares cannot be given with --json"},
        BadInput{{"--csv", "--shares", "4", "H=2"}, "option --shares cannot be given with --csv"},
        BadInput{{"--shares", "4", "--separately", "H=2"},
                 "option --shares cannot be given with --separately"},
        BadInput{{"--press", "--foundry-journal"}, "options --foundry-journal and --press"},
        BadInput{{"--markdown", "--report"}, "options --report and --markdown"},
        BadInput{{"--press", "--markdown", "--json"}, "options --json and --markdown ask"},
        // The arguments name no press, or a part of one beside the press file that holds it.
        BadInput{{},
                 "hoard-cli: nothing to roll: give TYPE=COUNT (for example H=2) or --from "
                 "FILE; see hoard-cli --help"},
        BadInput{{"--seed", "1", "--json"}, "nothing to roll"}, BadInput{{"--"}, "nothing to roll"},
        BadInput{{"--from", "lair.hoard.json", "--seed", "1"},
                 "option --seed cannot be given with --from: the press file holds the seed"},
        BadInput{{"--standard-spells", "--from=-"},
                 "option --standard-spells cannot be given with --from: the press file holds the "
                 "switches"},
        BadInput{{"--from", "-", "--standard-misc"}, "option --standard-misc cannot be given"},
        BadInput{{"--title=", "--from", "-"},
                 "option --title cannot be given with --from: the "
                 "press file holds the title"},
        BadInput{{"--from", "-", "A=0", "H=2"},
                 "'A=0' cannot be given with --from: the press file holds the quantities"},
        BadInput{{"--from"}, "option --from needs a value"},
        BadInput{{"--from", "a", "--from", "b"}, "option --from is given twice"},
        BadInput{{"--output", "a", "--output=b", "H=1"}, "option --output is given twice"},
        BadInput{{"H=1", "--output"}, "option --output needs a value"},
        // --help and --version write to standard output alone.
        BadInput{{"--output", "x", "--help"},
                 "option --output writes a press, and --help writes to standard output; give "
                 "--output without it"},
        BadInput{{"-h", "--output=-"}, "and --help writes to standard output"},
        BadInput{{"--version", "H=1", "--output", "x"}, "and --version writes to standard output"},
        // What only CLI11 reads as an option, named in our words.
        BadInput{{"-?"}, "hoard-cli: unknown option '-?'; see hoard-cli --help"},
        BadInput{{"-=", "H=1"}, "hoard-cli: unknown option '-='; see hoard-cli --help"},
        BadInput{{"--=x"}, "hoard-cli: unknown option '--=x'; see hoard-cli --help"},
        BadInput{{"H=1", "-\xC3\xA9"},
                 "hoard-cli: unknown option '-\xC3\xA9'; see hoard-cli --help"}));

// The order of TYPE=COUNT arguments and the place of --seed must not change the roll, since the
// quantities are stored per type before anything is rolled. The last check guards against a seed
// that is accepted but ignored.
TEST(Run, SameSeedGivesTheSameOutput) {
  const Outcome first = RunWith({"--seed", "7", "H=20", "A=3"});
  const Outcome second = RunWith({"A=3", "H=20", "--seed", "7"});
  EXPECT_EQ(first.status, 0);
  EXPECT_EQ(first.err, "");
  EXPECT_EQ(first.out, second.out);
  EXPECT_NE(first.out, RunWith({"--seed", "8", "H=20", "A=3"}).out);
}

// Type P alone gives copper and no other coin, so the total number of coins must equal the copper
// field. The same press shows how empty results are written: a count is "0", a list value is an
// empty string.
TEST(Run, JsonHoldsEveryResultFieldInWindowOrder) {
  const Outcome outcome = RunWith({"--json", "--seed", "1", "P=1"});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  // The ordered variant keeps the keys as they stand in the document. Plain nlohmann::json sorts
  // them, and the comparison with kResultFieldNames would then say nothing about their order.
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
  // The result has to live in a named variable, because std::get returns a reference into it.
  // Taking a reference from a temporary ParseResult would leave it dangling after the statement;
  // the one-line checks further down use the temporary only within one expression.
  const ParseResult parsed =
      ParseArguments({"--standard-spells", "--standard-misc", "--title", "Dragon's lair", "b=4"});
  const Request& request = std::get<Request>(parsed);
  EXPECT_FALSE(request.state.expanded_spells);
  EXPECT_FALSE(request.state.marvelous_magic);
  EXPECT_EQ(request.state.title, "Dragon's lair");
  // Type letters are accepted in lower case, and quantities are indexed from A at 0, so "b=4"
  // lands in element 1.
  EXPECT_EQ(request.state.quantities[1], 4);
  EXPECT_FALSE(request.seed.has_value());

  // Without the switches both flags keep their default of true. V is the last type, at index 21,
  // and 32767 is the largest count accepted.
  const ParseResult parsed_plain = ParseArguments({"V=32767", "A=0"});
  const Request& plain = std::get<Request>(parsed_plain);
  EXPECT_TRUE(plain.state.expanded_spells);
  EXPECT_TRUE(plain.state.marvelous_magic);
  EXPECT_EQ(plain.state.quantities[21], 32767);
}

// Read as octal, "010" would give 8 and "032767" would not be a number at all. "0000000000003" has
// more digits than any accepted count, so a value may be refused for its size but not for its
// length.
TEST(ParseArguments, NumbersAreDecimalWhateverTheirLeadingZeros) {
  const ParseResult parsed = ParseArguments({"--report", "--seed", "010", "--print-limits",
                                             "030,0,00007", "C=032767", "D=0000000000003"});
  const Request& request = std::get<Request>(parsed);
  EXPECT_EQ(request.seed, 10u);
  EXPECT_EQ(request.print_limits, (PrintLimits{30, 0, 7}));
  EXPECT_EQ(request.state.quantities[2], 32767);
  EXPECT_EQ(request.state.quantities[3], 3);
  // 18446744073709551615 is 2^64 - 1, the largest seed that fits the field. "A=0" is there because
  // a count of zero is still enough to make a press.
  EXPECT_EQ(std::get<Request>(ParseArguments({"--seed", "18446744073709551615", "A=0"})).seed,
            18446744073709551615u);
}

// The empty title must not make the parser take the next argument as the value: in the first case
// "H=1" would become the title and the hoard would be lost. The second case puts the empty value
// last, where there is no argument after it.
TEST(ParseArguments, AnEmptyValueAfterAnEqualsSignTakesNoOtherArgument) {
  const ParseResult parsed = ParseArguments({"--title=", "H=1", "--seed=4"});
  const Request& request = std::get<Request>(parsed);
  EXPECT_EQ(request.state.title, "");
  EXPECT_EQ(request.state.quantities['H' - 'A'], 1);
  EXPECT_EQ(request.seed, 4u);
  EXPECT_EQ(std::get<Request>(ParseArguments({"A=2", "--title="})).state.title, "");
  EXPECT_EQ(std::get<Request>(ParseArguments({"--title=Lair", "A=2"})).state.title, "Lair");
}

// Builds the expected text from a roll made directly with RandomDice and RollTreasure, so it also
// proves that --seed 3 reaches the dice unchanged. Type P gives coins alone, which keeps the
// report down to the title, the coin lines and the total. If the order or number of dice rolls
// differed between the two paths, the amounts would not match.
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

// The three numbers keep the order in which they are given, and 0 and 32767 are both ends of the
// accepted range. Without the option each limit is 30.
TEST(ParseArguments, ReportTakesThePrintLimits) {
  const ParseResult parsed = ParseArguments({"--report", "--print-limits", "0,32767,7", "A=0"});
  const Request& request = std::get<Request>(parsed);
  EXPECT_EQ(request.format, output::Format::kReport);
  EXPECT_EQ(request.print_limits, (PrintLimits{0, 32767, 7}));
  EXPECT_EQ(std::get<Request>(ParseArguments({"A=0"})).print_limits, (PrintLimits{30, 30, 30}));
}

TEST(Run, HelpNamesEveryOptionTheExitStatusesAndExamples) {
  const Outcome outcome = RunWith({"--help"});
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.err, "");
  // The exit statuses are searched with two spaces on both sides, because a bare digit would be
  // found in many other places of the help.
  for (const char* piece : {"--seed N",
                            "--standard-spells",
                            "--standard-misc",
                            "--title TEXT",
                            "--json",
                            "--report",
                            "--markdown",
                            "--foundry-journal",
                            "--press",
                            "--items",
                            "--csv",
                            "--foundry-actor",
                            "--separately",
                            "--shares SPEC",
                            "--make-change",
                            "--sell-valuables",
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

// Bad values, an unknown type and two output formats at once do not keep the help or the version
// from being shown. This reaches only so far: an unknown option beside --help, and --output beside
// either of them, are still usage errors in the cases above.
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

// The table ties each flag to its format twice: once in the parsed Request, and once in the bytes
// written, which must be those of output::Write for the same press. A new output flag needs a row
// here to be covered.
TEST(Run, EachOutputFlagPicksItsFormat) {
  const std::vector<std::pair<std::string, output::Format>> flags{
      {"--json", output::Format::kJson},
      {"--report", output::Format::kReport},
      {"--markdown", output::Format::kMarkdown},
      {"--foundry-journal", output::Format::kFoundryJournal},
      {"--press", output::Format::kPressFile},
      {"--items", output::Format::kItems},
      {"--csv", output::Format::kCsv},
      {"--foundry-actor", output::Format::kFoundryActor}};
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
    // The roll has to be asked for records for the formats that need them; for the others it is
    // made without them. NeedsRecords decides this, so the test needs no list of its own.
    const Records records = output::NeedsRecords(format) ? Records::kKept : Records::kNone;
    // The command line gives no --print-limits, so the library call has to use the same starting
    // limits.
    output::Write(format, RollPress(11, form, records), kStartPrintLimits, expected);
    EXPECT_EQ(outcome.out, expected.str()) << flag;
  }
}

// After an equals sign even text that is itself an option is plain data. Given as separate
// arguments, "--title" followed by "--json" or "--Lair=" is refused, as the cases above show.
TEST(ParseArguments, AValueAfterAnEqualsSignStandsVerbatim) {
  for (const std::string title : {"--json", "--Lair=", "-x", "a=b", "--", "--help"}) {
    const ParseResult parsed = ParseArguments({"--title=" + title, "H=1"});
    // The message after << is evaluated only when the assertion fails, so std::get<UsageError>
    // does not throw for a command line that parsed well.
    ASSERT_TRUE(std::holds_alternative<Request>(parsed)) << std::get<UsageError>(parsed).message;
    EXPECT_EQ(std::get<Request>(parsed).state.title, title);
    // Shows that the title "--json" was not also taken as the flag, which would have changed the
    // format.
    EXPECT_EQ(std::get<Request>(parsed).format, output::Format::kText);
  }
  // A value that only begins with a dash is no option.
  EXPECT_EQ(std::get<Request>(ParseArguments({"--title", "-5 gold", "H=1"})).state.title,
            "-5 gold");
}

// Setting badbit before the run makes every write to out fail, as a broken output would. A string
// stream has no system error to report, so the message gives the general cause. Help and version
// take the same path as a press and must not report success when nothing was written.
TEST(Run, AFailedWriteIsOneLineAndStatusOne) {
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{"--seed", "1", "H=1"}, {"--help"}, {"--version"}}) {
    std::istringstream in;
    std::ostringstream out;
    out.setstate(std::ios::badbit);
    std::ostringstream err;
    EXPECT_EQ(cli::Run(arguments, in, out, err), kFailed);
    EXPECT_EQ(err.str(), "hoard-cli: cannot write the result: the output failed\n");
  }
}

// A folder of the test's own, removed afterwards.
class Folder {
 public:
  // The directory is named after the running test and the process, so tests run side by side do
  // not share one. A Folder can be made only while a test runs, because current_test_info() is
  // null otherwise.
  Folder()
      : path_(std::filesystem::path(::testing::TempDir()) /
              (std::string("hoard_cli_test_") +
               ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
               std::to_string(getpid()))) {
    // Clears what an earlier run may have left under the same name, for instance after a crash
    // that skipped the destructor. Names() would count such files as written by this test.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~Folder() { std::filesystem::remove_all(path_); }
  // Each Folder owns its directory. A copy would remove it a second time, or while the other one
  // still needs it.
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

  // An empty name gives the folder's own path with a separator at its end. Tests use that as a
  // path that exists but cannot be read or written as a file.
  std::string File(const std::string& name) const { return (path_ / name).string(); }

  // The names of what the folder holds, in order.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    // The iterator gives entries in no fixed order, hence the sort. It skips only "." and "..", so
    // a leftover temporary file shows up even when its name starts with a dot.
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::filesystem::path path_;
};

// Binary mode keeps the bytes as they are, so they can be compared with what a run wrote. A file
// that cannot be opened gives an empty string, the same as an empty file.
std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Takes the first list by value and appends to that copy, so the callers' shared lists stay
// unchanged and can be used again in loops.
std::vector<std::string> Joined(std::vector<std::string> first,
                                const std::vector<std::string>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// The output flags, and none for the text for people.
const std::vector<std::vector<std::string>> kOutputFlags{
    {}, {"--json"}, {"--report"}, {"--markdown"}, {"--foundry-journal"}, {"--press"}};

// Writes one press file and then holds each format rolled from it against the same format rolled
// from the arguments. With --press this means that the file reproduces itself. The error text must
// be empty too, since a stored field that differed from the roll would add a line there and still
// succeed.
TEST(From, RollsThePressFileAgainInEveryFormat) {
  const Folder folder;
  const std::string path = folder.File("lair.hoard.json");
  const std::vector<std::string> press{"--seed",          "11",  "--title=Lair",
                                       "--standard-misc", "H=3", "R=2"};
  ASSERT_EQ(RunWith(Joined(press, {"--press", "--output", path})).status, 0);
  for (const std::vector<std::string>& flag : kOutputFlags) {
    const std::string expected = RunWith(Joined(press, flag)).out;
    const Outcome again = RunWith(Joined(flag, {"--from", path}));
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.err, "");
    EXPECT_EQ(again.out, expected);
    // The same file through standard input, and with the flag after --from instead of before it.
    EXPECT_EQ(RunWith(Joined({"--from", "-"}, flag), Contents(path)).out, expected);
  }
  // The press file fixes the press, not the print limits of its report.
  EXPECT_EQ(RunWith({"--from", path, "--report", "--print-limits", "1,0,0"}).out,
            RunWith(Joined(press, {"--report", "--print-limits", "1,0,0"})).out);
}

TEST(From, LeavesTheStoredPartyAloneAndSplitsAmongThePartyGiven) {
  const std::vector<std::string> press{"--seed", "11", "H=3"};
  auto document = nlohmann::ordered_json::parse(RunWith(Joined(press, {"--press"})).out);
  // nlohmann::json turns a braced list of pairs that start with a string into an object, and other
  // lists into arrays. The extra pair of braces around the share therefore matters: it makes
  // "party" an array with one object, {"name": "Aldo", "portion": 1}.
  document["shares"] = {{"party", {{{"name", "Aldo"}, {"portion", 1}}}},
                        {"makeChange", true},
                        {"sellValuables", true}};
  for (const std::vector<std::string>& flag : kOutputFlags) {
    const Outcome again = RunWith(Joined(flag, {"--from", "-"}), document.dump(2));
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.out, RunWith(Joined(press, flag)).out);
  }
  // The party of the command line replaces the stored one. The expected run gives neither
  // --make-change nor --sell-valuables, so the true values stored in the file must not carry over
  // either.
  const std::vector<std::string> shares{"--shares", "Brin,Cass=0.5"};
  EXPECT_EQ(RunWith(Joined({"--from", "-"}, shares), document.dump(2)).out,
            RunWith(Joined(press, shares)).out);
  // A malformed party is a fault of the file like any other.
  document["shares"]["party"][0]["portion"] = 0.3;
  // Status 1, not 2: the same portion written in --shares is a usage error, but here the arguments
  // are right and the file is at fault.
  const Outcome refused = RunWith({"--from", "-"}, document.dump(2));
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err,
            "hoard-cli: standard input: the press file's portion of share 1 is 0.3, not one of "
            "0.5, 1, 1.5 ... 10\n");
  EXPECT_EQ(refused.out, "");
}

TEST(From, NamesTheStoredFieldsThatDifferOnOneLineAndSucceeds) {
  auto document = nlohmann::ordered_json::parse(RunWith({"--press", "--seed", "3", "P=1"}).out);
  // Type P gives no gems and its gemNo is "0", so "99" is sure to differ from the new roll. The
  // last check shows that the output comes from the roll and not from the altered fields.
  document["fields"]["gemNo"] = "99";
  document["fields"]["magicItem"] = "Sword +1";
  const Outcome outcome = RunWith({"--from", "-", "--json"}, document.dump(2));
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.err,
            "hoard-cli: standard input holds fields that differ from this roll of its press: "
            "gemNo, magicItem (the tables have changed since it was rolled)\n");
  EXPECT_EQ(outcome.out, RunWith({"--json", "--seed", "3", "P=1"}).out);
}

// The report rolls no list it leaves out, yet writes what the report of the whole press does,
// rolled anew or from a press file, whose lists are not held against those left out: limits
// just below, at and just above the counts.
TEST(Run, ReportLeavesOutTheListsItDoesNotPrintAndWritesTheSame) {
  const Folder folder;
  const std::string path = folder.File("lair.hoard.json");
  const std::vector<std::string> press{"--seed", "5", "A=3", "H=2"};
  ASSERT_EQ(RunWith(Joined(press, {"--press", "--output", path})).status, 0);
  PressState form;
  form.quantities['A' - 'A'] = 3;
  form.quantities['H' - 'A'] = 2;
  const Press whole = RollPress(5, form);
  // The limits stand in the order gems, jewelry, special items, the same as in --print-limits.
  const PrintLimits counts{std::stoi(whole.state.results.gem_no),
                           std::stoi(whole.state.results.jewelry_no),
                           std::stoi(whole.state.results.special_no)};
  // Each count must be at least 1. With a count of 0 the shift of -1 would give the limit -1,
  // which the command line refuses. If a change to the tables makes this fail, the press needs
  // another seed or more hoards.
  ASSERT_GT(counts[0] * counts[1] * counts[2], 0);
  for (const PrintLimits& shift :
       {PrintLimits{-1, -1, -1}, PrintLimits{0, 0, 0}, PrintLimits{1, 1, 1}, PrintLimits{-1, 0, 1},
        PrintLimits{1, -1, -1}}) {
    // Adds the shift to each count and writes the same limits as an argument. With counts of 4, 2
    // and 1, the shift {-1, 0, 1} gives the limits {3, 2, 2} and the flag "3,2,2".
    PrintLimits limits{};
    std::string flag;
    for (int kind = 0; kind < kPrintLimitCount; ++kind) {
      limits[kind] = counts[kind] + shift[kind];
      flag += (kind == 0 ? "" : ",") + std::to_string(limits[kind]);
    }
    std::ostringstream expected;
    // The reference is the report of a press rolled in full, so it shows whether leaving out a
    // list changes a total or any later roll.
    output::WriteReport(whole, limits, expected);
    const Outcome rolled = RunWith(Joined(press, {"--report", "--print-limits", flag}));
    EXPECT_EQ(rolled.status, 0) << rolled.err;
    EXPECT_EQ(rolled.out, expected.str()) << flag;
    const Outcome again = RunWith({"--from", path, "--report", "--print-limits", flag});
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.err, "") << flag;
    EXPECT_EQ(again.out, expected.str()) << flag;
  }
}

TEST(From, TakesATitleOfAnyLength) {
  // The last character takes two bytes in UTF-8 and ends a title of 100002 bytes, so a cut
  // anywhere in the title would change the bytes of the file written again.
  const std::string title = std::string(100000, 'x') + "\xC3\xA9";
  const Outcome press = RunWith({"--press", "--seed", "2", "--title=" + title, "A=1"});
  const Outcome again = RunWith({"--from", "-", "--press"}, press.out);
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.out, press.out);
}

// Each case holds the arguments, the standard input and the message expected after "hoard-cli: ".
// The problem names the source as the user gave it, a quoted path or "standard input". These are
// failures with status 1, since the arguments themselves are valid.
TEST(From, AFileThatCannotBeReadIsOneLineAndStatusOne) {
  const Folder folder;
  const std::string missing = folder.File("missing.hoard.json");
  const std::string press = RunWith({"--press", "--seed", "1", "A=1"}).out;
  const std::vector<std::tuple<std::vector<std::string>, std::string, std::string>> cases{
      {{"--from", missing}, "", "cannot read '" + missing + "': No such file or directory"},
      {{"--from", folder.File("")}, "", "cannot read '" + folder.File("") + "': Is a directory"},
      {{"--from", "-"}, "", "standard input: the press file is empty"},
      {{"--from", "-", "--json"},
       press + "{}",
       "standard input: the press file goes on after the end of its JSON"},
      {{"--from", "-"},
       "{\"format\": \"hoard-press\", \"format\": \"hoard-press\"}",
       "standard input: the press file gives the key \"format\" twice"},
  };
  for (const auto& [arguments, input, problem] : cases) {
    const Outcome outcome = RunWith(arguments, input);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "hoard-cli: " + problem + "\n");
  }
  EXPECT_EQ(RunWith({"--from", missing, "--output", folder.File("out")}).status, 1);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{});  // no output file begun for nothing
}

// The seed of a press whose documents for people end with "Seed N: ...".
std::string ClosingSeed(const std::string& document) {
  // Searches from the end, so that a title containing "Seed " does not mislead it. In "Seed 42:
  // ..." the colon is at 7 and at is 0, so 7 - 0 - 5 = 2 characters are taken from position 5:
  // "42". Without such a line the result is empty, and as a seed that is a usage error, so the
  // comparisons that use it fail.
  const std::size_t at = document.rfind("Seed ");
  if (at == std::string::npos) return "";
  return document.substr(at + 5, document.find(':', at) - at - 5);
}

TEST(DrawnSeed, EndsTheDocumentsForPeopleWithTheSeedAndTheCommand) {
  // No seed is given, so each run draws its own and the test has to read it back from the
  // document. The title starts with a dash, so the closing command must write it with an equals
  // sign.
  const std::vector<std::string> press{"--title=-Lair", "H=1"};
  for (const std::vector<std::string>& flag :
       std::vector<std::vector<std::string>>{{}, {"--markdown"}}) {
    const Outcome drawn = RunWith(Joined(flag, press));
    ASSERT_EQ(drawn.status, 0) << drawn.err;
    const std::string seed = ClosingSeed(drawn.out);
    // The document with a drawn seed must be the seeded one plus a blank separation and the
    // closing line, with no other difference.
    EXPECT_EQ(drawn.out, RunWith(Joined(Joined(flag, press), {"--seed", seed})).out + "\nSeed " +
                             seed + ": hoard-cli --seed " + seed + " --title=-Lair H=1\n");
  }
  const auto journal = nlohmann::json::parse(RunWith(Joined({"--foundry-journal"}, press)).out);
  std::string content = journal["pages"][0]["text"]["content"];
  const std::string seed = ClosingSeed(content);
  const std::string closing =
      "<p>Seed " + seed + ": hoard-cli --seed " + seed + " --title=-Lair H=1</p>";
  // Guards the subtraction below: with shorter content it would wrap round to a huge position and
  // substr would throw.
  ASSERT_GT(content.size(), closing.size());
  EXPECT_EQ(content.substr(content.size() - closing.size()), closing);
  auto seeded =
      nlohmann::json::parse(RunWith(Joined({"--foundry-journal", "--seed", seed}, press)).out);
  // Adds the closing paragraph to the seeded journal and then compares the two documents whole,
  // which shows that nothing outside this text depends on how the seed was chosen.
  seeded["pages"][0]["text"]["content"] =
      seeded["pages"][0]["text"]["content"].get<std::string>() + closing;
  EXPECT_EQ(journal, seeded);
  // The press file holds its seed and writes the same bytes as with it given.
  const std::string file = RunWith(Joined({"--press"}, press)).out;
  // The press file keeps its seed as a JSON string, which is why it converts directly to an
  // argument here. A number would make the conversion throw.
  EXPECT_EQ(file, RunWith(Joined({"--press", "--seed"},
                                 Joined({nlohmann::json::parse(file)["seed"]}, press)))
                      .out);
  for (const char* flag : {"--json", "--report", "--press"}) {
    EXPECT_EQ(RunWith(Joined({flag}, press)).out.find("hoard-cli"), std::string::npos) << flag;
  }
}

TEST(Output, WritesTheWholeResultToTheFileAndNothingBeside) {
  const Folder folder;
  const std::string path = folder.File("lair.json");
  const std::vector<std::string> press{"--seed", "5", "--json", "H=2"};
  const Outcome outcome = RunWith(Joined(press, {"--output", path}));
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_EQ(outcome.out, "");
  EXPECT_EQ(Contents(path), RunWith(press).out);
  // The folder holds nothing but the result, so any temporary file used on the way must be gone by
  // the time Run returns.
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"lair.json"});
  EXPECT_EQ(RunWith(Joined(press, {"--output", "-"})).out, RunWith(press).out);
}

TEST(Output, ReplacesAFileKeepingItsPermissionsAndALinkKeepingItsTarget) {
  const Folder folder;
  const std::string path = folder.File("lair.md");
  // The temporary stream closes at the end of the statement, so the old content is in the file
  // before the run replaces it.
  std::ofstream(path) << "old";
  namespace fs = std::filesystem;
  // Read and write for the owner and read for the group, which is not what a newly made file gets
  // under the usual umask. A replacement that did not copy the permissions would show.
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  const std::vector<std::string> press{"--seed", "6", "--markdown", "A=1"};
  ASSERT_EQ(RunWith(Joined(press, {"--output", path})).status, 0);
  EXPECT_EQ(Contents(path), RunWith(press).out);
  EXPECT_EQ(fs::status(path).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  // A relative target is resolved from the folder of the link, not from the working directory, so
  // the bare name is right. The other seed makes the new content differ from what the file already
  // holds.
  fs::create_symlink("lair.md", folder.File("link.md"));
  const std::vector<std::string> other{"--seed", "7", "--markdown", "A=1"};
  ASSERT_EQ(RunWith(Joined(other, {"--output", folder.File("link.md")})).status, 0);
  // Renaming a new file over the link would pass a check of the content read through it, but would
  // turn the link into a regular file and leave its target old.
  EXPECT_TRUE(fs::is_symlink(folder.File("link.md")));
  EXPECT_EQ(Contents(path), RunWith(other).out);
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"lair.md", "link.md"}));
}

TEST(Output, WritesADeviceInPlace) {
  const Outcome outcome = RunWith({"--seed", "1", "H=1", "--output", "/dev/null"});
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  // Replacing the path by a file, as is right for ordinary results, would destroy the device where
  // the process has the right to do so. It must still be a character device after the run.
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
  EXPECT_EQ(Contents("/dev/null"), "");
}

TEST(Output, AFileThatCannotBeWrittenIsOneLineAndStatusOne) {
  const Folder folder;
  const std::string missing = folder.File("missing/lair.json");
  for (const auto& [path, reason] : std::vector<std::pair<std::string, std::string>>{
           {folder.File(""), "Is a directory"}, {missing, "No such file or directory"}}) {
    const Outcome outcome = RunWith({"--seed", "1", "H=1", "--output", path});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err,
              "hoard-cli: cannot write the result to '" + path + "': " + reason + "\n");
  }
  // Neither failure may leave anything behind: no temporary file, and no "missing" directory made
  // on the way.
  EXPECT_EQ(folder.Names(), std::vector<std::string>{});
}

TEST(Run, HelpFitsEightyColumns) {
  std::istringstream help(RunWith({"--help"}).out);
  for (std::string line; std::getline(help, line);) {
    // Counts bytes, which equals columns as long as the help is plain ASCII.
    EXPECT_LE(line.size(), 80u) << line;
  }
}

}  // namespace
}  // namespace hoard::cli
