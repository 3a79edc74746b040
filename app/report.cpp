/*
 * Turns the text result fields of a treasure into the steps of a printed report and sends them to
 * a printer once the user agrees. BuildReport gathers the steps in reading order, from the title
 * through coins and valuables to the magic items. PrintOnRequest builds them after a yes, counts
 * their pages, may ask a second time, and then prints between Begin and End. The fields hold text,
 * so LeadingNumber reads a count back as a number where it must be held against a print limit.
 */
#include "app/report.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

#include "dice/number_forms.h"

namespace hoard {
namespace {

// The cast matters: std::isdigit is undefined for a negative value, which a plain char can hold.
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

std::size_t SkipDigits(std::string_view text, std::size_t at) {
  while (at < text.size() && IsDigit(text[at])) ++at;
  // Equals the starting position when no digit stands there, which is how LeadingNumber detects an
  // empty run.
  return at;
}

// Roughly where a decimal number's first significant digit stands: 3 for 123.4, -2 for
// 0.001, plus the exponent. Only its sign is used, for a number beyond a double's range.
long long DecimalPlaces(std::string_view whole, std::string_view fraction,
                        std::string_view exponent) {
  long long places = 0;
  const std::size_t first = whole.find_first_not_of('0');
  if (first != std::string_view::npos) {
    places = static_cast<long long>(whole.size() - first);
  } else {
    // With no digit but zeros in the fraction, find_first_not_of gives npos, and min brings that
    // down to the fraction's length.
    places = -static_cast<long long>(std::min(fraction.find_first_not_of('0'), fraction.size()));
  }
  const bool down = !exponent.empty() && exponent.front() == '-';
  // The sign goes because from_chars takes no plus; a minus is already kept in down.
  if (!exponent.empty() && (exponent.front() == '-' || exponent.front() == '+')) {
    exponent.remove_prefix(1);
  }
  int shift = 0;
  if (std::from_chars(exponent.data(), exponent.data() + exponent.size(), shift).ec ==
      std::errc::result_out_of_range) {
    shift = std::numeric_limits<int>::max();  // as far out as an exponent can be
  }
  // For 0.001e400, places is -2 and shift 400, giving 398: far above 1. The sum is a long long, so
  // adding the largest int cannot overflow.
  return down ? places - shift : places + shift;
}

// One kind of valuables on the report: its list unless it is longer than the limit, then its
// count line, both only when the count's text is not "0".
void AddValuables(std::vector<std::string>& steps, const std::string& list,
                  const std::string& count, const std::string& value, std::string_view noun,
                  int limit) {
  if (count == "0") return;
  // The limit is inclusive: with a limit of 50, a count of 50 still prints its list and 51 leaves
  // only the count line.
  if (LeadingNumber(count) <= limit) steps.push_back(list);
  steps.push_back(Joined({"There are ", count, noun, value, " gp", kLineBreak}));
}

}  // namespace

// Reads the number at the start of text and ignores what follows: "+12.5e3 gp" gives 12500. Blanks
// and tabs may come first. Text without a leading number gives 0.
double LeadingNumber(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && (text[start] == ' ' || text[start] == '\t')) ++start;
  std::size_t at = start;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    negative = text[at] == '-';
    ++at;
  }
  const std::size_t digits = at;
  const std::size_t digits_end = SkipDigits(text, digits);
  at = digits_end;
  std::string_view fraction;
  if (at < text.size() && text[at] == '.') {
    const std::size_t fraction_end = SkipDigits(text, at + 1);
    fraction = text.substr(at + 1, fraction_end - at - 1);
    // A lone point is no number, but "5." and ".5" both are.
    if (!fraction.empty() || digits_end > digits) at = fraction_end;
  }
  if (digits_end == digits && fraction.empty()) return 0.0;
  // An exponent counts only when digits follow the E and its sign.
  std::string_view exponent;
  if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
    std::size_t exponent_digits = at + 1;
    if (exponent_digits < text.size() &&
        (text[exponent_digits] == '+' || text[exponent_digits] == '-')) {
      ++exponent_digits;
    }
    const std::size_t exponent_end = SkipDigits(text, exponent_digits);
    if (exponent_end > exponent_digits) {
      // The sign stays in the exponent for DecimalPlaces. For "12e+" this is not reached, and the
      // number ends before the e.
      exponent = text.substr(at + 1, exponent_end - at - 1);
      at = exponent_end;
    }
  }
  // The sign was read above: from_chars takes none.
  const std::string_view number = text.substr(digits, at - digits);
  double value = 0.0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error == std::errc::result_out_of_range) {
    // Beyond a double: a number above every limit, or one so small that it is as good as 0.
    value = DecimalPlaces(text.substr(digits, digits_end - digits), fraction, exponent) > 0
                ? std::numeric_limits<double>::infinity()
                : 0.0;
  }
  return negative ? -value : value;
}

// The limits go by position: gems, jewelry, special items.
std::vector<std::string> BuildReport(std::string_view title, const ResultFields& fields,
                                     const PrintLimits& limits) {
  std::vector<std::string> steps;
  steps.push_back(Joined({title, kLineBreak}));
  const std::array<std::pair<const std::string*, std::string_view>, 5> coins{{
      {&fields.cp_print, " cp"},
      {&fields.sp_print, " sp"},
      {&fields.ep_print, " ep"},
      {&fields.gp_print, " gp"},
      {&fields.pp_print, " pp"},
  }};
  for (const auto& [text, unit] : coins) {
    // The comparison is with the text "0" itself, not with a numeric value.
    if (*text != "0") steps.push_back(Joined({*text, unit}));
  }
  if (fields.total_coins != "0") {
    steps.push_back(Joined({"There are ", fields.total_coins, " coins with a total value of ",
                            fields.total_coin_value, " gp", kLineBreak}));
  }
  AddValuables(steps, fields.gem_print, fields.gem_no, fields.gem_value,
               " gems with a total value of ", limits[0]);
  AddValuables(steps, fields.jewelry_print, fields.jewelry_no, fields.jewelry_value,
               " pieces of jewelry with a total value of ", limits[1]);
  AddValuables(steps, fields.special_print, fields.special_no, fields.special_value,
               " special items with a total value of ", limits[2]);
  if (fields.total_value != "0") {
    steps.push_back(
        Joined({"The treasure's total value is ", fields.total_value, " gp", kLineBreak}));
  }
  if (!fields.magic_item.empty()) steps.push_back(fields.magic_item);
  return steps;
}

bool IsPrintAnswer(std::string_view answer) { return answer == "Y" || answer == "y"; }

PrintOutcome PrintOnRequest(const AskFunction& ask, const GoOnFunction& go_on, Printer& printer,
                            std::string_view title, const ResultFields& fields,
                            const PrintLimits& limits) {
  PrintOutcome outcome;
  if (!IsPrintAnswer(ask(kPrintQuestion))) return outcome;
  const std::vector<std::string> steps = BuildReport(title, fields, limits);
  // Pages and destination are filled in before the second question, so a caller has them even when
  // the user declines there.
  outcome.pages = printer.CountPages(steps);
  outcome.destination = printer.Destination();
  if (outcome.pages > kPagesPrintedWithoutAsking && !go_on(outcome.pages)) return outcome;
  if (!printer.Begin()) {
    outcome.problem = printer.Problem();
    return outcome;
  }
  for (const std::string& step : steps) printer.Print(step);
  // A print counts as done only when End succeeds too; until then printed keeps its initial value
  // and the problem is reported.
  if (!printer.End()) {
    outcome.problem = printer.Problem();
    return outcome;
  }
  outcome.printed = true;
  return outcome;
}

}  // namespace hoard
