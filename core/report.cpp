#include "core/report.h"

#include <cctype>
#include <string>

#include "text/lines.h"
#include "text/number_forms.h"

namespace hoard {
namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

std::size_t SkipDigits(std::string_view text, std::size_t at) {
  while (at < text.size() && IsDigit(text[at])) ++at;
  return at;
}

// One kind of valuables on the report, as its fields show it: its list, its count and its
// total value, and the words after the count on its count line.
struct ReportedKind {
  std::string ResultFields::*list;
  std::string ResultFields::*count;
  std::string ResultFields::*value;
  std::string_view noun;
};

// The kinds in the order of PrintLimits, which is the order they are reported in.
constexpr std::array<ReportedKind, kPrintLimitCount> kReportedKinds{{
    {&ResultFields::gem_print, &ResultFields::gem_no, &ResultFields::gem_value,
     " gems with a total value of "},
    {&ResultFields::jewelry_print, &ResultFields::jewelry_no, &ResultFields::jewelry_value,
     " pieces of jewelry with a total value of "},
    {&ResultFields::special_print, &ResultFields::special_no, &ResultFields::special_value,
     " special items with a total value of "},
}};

// One kind of valuables on the report: its list unless it is longer than the limit, then its
// count line, both only when the count's text is not "0".
void AddValuables(const std::function<void(std::string_view)>& step, const ResultFields& fields,
                  const ReportedKind& kind, int limit) {
  const std::string& count = fields.*kind.count;
  if (count == "0") return;
  if (ListsOneByOne(count, limit)) step(fields.*kind.list);
  step(Joined({"There are ", count, kind.noun, fields.*kind.value, " gp", kLineBreak}));
}

}  // namespace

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
    if (!fraction.empty() || digits_end > digits) at = fraction_end;
  }
  if (digits_end == digits && fraction.empty()) return 0.0;
  // An exponent counts only when digits follow the E and its sign.
  if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
    std::size_t exponent_digits = at + 1;
    if (exponent_digits < text.size() &&
        (text[exponent_digits] == '+' || text[exponent_digits] == '-')) {
      ++exponent_digits;
    }
    const std::size_t exponent_end = SkipDigits(text, exponent_digits);
    if (exponent_end > exponent_digits) at = exponent_end;
  }
  // The sign was read above. The number is read in the C locale whatever the program's locale
  // is; a number beyond a double comes back as infinity, one too small for it as 0.
  const double value = CLocaleNumber(std::string(text.substr(digits, at - digits)));
  return negative ? -value : value;
}

bool ListsOneByOne(std::string_view count, int limit) { return LeadingNumber(count) <= limit; }

std::vector<std::string ResultFields::*> ListsLeftOut(const ResultFields& fields,
                                                      const PrintLimits& limits) {
  std::vector<std::string ResultFields::*> left_out;
  for (std::size_t kind = 0; kind < kReportedKinds.size(); ++kind) {
    if (!ListsOneByOne(fields.*kReportedKinds[kind].count, limits[kind])) {
      left_out.push_back(kReportedKinds[kind].list);
    }
  }
  return left_out;
}

void ForEachReportStep(std::string_view title, const ResultFields& fields,
                       const PrintLimits& limits,
                       const std::function<void(std::string_view)>& step) {
  step(Joined({title, kLineBreak}));
  const std::array<std::pair<const std::string*, std::string_view>, 5> coins{{
      {&fields.cp_print, " cp"},
      {&fields.sp_print, " sp"},
      {&fields.ep_print, " ep"},
      {&fields.gp_print, " gp"},
      {&fields.pp_print, " pp"},
  }};
  for (const auto& [text, unit] : coins) {
    if (*text != "0") step(Joined({*text, unit}));
  }
  if (fields.total_coins != "0") {
    step(Joined({"There are ", fields.total_coins, " coins with a total value of ",
                 fields.total_coin_value, " gp", kLineBreak}));
  }
  for (std::size_t kind = 0; kind < kReportedKinds.size(); ++kind) {
    AddValuables(step, fields, kReportedKinds[kind], limits[kind]);
  }
  if (fields.total_value != "0") {
    step(Joined({"The treasure's total value is ", fields.total_value, " gp", kLineBreak}));
  }
  if (!fields.magic_item.empty()) step(fields.magic_item);
}

std::vector<std::string> BuildReport(std::string_view title, const ResultFields& fields,
                                     const PrintLimits& limits) {
  std::vector<std::string> steps;
  ForEachReportStep(title, fields, limits,
                    [&steps](std::string_view step) { steps.emplace_back(step); });
  return steps;
}

bool IsPrintAnswer(std::string_view answer) { return answer == "Y" || answer == "y"; }

bool PrintSteps(Printer& printer, const std::vector<std::string>& steps) {
  if (!printer.Begin()) return false;
  for (const std::string& step : steps) printer.Print(step);
  return printer.End();
}

PrintOutcome PrintOnRequest(const AskFunction& ask, const GoOnFunction& go_on, Printer& printer,
                            std::string_view title, const ResultFields& fields,
                            const PrintLimits& limits) {
  PrintOutcome outcome;
  if (!IsPrintAnswer(ask(kPrintQuestion))) return outcome;
  const std::vector<std::string> steps = BuildReport(title, fields, limits);
  outcome.pages = printer.CountPages(steps);
  outcome.destination = printer.Destination();
  if (outcome.pages > kPagesPrintedWithoutAsking && !go_on(outcome.pages)) return outcome;
  outcome.printed = PrintSteps(printer, steps);
  if (!outcome.printed) outcome.problem = printer.Problem();
  return outcome;
}

}  // namespace hoard
