#ifndef HOARD_TESTING_DECIMAL_COMMA_LOCALE_H_
#define HOARD_TESTING_DECIMAL_COMMA_LOCALE_H_

#include <string>

namespace hoard::testing {

// While it lives, the whole program runs in the German locale (de_DE.UTF-8), whose decimal
// separator is a comma, as a program does that takes its locale from such an environment.
// tools/setup.sh generates that locale where the system lacks it.
class DecimalCommaLocale {
 public:
  static constexpr const char* kName = "de_DE.UTF-8";

  DecimalCommaLocale();
  ~DecimalCommaLocale();
  DecimalCommaLocale(const DecimalCommaLocale&) = delete;
  DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;

  // Whether the locale could be set and writes 0.5 as "0,5".
  bool active() const { return active_; }

 private:
  std::string previous_;
  bool active_ = false;
};

}  // namespace hoard::testing

#endif  // HOARD_TESTING_DECIMAL_COMMA_LOCALE_H_
