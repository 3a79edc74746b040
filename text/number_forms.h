#ifndef HOARD_TEXT_NUMBER_FORMS_H_
#define HOARD_TEXT_NUMBER_FORMS_H_

#include <charconv>
#include <concepts>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace hoard {

// The pieces of a text, one after the other; every piece carries its own blanks.
std::string Joined(std::initializer_list<std::string_view> pieces);

// The two ways numbers are written into texts. The plain form has no leading blank; the
// signed form puts one blank before a number that is not negative (" 17", "-3"), and that
// blank is part of the text it joins.

// Every form is the same on every locale: a decimal point, never a comma, and no grouping.

// A single-precision total: at most 7 significant digits, no trailing zeros, a decimal point
// only for a fraction; past 7 integer digits the exponent form "1.234568E+07", "1E+07".
std::string PlainForm(float value);

// The number that the plain form of value writes, read back: value rounded to 7 significant
// digits, without the single-precision noise (0.07f is 0.0700000003, its plain form 0.07).
double PlainFormValue(float value);

// The number that text begins with, read by the C locale's rules (a decimal point, never a
// comma) whatever locale the program runs in, as strtod reads it; throws std::bad_alloc where
// the C locale cannot be made.
double CLocaleNumber(const std::string& text);

// A whole number, written in full.
template <std::integral Whole>
std::string PlainForm(Whole value) {
  return std::to_string(value);
}

// A total that never received a value is written as empty text.
template <typename Number>
std::string PlainForm(const std::optional<Number>& total) {
  return total.has_value() ? PlainForm(*total) : std::string();
}

template <typename Number>
std::string SignedForm(Number value) {
  return value < 0 ? PlainForm(value) : " " + PlainForm(value);
}

// Appends the plain form of a whole number to out, without a temporary string.
template <std::integral Whole>
void AppendPlainForm(std::string& out, Whole value) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

// The number a text of decimal digits only stands for ("007" is 7); nothing for an empty text,
// a sign, blanks, another base or a number beyond Whole.
template <std::integral Whole>
std::optional<Whole> WholeNumber(std::string_view text) {
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  Whole value{};
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) {
    return std::nullopt;  // empty, or beyond Whole
  }
  return value;
}

}  // namespace hoard

#endif  // HOARD_TEXT_NUMBER_FORMS_H_
