/*
 * Compares the written documents byte for byte, with nlohmann::json as the reference for escaping
 * and JSON layout and literal strings for the two text formats. The document tests pass a press
 * through Written, which collects the output in a string. The escaping tests run the same bytes
 * through EscapedByUs and EscapedByTheLibrary and expect equal results. The press file is also
 * read back and compared with the press it came from.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>

#include "app/output/block_writer.h"
#include "app/output/escapes.h"
#include "app/output/writers.h"

namespace hoard::output {
namespace {

// A small press with every kind of list, a leading blank and an empty magic line.
Press SmallPress() {
  Press press;
  press.seed = 42;
  press.form.title = "Dragon's lair";
  press.form.quantities['H' - 'A'] = 2;
  // Nothing is rolled here, so the expected documents do not depend on the dice. The totals still
  // agree: 9000/100 + 300/10 + 1200 = 1320 gp of coins, and 1320 + 2050 + 61 = 3431.
  ResultFields& fields = press.form.results;
  fields.cp_print = "9000";
  fields.sp_print = "300";
  fields.ep_print = "0";
  fields.gp_print = "1200";
  fields.pp_print = "0";
  fields.total_coins = "10500";
  fields.total_coin_value = "1320";
  fields.gem_print = "Star Opal = 2000 gold pieces\r\nOnyx = 50 gold pieces";
  fields.gem_no = "2";
  fields.gem_value = "2050";
  fields.jewelry_print = "";
  fields.jewelry_no = "0";
  fields.jewelry_value = "";
  fields.special_print = " 4 sticks of rare incense = 61 gold pieces, encumbrance 4 cn";
  fields.special_no = "1";
  fields.special_value = "61";
  fields.total_value = "3431";
  fields.magic_item = "3x Potion of Healing\r\nSword +1\r\n";
  return press;
}

std::string Written(Format format, const Press& press,
                    const PrintLimits& limits = kStartPrintLimits) {
  std::ostringstream out;
  Write(format, press, limits, out);
  return out.str();
}

std::string EscapedByUs(std::string_view text) {
  std::ostringstream out;
  {
    // The inner scope ends the writer, whose destructor flushes. Without it, out.str() would miss
    // the bytes still in the buffer.
    BlockWriter writer(out);
    AppendJsonString(writer, text);
  }
  return out.str();
}

std::string EscapedByTheLibrary(const std::string& text) {
  // -1 asks for compact output, false leaves non-ASCII characters as UTF-8, and replace puts
  // U+FFFD where ill-formed bytes would otherwise throw.
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

TEST(JsonEscaping, GivesTheLibrarysBytes) {
  // The text that begins with a NUL needs its explicit length, since a plain literal would end at
  // that NUL.
  const std::vector<std::string> cases{
      "",
      "Star Opal = 2000 gold pieces\r\nOnyx",
      std::string("\0\x01\x1f\x7f \"\\/\b\f\n\r\t", 14),
      "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x90\x89",  // two, three and four bytes
      "\xC3",                                       // cut short at the end
      "\xC3(",                                      // a lead byte without continuation
      "\xE0\x80\xAF",                               // overlong
      "\xED\xA0\x80",                               // a surrogate
      "\xF4\x90\x80\x80",                           // above U+10FFFF
      "\xF0\x9F\x90",                               // three of four bytes
      "\xF0\x9F\x90(",
      "\x80\xBF\xFE\xFF\xC0\xC1\xF5",
  };
  for (const std::string& text : cases) {
    EXPECT_EQ(EscapedByUs(text), EscapedByTheLibrary(text)) << testing::PrintToString(text);
  }
}

TEST(JsonEscaping, GivesTheLibrarysBytesForRandomText) {
  // The fixed seed lets a failing text come up again on the next run.
  std::mt19937 random(20261222);
  // Bytes drawn mostly from the ones that matter: ASCII, control characters, lead and
  // continuation bytes.
  const std::string alphabet = std::string("aZ \"\\\r\n\t\x01\x1f\x7f", 12) +
                               "\x80\x9f\xa0\xbf\xc2\xc3\xdf\xe0\xe1\xed\xef\xf0\xf4\xf5\xff";
  // Both bounds are inclusive, hence the - 1. The length 12 above takes in the literal's
  // terminating NUL after its 11 written characters, so NUL is drawn too.
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<int> length(0, 12);
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    for (int n = length(random); n > 0; --n) text.push_back(alphabet[pick(random)]);
    // Stops at the first mismatch instead of reporting up to 20000 of them.
    ASSERT_EQ(EscapedByUs(text), EscapedByTheLibrary(text)) << testing::PrintToString(text);
  }
}

TEST(ValidUtf8, ReplacesEachIllFormedPartOnce) {
  EXPECT_EQ(ValidUtf8("Caf\xC3\xA9"), "Caf\xC3\xA9");
  // C3 needs a continuation byte and "(" is none, so only C3 is replaced and "(" stays.
  EXPECT_EQ(ValidUtf8("a\xC3(b"), "a\xEF\xBF\xBD(b");
  // These three bytes are a correct start of a four-byte character, so together they give one
  // U+FFFD (EF BF BD).
  EXPECT_EQ(ValidUtf8("\xF0\x9F\x90"), "\xEF\xBF\xBD");
  // 80 may not follow E0, so no two of these bytes belong together and each gets its own U+FFFD.
  EXPECT_EQ(ValidUtf8("\xE0\x80\xAF"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
  for (const std::string text : {"\xC3(", "\xF0\x9F\x90(", "\xFF\xFE"}) {
    // The texts hold no character that JSON escapes, so adding quotes is enough to match the
    // library's string.
    EXPECT_EQ("\"" + ValidUtf8(text) + "\"", EscapedByTheLibrary(text));
  }
}

TEST(WriteJson, IsTheLibrarysDumpOfTheFieldsInWindowOrder) {
  const Press press = SmallPress();
  // ordered_json keeps the order of insertion; plain nlohmann::json would sort the names.
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const ResultFieldName& field : kResultFieldNames) {
    object[field.name] = press.form.results.*field.text;
  }
  EXPECT_EQ(Written(Format::kJson, press), object.dump(2) + "\n");
  EXPECT_EQ(Written(Format::kJson, Press{}), [] {
    nlohmann::ordered_json start = nlohmann::ordered_json::object();
    for (const ResultFieldName& field : kResultFieldNames)
      start[field.name] = ResultFields().*field.text;
    return start.dump(2) + "\n";
  }());
}

TEST(WriteReport, WritesEachPrintStepAsLines) {
  const Press press = SmallPress();
  // Coins of 0 (ep and pp) and the empty jewelry leave no line. With these limits the incense line
  // is absent too, while the specials' total stays. The break that ends magic_item gives the last
  // blank line.
  EXPECT_EQ(Written(Format::kReport, press, {30, 30, 0}),
            "Dragon's lair\n\n9000 cp\n300 sp\n1200 gp\n"
            "There are 10500 coins with a total value of 1320 gp\n\n"
            "Star Opal = 2000 gold pieces\nOnyx = 50 gold pieces\n"
            "There are 2 gems with a total value of 2050 gp\n\n"
            "There are 1 special items with a total value of 61 gp\n\n"
            "The treasure's total value is 3431 gp\n\n"
            "3x Potion of Healing\nSword +1\n\n");
}

TEST(WriteText, ShowsTheWindowsCaptionsAndUnits) {
  // Unlike the report, this shows zero amounts and the empty jewelry section, whose empty value
  // reads 0. The incense line has three blanks: two of indent and its own. The break that ends
  // magic_item adds no line.
  EXPECT_EQ(Written(Format::kText, SmallPress()),
            "Treasure Name: Dragon's lair\n\n"
            "Coins: 9000 cp, 300 sp, 0 ep, 1200 gp, 0 pp\n"
            "There are 10500 coins for a value of 1320 gp\n\n"
            "Gems:\n  Star Opal = 2000 gold pieces\n  Onyx = 50 gold pieces\n"
            "There are 2 gems with a total value of 2050 gp\n\n"
            "Jewelry:\nThere are 0 pieces of jewelry with a total value of 0 gp\n\n"
            "This treasure's total monetary value is 3431 gp\n\n"
            "Specials:\n   4 sticks of rare incense = 61 gold pieces, encumbrance 4 cn\n"
            "There are 1 special items with a total value of 61 gp\n\n"
            "Magic Items:\n  3x Potion of Healing\n  Sword +1\n");
}

TEST(WriteText, WritesNoTitleLineWithoutATitleAndZeroForEmptyTotals) {
  Press press;
  press.form.results.cp_print = "";
  press.form.results.gem_value = "";
  const std::string text = Written(Format::kText, press);
  // rfind with position 0 matches only at the start, so this proves that nothing precedes the
  // coins.
  EXPECT_EQ(text.rfind("Coins: 0 cp, 0 sp", 0), 0u) << text;
  EXPECT_NE(text.find("There are 0 gems with a total value of 0 gp\n"), std::string::npos) << text;
  // "Magic Items:\n" is 13 characters long; the document ends with the bare heading when there are
  // no items.
  EXPECT_EQ(text.substr(text.size() - 13), "Magic Items:\n");
}

TEST(PressFile, IsReadBackAsWritten) {
  Press press = SmallPress();
  // The largest 64-bit value, which a signed integer or a double could not hold exactly.
  press.seed = 18446744073709551615u;
  // Only this switch is turned off; ac4_book stays on, so mixing up the two would show below.
  press.form.spell_list = false;
  press.form.quantities[21] = 32767;
  const std::string document = Written(Format::kPressFile, press);
  // The layout is the library's own.
  EXPECT_EQ(nlohmann::ordered_json::parse(document).dump(2) + "\n", document);
  const auto read = ReadPressFile(document);
  // The message is evaluated only on failure; on success, std::get for the error would throw.
  ASSERT_TRUE(std::holds_alternative<Press>(read)) << std::get<PressFileError>(read).message;
  const Press& back = std::get<Press>(read);
  EXPECT_EQ(back.seed, press.seed);
  EXPECT_EQ(back.form.quantities, press.form.quantities);
  EXPECT_EQ(back.form.title, press.form.title);
  EXPECT_EQ(back.form.spell_list, false);
  EXPECT_EQ(back.form.ac4_book, true);
  // Comparing the JSON forms checks the result fields in one step.
  EXPECT_EQ(Written(Format::kJson, back), Written(Format::kJson, press));
  // Its fields are the bytes of --json.
  EXPECT_EQ(nlohmann::ordered_json::parse(document)["fields"],
            nlohmann::ordered_json::parse(Written(Format::kJson, press)));
}

}  // namespace
}  // namespace hoard::output
