/*
 * Checks the writers' output byte by byte: presses, splits, press files and documents of many
 * hoards are written into string streams and compared with literal text, with what nlohmann::json
 * gives for the same data, or with the HTML cmark-gfm renders. SmallPress and MarkupPress, which
 * is built on it, feed much of this, so a changed field there moves expected figures far away. The
 * overloads of Written and WrittenAlone hide the streams and pick the arguments a test does not
 * care about. Random texts come from generators with constant seeds, so a failure repeats. The
 * Markdown tests that look at HTML need cmark-gfm to be runnable from the shell.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

#include "core/each_hoard.h"
#include "core/listing.h"
#include "core/shares.h"
#include "output/documents.h"
#include "output/foundry.h"
#include "output/writers.h"
#include "testing/roll_case.h"
#include "text/block_writer.h"
#include "text/escapes.h"
#include "text/lines.h"

namespace hoard::output {
namespace {

// A small press with every kind of list, a leading blank and an empty magic line.
Press SmallPress() {
  Press press;
  press.seed = 42;
  press.state.title = "Dragon's lair";
  // Type H is index 7. The results below are set by hand and not rolled from this quantity, which
  // shows up only where a document or a command names the quantities.
  press.state.quantities['H' - 'A'] = 2;
  ResultFields& fields = press.state.results;
  // The figures agree with each other: 9000 + 300 + 1200 is 10500 coins, and 90 + 30 + 1200 is
  // 1320 gp. With gems of 2050 and the special of 61 the hoard is worth 3431 gp. Keep them in step
  // when changing one, as the split tests calculate with them.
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
  // An empty list with a count of 0 and an empty value, so that writers have to supply the 0
  // themselves.
  fields.jewelry_print = "";
  fields.jewelry_no = "0";
  fields.jewelry_value = "";
  // The leading blank is deliberate input: the text document keeps it after its own indent, while
  // the items document drops it from the name.
  fields.special_print = " 4 sticks of rare incense = 61 gold pieces, encumbrance 4 cn";
  fields.special_no = "1";
  fields.special_value = "61";
  fields.total_value = "3431";
  // The closing CR LF ends the last line and must not show up as a third, empty item.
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
    BlockWriter writer(out);
    AppendJsonString(writer, text);
  }
  return out.str();
}

std::string EscapedByTheLibrary(const std::string& text) {
  // Indent -1 gives the compact form, false leaves non-ASCII characters unescaped, and replace
  // turns ill-formed UTF-8 into U+FFFD where the default handler would throw.
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

TEST(JsonEscaping, GivesTheLibrarysBytes) {
  // The third text has its length, 14, spelled out because it starts and ends with a NUL; built
  // from the plain literal it would be empty. The ill-formed texts differ in how many replacement
  // characters they give, which is where a decoder of one's own most easily departs from the
  // library.
  const std::vector<std::string> cases{
      "",
      "Star Opal = 2000 gold pieces\r\nOnyx",
      std::string("\0\x01\x1f\x7f \"\\/\b\f\n\r\t\0", 14),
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
    EXPECT_EQ(EscapedByUs(text), EscapedByTheLibrary(text)) << ::testing::PrintToString(text);
  }
}

TEST(JsonEscaping, GivesTheLibrarysBytesForRandomText) {
  std::mt19937 random(20261222);
  // A byte is drawn by its position in the alphabet, so repeating it makes it likelier. In the
  // second alphabet 40 of 69 positions are the letter a, which gives long plain runs broken by the
  // few bytes that need care.
  struct Kind {
    std::string alphabet;
    int longest;
  };
  const std::vector<Kind> kinds{
      // Bytes drawn mostly from the ones that matter: ASCII, control characters, lead and
      // continuation bytes.
      {std::string("aZ \"\\\r\n\t\x01\x1f\x7f\0", 12) +
           "\x80\x9f\xa0\xbf\xc2\xc3\xdf\xe0\xe1\xed\xef\xf0\xf4\xf5\xff",
       40},
      // Lines as the lists hold them, plain ASCII ended by CR LF, with now and then a byte
      // that needs care: a lone CR or LF, a quote, a tab, a lead byte.
      {std::string(40, 'a') + std::string(12, ' ') + std::string(6, '\r') + std::string(6, '\n') +
           "Z\"\t\xc3\xa9",
       300},
  };
  for (const Kind& kind : kinds) {
    // The distribution includes both ends, hence the minus one; with size() itself the index could
    // run past the last byte of the alphabet.
    std::uniform_int_distribution<std::size_t> pick(0, kind.alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, kind.longest);
    for (int i = 0; i < 20000; ++i) {
      std::string text;
      // A drawn length of 0 leaves the text empty, so the empty string is among the cases too.
      for (int n = length(random); n > 0; --n) text.push_back(kind.alphabet[pick(random)]);
      // ASSERT ends the test at the first differing text, where EXPECT could print thousands of
      // them.
      ASSERT_EQ(EscapedByUs(text), EscapedByTheLibrary(text)) << ::testing::PrintToString(text);
    }
  }
}

TEST(JsonEscaping, GivesTheLibrarysBytesForAListLargerThanABlock) {
  std::string list;
  for (int line = 0; list.size() < 3 * BlockWriter::kBlockSize; ++line) {
    list += std::string(static_cast<std::size_t>(line % 37), 'x') + (line % 101 == 0 ? "\"" : "");
    list += "\r\n";
  }
  EXPECT_EQ(EscapedByUs(list), EscapedByTheLibrary(list));
}

// How many U+FFFD come out depends on how far a sequence was well-formed. F0 9F 90 is a proper
// start of a four-byte character cut short, so it becomes one. E0 may not be followed by 80, so in
// E0 80 AF none of the bytes belong together and each becomes one. After C3 the parenthesis is
// kept, since it is a character in its own right.
TEST(ValidUtf8, ReplacesEachIllFormedPartOnce) {
  EXPECT_EQ(ValidUtf8("Caf\xC3\xA9"), "Caf\xC3\xA9");
  EXPECT_EQ(ValidUtf8("a\xC3(b"), "a\xEF\xBF\xBD(b");
  EXPECT_EQ(ValidUtf8("\xF0\x9F\x90"), "\xEF\xBF\xBD");
  EXPECT_EQ(ValidUtf8("\xE0\x80\xAF"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
  for (const std::string text : {"\xC3(", "\xF0\x9F\x90(", "\xFF\xFE"}) {
    // Only the quotes are added by hand: these texts hold nothing that JSON has to escape, so the
    // rest must match the library directly.
    EXPECT_EQ("\"" + ValidUtf8(text) + "\"", EscapedByTheLibrary(text));
  }
}

TEST(WriteJson, IsTheLibrarysDumpOfTheFieldsInWindowOrder) {
  const Press press = SmallPress();
  // ordered_json keeps keys in the order of insertion. The plain json type sorts them, and the
  // comparison of bytes would fail.
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const ResultFieldName& field : kResultFieldNames) {
    object[field.name] = press.state.results.*field.text;
  }
  EXPECT_EQ(Written(Format::kJson, press), object.dump(2) + "\n");
  // A press that was never rolled must write the default values of the fields, not leave keys out.
  // The lambda is called on the spot and builds that expected object from a fresh ResultFields.
  EXPECT_EQ(Written(Format::kJson, Press{}), [] {
    nlohmann::ordered_json start = nlohmann::ordered_json::object();
    for (const ResultFieldName& field : kResultFieldNames)
      start[field.name] = ResultFields().*field.text;
    return start.dump(2) + "\n";
  }());
}

TEST(WriteReport, WritesEachPrintStepAsLines) {
  const Press press = SmallPress();
  // The report skips what is zero or empty: ep and pp get no line, and jewelry has neither list
  // nor sentence. With these limits the special's own line is missing too, though the sentence
  // with its count stays. CR LF inside the lists comes out as a plain LF.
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
  // Unlike the report, this form keeps zero coins and the empty jewelry section, whose empty value
  // is written as 0. The special is indented by three blanks: two from the writer and one of its
  // own.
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
  press.state.results.cp_print = "";
  press.state.results.gem_value = "";
  const std::string text = Written(Format::kText, press);
  // rfind with position 0 can match only at the very start, so this says that the text begins with
  // the coins and no title line precedes them. The emptied cp_print has to read as 0.
  EXPECT_EQ(text.rfind("Coins: 0 cp, 0 sp", 0), 0u) << text;
  EXPECT_NE(text.find("There are 0 gems with a total value of 0 gp\n"), std::string::npos) << text;
  // The heading with its line break is 13 characters, so nothing follows it when the list is
  // empty.
  EXPECT_EQ(text.substr(text.size() - 13), "Magic Items:\n");
}

TEST(WriteText, IndentsEveryLineOfAListThatIsNotEmpty) {
  std::mt19937 random(20260103);
  // Lines of the lists and what could break them: empty lines, a lone CR or LF, CR CR LF.
  const std::string alphabet = std::string(30, 'a') + "  Z=\r\r\r\n\n\n";
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<int> length(0, 300);
  // The hand-picked lists come first: nothing, only line breaks, an empty line in the middle or at
  // the front, and a CR without its LF at the end. Random ones are added behind them.
  std::vector<std::string> lists{"", "\r\n", "\r\n\r\n", "a\r\n\r\nb", "\r\na", "a\r"};
  for (int i = 0; i < 5000; ++i) {
    std::string list;
    for (int n = length(random); n > 0; --n) list.push_back(alphabet[pick(random)]);
    lists.push_back(list);
  }
  std::string long_list;  // beyond a block
  // Longer than three blocks, with line lengths from 0 to 40, so that indents and line breaks also
  // have to be right where one block ends and the next begins.
  for (int line = 0; long_list.size() < 3 * BlockWriter::kBlockSize; ++line) {
    long_list += std::string(static_cast<std::size_t>(line % 41), 'x') + "\r\n";
  }
  lists.push_back(long_list);
  for (const std::string& list : lists) {
    Press press;
    press.state.results.magic_item = list;
    std::string expected = "Magic Items:\n";
    // ForEachLine decides what a line is, so the writer is held to the same splitting rule, lone
    // CR and LF included. Empty lines are expected to vanish, not to appear as bare indents.
    ForEachLine(list, [&expected](std::string_view line) {
      if (!line.empty()) expected += "  " + std::string(line) + "\n";
    });
    const std::string text = Written(Format::kText, press);
    // Magic items are the last section, so everything from their heading on is the section under
    // test. No list here can contain the heading's words, as the alphabets lack the letters.
    ASSERT_EQ(text.substr(text.rfind("Magic Items:\n")), expected)
        << ::testing::PrintToString(list);
  }
}

TEST(PressFile, IsReadBackAsWritten) {
  Press press = SmallPress();
  // The largest value of 64 bits, 2 to the 64th less 1. It survives only if the seed is never
  // passed through a double, which is exact only up to 2 to the 53rd.
  press.seed = 18446744073709551615u;
  // Set against its default so that reading has to restore it; a reader that ignored the switch
  // would return true and fail below. The other switch stays true to show that the two are not
  // mixed up.
  press.state.expanded_spells = false;
  // Index 21 is type V, the last one, and 32767 the highest quantity the reader accepts: the far
  // corner of both ranges.
  press.state.quantities[21] = 32767;
  const std::string document = Written(Format::kPressFile, press);
  // The layout is the library's own.
  EXPECT_EQ(nlohmann::ordered_json::parse(document).dump(2) + "\n", document);
  const auto read = ReadPressFile(document);
  // The text after << is evaluated only when the assertion fails. That matters because std::get
  // for the error would throw on a successful read.
  ASSERT_TRUE(std::holds_alternative<Press>(read)) << std::get<PressFileError>(read).message;
  const Press& back = std::get<Press>(read);
  EXPECT_EQ(back.seed, press.seed);
  EXPECT_EQ(back.state.quantities, press.state.quantities);
  EXPECT_EQ(back.state.title, press.state.title);
  EXPECT_EQ(back.state.expanded_spells, false);
  EXPECT_EQ(back.state.marvelous_magic, true);
  // Comparing the two JSON documents compares all result fields at once, without naming them here.
  EXPECT_EQ(Written(Format::kJson, back), Written(Format::kJson, press));
  // Its fields are the bytes of --json.
  EXPECT_EQ(nlohmann::ordered_json::parse(document)["fields"],
            nlohmann::ordered_json::parse(Written(Format::kJson, press)));
}

// The press file of press keeping party.
std::string PressFileOf(const Press& press, const StoredParty& party) {
  std::ostringstream out;
  WritePressFile(press, out, &party);
  return out.str();
}

// A party with a name to escape, a half share and a large one, and both switches set.
StoredParty MixedParty() {
  // The numbers are halves of a share: 2 is a portion of 1, 1 is 0.5 and 3 is 1.5. kMostHalves is
  // the upper limit, which the file shows as a portion of 10.
  return {{{"Aldo \"the Bold\"", 2}, {"Torchbearer", 1}, {"Cass", 3}, {"Ogre", kMostHalves}},
          {true, true}};
}

TEST(PressFile, KeepsAPartyBesideItsPressAndReadsItBack) {
  const Press press = SmallPress();
  const std::string document = PressFileOf(press, MixedParty());
  const auto parsed = nlohmann::ordered_json::parse(document);
  // Parsing and dumping again must give the same bytes, which pins key order, indent and the way
  // the portions are written, next to what the values are.
  EXPECT_EQ(parsed.dump(2) + "\n", document);
  EXPECT_EQ(parsed["shares"]["party"][1]["portion"], 0.5);
  EXPECT_EQ(parsed["shares"]["party"][2]["portion"], 1.5);
  EXPECT_EQ(parsed["shares"]["party"][3]["portion"], 10);
  const auto read = ReadPressFileAndParty(document);
  ASSERT_TRUE(std::holds_alternative<PressFile>(read)) << std::get<PressFileError>(read).message;
  const PressFile& file = std::get<PressFile>(read);
  ASSERT_TRUE(file.party.has_value());
  EXPECT_EQ(file.party->shares, MixedParty().shares);
  EXPECT_TRUE(file.party->options.make_change);
  EXPECT_TRUE(file.party->options.sell_valuables);
  // Adding a party must leave the press itself untouched, so writing the press that was read gives
  // the plain press file again.
  EXPECT_EQ(Written(Format::kPressFile, file.press), Written(Format::kPressFile, press));
  // Without the party the press file is the same bytes as before there were parties.
  std::ostringstream without;
  // A null party leaves out the shares altogether, and the reader then reports no party instead of
  // an empty one.
  WritePressFile(press, without, nullptr);
  EXPECT_EQ(without.str(), Written(Format::kPressFile, press));
  const auto read_without = ReadPressFileAndParty(without.str());
  ASSERT_TRUE(std::holds_alternative<PressFile>(read_without));
  EXPECT_FALSE(std::get<PressFile>(read_without).party.has_value());
}

TEST(PressFile, TrimsTheNamesOfItsPartyAndTakesAPortionWrittenOtherwise) {
  StoredParty party{{{"Aldo", 2}, {"Brin", 2}}, {false, false}};
  std::string document = PressFileOf(SmallPress(), party);
  // The replaced piece is 6 characters with its quotes. The tab goes in as the two characters of a
  // JSON escape, since a raw tab is not allowed inside a JSON string, so the name reaches the
  // reader as blank, Aldo, tab.
  document.replace(document.find("\"Aldo\""), 6, "\" Aldo\\t\"");
  // find gives the first match, so this changes Aldo's portion. 1.0 is parsed as a floating-point
  // number where 1 is an integer, and both have to come back as 2 halves.
  document.replace(document.find("\"portion\": 1"), 12, "\"portion\": 1.0");
  const auto read = ReadPressFileAndParty(document);
  ASSERT_TRUE(std::holds_alternative<PressFile>(read)) << std::get<PressFileError>(read).message;
  EXPECT_EQ(std::get<PressFile>(read).party->shares, party.shares);
}

TEST(PressFile, ReadsMinusZeroAsZeroAndWhiteSpaceAfterTheJson) {
  std::string document = Written(Format::kPressFile, SmallPress());
  // Minus zero has a sign but is not below the range, so it must be taken as 0 and not refused
  // like -1.
  document.replace(document.find("\"H\": 2"), 6, "\"H\": -0");
  // Blanks, tabs and line breaks after the closing brace are allowed; the cases of
  // BadPressFileTest show that anything else there is refused.
  const auto read = ReadPressFile(document + " \r\n\t\n");
  ASSERT_TRUE(std::holds_alternative<Press>(read)) << std::get<PressFileError>(read).message;
  EXPECT_EQ(std::get<Press>(read).state.quantities['H' - 'A'], 0);
}

// Texts that Markdown would read as markup, in every place the Markdown shows a text.
Press MarkupPress() {
  // Only the title, the lists and the count of jewelry change. The totals remain those of
  // SmallPress, so the crown's 20000 gp are absent from the table and turn up only where a
  // document calculates from the lines.
  Press press = SmallPress();
  press.state.title = "Lair *of* _the_ | #1";
  // Texts that are markup only at the start of a line: a heading, a numbered item and a bullet.
  // Escaping must work there as well as in the middle of a text.
  press.state.results.gem_print = "# Not a heading\r\n1. Not a number\r\n- Not a bullet";
  press.state.results.jewelry_print = "Crown <b>&copy;</b> = 20000 gold pieces";
  press.state.results.jewelry_no = "1";
  press.state.results.special_print = "a\\b `code` [link](x) ~~gone~~";
  // The empty line between the two items must not become an item or end the list.
  press.state.results.magic_item = "3x Potion *of* Healing_x | y\r\n\r\nSword +1";
  return press;
}

// The Markdown escape of text.
std::string MarkdownEscaped(std::string_view text) {
  std::ostringstream out;
  {
    BlockWriter writer(out);
    AppendMarkdownEscaped(writer, text);
  }
  return out.str();
}

TEST(MarkdownEscaping, OnlyPutsABackslashBeforeEveryMarkupCharacter) {
  std::mt19937 random(20260103);
  // Mostly the letters, digits and signs of list lines, with markup among them.
  const std::string alphabet =
      std::string(20, 'a') + std::string(6, ' ') + "Zz09+,-=*_`|\\[]<>~&#:./w";
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<int> length(0, 120);
  constexpr std::string_view kMarkup = "*_`|\\[]<>~&#";
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    for (int n = length(random); n > 0; --n) text.push_back(alphabet[pick(random)]);
    const std::string escaped = MarkdownEscaped(text);
    std::string unescaped;
    for (std::size_t at = 0; at < escaped.size(); ++at) {
      // Undoes the escaping by Markdown's own rule: a backslash before ASCII punctuation stands
      // for that character, and before anything else for itself. An escape before a sign outside
      // kMarkup, such as a dot or a plus, is therefore accepted, as it renders the same.
      if (escaped[at] == '\\' && at + 1 < escaped.size() &&
          std::ispunct(static_cast<unsigned char>(escaped[at + 1])) != 0) {
        ++at;
      } else {
        // A character that was not behind a backslash must not be markup. The backslash is in
        // kMarkup itself, so one that escapes nothing fails here.
        ASSERT_EQ(kMarkup.find(escaped[at]), std::string_view::npos)
            << "unescaped at " << at << " of " << ::testing::PrintToString(escaped);
      }
      // After an escape, at already points at the character behind the backslash, so what is
      // collected is the text as a reader would see it.
      unescaped.push_back(escaped[at]);
    }
    ASSERT_EQ(unescaped, text) << ::testing::PrintToString(escaped);
  }
}

TEST(HtmlEscaping, WritesTheFiveReferencesAndEveryOtherByteAsItIs) {
  std::mt19937 random(20260103);
  const std::string alphabet = std::string(30, 'a') + " &<>\"'\r\n\xc3\xa9\xff";
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<int> length(0, 100);
  // The expected HTML is built one byte at a time from this table. The ampersand is replaced in
  // the same single pass as the others, so the one that begins a reference is never escaped again.
  const std::vector<std::pair<char, std::string>> references{
      {'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}, {'\'', "&#39;"}};
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    for (int n = length(random); n > 0; --n) text.push_back(alphabet[pick(random)]);
    std::string html;
    for (const char c : text) {
      const auto reference = std::find_if(references.begin(), references.end(),
                                          [c](const auto& pair) { return pair.first == c; });
      html += reference == references.end() ? std::string(1, c) : reference->second;
    }
    std::ostringstream out;
    {
      BlockWriter writer(out);
      // Two escapings are stacked here: the HTML references are made first and go into a sink that
      // writes the content of a JSON string. The sink adds no quotes, hence those in the
      // comparison, and the stray FF and the line breaks are handled by the JSON side.
      JsonStringContent content{writer};
      AppendHtmlEscaped(content, text);
    }
    ASSERT_EQ("\"" + out.str() + "\"", EscapedByTheLibrary(html)) << ::testing::PrintToString(text);
  }
}

// What cmark-gfm, with GitHub's table extension, renders of markdown.
std::string RenderedMarkdown(const std::string& markdown) {
  // One file per test: CTest runs the tests side by side.
  const std::string path = ::testing::TempDir() + "/hoard_" +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".md";
  // The stream is a temporary, destroyed at the semicolon, so the file is complete and closed
  // before cmark-gfm opens it.
  std::ofstream(path, std::ios::binary) << markdown;
  FILE* pipe = popen(("cmark-gfm --extension table " + path).c_str(), "r");
  // Without a pipe the result is empty, and the callers' searches for their pieces then fail and
  // print it.
  if (pipe == nullptr) return "";
  std::string html;
  char buffer[4096];
  // Reads until fread returns 0. The byte count is passed to append, so the buffer needs no
  // closing NUL.
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) html.append(buffer, n);
  // A shell that cannot find cmark-gfm still opens a pipe, and only the exit status tells. This
  // has to be EXPECT: ASSERT returns without a value, which a function returning a string does not
  // allow.
  EXPECT_EQ(pclose(pipe), 0) << "cmark-gfm failed";
  return html;
}

TEST(WriteMarkdown, RendersAsATableAndListsWithEveryTextAsItReads) {
  // The document is judged by its rendering, not by its escapes, so the escaping may change as
  // long as a reader sees the same text. The angle brackets and the ampersand in the pieces are
  // escaped by cmark-gfm for HTML.
  const std::string html = RenderedMarkdown(Written(Format::kMarkdown, MarkupPress()));
  for (const char* piece : {
           "<h1>Lair *of* _the_ | #1</h1>",
           "<table>",
           "<th>Treasure</th>",
           "<td>Copper pieces</td>\n<td align=\"right\">9000</td>",
           "<td>Coins</td>\n<td align=\"right\">10500</td>\n<td align=\"right\">1320</td>",
           "<td>Gems</td>\n<td align=\"right\">2</td>\n<td align=\"right\">2050</td>",
           "<td>Total value</td>\n<td align=\"right\"></td>\n<td align=\"right\">3431</td>",
           // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one piece, written on two lines
           "<h2>Gems</h2>\n<ul>\n<li># Not a heading</li>\n<li>1. Not a number</li>\n"
           "<li>- Not a bullet</li>\n</ul>",
           "<li>Crown &lt;b&gt;&amp;copy;&lt;/b&gt; = 20000 gold pieces</li>",
           "<li>a\\b `code` [link](x) ~~gone~~</li>",
           "<h2>Magic Items</h2>\n<ul>\n<li>3x Potion *of* Healing_x | y</li>\n<li>Sword +1</li>\n"
           "</ul>",
       }) {
    EXPECT_NE(html.find(piece), std::string::npos) << piece << "\n" << html;
  }
  // Finding the pieces does not rule out markup elsewhere on the page, so the whole page must also
  // be free of emphasis, code, links and struck text.
  EXPECT_EQ(html.find("<em>"), std::string::npos) << html;
  EXPECT_EQ(html.find("<code>"), std::string::npos) << html;
  EXPECT_EQ(html.find("<a "), std::string::npos) << html;
  EXPECT_EQ(html.find("<del>"), std::string::npos) << html;
}

TEST(WriteMarkdown, ListsEveryLineAndSaysNoneForAnEmptyList) {
  Press press = SmallPress();
  std::string gems;
  for (int i = 0; i < 40; ++i)
    gems += (i == 0 ? "" : "\r\n") + std::string("Onyx = 50 gold pieces");
  press.state.results.gem_print = gems;
  const std::string html = RenderedMarkdown(Written(Format::kMarkdown, press));
  std::size_t items = 0;
  // Moves one character on after each match, so the next search does not find the same item again.
  // The assignment inside the condition ends the loop at npos.
  for (std::size_t at = 0; (at = html.find("<li>Onyx", at)) != std::string::npos; ++at) ++items;
  EXPECT_EQ(items, 40u);
  EXPECT_NE(html.find("<h2>Jewelry</h2>\n<p>None.</p>"), std::string::npos) << html;
  // A press without a title still needs a heading, and takes the same stand-by name as the
  // journal.
  const std::string untitled = RenderedMarkdown(Written(Format::kMarkdown, Press{}));
  EXPECT_NE(untitled.find("<h1>Treasure</h1>"), std::string::npos) << untitled;
}

TEST(WriteFoundryJournal, HoldsThePressAsOneHtmlPage) {
  const Press press = MarkupPress();
  // Parsing first means the pieces below are compared with the HTML after JSON unescaping, so a
  // quote or backslash in them is written as HTML has it.
  const auto entry = nlohmann::json::parse(Written(Format::kFoundryJournal, press));
  EXPECT_EQ(entry["name"], "Lair *of* _the_ | #1");
  ASSERT_EQ(entry["pages"].size(), 1u);
  const auto& page = entry["pages"][0];
  EXPECT_EQ(page["type"], "text");
  EXPECT_EQ(page["text"]["format"], 1);  // HTML
  const std::string content = page["text"]["content"];
  for (const char* piece :
       {"<tr><td>Coins</td><td>10500</td><td>1320</td></tr>",
        "<h2>Gems</h2><ul><li># Not a heading</li><li>1. Not a number</li>",
        "<li>Crown &lt;b&gt;&amp;copy;&lt;/b&gt; = 20000 gold pieces</li>",
        "<h2>Magic Items</h2><ul><li>3x Potion *of* Healing_x | y</li><li>Sword +1</li></ul>"}) {
    EXPECT_NE(content.find(piece), std::string::npos) << piece << "\n" << content;
  }
  EXPECT_EQ(nlohmann::json::parse(Written(Format::kFoundryJournal, Press{}))["name"], "Treasure");
  // The ids come from the seed: the same press gives the same bytes, another seed other ids.
  Press other = press;
  // Only the seed differs. A changed id therefore shows that the seed goes into it, and the equal
  // bytes before it that nothing random or timed does.
  other.seed = press.seed + 1;
  EXPECT_EQ(Written(Format::kFoundryJournal, press), Written(Format::kFoundryJournal, press));
  EXPECT_NE(nlohmann::json::parse(Written(Format::kFoundryJournal, other))["_id"], entry["_id"]);
  // Both ids come from one seed, so they have to be told apart by something more than the seed.
  EXPECT_NE(entry["_id"], page["_id"]);
}

TEST(Formats, SayTheirExtensionsAndWhatTheyRead) {
  struct Expected {
    Format format;
    std::string_view extension;
    bool needs_records;
    bool each_hoard;
  };
  // In the order of kFormats, since the loop pairs the two by index. A new format needs a row at
  // the same place, and the check of the sizes stops the test before an index could run past the
  // table.
  const Expected table[] = {
      {Format::kText, "txt", false, true},
      {Format::kJson, "json", false, true},
      {Format::kReport, "txt", false, false},
      {Format::kMarkdown, "md", false, true},
      {Format::kFoundryJournal, "json", false, true},
      {Format::kPressFile, "hoard.json", false, false},
      {Format::kItems, "json", true, true},
      {Format::kCsv, "csv", true, true},
      {Format::kFoundryActor, "json", true, false},
  };
  ASSERT_EQ(std::size(table), kFormats.size());
  for (std::size_t i = 0; i < kFormats.size(); ++i) {
    EXPECT_EQ(table[i].format, kFormats[i]);
    EXPECT_EQ(ExtensionOf(kFormats[i]), table[i].extension) << i;
    EXPECT_EQ(NeedsRecords(kFormats[i]), table[i].needs_records) << i;
    EXPECT_EQ(WritesEachHoard(kFormats[i]), table[i].each_hoard) << i;
  }
}

TEST(WriteItems, WritesAPressWithoutRecordsAsItsFieldsShowIt) {
  // SmallPress has no records, so the items are read back from the list lines: "3x" becomes the
  // count, the figure after the equals sign the value, and "encumbrance 4 cn" the weight. Gems get
  // a weight of 1 each, while magic items have neither value nor weight and leave those keys out.
  const auto document = nlohmann::json::parse(Written(Format::kItems, SmallPress()));
  EXPECT_EQ(document["format"], "hoard-items");
  EXPECT_EQ(document["version"], 1);
  // The seed is a string because many JSON readers keep numbers as doubles, which would round a
  // large 64-bit seed.
  EXPECT_EQ(document["seed"], "42");
  EXPECT_EQ(document["quantities"]["H"], 2);
  EXPECT_EQ(document["switches"], (nlohmann::json{{"SpellList", true}, {"AC4Book", true}}));
  EXPECT_EQ(document["coins"],
            (nlohmann::json{{"cp", 9000}, {"sp", 300}, {"ep", 0}, {"gp", 1200}, {"pp", 0}}));
  // The jewelry value is an empty field in the press but has to be the number 0 here.
  EXPECT_EQ(document["totals"], (nlohmann::json{{"coinValue", 1320},
                                                {"gemValue", 2050},
                                                {"jewelryValue", 0},
                                                {"specialValue", 61},
                                                {"totalValue", 3431}}));
  EXPECT_EQ(document["items"], nlohmann::json::parse(R"([
    {"kind": "gem", "name": "Star Opal", "count": 1, "value": 2000, "weightCn": 1},
    {"kind": "gem", "name": "Onyx", "count": 1, "value": 50, "weightCn": 1},
    {"kind": "special", "name": "4 sticks of rare incense", "count": 1, "value": 61,
     "weightCn": 4},
    {"kind": "magic", "name": "Potion of Healing", "count": 3},
    {"kind": "magic", "name": "Sword +1", "count": 1}])"));
}

TEST(WriteItems, WritesTheCoinsExactlyAndTheirValueToTheCopperPiece) {
  Press press = RollPress(
      9,
      [] {
        PressState form;
        // With copper and silver alone, the expected value below needs just these two coins.
        form.quantities['P' - 'A'] = 3;  // copper and silver only
        return form;
      }(),
      Records::kKept);
  const auto document = nlohmann::json::parse(Written(Format::kItems, press));
  const std::int64_t cp = press.records->coins[0];
  const std::int64_t sp = press.records->coins[1];
  // Guards the choice of seed. If the copper came out as a multiple of 10, a value rounded to a
  // tenth of a gold piece would pass as well, and the test would show nothing about single copper
  // pieces.
  ASSERT_NE(cp % 10, 0) << "a press whose coins are worth a fraction of a gold piece";
  EXPECT_EQ(document["coins"]["cp"], cp);
  // Counted in copper and divided once: 123 cp and 4 sp would be 163 copper, or 1.63 gp.
  EXPECT_DOUBLE_EQ(document["totals"]["coinValue"].get<double>(),
                   static_cast<double>(cp + 10 * sp) / 100);
}

TEST(WriteCsv, QuotesWhatNeedsItAndWritesEveryCoinAndItemAsARow) {
  Press press = SmallPress();
  // One name with both a comma and quotes: the field is wrapped in quotes and the inner ones are
  // doubled.
  press.state.results.gem_print = "Star \"Opal\", cut = 2000 gold pieces\r\nOnyx = 50 gold pieces";
  // A magic item has no value, so "= 1" stays part of its name instead of being split off as for a
  // gem. The stray FF has to come out as U+FFFD, three bytes in UTF-8.
  press.state.results.magic_item = "3x Potion of Healing\r\nWand, \xFF = 1";
  EXPECT_EQ(Written(Format::kCsv, press),
            "kind,category,name,count,value_gp,weight_cn\r\n"
            "coin,,Copper pieces,9000,90,9000\r\n"
            "coin,,Silver pieces,300,30,300\r\n"
            "coin,,Electrum pieces,0,0,0\r\n"
            "coin,,Gold pieces,1200,1200,1200\r\n"
            "coin,,Platinum pieces,0,0,0\r\n"
            "gem,,\"Star \"\"Opal\"\", cut\",1,2000,1\r\n"
            "gem,,Onyx,1,50,1\r\n"
            "special,,4 sticks of rare incense,1,61,4\r\n"
            "magic,,Potion of Healing,3,,\r\n"
            "magic,,\"Wand, \xEF\xBF\xBD = 1\",1,,\r\n");
}

// Writes the numbers of the items as they are given, each after a blank.
void AppendNumbers(BlockWriter& to, WrittenLines& /*lines*/, std::size_t first, std::size_t end) {
  // The range is half-open, as handed out by AppendItemsInChunks: first belongs to it and end to
  // the next chunk. The blank goes before the number, so a chunk needs no knowledge of whether
  // others come before or after it.
  for (std::size_t number = first; number < end; ++number) {
    to.Append(' ');
    AppendWholeNumber(to, static_cast<std::int64_t>(number));
  }
}

TEST(AppendItemsInChunks, AppendsEveryItemOnceAndInOrderInAsManyChunksAsThereAre) {
  // None, one, at and past where chunks begin, and more chunks than are written at once.
  for (const std::size_t count : {0, 1, 16384, 16385, 40963, 200001}) {
    std::ostringstream out;
    BlockWriter writer(out);
    AppendItemsInChunks(writer, count, AppendNumbers);
    // The writer is still alive when out is read below, so its last block must be pushed out by
    // hand.
    writer.Flush();
    std::string expected;
    // Built in one plain loop. A lost, repeated or swapped chunk would show as a gap or a jump in
    // the numbers.
    for (std::size_t number = 0; number < count; ++number) {
      expected += ' ' + std::to_string(number);
    }
    EXPECT_EQ(out.str(), expected) << count;
  }
}

TEST(AppendItemsInChunks, PassesOnWhatAWriterOfAChunkThrows) {
  std::ostringstream out;
  BlockWriter writer(out);
  const auto failing = [](BlockWriter& to, WrittenLines& lines, std::size_t first,
                          std::size_t end) {
    // Chunks that begin before item 100000 succeed and later ones throw, so the failure comes when
    // part of the work is already done. It must reach the caller as the same exception type and
    // not be swallowed on the way.
    if (first >= 100000) throw std::bad_alloc();
    AppendNumbers(to, lines, first, end);
  };
  EXPECT_THROW(AppendItemsInChunks(writer, 200000, failing), std::bad_alloc);
}

TEST(WriteFoundryActor, HoldsTheHoardAsThingsToTakeWithIdsFromTheSeed) {
  Press press = MarkupPress();
  press.state.results.magic_item = "2x Human-sized Chain mail +1\r\nHuman-sized Small Shield +2";
  // Its records: those of the fields, but the magic item is one entry of armour with a shield.
  press.records = RecordsOfFields(press.state.results);
  ItemRecord& entry = press.records->magic_items.front();
  // The name starts behind the 3 characters of "2x " and runs to the end of the list, so this one
  // record spans both lines, CR LF included.
  entry.name_length = static_cast<std::uint32_t>(press.state.results.magic_item.size() - 3);
  entry.category = MagicCategory::kArmor;
  // Drops the record of the second line, whose text now belongs to the first; otherwise the shield
  // would be written twice.
  press.records->magic_items.resize(1);
  const auto actor = nlohmann::json::parse(Written(Format::kFoundryActor, press));
  EXPECT_EQ(actor["type"], "character");
  EXPECT_EQ(actor["name"], "Lair *of* _the_ | #1");
  EXPECT_EQ(actor["flags"]["item-piles"]["data"],
            (nlohmann::json{{"enabled", true}, {"type", "pile"}}));
  const auto& items = actor["items"];
  // Stops here if there are too few items, before the indices counted from the end are used.
  ASSERT_GE(items.size(), 4u);
  EXPECT_EQ(items[0]["name"], "Copper Coins");
  // The cost is per coin in gold pieces: one copper is 0.01, and the quantity carries the 9000.
  EXPECT_EQ(items[0]["system"]["cost"], 0.01);
  EXPECT_EQ(items[0]["system"]["quantity"]["value"], 9000);
  EXPECT_EQ(items[0]["system"]["tags"][0]["value"], "coins");
  // Armour and shield of one entry are two items of its count, each with the whole text.
  const auto& shield = items[items.size() - 1];
  // The magic items close the list, armour before shield. The count of 2 belongs to the entry, so
  // it holds for both halves and is not divided between them.
  const auto& armor = items[items.size() - 2];
  EXPECT_EQ(armor["name"], "Human-sized Chain mail +1");
  EXPECT_EQ(shield["name"], "Human-sized Small Shield +2");
  for (const auto* item : {&armor, &shield}) {
    EXPECT_EQ((*item)["type"], "armor");
    EXPECT_EQ((*item)["system"]["quantity"]["value"], 2);
    EXPECT_EQ((*item)["system"]["description"],
              "<p>Human-sized Chain mail +1<br>Human-sized Small Shield +2</p>");
  }
  std::set<std::string> ids{actor["_id"].get<std::string>()};
  for (const auto& item : items) ids.insert(item["_id"].get<std::string>());
  // A set drops duplicates, so this size is reached only if the ids of the items differ among
  // themselves and from the actor's.
  EXPECT_EQ(ids.size(), items.size() + 1);
  Press other = press;
  other.seed += 1;
  EXPECT_EQ(Written(Format::kFoundryActor, press), Written(Format::kFoundryActor, press));
  EXPECT_NE(nlohmann::json::parse(Written(Format::kFoundryActor, other))["_id"], actor["_id"]);
}

// SmallPress among two and a half shares, split as its fields show it: 2000 to Aldo, then the
// special of 61 to Brin, then the Onyx to the torchbearer (Brin holds 30.5 a half). The hoard is
// worth 3431 gp: 1372.4, 1372.4 and 686.2 points.
const std::vector<Share> kParty{{"Aldo", 2}, {"Brin", 2}, {"Torchbearer", 1}};

// The five halves get 1800 cp, 60 sp and 240 gp each. Aldo's value is 36 + 12 + 480 + 2000 = 2528
// gp and his weight 4200 coins plus one gem, 4201 cn. Experience is cut to whole points: 1372.4,
// 1372.4 and 686.2 become 1372, 1372 and 686, which add up to 3430 of 3431. A change to SmallPress
// or kParty means working these out again.
constexpr std::string_view kSmallPressSplit =
    "Shares:\n\n"
    "Aldo, portion 1\n"
    "  Coins: 3600 cp, 120 sp, 0 ep, 480 gp, 0 pp\n"
    "  Valuables: 1 with a total value of 2000 gp\n"
    "    Star Opal = 2000 gold pieces\n"
    "  Value: 2528 gp\n  Experience: 1372 points\n  Weight: 4201 cn\n\n"
    "Brin, portion 1\n"
    "  Coins: 3600 cp, 120 sp, 0 ep, 480 gp, 0 pp\n"
    "  Valuables: 1 with a total value of 61 gp\n"
    "    4 sticks of rare incense = 61 gold pieces\n"
    "  Value: 589 gp\n  Experience: 1372 points\n  Weight: 4204 cn\n\n"
    "Torchbearer, portion 0.5\n"
    "  Coins: 1800 cp, 60 sp, 0 ep, 240 gp, 0 pp\n"
    "  Valuables: 1 with a total value of 50 gp\n"
    "    Onyx = 50 gold pieces\n"
    "  Value: 314 gp\n  Experience: 686 points\n  Weight: 2101 cn\n\n"
    "Leftover: 0 cp, 0 sp, 0 ep, 0 gp, 0 pp\n"
    "Experience for treasure: 3431 points for the hoard's value, 3430 in the shares, 1 lost to "
    "rounding.\n"
    "The hoard weighs 10506 cn; magic items are not weighed.\n\n"
    "Magic items, in no share:\n  3x Potion of Healing\n  Sword +1\n";

// Told from the first overload by its third argument. The seed counts as given, so no line with a
// seed or command follows the split.
std::string Written(Format format, const Press& press, const HoardSplit& split) {
  std::ostringstream out;
  Write(format, press, kStartPrintLimits, out, SeedOrigin::kGiven, &split);
  return out.str();
}

std::string WrittenAlone(SplitFormat format, const Press& press, const HoardSplit& split) {
  std::ostringstream out;
  WriteSplit(format, press, split, out);
  return out.str();
}

TEST(WriteText, ShowsTheSharesAfterThePressAndTheSplitAloneWithTheTitle) {
  const Press press = SmallPress();
  const HoardSplit split = SplitPress(press, kParty, {});
  // The split is purely an addition: the text of the press stays as it is, then comes a blank line
  // and the block. Alone, the block is headed by the title line only.
  EXPECT_EQ(Written(Format::kText, press, split),
            Written(Format::kText, press) + "\n" + std::string(kSmallPressSplit));
  EXPECT_EQ(WrittenAlone(SplitFormat::kText, press, split),
            "Treasure Name: Dragon's lair\n\n" + std::string(kSmallPressSplit));
}

TEST(WriteText, SaysWhatWasChangedAndSoldAndGroupsEqualValuables) {
  Press press = SmallPress();
  press.state.results.gem_print =
      "Onyx = 50 gold pieces\r\nOnyx = 50 gold pieces\r\nOnyx = 5 gold pieces";
  // A single share takes all, which leaves the grouping as the only thing to look at. Equal name
  // and value make a group, so the two Onyx of 50 are joined and the one of 5 stands apart: 100 +
  // 5 + 61 = 166 gp. The sum comes from the lines, as gem_value still says 2050.
  const HoardSplit kept = SplitPress(press, {{"Aldo", 2}}, {});
  EXPECT_NE(Written(Format::kText, press, kept)
                .find("  Valuables: 4 with a total value of 166 gp\n"
                      "    2x Onyx = 50 gold pieces each\n    Onyx = 5 gold pieces\n"
                      "    4 sticks of rare incense = 61 gold pieces\n"),
            std::string::npos);
  // One copper more than five halves can share: 1800 each and 1 left, which no change can divide
  // further.
  press.state.results.cp_print = "9001";
  // Selling adds 166 to the 1200 gp. Of 1366 gp each half gets 273 and 1 is left, which becomes 2
  // ep, still too few for five halves, and then 10 sp, so 310 sp give 62 a half. Experience is
  // 1486.01 points, or 594, 594 and 297 in whole points, so 1.01 are lost.
  const HoardSplit sold = SplitPress(press, kParty, {.make_change = true, .sell_valuables = true});
  const std::string text = WrittenAlone(SplitFormat::kText, press, sold);
  EXPECT_NE(text.find("  Valuables: none\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Leftover: 1 cp, 0 sp, 0 ep, 0 gp, 0 pp\n"
                      "Changed: 1 gp into 2 ep, 2 ep into 10 sp.\n"
                      "Sold: 4 valuables for 166 gp.\n"
                      "Experience for treasure: 1486.01 points for the hoard's value, 1485 in the "
                      "shares, 1.01 lost to rounding.\n"),
            std::string::npos)
      << text;
}

TEST(WriteMarkdown, EndsWithTheSharesAsATableAndAListOfValuablesPerShare) {
  Press press = MarkupPress();
  // A name given by the user reaches both a table cell and a heading, and its bar would split the
  // cell if it were not escaped. The portions make three halves: 6000 cp and 3000 cp of 9000.
  const std::vector<Share> party{{"*Aldo* | the_bold", 2}, {"Torchbearer", 1}};
  const HoardSplit split = SplitPress(press, party, {});
  const std::string markdown = Written(Format::kMarkdown, press, split);
  // The plain document must be an untouched beginning of this one. The match is asked for at
  // position 0 only.
  ASSERT_EQ(markdown.rfind(Written(Format::kMarkdown, press), 0), 0u) << markdown;
  const std::string html = RenderedMarkdown(markdown);
  for (const char* piece : {
           "<h2>Shares</h2>",
           "<th>Share</th>\n<th align=\"right\">Portion</th>\n<th align=\"right\">cp</th>",
           "<td>*Aldo* | the_bold</td>\n<td align=\"right\">1</td>\n<td align=\"right\">6000</td>",
           "<td>Torchbearer</td>\n<td align=\"right\">0.5</td>\n<td align=\"right\">3000</td>",
           "<td>Leftover</td>\n<td align=\"right\"></td>\n<td align=\"right\">0</td>",
           "<p>The hoard weighs 10513 cn; magic items are not weighed.</p>",
           // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one piece, written on two lines
           "<h3>Valuables of *Aldo* | the_bold</h3>\n<ul>\n"
           "<li>Crown &lt;b&gt;&amp;copy;&lt;/b&gt; = 20000 gold pieces</li>",
           "<h3>Magic items, in no share</h3>\n<ul>\n<li>3x Potion *of* Healing_x | y</li>",
       }) {
    EXPECT_NE(html.find(piece), std::string::npos) << piece << "\n" << html;
  }
  EXPECT_EQ(html.find("<em>"), std::string::npos) << html;
  // The split alone keeps the title but not the treasure table, so it equals the tail of the full
  // document from the blank line above its heading. This compares raw Markdown, hence the visible
  // backslashes.
  EXPECT_EQ(WrittenAlone(SplitFormat::kMarkdown, press, split),
            "# Lair \\*of\\* \\_the\\_ \\| \\#1\n" + markdown.substr(markdown.find("\n## Shares")));
}

TEST(WriteFoundryJournal, HoldsTheSharesOnAPageOfTheirOwn) {
  const Press press = MarkupPress();
  // With the valuables sold there are no lists per share, as checked at the end. All five count as
  // sold, three gems, the crown and the special, though only the crown's line names a value, which
  // makes 20000 gp.
  const HoardSplit split = SplitPress(press, {{"<b>Aldo</b>", 2}}, {.sell_valuables = true});
  const auto entry = nlohmann::json::parse(Written(Format::kFoundryJournal, press, split));
  ASSERT_EQ(entry["pages"].size(), 2u);
  // The first page must not change, id included, when a second one is added.
  EXPECT_EQ(entry["pages"][0],
            nlohmann::json::parse(Written(Format::kFoundryJournal, press))["pages"][0]);
  const auto& page = entry["pages"][1];
  EXPECT_EQ(page["name"], "Shares");
  EXPECT_EQ(page["sort"], 100000);
  // Three ids from one seed, which all have to differ: the entry's and those of both pages.
  EXPECT_NE(page["_id"], entry["pages"][0]["_id"]);
  EXPECT_NE(page["_id"], entry["_id"]);
  const std::string content = page["text"]["content"];
  for (const char* piece : {"<tr><th>Share</th><th>Portion</th><th>cp</th>",
                            "<tr><td>&lt;b&gt;Aldo&lt;/b&gt;</td><td>1</td><td>9000</td>",
                            "<p>Sold: 5 valuables for 20000 gp.</p>",
                            "<h2>Magic items, in no share</h2><ul><li>3x Potion *of* Healing_x"}) {
    EXPECT_NE(content.find(piece), std::string::npos) << piece << "\n" << content;
  }
  EXPECT_EQ(content.find("Valuables of"), std::string::npos) << "sold, they are in no share";
}

TEST(WriteItems, EndsWithTheSharesAndTheLeftover) {
  Press press = SmallPress();
  press.state.results.gem_print += "\r\nOnyx = 50 gold pieces";
  // One silver piece more than three halves can share, so 100 go to each half and 1 is left over.
  press.state.results.sp_print = "301";
  const HoardSplit split = SplitPress(press, {{"Aldo", 2}, {"Cat \"the\" Kid", 1}}, {});
  const std::string written = Written(Format::kItems, press, split);
  const auto document = nlohmann::json::parse(written);
  const auto plain = nlohmann::json::parse(Written(Format::kItems, press));
  // Splitting must not change how the hoard itself is listed: items are not regrouped, and the
  // totals stay the hoard's.
  EXPECT_EQ(document["items"], plain["items"]);
  EXPECT_EQ(document["totals"], plain["totals"]);
  // 2000 to Aldo, then 61 and the two Onyx to Cat: 61, 111 and 161 against Aldo's 1000 a half.
  EXPECT_EQ(document["shares"], nlohmann::json::parse(R"([
    {"name": "Aldo", "portion": 1, "coins": {"cp": 6000, "sp": 200, "ep": 0, "gp": 800, "pp": 0},
     "valuables": [{"kind": "gem", "name": "Star Opal", "value": 2000, "count": 1}],
     "valueGp": 2880, "experience": 2320, "weightCn": 7001},
    {"name": "Cat \"the\" Kid", "portion": 0.5,
     "coins": {"cp": 3000, "sp": 100, "ep": 0, "gp": 400, "pp": 0},
     "valuables": [{"kind": "gem", "name": "Onyx", "value": 50, "count": 2},
                   {"kind": "special", "name": "4 sticks of rare incense", "value": 61, "count": 1}],
     "valueGp": 601, "experience": 1160, "weightCn": 3506}])"));
  EXPECT_EQ(document["leftover"], nlohmann::json::parse(R"(
    {"coins": {"cp": 0, "sp": 1, "ep": 0, "gp": 0, "pp": 0}, "experience": 1.1})"));
  // One share a line, and one group of valuables a line.
  EXPECT_NE(written.find("\n  \"shares\": [\n    {\"name\": \"Aldo\", \"portion\": 1, \"coins\": "
                         "{\"cp\": 6000, \"sp\": 200, \"ep\": 0, \"gp\": 800, \"pp\": 0}, "
                         "\"valuables\": [\n      {\"kind\": \"gem\", \"name\": \"Star Opal\", "
                         "\"value\": 2000, \"count\": 1}\n    ], \"valueGp\": 2880"),
            std::string::npos)
      << written;
  // The split alone has just these two keys, with the same content as in the full document.
  const auto alone = nlohmann::json::parse(WrittenAlone(SplitFormat::kJson, press, split));
  EXPECT_EQ(alone,
            (nlohmann::json{{"shares", document["shares"]}, {"leftover", document["leftover"]}}));
}

// Each share's groups as read from its valuables one by one: kind, name, value and count, in
// the order of their first valuables.
nlohmann::json GroupsOfValuables(const Press& press, const SharePart& part) {
  nlohmann::json groups = nlohmann::json::array();
  // The slow but plain way to group, used as the measure for the writers. The key holds a view of
  // the name inside the press's own fields, so the press must stay alive and unchanged while the
  // map is in use.
  std::map<std::tuple<ItemKind, std::string_view, std::int64_t>, std::size_t> index_of_group;
  for (const std::uint32_t position : part.valuables) {
    // Positions are resolved through the press's records, so a press passed here must have been
    // rolled with its records kept.
    const ItemRecord valuable = ValuableAt(*press.records, position);
    const std::string_view name = NameOf(press.state.results, valuable);
    const auto [group, added] =
        index_of_group.try_emplace({valuable.kind, name, valuable.value}, groups.size());
    if (added) {
      groups.push_back({{"kind", ItemKindName(valuable.kind)},
                        {"name", name},
                        {"value", valuable.value},
                        {"count", 0}});
    }
    // Starts at 0 for a new group, so the valuable that opened it is counted here like those that
    // follow.
    auto& count = groups[group->second]["count"];
    count = count.get<std::int64_t>() + 1;
  }
  return groups;
}

// Groups of one kind, name and value in many shares, each with its own count (one valuable in
// some shares, more in others), among groups of equal names or values, in presses whose shares
// hold enough lines to be grouped in parts: the items document and the text.
TEST(WriteItems, WritesEveryShareGroupsOwnCountBesideWhatOtherSharesHold) {
  for (const auto& [quantity, shares] :
       {std::pair(40, std::size_t{3}), std::pair(3000, std::size_t{9})}) {
    PressState form;
    // The same quantity for each treasure type gives lists with many repeated names and values,
    // which is what grouping needs.
    form.quantities.fill(quantity);
    const Press press = RollPress(17, form, Records::kKept);
    std::vector<Share> party(shares);
    for (std::size_t share = 0; share < shares; ++share) {
      // Portions cycle through 1, 2 and 3 halves, so the shares differ in size and equal groups
      // end up with different counts.
      party[share] = {"Share " + std::to_string(share), 1 + static_cast<int>(share % 3)};
    }
    const HoardSplit split = SplitPress(press, party, {});
    const auto document = nlohmann::json::parse(Written(Format::kItems, press, split));
    const std::string text = Written(Format::kText, press, split);
    for (std::size_t share = 0; share < split.parts.size(); ++share) {
      const nlohmann::json groups = GroupsOfValuables(press, split.parts[share]);
      // Comparing JSON arrays checks the order of the groups as well as their content.
      ASSERT_EQ(document["shares"][share]["valuables"], groups)
          << quantity << " of each type, share " << share;
      // The text: the same groups, one a line, in either form, below the share's heading.
      std::string lines;
      // Builds the lines in both forms: a single valuable as "Onyx = 5 gold pieces", several as
      // "2x Onyx = 50 gold pieces each".
      for (const nlohmann::json& group : groups) {
        const auto count = group["count"].get<std::int64_t>();
        lines += "    " + (count == 1 ? "" : std::to_string(count) + "x ") +
                 group["name"].get<std::string>() + " = " +
                 std::to_string(group["value"].get<std::int64_t>()) + " gold pieces" +
                 (count == 1 ? "\n" : " each\n");
      }
      // The leading line break ties the match to the start of a line, and the text after the name
      // keeps one share's name from matching a longer one.
      const std::size_t heading = text.find("\n" + party[share].name + ", portion ");
      ASSERT_NE(heading, std::string::npos);
      // The first line of the list begins behind the " gp" and line break that end the line with
      // the count, 4 characters. This relies on the share holding something, since the line for no
      // valuables has no amount.
      const std::size_t first = text.find(" gp\n", text.find("  Valuables: ", heading)) + 4;
      EXPECT_EQ(text.substr(first, text.find("  Value: ", first) - first), lines)
          << quantity << " of each type, share " << share;
    }
  }
}

TEST(WriteSplit, WritesTheSplitAloneAsCsvWithARowPerShareAndTheLeftover) {
  const HoardSplit split = SplitPress(SmallPress(), {{"Aldo \"A\"", 2}, {"Brin", 3}}, {});
  // Five halves again, now two against three: Brin gets 5400 cp and, with the special and the
  // Onyx, 111 gp of valuables, so 54 + 18 + 720 + 111 = 903. His 2058.6 points are cut to 2058.
  // The leftover leaves portion, valuables and weight blank, where nothing applies, but writes 0
  // for coins and value.
  EXPECT_EQ(WrittenAlone(SplitFormat::kCsv, SmallPress(), split),
            "kind,name,portion,cp,sp,ep,gp,pp,valuables,valuables_gp,value_gp,experience,"
            "weight_cn\r\n"
            "share,\"Aldo \"\"A\"\"\",1,3600,120,0,480,0,1,2000,2528,1372,4201\r\n"
            "share,Brin,1.5,5400,180,0,720,0,2,111,903,2058,6305\r\n"
            "leftover,Leftover,,0,0,0,0,0,,,0,1,0\r\n");
}

TEST(WriteSplit, ReadsThePressesOwnRecordsWhereItHasThem) {
  Press press = SmallPress();
  press.records = RecordsOfFields(press.state.results);
  // 16777217 is the first whole number a single-precision float cannot hold. The field pp_print
  // still says 0, so the expected count can only come from the records.
  press.records->coins[4] = (std::int64_t{1} << 24) + 1;  // beyond what a field holds exactly
  const HoardSplit split = SplitPress(press, {{"Aldo", 2}}, {});
  EXPECT_EQ(split.parts[0].coins[4], (std::int64_t{1} << 24) + 1);
}

TEST(Formats, SayWhichWriteASplitAndTheExtensionsOfTheSplitAlone) {
  for (const Format format : kFormats) {
    // The formats that can carry a split. CSV is not among them, although the split alone can be
    // written as CSV, for which SplitFormat has its own value.
    const bool writes = format == Format::kText || format == Format::kMarkdown ||
                        format == Format::kFoundryJournal || format == Format::kItems;
    EXPECT_EQ(WritesSplit(format), writes) << static_cast<int>(format);
  }
  EXPECT_EQ(ExtensionOf(SplitFormat::kText), "txt");
  EXPECT_EQ(ExtensionOf(SplitFormat::kMarkdown), "md");
  EXPECT_EQ(ExtensionOf(SplitFormat::kCsv), "csv");
  EXPECT_EQ(ExtensionOf(SplitFormat::kJson), "json");
}

// Holds no state; it only gives the test below its parameter, one format per run.
class StructuredFormatTest : public ::testing::TestWithParam<Format> {};

TEST_P(StructuredFormatTest, NeitherThrowsNorWritesIllFormedUtf8) {
  Press press = SmallPress();
  press.state.title = "Caf\xC3\xA9 \xFF\xC3( \"<b>\"";
  press.state.results.gem_print = "Onyx \xF0\x9F\x90 = 50 gold pieces";
  press.state.results.magic_item = "Wand \xED\xA0\x80";
  std::string written;
  ASSERT_NO_THROW(written = Written(GetParam(), press));
  // ValidUtf8 leaves well-formed text as it is, so a document equal to its own repair has no
  // ill-formed bytes.
  EXPECT_EQ(ValidUtf8(written), written);
  EXPECT_NE(written.find("Onyx \xEF\xBF\xBD"), std::string::npos) << written;
  // CSV is not JSON. For the others, parsing and then dumping with the library's strict default
  // would throw on anything ill-formed.
  if (GetParam() != Format::kCsv) {
    EXPECT_NO_THROW(nlohmann::json::parse(written).dump());
  }
}

// The formats not listed here are run through IllFormedTitleTest further down, which has other
// rules for text and report.
INSTANTIATE_TEST_SUITE_P(NewFormats, StructuredFormatTest,
                         ::testing::Values(Format::kItems, Format::kCsv, Format::kFoundryActor));

TEST(EachHoardWriter, HeadsEveryHoardWithItsSeedAndTheCommandThatRollsItAlone) {
  PressState form;
  // One hoard each of types A and C makes two hoards in all, enough to see the numbering and what
  // separates them.
  form.quantities['A' - 'A'] = 1;
  form.quantities['C' - 'A'] = 1;
  // The apostrophe has to be quoted for a shell: the quoted part is closed, an escaped apostrophe
  // follows, and the quote is opened again.
  form.title = "It's";
  form.expanded_spells = false;
  std::ostringstream out;
  std::string expected;
  {
    EachHoardWriter writer(Format::kText, Press{5, form}, out);
    // The same seed and form are rolled, and the expected text is put together inside the callback
    // from the very hoard that is handed to the writer. Each hoard brings its own seed, so the
    // command names that one and not the 5 of the whole press.
    RollEachHoard(5, form, Records::kNone, [&](const Press& hoard) {
      writer.Write(hoard);
      const std::string seed = std::to_string(hoard.seed);
      const char type = hoard.state.quantities[0] == 1 ? 'A' : 'C';
      // A blank line separates hoards and does not lead the document, so the first one gets none.
      // Below the two heading lines the hoard must read exactly as when written by itself.
      expected += std::string(expected.empty() ? "" : "\n") + "Hoard " + (type == 'A' ? "1" : "2") +
                  " of 2: type " + type + ", seed " + seed +
                  "\nTo roll it alone: hoard-cli --seed " + seed +
                  " --standard-spells --title='It'\\''s' " + type + "=1\n\n" +
                  Written(Format::kText, hoard);
    });
    // Finish comes after the last hoard and before the stream is read.
    writer.Finish();
  }
  EXPECT_EQ(out.str(), expected);
}

TEST(EachHoardWriter, WritesAnEmptyPressAsAnEmptyDocumentOfItsFormat) {
  for (const Format format : kFormats) {
    // Formats that hold just one press are passed over.
    if (!WritesEachHoard(format)) continue;
    std::ostringstream out;
    // No hoard is ever written, so the output is what Finish and the constructor make of nothing:
    // an empty array for the JSON lists, a single page for the journal and the bare heading row
    // for CSV, with its extra column for the hoard.
    EachHoardWriter writer(format, Press{}, out);
    writer.Finish();
    if (format == Format::kJson || format == Format::kItems) {
      EXPECT_EQ(out.str(), "[]\n");
    }
    if (format == Format::kFoundryJournal) {
      EXPECT_EQ(nlohmann::json::parse(out.str())["pages"].size(), 1u);
    }
    if (format == Format::kCsv) {
      EXPECT_EQ(out.str(), "hoard,kind,category,name,count,value_gp,weight_cn\r\n");
    }
  }
}

TEST(DocumentName, IsTreasureForATitleOfNothingButWhiteSpace) {
  for (const std::string title : {"", " ", "   ", " \t ", "\n"}) {
    Press press = SmallPress();
    press.state.title = title;
    // 11 characters are the whole first line with its break, so nothing of the blank title may
    // remain in the heading.
    EXPECT_EQ(Written(Format::kMarkdown, press).substr(0, 11), "# Treasure\n") << '"' << title;
    const auto entry = nlohmann::json::parse(Written(Format::kFoundryJournal, press));
    EXPECT_EQ(entry["name"], "Treasure") << '"' << title;
    EXPECT_EQ(entry["pages"][0]["name"], "Treasure") << '"' << title;
  }
  Press press = SmallPress();
  press.state.title = " Lair ";
  // White space is only looked at to tell whether there is a title. One with other characters
  // keeps its blanks, so the mark's own blank and the title's stand side by side.
  EXPECT_EQ(Written(Format::kMarkdown, press).substr(0, 9), "#  Lair \n");
  EXPECT_EQ(nlohmann::json::parse(Written(Format::kFoundryJournal, press))["name"], " Lair ");
}

std::string Written(Format format, const Press& press, SeedOrigin origin) {
  std::ostringstream out;
  Write(format, press, kStartPrintLimits, out, origin);
  return out.str();
}

TEST(SeedOrigin, ADrawnSeedEndsTheDocumentsForPeopleWithTheSeedAndTheCommand) {
  Press press = SmallPress();
  // A title that begins with a dash would look like an option as an argument of its own, so the
  // command joins it to --title with an equals sign. The apostrophe tests the quoting at the same
  // time.
  press.state.title = "-Dragon's lair";
  const std::string given_text = Written(Format::kText, press);
  EXPECT_EQ(Written(Format::kText, press, SeedOrigin::kDrawn),
            given_text + "\nSeed 42: hoard-cli --seed 42 '--title=-Dragon'\\''s lair' H=2\n");
  // The line is escaped like other text, so the backslash of the shell quoting is doubled. The
  // rendered HTML below has it once, which is the form to copy.
  EXPECT_EQ(Written(Format::kMarkdown, press, SeedOrigin::kDrawn),
            Written(Format::kMarkdown, press) +
                "\nSeed 42: hoard-cli --seed 42 '--title=-Dragon'\\\\''s lair' H=2\n");
  const std::string html = RenderedMarkdown(Written(Format::kMarkdown, press, SeedOrigin::kDrawn));
  EXPECT_NE(html.find("<p>Seed 42: hoard-cli --seed 42 '--title=-Dragon'\\''s lair' H=2</p>\n"),
            std::string::npos)
      << html;
  const auto entry =
      nlohmann::json::parse(Written(Format::kFoundryJournal, press, SeedOrigin::kDrawn));
  const std::string content = entry["pages"][0]["text"]["content"];
  const std::string given_content =
      nlohmann::json::parse(Written(Format::kFoundryJournal, press))["pages"][0]["text"]["content"];
  // Within HTML the apostrophes become references, and the backslash stays as it is. The line is
  // added behind the content that a given seed produces.
  EXPECT_EQ(content, given_content +
                         "<p>Seed 42: hoard-cli --seed 42 &#39;--title=-Dragon&#39;\\&#39;&#39;s "
                         "lair&#39; H=2</p>");
  // The documents for other programs are the same bytes however the seed came about.
  for (const Format format : {Format::kJson, Format::kReport, Format::kPressFile}) {
    EXPECT_EQ(Written(format, press, SeedOrigin::kDrawn), Written(format, press));
  }
  // Leaving the origin out must mean the same as a given seed, for all formats.
  for (const Format format : kFormats) {
    EXPECT_EQ(Written(format, press, SeedOrigin::kGiven), Written(format, press));
  }
}

class IllFormedTitleTest : public ::testing::TestWithParam<Format> {};

TEST_P(IllFormedTitleTest, NeitherThrowsNorWritesIllFormedUtf8ForOtherPrograms) {
  Press press = SmallPress();
  // Well-formed and ill-formed parts are mixed: the accented letter must survive, FF and the lone
  // C3 become one U+FFFD each, and the parenthesis after C3 is kept.
  press.state.title = "Caf\xC3\xA9 \xFF\xC3( \xED\xA0\x80";
  press.state.results.magic_item = "Wand \xF0\x9F\x90";
  std::string written;
  ASSERT_NO_THROW(written = Written(GetParam(), press));
  // Text and report pass the bytes on unchanged, while the rest must be valid UTF-8 because a
  // parser reads them.
  const bool for_other_programs = GetParam() != Format::kText && GetParam() != Format::kReport;
  if (for_other_programs) {
    EXPECT_EQ(ValidUtf8(written), written);
    EXPECT_NE(written.find("Wand \xEF\xBF\xBD"), std::string::npos) << written;
    if (GetParam() != Format::kJson) {  // which holds the result fields only
      EXPECT_NE(written.find("Caf\xC3\xA9 \xEF\xBF\xBD\xEF\xBF\xBD("), std::string::npos)
          << written;
    }
  } else {
    // People and the printer see the bytes as the window shows them.
    EXPECT_NE(written.find(press.state.title), std::string::npos) << written;
  }
  // Markdown has to be well-formed UTF-8 but is no JSON, so it is left out of the parsing.
  if (GetParam() != Format::kMarkdown && for_other_programs) {
    EXPECT_NO_THROW(nlohmann::json::parse(written).dump());
  }
}

// Includes the two forms that keep raw bytes, so both sides of the rule are covered.
INSTANTIATE_TEST_SUITE_P(EveryFormat, IllFormedTitleTest,
                         ::testing::Values(Format::kText, Format::kJson, Format::kReport,
                                           Format::kMarkdown, Format::kFoundryJournal,
                                           Format::kPressFile));

struct BadPressFile {
  const char* name;
  std::string document;
  const char* problem;
};

// GoogleTest finds this by argument-dependent lookup and prints the case by its name; otherwise it
// would print the whole document with a failure.
void PrintTo(const BadPressFile& file, std::ostream* os) { *os << file.name; }

class BadPressFileTest : public ::testing::TestWithParam<BadPressFile> {};

TEST_P(BadPressFileTest, IsRefusedWithTheReason) {
  const auto read = ReadPressFile(GetParam().document);
  // Stops the test if the document was accepted, before std::get would throw for the missing
  // error.
  ASSERT_TRUE(std::holds_alternative<PressFileError>(read));
  // The full message is compared, so a document refused for another reason than the intended one
  // fails too.
  EXPECT_EQ(std::get<PressFileError>(read).message, GetParam().problem);
}

// The press file of SmallPress with one piece replaced.
std::string PressFileWith(std::string_view piece, std::string_view replacement) {
  std::string document = Written(Format::kPressFile, SmallPress());
  const std::size_t at = document.find(piece);
  EXPECT_NE(at, std::string::npos) << piece;
  // Replaces the first match only. If the piece is not there, replace throws for a position of
  // npos, so a case cannot silently run on an unchanged document after the layout of the press
  // file has changed.
  return document.replace(at, piece.size(), replacement);
}

// The press file of SmallPress keeping Aldo and Brin (a half share), with one piece replaced.
std::string PartyFileWith(std::string_view piece, std::string_view replacement) {
  std::ostringstream out;
  // No switch is set and the portions are 1 and 0.5, so the text for a portion of 0.5 occurs once
  // and the cases that replace it hit share 2.
  const StoredParty party{{{"Aldo", 2}, {"Brin", 1}}, {false, false}};
  WritePressFile(SmallPress(), out, &party);
  std::string document = out.str();
  const std::size_t at = document.find(piece);
  EXPECT_NE(at, std::string::npos) << piece;
  return document.replace(at, piece.size(), replacement);
}

// Each case changes one thing in a document that is otherwise accepted, so the message can only be
// about that. Renaming a key makes it missing, and putting a new value before an unread key such
// as "x" keeps the old list as valid JSON. The limits are tried one step outside: 2 to the 64th
// for the seed, and 32768 and -1 for a quantity. Shares are numbered from 1 in the messages, and "
// Aldo " counts as a repeated name because names are trimmed before they are compared.
INSTANTIATE_TEST_SUITE_P(
    Documents, BadPressFileTest,
    ::testing::Values(
        BadPressFile{"NotJson", "{\"format\": ", "the press file is not valid JSON"},
        BadPressFile{"Empty", "", "the press file is empty"},
        BadPressFile{"Blank", " \r\n", "the press file is empty"},
        BadPressFile{"NotAnObject", "[1, 2]", "the press file is not a JSON object"},
        BadPressFile{"OtherFormat", PressFileWith("\"hoard-press\"", "\"other\""),
                     "the file is not a Hoard press file"},
        BadPressFile{"LaterVersion", PressFileWith("\"version\": 1", "\"version\": 2"),
                     "the press file is of version 2, this Hoard reads version 1"},
        BadPressFile{"SeedAsNumber", PressFileWith("\"seed\": \"42\"", "\"seed\": 42"),
                     "the press file's \"seed\" is not a text"},
        BadPressFile{"SeedTooLarge",
                     PressFileWith("\"seed\": \"42\"", "\"seed\": \"18446744073709551616\""),
                     "the press file's seed is not a decimal number from 0 to "
                     "18446744073709551615"},
        BadPressFile{"SeedNegative", PressFileWith("\"seed\": \"42\"", "\"seed\": \"-1\""),
                     "the press file's seed is not a decimal number from 0 to "
                     "18446744073709551615"},
        BadPressFile{"QuantityTooLarge", PressFileWith("\"H\": 2", "\"H\": 32768"),
                     "the press file's quantity of type H is 32768, not a whole number from 0 "
                     "to 32767"},
        BadPressFile{"QuantityFraction", PressFileWith("\"H\": 2", "\"H\": 2.5"),
                     "the press file's \"H\" in its quantities is not a whole number"},
        BadPressFile{"QuantityMissing", PressFileWith("\"V\": 0", "\"W\": 0"),
                     "the press file has no \"V\" in its quantities"},
        BadPressFile{"SwitchNotBoolean", PressFileWith("\"AC4Book\": true", "\"AC4Book\": 1"),
                     "the press file's \"AC4Book\" in its switches is not true or false"},
        BadPressFile{"FieldMissing", PressFileWith("\"magicItem\"", "\"magicItems\""),
                     "the press file has no \"magicItem\" in its fields"},
        BadPressFile{"TitleMissing", PressFileWith("\"title\"", "\"name\""),
                     "the press file has no \"title\""},
        // The library would keep the last of a key given twice, or read a document up to a NUL.
        BadPressFile{"SeedTwice",
                     PressFileWith("\"seed\": \"42\"", "\"seed\": \"7\", \"seed\": \"42\""),
                     "the press file gives the key \"seed\" twice"},
        BadPressFile{"QuantityTwice", PressFileWith("\"H\": 2", "\"H\": 0, \"H\": 2"),
                     "the press file gives the key \"H\" twice"},
        BadPressFile{"UnknownKeyTwice", PressFileWith("{", "{\"x\": {\"a\\nb\": 1, \"a\\nb\": 2},"),
                     "the press file gives the key \"a\\nb\" twice"},
        BadPressFile{"GarbageAfter", Written(Format::kPressFile, SmallPress()) + "x",
                     "the press file goes on after the end of its JSON"},
        BadPressFile{"NulAndGarbageAfter",
                     Written(Format::kPressFile, SmallPress()) + std::string("\0garbage", 8),
                     "the press file goes on after the end of its JSON"},
        BadPressFile{
            "TwoDocuments",
            Written(Format::kPressFile, SmallPress()) + Written(Format::kPressFile, SmallPress()),
            "the press file goes on after the end of its JSON"},
        BadPressFile{"NulWithin", PressFileWith("\"format\"", std::string("\"for\0mat\"", 8)),
                     "the press file is not valid JSON"},
        BadPressFile{"QuantityOfNoType", PressFileWith("\"V\": 0", "\"V\": 0, \"W\": 1"),
                     "the press file's quantities hold \"W\", which is no treasure type; types are "
                     "A to V"},
        BadPressFile{"QuantityOfALowercaseType", PressFileWith("\"V\": 0", "\"V\": 0, \"h\": 0"),
                     "the press file's quantities hold \"h\", which is no treasure type; types are "
                     "A to V"},
        BadPressFile{"QuantityNegative", PressFileWith("\"H\": 2", "\"H\": -1"),
                     "the press file's quantity of type H is -1, not a whole number from 0 to "
                     "32767"},
        BadPressFile{"SharesAList", PressFileWith("\"title\"", "\"shares\": [], \"title\""),
                     "the press file's \"shares\" is not a JSON object"},
        BadPressFile{"PartyMissing", PartyFileWith("\"party\"", "\"members\""),
                     "the press file has no \"party\" in its shares"},
        BadPressFile{"PartyAnObject", PartyFileWith("\"party\": [", "\"party\": 1, \"x\": ["),
                     "the press file's \"party\" in its shares is not a JSON array"},
        BadPressFile{"SwitchOfPartyMissing", PartyFileWith("\"sellValuables\"", "\"sell\""),
                     "the press file has no \"sellValuables\" in its shares"},
        BadPressFile{"ShareNotAnObject", PartyFileWith("\"party\": [", "\"party\": [\"Aldo\", "),
                     "the press file's share 1 of its party is not a JSON object"},
        BadPressFile{"ShareWithoutName", PartyFileWith("\"name\": \"Brin\"", "\"nom\": \"Brin\""),
                     "the press file has no \"name\" in share 2 of its party"},
        BadPressFile{"PortionAsText", PartyFileWith("\"portion\": 0.5", "\"portion\": \"0.5\""),
                     "the press file's \"portion\" in share 2 of its party is not a number"},
        BadPressFile{"PortionOfAThird", PartyFileWith("\"portion\": 0.5", "\"portion\": 0.3"),
                     "the press file's portion of share 2 is 0.3, not one of 0.5, 1, 1.5 ... 10"},
        BadPressFile{"PortionOfEleven", PartyFileWith("\"portion\": 0.5", "\"portion\": 11"),
                     "the press file's portion of share 2 is 11, not one of 0.5, 1, 1.5 ... 10"},
        BadPressFile{"PortionOfNothing", PartyFileWith("\"portion\": 0.5", "\"portion\": 0"),
                     "the press file's portion of share 2 is 0, not one of 0.5, 1, 1.5 ... 10"},
        BadPressFile{"NameTwice", PartyFileWith("\"Brin\"", "\" Aldo \""),
                     "the press file's party cannot share a hoard: the name \"Aldo\" is given to "
                     "share 1 and share 2"},
        BadPressFile{"NoShares", PartyFileWith("\"party\": [", "\"party\": [], \"x\": ["),
                     "the press file's party cannot share a hoard: there are no shares"}),
    hoard::testing::CaseName());

}  // namespace
}  // namespace hoard::output
