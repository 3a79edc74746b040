#include "dice/number_forms.h"

#include <cstdio>

namespace hoard {

std::string PlainForm(float value) {
  // %G with a precision of 7 is exactly the single-precision form: 7 significant digits,
  // trailing zeros dropped, exponent form from 10,000,000 on with a sign and two digits.
  char text[32];
  const int length = std::snprintf(text, sizeof text, "%.7G", static_cast<double>(value));
  return std::string(text, static_cast<std::size_t>(length));
}

}  // namespace hoard
