#include "dice/number_forms.h"

#include <locale.h>

#include <cstdio>
#include <cstdlib>

namespace hoard {
namespace {

// The C library writes and reads numbers by the locale a front end may have taken from the
// environment (a toolkit does), where a decimal comma would turn 0.07 into "0,07". While one
// lives, this thread formats and parses numbers by the C locale's rules instead.
class CNumericRules {
 public:
  CNumericRules() : previous_(uselocale(CLocale())) {}
  ~CNumericRules() { uselocale(previous_); }
  CNumericRules(const CNumericRules&) = delete;
  CNumericRules& operator=(const CNumericRules&) = delete;

 private:
  static locale_t CLocale() {
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return c_locale;
  }

  locale_t previous_;
};

}  // namespace

std::string Joined(std::initializer_list<std::string_view> pieces) {
  std::size_t length = 0;
  for (const std::string_view piece : pieces) length += piece.size();
  std::string text;
  text.reserve(length);
  for (const std::string_view piece : pieces) text.append(piece);
  return text;
}

std::string PlainForm(float value) {
  // %G with a precision of 7 is exactly the single-precision form: 7 significant digits,
  // trailing zeros dropped, exponent form from 10,000,000 on with a sign and two digits.
  char text[32];
  const CNumericRules c_rules;
  const int length = std::snprintf(text, sizeof text, "%.7G", static_cast<double>(value));
  return std::string(text, static_cast<std::size_t>(length));
}

double PlainFormValue(float value) {
  const std::string text = PlainForm(value);
  const CNumericRules c_rules;
  return std::strtod(text.c_str(), nullptr);
}

}  // namespace hoard
