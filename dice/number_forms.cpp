#include "dice/number_forms.h"

#include <cstdio>

namespace hoard {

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
  const int length = std::snprintf(text, sizeof text, "%.7G", static_cast<double>(value));
  return std::string(text, static_cast<std::size_t>(length));
}

}  // namespace hoard
