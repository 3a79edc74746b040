/*
 * Pins the written and read-back forms of numbers by exact comparison. Single-precision values run
 * as a parameterized table; the other tests rely on the argument's type to pick the form: integers
 * are written in full, a float gets at most seven digits, an optional is unwrapped first. One test
 * repeats the main results under a decimal-comma locale.
 */
#include "text/number_forms.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string_view>
#include <utility>

#include "testing/decimal_comma_locale.h"

namespace hoard {
namespace {

struct SingleCase {
  float value;
  const char* plain;
};

// GoogleTest finds this by argument-dependent lookup and shows the expected text for a failing
// instance, not the struct's bytes.
void PrintTo(const SingleCase& c, std::ostream* os) { *os << c.plain; }

class SinglePrecisionFormTest : public ::testing::TestWithParam<SingleCase> {};

TEST_P(SinglePrecisionFormTest, WritesShortestSevenDigitForm) {
  EXPECT_EQ(PlainForm(GetParam().value), GetParam().plain);
}

INSTANTIATE_TEST_SUITE_P(
    Totals, SinglePrecisionFormTest,
    ::testing::Values(SingleCase{0.0f, "0"}, SingleCase{7.0f, "7"}, SingleCase{7.0f / 100, "0.07"},
                      SingleCase{0.5f, "0.5"}, SingleCase{1234.5f, "1234.5"},
                      SingleCase{123456.7f, "123456.7"}, SingleCase{9999999.0f, "9999999"},
                      SingleCase{10000000.0f, "1E+07"}, SingleCase{12345678.0f, "1.234568E+07"},
                      SingleCase{16777216.0f + 2.0f, "1.677722E+07"},
                      SingleCase{3.0f / 10 + 7.0f / 100, "0.37"},
                      SingleCase{100000.0f * 32767, "3.2767E+09"}));

TEST(PlainForm, WritesWholeValuesInFull) {
  EXPECT_EQ(PlainForm(0), "0");
  EXPECT_EQ(PlainForm(std::int64_t{6400000}), "6400000");
  EXPECT_EQ(PlainForm(std::int64_t{123456789012}), "123456789012");
  EXPECT_EQ(PlainForm(-3), "-3");
}

TEST(PlainForm, TotalWithoutValueIsEmpty) {
  EXPECT_EQ(PlainForm(std::optional<float>()), "");
  EXPECT_EQ(PlainForm(std::optional<float>(0.0f)), "0");
  EXPECT_EQ(PlainForm(std::optional<std::int64_t>()), "");
  EXPECT_EQ(PlainForm(std::optional<std::int64_t>(12)), "12");
}

TEST(SignedForm, PutsABlankBeforeNumbersThatAreNotNegative) {
  EXPECT_EQ(SignedForm(10), " 10");
  EXPECT_EQ(SignedForm(0), " 0");
  EXPECT_EQ(SignedForm(-3), "-3");
  EXPECT_EQ(SignedForm(std::int64_t{2000}), " 2000");
  EXPECT_EQ(SignedForm(0.07f), " 0.07");
}

TEST(PlainFormValue, IsTheNumberThePlainFormWrites) {
  // Compared without a tolerance: 0.07f widened to double is about 0.0700000003, so only the trip
  // through the text gives the same double as the literal 0.07.
  EXPECT_EQ(PlainFormValue(7.0f / 100), 0.07);
  EXPECT_EQ(PlainFormValue(1234.5f), 1234.5);
  EXPECT_EQ(PlainFormValue(12345678.0f), 12345680.0);
}

TEST(NumberForms, AreTheSameUnderALocaleWithADecimalComma) {
  const testing::DecimalCommaLocale german;
  // Ends the test here, because the checks below would also pass without a decimal comma and prove
  // nothing.
  ASSERT_TRUE(german.active()) << testing::DecimalCommaLocale::kName
                               << " cannot be set; tools/setup.sh generates it";
  EXPECT_EQ(PlainForm(7.0f / 100), "0.07");
  EXPECT_EQ(PlainForm(1234.5f), "1234.5");
  EXPECT_EQ(PlainForm(12345678.0f), "1.234568E+07");
  EXPECT_EQ(SignedForm(0.5f), " 0.5");
  EXPECT_EQ(PlainForm(std::int64_t{123456789012}), "123456789012");
  EXPECT_EQ(PlainFormValue(7.0f / 100), 0.07);
  EXPECT_EQ(PlainFormValue(1234.5f), 1234.5);
  EXPECT_EQ(CLocaleNumber("2.5 gems"), 2.5);
  // Reading stops at the comma and leaves 2; decimal-comma rules would give 2.5.
  EXPECT_EQ(CLocaleNumber("2,5"), 2.0);
}

TEST(AppendPlainForm, AppendsDigits) {
  std::string text = "x";
  AppendPlainForm(text, std::int64_t{-42});
  AppendPlainForm(text, 7);
  EXPECT_EQ(text, "x-427");
}

TEST(WholeNumber, ReadsDecimalDigitsOnlyUpToTheLargestValueOfItsType) {
  // std::int16_t puts the limit at 32767, so 32768 already gives nothing. The explicit length of 2
  // keeps the NUL byte in the text, where it counts as a non-digit.
  const std::pair<std::string_view, std::optional<std::int16_t>> cases[] = {
      {"0", 0},
      {"007", 7},
      {"32767", 32767},
      {"32768", std::nullopt},
      {"999999999999999999999", std::nullopt},
      {"", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
      {"-1", std::nullopt},
      {"+1", std::nullopt},
      {"0x1", std::nullopt},
      {"1e3", std::nullopt},
      {"1.0", std::nullopt},
      {std::string_view("1\0", 2), std::nullopt},
      {"\xD9\xA3", std::nullopt},  // an Arabic-Indic digit three in UTF-8
  };
  for (const auto& [text, number] : cases) {
    EXPECT_EQ(WholeNumber<std::int16_t>(text), number) << text;
  }
  // 2^64 - 1 still fits; one more overflows and gives nothing.
  EXPECT_EQ(WholeNumber<std::uint64_t>("18446744073709551615"),
            std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(WholeNumber<std::uint64_t>("18446744073709551616"), std::nullopt);
}

}  // namespace
}  // namespace hoard
