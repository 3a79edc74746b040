/*
 * Switches the process-wide C locale on construction and restores it on destruction.
 */
#include "testing/decimal_comma_locale.h"

#include <clocale>
#include <cstdio>
#include <string_view>

namespace hoard::testing {

// The name is copied because a later setlocale call may overwrite it.
DecimalCommaLocale::DecimalCommaLocale() : previous_(std::setlocale(LC_ALL, nullptr)) {
  if (std::setlocale(LC_ALL, kName) == nullptr) return;
  char half[8];
  std::snprintf(half, sizeof half, "%.1f", 0.5);
  active_ = std::string_view(half) == "0,5";
}

DecimalCommaLocale::~DecimalCommaLocale() { std::setlocale(LC_ALL, previous_.c_str()); }

}  // namespace hoard::testing
