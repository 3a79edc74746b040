/*
 * Checks which texts count as a seed and how the dialog treats them. The first test feeds a table
 * of texts straight to ParseSeed, while the second types into the field and presses Return, as a
 * user would. Both take the largest 64-bit number as the top of the range.
 */
#include "gui/seed_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace hoard::gui {
namespace {

TEST(ParseSeed, TakesDecimalDigitsUpToTheLargestSixtyFourBitNumber) {
  // 18446744073709551615 is 2^64 - 1, so the entry after it, one larger, is the smallest number
  // that must be refused.
  const std::vector<std::pair<QString, std::optional<std::uint64_t>>> cases{
      {"0", 0},
      {"1", 1},
      {"007", 7},
      {" 42 ", 42},
      {"18446744073709551615", 18446744073709551615u},
      {"18446744073709551616", std::nullopt},
      {"99999999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"  ", std::nullopt},
      {"-1", std::nullopt},
      {"+5", std::nullopt},
      {"1e3", std::nullopt},
      {"0x10", std::nullopt},
      {"1 2", std::nullopt},
      {"1,000", std::nullopt},
      {QString::fromUtf8("\xD9\xA3"), std::nullopt},  // an Arabic-Indic digit three
  };
  for (const auto& [text, seed] : cases) EXPECT_EQ(ParseSeed(text), seed) << text.toStdString();
}

TEST(SeedDialog, RefusesATextThatIsNoSeedAndSaysWhy) {
  SeedDialog dialog;
  // A child widget counts as visible only while its window is shown, so without this the check
  // that the message is visible could not pass.
  dialog.show();
  auto* field = dialog.findChild<QLineEdit*>("Seed");
  auto* problem = dialog.findChild<QLabel*>("SeedProblem");
  ASSERT_NE(field, nullptr);
  ASSERT_NE(problem, nullptr);
  EXPECT_EQ(field->accessibleName(), "Seed");
  QTest::keyClicks(field, "12a");
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.Seed(), std::nullopt);
  EXPECT_TRUE(problem->isVisible());
  EXPECT_TRUE(problem->text().contains("\"12a\" is not a seed")) << problem->text().toStdString();
  EXPECT_TRUE(problem->text().contains("0 to 18446744073709551615"));
  // Emptied first, or the digits would be typed after whatever the field still holds.
  field->clear();
  QTest::keyClicks(field, "18446744073709551615");
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.Seed(), 18446744073709551615u);
}

}  // namespace
}  // namespace hoard::gui
