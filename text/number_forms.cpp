#include "text/number_forms.h"

#include <locale.h>
#include <stdlib.h>

#include <cstdio>
#include <new>

namespace hoard {
namespace {

// The C locale, made once; throws std::bad_alloc where it cannot be made, and a later call
// tries again.
locale_t CLocale() {
  static const locale_t c_locale = [] {
    const locale_t made = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    if (made == static_cast<locale_t>(0)) throw std::bad_alloc();
    return made;
  }();
  return c_locale;
}

// The C library writes numbers by the locale a front end may have taken from the environment
// (a toolkit does), where a decimal comma would turn 0.07 into "0,07". While one lives, this
// thread formats numbers by the C locale's rules instead.
class CNumericRules {
 public:
  CNumericRules() : previous_(uselocale(CLocale())) {}
  ~CNumericRules() { uselocale(previous_); }
  CNumericRules(const CNumericRules&) = delete;
  CNumericRules& operator=(const CNumericRules&) = delete;

 private:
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

double CLocaleNumber(const std::string& text) { return strtod_l(text.c_str(), nullptr, CLocale()); }

double PlainFormValue(float value) { return CLocaleNumber(PlainForm(value)); }

}  // namespace hoard
