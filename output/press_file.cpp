/*
 * Writes a press, with its party if it has one, as a JSON document and reads such a document back.
 * WritePressFile sends the text piece by piece through one BlockWriter, where each helper leaves
 * out the comma after its last member and the next piece begins with it. ReadPressFileAndParty
 * parses the text, refuses what the parser alone would let pass and hands the tree to PressFrom,
 * which stops at the first problem and returns its message instead of a press. Several keys are
 * spelled out once for writing and once for reading, so both sides must change together.
 */
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "output/documents.h"
#include "output/json_writer.h"
#include "output/writers.h"
#include "text/block_writer.h"
#include "text/escapes.h"
#include "text/number_forms.h"

namespace hoard::output {
namespace {

constexpr std::string_view kFormatName = "hoard-press";
// PressFrom accepts this version alone, so raising it makes files written with the earlier number
// unreadable here.
constexpr int kVersion = 1;

// The window's names of the two switches.
constexpr std::string_view kSpellListSwitch = "SpellList";
// The switch names are keys in the file: another spelling here would make existing files fail for
// a missing key.
constexpr std::string_view kAc4BookSwitch = "AC4Book";

// The party's key and its members.
constexpr std::string_view kSharesKey = "shares";
constexpr std::string_view kPartyKey = "party";
constexpr std::string_view kMakeChangeKey = "makeChange";
constexpr std::string_view kSellValuablesKey = "sellValuables";

// Type 0 gives "A" and 7 gives "H"; the range is not checked, so callers keep type below
// kTreasureTypeCount.
std::string TypeLetter(int type) { return std::string(1, static_cast<char>('A' + type)); }

using Json = nlohmann::json;

// The member key of object, or an error naming it when it is missing or of another type.
const Json* Member(const Json& object, std::string_view key, Json::value_t type,
                   std::string_view within, std::string& problem) {
  // problem is written only on failure, so a caller can pass one string through many calls and
  // read it after the first null.
  const auto found = object.find(key);
  if (found == object.end()) {
    problem = "the press file has no \"" + std::string(key) + "\"" + std::string(within);
    return nullptr;
  }
  // number_float stands for any number, whole or not.
  const bool fits = found->type() == type ||
                    (type == Json::value_t::number_integer && found->is_number_unsigned()) ||
                    (type == Json::value_t::number_float && found->is_number());
  // The parser stores 3 as unsigned, -3 as signed and 3.0 as a float, so the first two pass for a
  // whole number and 3.0 does not.
  if (!fits) {
    problem = "the press file's \"" + std::string(key) + "\"" + std::string(within) + " is not " +
              std::string(type == Json::value_t::string         ? "a text"
                          : type == Json::value_t::boolean      ? "true or false"
                          : type == Json::value_t::object       ? "a JSON object"
                          : type == Json::value_t::array        ? "a JSON array"
                          : type == Json::value_t::number_float ? "a number"
                                                                : "a whole number");
    return nullptr;
  }
  // Points into object, so it is good only while the parsed document lives.
  return &*found;
}

// A quantity's number: a whole number from 0 to kMaxQuantity; -0, which JSON allows, is 0.
std::optional<int> QuantityValue(const Json& number) {
  // The limit is tested on all 64 bits before the cast; 4294967296 cast first would turn into 0
  // and pass.
  if (number.is_number_unsigned()) {
    const std::uint64_t value = number.get<std::uint64_t>();
    if (value > kMaxQuantity) return std::nullopt;
    return static_cast<int>(value);
  }
  // The only signed integer that is not negative: the parser keeps the others unsigned.
  if (number.get<std::int64_t>() == 0) return 0;
  return std::nullopt;
}

// text as a JSON string, as a message names a key it did not expect.
std::string JsonText(std::string_view text) {
  // The writer has a block of its own so that it is gone before the stream is read; no Flush is
  // called here, and reading inside the block could miss text it still holds.
  std::ostringstream quoted;
  {
    BlockWriter writer(quoted);
    AppendJsonString(writer, text);
  }
  return quoted.str();
}

// Reads the quantities of A to V into state; the problem when one is missing or not a whole
// number from 0 to 32767, or when the object holds a quantity of a type that does not exist,
// which would be dropped without a word.
std::optional<std::string> ReadQuantities(const Json& quantities, PressState& state) {
  std::string problem;
  for (int type = 0; type < kTreasureTypeCount; ++type) {
    const std::string letter = TypeLetter(type);
    const Json* quantity =
        Member(quantities, letter, Json::value_t::number_integer, " in its quantities", problem);
    if (quantity == nullptr) return problem;
    const std::optional<int> value = QuantityValue(*quantity);
    if (!value) {
      return "the press file's quantity of type " + letter + " is " + quantity->dump() +
             ", not a whole number from 0 to " + std::to_string(kMaxQuantity);
    }
    // A problem at a later type leaves state partly filled, so the caller must drop it then, as
    // PressFrom does by returning only the error.
    state.quantities[type] = *value;
  }
  // Every letter is known to be present by now, so this pass finds only extra keys, such as "W",
  // "a" or "AB". The last letter is written out here and must follow kTreasureTypeCount if that
  // changes.
  for (const auto& item : quantities.items()) {
    const std::string& key = item.key();
    if (key.size() != 1 || key[0] < 'A' || key[0] > 'V') {
      return "the press file's quantities hold " + JsonText(key) +
             ", which is no treasure type; types are A to V";
    }
  }
  return std::nullopt;
}

// A share's portion as a number of halves, 1 to kMostHalves; nothing for any other number.
std::optional<int> HalvesOf(const Json& portion) {
  // Doubling a double loses no digits, so halves come out exactly: 1.5 gives 3, while 0.75 gives
  // 1.5, which the floor test refuses.
  const double halves = portion.get<double>() * 2;
  // The range is tested before the cast, because converting a double that does not fit an int is
  // undefined; 1e308 doubles to infinity and ends here too.
  if (!(halves >= 1 && halves <= kMostHalves) || halves != std::floor(halves)) return std::nullopt;
  return static_cast<int>(halves);
}

// One share of the party: {"name": a text, "portion": 0.5 to 10 in halves}; the name trimmed.
std::variant<Share, std::string> ShareFrom(const Json& entry, std::size_t index) {
  // Messages count shares from 1, so index 0 is "share 1".
  const std::string at = "share " + std::to_string(index + 1);
  // Tested before Member, which would find no key in a number or an array and report a missing
  // name instead.
  if (!entry.is_object()) return "the press file's " + at + " of its party is not a JSON object";
  const std::string within = " in " + at + " of its party";
  std::string problem;
  const Json* name = Member(entry, "name", Json::value_t::string, within, problem);
  if (name == nullptr) return problem;
  const Json* portion = Member(entry, "portion", Json::value_t::number_float, within, problem);
  if (portion == nullptr) return problem;
  const std::optional<int> halves = HalvesOf(*portion);
  if (!halves) {
    return "the press file's portion of " + at + " is " + portion->dump() +
           ", not one of 0.5, 1, 1.5 ... 10";
  }
  return Share{std::string(TrimmedName(name->get_ref<const std::string&>())), *halves};
}

// The party of the "shares" key: {"party": [share ...], "makeChange", "sellValuables"}, or the
// problem when it is malformed or its shares cannot share a hoard.
std::variant<StoredParty, std::string> PartyFrom(const Json& stored) {
  std::string problem;
  const Json* party = Member(stored, kPartyKey, Json::value_t::array, " in its shares", problem);
  if (party == nullptr) return problem;
  const Json* make_change =
      Member(stored, kMakeChangeKey, Json::value_t::boolean, " in its shares", problem);
  if (make_change == nullptr) return problem;
  const Json* sell_valuables =
      Member(stored, kSellValuablesKey, Json::value_t::boolean, " in its shares", problem);
  if (sell_valuables == nullptr) return problem;
  // The two flags are given by position, make_change before sell_valuables, so their order must
  // match that of the options.
  StoredParty read{{}, {make_change->get<bool>(), sell_valuables->get<bool>()}};
  for (std::size_t i = 0; i < party->size(); ++i) {
    std::variant<Share, std::string> share = ShareFrom((*party)[i], i);
    // The first bad share ends the reading, and the shares read so far are dropped with it.
    if (auto* share_problem = std::get_if<std::string>(&share)) return std::move(*share_problem);
    read.shares.push_back(std::get<Share>(std::move(share)));
  }
  // Rules for the party as a whole are tested once each share has been read by itself; an empty
  // array comes here without a pass through the loop.
  if (const std::optional<std::string> shares_problem = SharesProblem(read.shares)) {
    return "the press file's party cannot share a hoard: " + *shares_problem;
  }
  return read;
}

// Format and version come first, so that a foreign file or one of another version is refused for
// that and not for some member it happens to lack.
std::variant<PressFile, PressFileError> PressFrom(const Json& document) {
  std::string problem;
  // Captures problem by reference, so it returns the text that the latest failed Member call left
  // there.
  const auto fail = [&problem]() { return PressFileError{problem}; };
  if (!document.is_object()) return PressFileError{"the press file is not a JSON object"};
  const Json* format = Member(document, "format", Json::value_t::string, "", problem);
  if (format == nullptr) return fail();
  if (format->get<std::string>() != kFormatName) {
    return PressFileError{"the file is not a Hoard press file"};
  }
  const Json* version = Member(document, "version", Json::value_t::number_integer, "", problem);
  if (version == nullptr) return fail();
  // Member lets through whole numbers of either sign, so 0, 2 and -1 end here, with the value
  // found in the message.
  if (!version->is_number_unsigned() || version->get<std::uint64_t>() != kVersion) {
    return PressFileError{"the press file is of version " + version->dump() +
                          ", this Hoard reads version " + std::to_string(kVersion)};
  }

  Press press;
  const Json* seed = Member(document, "seed", Json::value_t::string, "", problem);
  if (seed == nullptr) return fail();
  const std::optional<std::uint64_t> seed_value =
      WholeNumber<std::uint64_t>(seed->get_ref<const std::string&>());
  if (!seed_value) {
    return PressFileError{
        "the press file's seed is not a decimal number from 0 to 18446744073709551615"};
  }
  press.seed = *seed_value;

  const Json* quantities = Member(document, "quantities", Json::value_t::object, "", problem);
  if (quantities == nullptr) return fail();
  if (const auto quantities_problem = ReadQuantities(*quantities, press.state)) {
    return PressFileError{*quantities_problem};
  }

  const Json* switches = Member(document, "switches", Json::value_t::object, "", problem);
  if (switches == nullptr) return fail();
  const Json* expanded_spells =
      Member(*switches, kSpellListSwitch, Json::value_t::boolean, " in its switches", problem);
  if (expanded_spells == nullptr) return fail();
  const Json* marvelous_magic =
      Member(*switches, kAc4BookSwitch, Json::value_t::boolean, " in its switches", problem);
  if (marvelous_magic == nullptr) return fail();
  press.state.expanded_spells = expanded_spells->get<bool>();
  press.state.marvelous_magic = marvelous_magic->get<bool>();

  const Json* title = Member(document, "title", Json::value_t::string, "", problem);
  if (title == nullptr) return fail();
  press.state.title = title->get<std::string>();

  const Json* fields = Member(document, "fields", Json::value_t::object, "", problem);
  if (fields == nullptr) return fail();
  for (const ResultFieldName& field : kResultFieldNames) {
    // Each listed field must be there, even if its text is empty. The table pairs a key with a
    // pointer to member, so this one loop fills them all.
    const Json* text =
        Member(*fields, field.name, Json::value_t::string, " in its fields", problem);
    if (text == nullptr) return fail();
    press.state.results.*field.text = text->get<std::string>();
  }

  PressFile file{std::move(press), std::nullopt};
  // The shares are optional, so they are looked up without Member, which would report their
  // absence as a problem. A null under the key is not absence: it is refused as not an object.
  if (const auto stored = document.find(kSharesKey); stored != document.end()) {
    if (!stored->is_object()) {
      return PressFileError{"the press file's \"" + std::string(kSharesKey) +
                            "\" is not a JSON object"};
    }
    std::variant<StoredParty, std::string> party = PartyFrom(*stored);
    if (auto* party_problem = std::get_if<std::string>(&party)) {
      return PressFileError{std::move(*party_problem)};
    }
    file.party = std::get<StoredParty>(std::move(party));
  }
  return file;
}

}  // namespace

// Writes the members from seed to title without the braces around them and without a comma or line
// break at the end, so the caller supplies both.
void AppendPressRequest(BlockWriter& out, const Press& press, std::string_view indent) {
  const PressState& form = press.state;
  // The text before goes ahead of the indent, so that it can end the previous line with a comma or
  // a line break.
  const auto line = [&out, indent](std::string_view before, std::string_view key) {
    out.Append(before);
    out.Append(indent);
    out.Append(key);
  };
  line("", "\"seed\": ");
  // Written as a string, because a JSON reader that keeps numbers as doubles would lose digits of
  // seeds above 9007199254740992.
  AppendJsonString(out, std::to_string(press.seed));
  line(",\n", "\"quantities\": {\n");
  // Zeros are written too, since ReadQuantities refuses a file in which a letter is missing.
  for (int type = 0; type < kTreasureTypeCount; ++type) {
    // The comma comes before each entry but the first, so none follows the last one, which JSON
    // would not allow.
    line(type == 0 ? "" : ",\n", "  ");
    AppendJsonString(out, TypeLetter(type));
    out.Append(": ");
    out.Append(std::to_string(form.quantities[type]));
  }
  line("\n", "},\n");
  line("", "\"switches\": {\n");
  line("", "  ");
  AppendJsonString(out, kSpellListSwitch);
  out.Append(form.expanded_spells ? ": true,\n" : ": false,\n");
  line("", "  ");
  AppendJsonString(out, kAc4BookSwitch);
  out.Append(form.marvelous_magic ? ": true\n" : ": false\n");
  line("", "},\n");
  line("", "\"title\": ");
  AppendJsonString(out, form.title);
}

namespace {

// ,"shares": {"party": [{"name", "portion"} ...], "makeChange", "sellValuables"}, laid out as
// the rest of the press file.
void AppendParty(BlockWriter& out, const StoredParty& party) {
  // Begins with the comma that AppendPressRequest left out. The indents are fixed to the two
  // spaces a level that WritePressFile uses.
  out.Append(",\n  ");
  AppendJsonString(out, kSharesKey);
  out.Append(": {\n    ");
  AppendJsonString(out, kPartyKey);
  out.Append(": [");
  for (std::size_t i = 0; i < party.shares.size(); ++i) {
    out.Append(i == 0 ? "\n      {\n        \"name\": " : ",\n      {\n        \"name\": ");
    AppendJsonString(out, party.shares[i].name);
    out.Append(",\n        \"portion\": ");
    // The text goes in without quotes, so it has to be a JSON number: HalvesOf reads 1.5 back as 3
    // halves.
    out.Append(PortionText(party.shares[i].halves));
    out.Append("\n      }");
  }
  out.Append("\n    ],\n    ");
  // The text after a flag is the comma before the next one or the brace that closes the shares.
  const auto flag = [&out](std::string_view key, bool value, std::string_view after) {
    AppendJsonString(out, key);
    out.Append(value ? ": true" : ": false");
    out.Append(after);
  };
  flag(kMakeChangeKey, party.options.make_change, ",\n    ");
  flag(kSellValuablesKey, party.options.sell_valuables, "\n  }");
}

}  // namespace

void WritePressFile(const Press& press, std::ostream& out, const StoredParty* party) {
  BlockWriter writer(out);
  writer.Append("{\n  \"format\": ");
  AppendJsonString(writer, kFormatName);
  writer.Append(",\n  \"version\": ");
  writer.Append(std::to_string(kVersion));
  writer.Append(",\n");
  AppendPressRequest(writer, press, "  ");
  // Without a party the key is left out altogether, which PressFrom reads back as no party.
  if (party != nullptr) AppendParty(writer, *party);
  writer.Append(",\n  \"fields\": ");
  AppendJsonFields(writer, press.state.results, "  ");
  writer.Append("\n}\n");
  writer.Flush();
}

std::variant<PressFile, PressFileError> ReadPressFileAndParty(std::string_view document) {
  // Blank text gets a message of its own here; the parser would only call it invalid.
  if (document.find_first_not_of(" \t\r\n") == std::string_view::npos) {
    return PressFileError{"the press file is empty"};
  }
  // What the library passes over: a key given twice in one object (it keeps the last), and
  // where a document stopped being JSON, after its value (a NUL, another document) or within.
  std::vector<std::set<std::string>> open_objects;  // the keys of each, outermost first
  std::optional<std::string> repeated_key;
  // True once the outermost value is complete, which tells two failures apart: "{} x" goes on
  // after its JSON, while "{" is not valid JSON.
  bool value_read = false;
  const auto watch = [&](int depth, Json::parse_event_t event, Json& parsed) {
    switch (event) {
      case Json::parse_event_t::object_start:
        open_objects.emplace_back();
        break;
      case Json::parse_event_t::key:
        // The last set belongs to the innermost open object, so "name" may stand in every share
        // but only once in each. The first repeat is kept for the message.
        if (!open_objects.back().insert(parsed.get<std::string>()).second && !repeated_key) {
          repeated_key = parsed.get<std::string>();
        }
        break;
      case Json::parse_event_t::object_end:
        // With the set of the ended object gone, the last one is again that of the object around
        // it.
        open_objects.pop_back();
        value_read = depth == 0;
        break;
      case Json::parse_event_t::array_end:
      case Json::parse_event_t::value:
        value_read = depth == 0;
        break;
      case Json::parse_event_t::array_start:
        break;
    }
    // Keeps the value just parsed; false would make the parser discard it.
    return true;
  };
  // Without exceptions: a document that is not JSON parses to a discarded value.
  const Json parsed = Json::parse(document, watch, /*allow_exceptions=*/false);
  // The library reads a NUL byte as the end of the document.
  const bool read_whole = document.find('\0') == std::string_view::npos;
  if (parsed.is_discarded() || !read_whole) {
    return PressFileError{value_read ? "the press file goes on after the end of its JSON"
                                     : "the press file is not valid JSON"};
  }
  // Reported only for a document that is valid to its end, so broken JSON takes precedence over a
  // repeated key.
  if (repeated_key) {
    return PressFileError{"the press file gives the key " + JsonText(*repeated_key) + " twice"};
  }
  // PressFrom copies the texts it keeps, so its result outlives parsed.
  return PressFrom(parsed);
}

// The party is read and checked as well before it is dropped, so a malformed one fails the file
// even for a caller who wants only the press.
std::variant<Press, PressFileError> ReadPressFile(std::string_view document) {
  std::variant<PressFile, PressFileError> read = ReadPressFileAndParty(document);
  if (auto* file = std::get_if<PressFile>(&read)) return std::move(file->press);
  return std::get<PressFileError>(std::move(read));
}

}  // namespace hoard::output
