/*
 * Checks the way from the texts of the result fields to a printed report. The first tests hand
 * fields to BuildReport and compare the complete list of steps, which pins order, skipped lines
 * and line breaks at once. The limit and LeadingNumber tests cover the choice between listing
 * valuables and giving just their count, which rests on the number read from the count's text. The
 * last tests drive PrintOnRequest with small functions in place of the user and a
 * RecordingPrinter, whose record of calls and steps shows how far the print got.
 */
#include "core/report.h"

#include <gtest/gtest.h>

#include <ostream>

#include "core/roll_treasure.h"
#include "dice/dice.h"
#include "testing/decimal_comma_locale.h"
#include "testing/recording_printer.h"
#include "testing/roll_case.h"

namespace hoard {
namespace {

using Steps = std::vector<std::string>;

// A press that found a little of everything.
ResultFields SmallHoard() {
  ResultFields fields;
  fields.cp_print = "3000";
  fields.sp_print = "0";
  fields.ep_print = "0";
  fields.gp_print = "250";
  fields.pp_print = "0";
  fields.total_coins = "3250";
  // 3000 copper are worth 30 gp, which with the 250 gold makes 280; adding 550, 20000 and 700
  // gives the 21530 of total_value. BuildReport copies these texts and adds nothing up, so a test
  // may change one field without adjusting the others.
  fields.total_coin_value = "280";
  fields.gem_print = "Topaz = 500 gold pieces\r\nOnyx = 50 gold pieces";
  fields.gem_no = "2";
  fields.gem_value = "550";
  fields.jewelry_print = "Crown = 20000 gold pieces";
  fields.jewelry_no = "1";
  fields.jewelry_value = "20000";
  fields.special_print = "Statuette = 700 gold pieces, encumbrance 35 cn";
  fields.special_no = "1";
  fields.special_value = "700";
  fields.total_value = "21530";
  fields.magic_item = "3x Potion of Healing\r\nSword +1";
  return fields;
}

// The "0" texts of silver, electrum and platinum leave no step behind. The two gems stay one step
// with their line break inside, because a list field is handed on whole.
TEST(BuildReport, ListsEveryKindInOrderWithBlankLinesAfterTheTotals) {
  const Steps expected{
      "Dragon's lair\r\n",
      "3000 cp",
      "250 gp",
      "There are 3250 coins with a total value of 280 gp\r\n",
      "Topaz = 500 gold pieces\r\nOnyx = 50 gold pieces",
      "There are 2 gems with a total value of 550 gp\r\n",
      "Crown = 20000 gold pieces",
      "There are 1 pieces of jewelry with a total value of 20000 gp\r\n",
      "Statuette = 700 gold pieces, encumbrance 35 cn",
      "There are 1 special items with a total value of 700 gp\r\n",
      "The treasure's total value is 21530 gp\r\n",
      "3x Potion of Healing\r\nSword +1",
  };
  EXPECT_EQ(BuildReport("Dragon's lair", SmallHoard(), kStartPrintLimits), expected);
}

TEST(BuildReport, AFreshWindowPrintsOnlyTheEmptyNameAndItsBlankLine) {
  // A step is skipped only on the exact text "0", so this also pins that the coins, counts and
  // totals of a new ResultFields start as "0" and not as empty text.
  EXPECT_EQ(BuildReport("", ResultFields{}, kStartPrintLimits), Steps{"\r\n"});
}

TEST(BuildReport, AnEmptyPressPrintsUnitsAndCountLinesWithoutNumbers) {
  // An empty field is not "0": its lines are printed with nothing in place of the number.
  PressState form;
  RandomDice dice(5);
  // With no hoards asked for, the press leaves the coins and counts empty but writes total_coins
  // and total_value as "0", so those two lines are missing below. An empty count reads as 0, which
  // is within the limit of 30, so the empty lists are steps too.
  RollTreasure(dice, form);
  const Steps expected{
      "\r\n", " cp",
      " sp",  " ep",
      " gp",  " pp",
      "",     "There are  gems with a total value of  gp\r\n",
      "",     "There are  pieces of jewelry with a total value of  gp\r\n",
      "",     "There are  special items with a total value of  gp\r\n",
  };
  EXPECT_EQ(BuildReport("", form.results, kStartPrintLimits), expected);
}

struct LimitCase {
  const char* name;
  const char* count;  // the text of gemNo, jewelryNo and specialNo alike
  PrintLimits limits;
  std::array<bool, 3> listed;  // gems, jewelry, specials
};

// Names the case by its name, so that test names stay short and the same in every build.
void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class LimitTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(LimitTest, ListsOnlyKindsWhoseCountIsWithinTheirLimit) {
  const LimitCase& c = GetParam();
  ResultFields fields = SmallHoard();
  // Only the counts change; the list texts stay those of SmallHoard, so the count text alone
  // decides what is listed, however many lines a list really has.
  fields.gem_no = fields.jewelry_no = fields.special_no = c.count;
  const Steps steps = BuildReport("", fields, c.limits);
  const std::array<const std::string*, 3> lists{&fields.gem_print, &fields.jewelry_print,
                                                &fields.special_print};
  for (int kind = 0; kind < 3; ++kind) {
    // A list is one step, so comparing whole steps finds it. The three list texts differ, so one
    // kind cannot be mistaken for another.
    const bool listed = std::find(steps.begin(), steps.end(), *lists[kind]) != steps.end();
    EXPECT_EQ(listed, c.listed[kind]) << "kind " << kind;
  }
  // ListsLeftOut names exactly the lists the report leaves out.
  const std::array<std::string ResultFields::*, 3> list_fields{
      &ResultFields::gem_print, &ResultFields::jewelry_print, &ResultFields::special_print};
  const std::vector<std::string ResultFields::*> left_out = ListsLeftOut(fields, c.limits);
  for (int kind = 0; kind < 3; ++kind) {
    const bool named =
        std::find(left_out.begin(), left_out.end(), list_fields[kind]) != left_out.end();
    EXPECT_EQ(named, !c.listed[kind]) << "kind " << kind;
  }
  // The count lines are printed whatever the limits.
  EXPECT_NE(
      std::find(steps.begin(), steps.end(),
                "There are " + std::string(c.count) + " gems with a total value of 550 gp\r\n"),
      steps.end());
}

// In "1.234568E+07" the exponent has to be read: 12345680 is above 32767, while 1.234568 alone
// would be within it. A row with the count "0" would not fit this test, because the report then
// drops the count line as well, and drops the list without ListsLeftOut naming it.
INSTANTIATE_TEST_SUITE_P(
    Limits, LimitTest,
    ::testing::Values(
        LimitCase{"OneAboveTheLimit", "31", {30, 30, 30}, {false, false, false}},
        LimitCase{"AtTheLimit", "31", {31, 31, 31}, {true, true, true}},
        LimitCase{"EachKindItsOwnLimit", "31", {31, 30, 32}, {true, false, true}},
        LimitCase{"ZeroLeavesOutAList", "1", {0, 1, 0}, {false, true, false}},
        LimitCase{
            "ExponentFormCount", "1.234568E+07", {32767, 32767, 32767}, {false, false, false}},
        LimitCase{"TextAfterTheNumber", "31 gems", {30, 31, 30}, {false, true, false}},
        LimitCase{"NoNumberCountsAsZero", "many", {0, 0, 0}, {true, true, true}}),
    hoard::testing::CaseName());

TEST(LeadingNumber, ReadsTheNumberATextBeginsWith) {
  // In "3E+" no digit follows the sign, so the exponent is dropped and 3 remains. A lone "." has
  // digits on neither side and gives 0, while ".5" has a fraction and counts as a number.
  const std::vector<std::pair<const char*, double>> cases{
      {"31", 31},
      {"", 0},
      {"gems", 0},
      {"  12 gems", 12},
      {"\t9", 9},
      {" \t 12 gems", 12},
      {"1.234568E+07", 12345680},
      {"1E+07", 1e7},
      {"2.5", 2.5},
      {"3E", 3},
      {"3E+", 3},
      {"-4", -4},
      {"+7", 7},
      {".5", 0.5},
      {".", 0},
      {"12abc", 12},
      {"-", 0},
      {"1E-400", 0},
      {"-1E-400", 0},
      {"0.000001E-399", 0},

  };
  // "-1E-400" comes back as minus zero, which EXPECT_DOUBLE_EQ takes as equal to 0.
  for (const auto& [text, value] : cases) EXPECT_DOUBLE_EQ(LeadingNumber(text), value) << text;
}

// The window runs in the user's locale; a count's decimal point is read as one there too.
TEST(LeadingNumber, ReadsADecimalPointUnderALocaleWithADecimalComma) {
  const testing::DecimalCommaLocale german;
  // Without the locale the expectations below would hold trivially, so the test stops here instead
  // of passing for nothing.
  ASSERT_TRUE(german.active()) << testing::DecimalCommaLocale::kName
                               << " cannot be set; tools/setup.sh generates it";
  // A conversion that followed the locale would stop at the point and give 1.
  EXPECT_DOUBLE_EQ(LeadingNumber("1.234568E+07"), 12345680);
  EXPECT_DOUBLE_EQ(LeadingNumber("2.5 gems"), 2.5);
  // The comma ends the digits before any conversion takes place, since only a point opens a
  // fraction; the result is 2 even where the locale writes decimals with a comma.
  EXPECT_DOUBLE_EQ(LeadingNumber("2,5"), 2);
}

TEST(LeadingNumber, ANumberBeyondADoubleIsAboveEveryLimit) {
  const std::string four_hundred_digits(400, '7');
  // The third text is about 7.8E+349 even after its negative exponent, still beyond the largest
  // double of about 1.8E+308. The last has a tiny mantissa, which its exponent outweighs by far.
  for (const std::string& text :
       {std::string("1E+400"), four_hundred_digits, four_hundred_digits + "E-50",
        std::string("0.01E+999999999999")}) {
    EXPECT_GT(LeadingNumber(text), 1e308) << text;
    EXPECT_LT(LeadingNumber("-" + text), -1e308) << text;
  }
  ResultFields fields;
  fields.gem_print = "Onyx = 50 gold pieces";
  fields.gem_no = "1E+400";
  fields.gem_value = "50";
  // The count reads as infinity, so even the limit 32767 leaves the list out, while the count line
  // repeats the field's text as it stands.
  EXPECT_EQ(BuildReport("", fields, {32767, 32767, 32767}),
            (Steps{"\r\n", "There are 1E+400 gems with a total value of 50 gp\r\n"}));
}

using testing::RecordingPrinter;

// Stands in for the page question where it must not come up: being called is itself the failure.
// The false it returns then keeps the report from being printed.
bool NeverGoOn(int pages) {
  ADD_FAILURE() << "asked to go on with " << pages << " pages";
  return false;
}

TEST(PrintOnRequest, PrintsOnlyAfterAnExactYes) {
  const std::vector<std::pair<std::string, bool>> answers{
      {"Y", true},   {"y", true}, {"yes", false}, {" Y", false},
      {"Y ", false}, {"", false}, {"N", false},   {"n", false},
  };
  for (const auto& [answer, prints] : answers) {
    RecordingPrinter printer;
    std::vector<std::string> questions;
    const auto ask = [&questions, reply = answer](std::string_view question) {
      questions.emplace_back(question);
      return reply;
    };
    const PrintOutcome outcome =
        PrintOnRequest(ask, NeverGoOn, printer, "Lair", SmallHoard(), kStartPrintLimits);
    EXPECT_EQ(outcome.problem, std::nullopt);
    EXPECT_EQ(outcome.printed, prints);
    // The question is spelled out here instead of taken from kPrintQuestion, so a change to its
    // wording shows up as a failure. The one entry also proves that it is asked once.
    EXPECT_EQ(questions, std::vector<std::string>{"Print this treasure (Y/N)?"});
    if (prints) {
      // The pages are counted before the document begins, because the count decides whether go_on
      // is asked.
      EXPECT_EQ(printer.calls, (std::vector<std::string>{"count", "begin", "end"})) << answer;
      EXPECT_EQ(printer.steps, BuildReport("Lair", SmallHoard(), kStartPrintLimits));
    } else {
      // Any other answer returns before the pages are counted, so the printer is not touched at
      // all.
      EXPECT_TRUE(printer.calls.empty()) << '\'' << answer << '\'';
      EXPECT_TRUE(printer.steps.empty()) << '\'' << answer << '\'';
    }
  }
}

std::string Yes(std::string_view) { return "Y"; }

TEST(PrintOnRequest, ReportsAPrinterThatCannotStartOrFinish) {
  RecordingPrinter absent;
  // When Begin fails, PrintSteps returns before the first Print, hence the empty steps below; the
  // problem is the printer's own sentence.
  absent.fail_begin = true;
  const PrintOutcome not_started =
      PrintOnRequest(Yes, NeverGoOn, absent, "", ResultFields{}, kStartPrintLimits);
  EXPECT_EQ(not_started.problem, "the printer is on fire");
  EXPECT_FALSE(not_started.printed);
  EXPECT_TRUE(absent.steps.empty());

  RecordingPrinter refusing;
  // Here the steps have already been handed over when End fails, and the outcome still must not
  // count as printed.
  refusing.fail_end = true;
  const PrintOutcome refused =
      PrintOnRequest(Yes, NeverGoOn, refusing, "", ResultFields{}, kStartPrintLimits);
  EXPECT_EQ(refused.problem, "the printer is on fire");
  EXPECT_FALSE(refused.printed);
}

TEST(PrintOnRequest, AsksBeforeAPrintOfMoreThanTwentyPages) {
  struct Case {
    int pages;
    std::optional<bool> go_on;  // the answer, or nothing when it must not be asked
    bool printed;
  };
  // The limit itself belongs to the quiet side: 20 pages print without a question, 21 are the
  // first to ask.
  const std::vector<Case> cases{{1, std::nullopt, true},
                                {20, std::nullopt, true},
                                {21, true, true},
                                {21, false, false},
                                {5000, false, false}};
  for (const Case& c : cases) {
    RecordingPrinter printer;
    printer.pages = c.pages;
    std::vector<int> asked;
    const auto go_on = [&](int pages) {
      asked.push_back(pages);
      // If go_on is called in a case that must not ask, it says yes and the print goes ahead; the
      // mistake is caught by comparing asked below.
      return c.go_on.value_or(true);
    };
    const PrintOutcome outcome =
        PrintOnRequest(Yes, go_on, printer, "Lair", SmallHoard(), kStartPrintLimits);
    EXPECT_EQ(asked, c.go_on ? std::vector<int>{c.pages} : std::vector<int>{}) << c.pages;
    EXPECT_EQ(outcome.printed, c.printed) << c.pages;
    // The page count is kept in the outcome even when the user then cancels.
    EXPECT_EQ(outcome.pages, c.pages);
    EXPECT_EQ(printer.counted_steps, BuildReport("Lair", SmallHoard(), kStartPrintLimits));
    EXPECT_EQ(printer.steps.empty(), !c.printed) << c.pages;
    // Cancelling is not a printer failure, so it leaves no problem behind.
    EXPECT_EQ(outcome.problem, std::nullopt);
  }
}

}  // namespace
}  // namespace hoard
