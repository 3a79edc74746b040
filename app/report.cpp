#include "app/report.h"

#include <cctype>
#include <charconv>

#include "app/listing.h"

namespace hoard {
namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

std::size_t SkipDigits(std::string_view text, std::size_t at) {
  while (at < text.size() && IsDigit(text[at])) ++at;
  return at;
}

std::string Join(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (std::string_view piece : pieces) text += piece;
  return text;
}

// One kind of valuables on the report: its list unless it is longer than the limit, then its
// count line, both only when the count's text is not "0".
void AddValuables(std::vector<std::string>& steps, const std::string& list,
                  const std::string& count, const std::string& value, std::string_view noun,
                  int limit) {
  if (count == "0") return;
  if (LeadingNumber(count) <= limit) steps.push_back(list);
  steps.push_back(Join({"There are ", count, noun, value, " gp", kLineBreak}));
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
  at = SkipDigits(text, at);
  bool has_digits = at > digits;
  if (at < text.size() && text[at] == '.') {
    const std::size_t fraction = at + 1;
    const std::size_t fraction_end = SkipDigits(text, fraction);
    if (fraction_end > fraction || has_digits) at = fraction_end;
    has_digits = has_digits || fraction_end > fraction;
  }
  if (!has_digits) return 0.0;
  // An exponent counts only when digits follow the E and its sign.
  if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
    std::size_t exponent = at + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    const std::size_t exponent_end = SkipDigits(text, exponent);
    if (exponent_end > exponent) at = exponent_end;
  }
  // The sign was read above: from_chars takes none.
  const std::string_view number = text.substr(digits, at - digits);
  double value = 0.0;
  std::from_chars(number.data(), number.data() + number.size(), value);
  return negative ? -value : value;
}

std::vector<std::string> BuildReport(std::string_view title, const ResultFields& fields,
                                     const PrintLimits& limits) {
  std::vector<std::string> steps;
  steps.push_back(Join({title, kLineBreak}));
  const std::array<std::pair<const std::string*, std::string_view>, 5> coins{{
      {&fields.cp_print, " cp"},
      {&fields.sp_print, " sp"},
      {&fields.ep_print, " ep"},
      {&fields.gp_print, " gp"},
      {&fields.pp_print, " pp"},
  }};
  for (const auto& [text, unit] : coins) {
    if (*text != "0") steps.push_back(Join({*text, unit}));
  }
  if (fields.total_coins != "0") {
    steps.push_back(Join({"There are ", fields.total_coins, " coins with a total value of ",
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
        Join({"The treasure's total value is ", fields.total_value, " gp", kLineBreak}));
  }
  if (!fields.magic_item.empty()) steps.push_back(fields.magic_item);
  return steps;
}

bool IsPrintAnswer(std::string_view answer) { return answer == "Y" || answer == "y"; }

std::optional<std::string> PrintOnRequest(const AskFunction& ask, Printer& printer,
                                          std::string_view title, const ResultFields& fields,
                                          const PrintLimits& limits) {
  if (!IsPrintAnswer(ask(kPrintQuestion))) return std::nullopt;
  if (!printer.Begin()) return printer.Problem();
  for (const std::string& step : BuildReport(title, fields, limits)) printer.Print(step);
  if (!printer.End()) return printer.Problem();
  return std::nullopt;
}

}  // namespace hoard
