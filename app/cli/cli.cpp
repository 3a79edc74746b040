/*
 * Turns a command line into a treasure press written to a stream, or into a help text or a
 * one-line error. Run hands the arguments to ParseArguments and branches on the variant it gets
 * back. CLI11 only sorts options from hoards; numbers arrive as text and are checked by the Set
 * helpers, which return a message on failure and nothing on success. Nothing is rolled until the
 * whole command line has been accepted.
 */
#include "app/cli/cli.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <ostream>
#include <string_view>

#include "app/output/press.h"
#include "app/output/writers.h"
#include "dice/number_forms.h"

namespace hoard::cli {
namespace {

constexpr char kProgram[] = "hoard-cli";

// The number a text of decimal digits only stands for ("007" is 7); nothing for an empty
// text, a sign, blanks, another base or a number beyond T.
template <typename T>
std::optional<T> WholeNumber(std::string_view text) {
  // The empty test is needed because all_of is true for an empty range. Checking digits first also
  // keeps out "-1", which from_chars would accept for a signed T.
  const bool digits = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c));
  });
  if (!digits) return std::nullopt;
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Digits alone can still overflow: "100000000000" as a 32-bit int reports an error here and
  // gives nothing, not a clipped value.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A count or a print limit: 0 to 32767.
std::optional<int> Quantity(std::string_view text) {
  const std::optional<int> value = WholeNumber<int>(text);
  if (!value || *value > kMaxQuantity) return std::nullopt;
  return value;
}

// "H=2" sets the quantity of type H; letters A to V in either case, counts 0 to 32767.
std::optional<std::string> SetQuantity(std::string_view argument, FormState& form,
                                       std::array<bool, kTreasureTypeCount>& given) {
  // Only the first equals sign splits, so "H=1=2" has the count "1=2", which is then refused as no
  // whole number.
  const std::size_t equals = argument.find('=');
  if (equals == std::string_view::npos) {
    return "expected TYPE=COUNT, got '" + std::string(argument) + "'";
  }
  const std::string_view letter = argument.substr(0, equals);
  const std::string_view count = argument.substr(equals + 1);
  // Anything but a single character becomes '\0', which lies below 'A', so "=1" and "HH=1" both
  // end in the unknown-type message.
  const char upper = letter.size() == 1 ? static_cast<char>(std::toupper(letter[0])) : '\0';
  if (upper < 'A' || upper > 'V') {
    return "unknown treasure type '" + std::string(letter) + "' in '" + std::string(argument) +
           "': types are A to V";
  }
  const int type = upper - 'A';
  // A flag marks the repeat, not a nonzero quantity, so "H=0" followed by "h=3" is refused too.
  if (given[type]) return std::string("treasure type ") + upper + " is given twice";
  const std::optional<int> value = Quantity(count);
  if (!value) {
    return std::string("count of type ") + upper + " must be a whole number from 0 to " +
           std::to_string(kMaxQuantity) + ", got '" + std::string(count) + "'";
  }
  given[type] = true;
  form.quantities[type] = *value;
  return std::nullopt;
}

// "30,0,31": the gem, jewelry and special-treasure limits, each 0 to 32767.
std::optional<std::string> SetPrintLimits(std::string_view text, PrintLimits& limits) {
  std::string_view rest = text;
  for (int kind = 0; kind < kPrintLimitCount; ++kind) {
    const std::size_t comma = rest.find(',');
    const bool last = kind == kPrintLimitCount - 1;
    // Without a further comma the position is npos, and substr then takes the rest of the text.
    const std::optional<int> value = Quantity(rest.substr(0, comma));
    // A comma must follow every number but the last: "30,30" fails at kind 1, where none is found,
    // and "1,2,3,4" at kind 2, where one is left over. Limits already stored stay changed on
    // failure; ParseArguments then drops the whole request.
    if (last != (comma == std::string_view::npos) || !value) {
      return "--print-limits needs three whole numbers from 0 to " + std::to_string(kMaxQuantity) +
             " separated by commas, got '" + std::string(text) + "'";
    }
    limits[kind] = *value;
    if (!last) rest = rest.substr(comma + 1);
  }
  return std::nullopt;
}

// The seed of a reproducible run: any whole number a 64-bit seed holds, in decimal.
std::optional<std::string> SetSeed(std::string_view text, std::optional<std::uint64_t>& seed) {
  seed = WholeNumber<std::uint64_t>(text);
  if (seed) return std::nullopt;
  return "--seed needs a whole number from 0 to " +
         std::to_string(std::numeric_limits<std::uint64_t>::max()) + ", got '" + std::string(text) +
         "'";
}

// The arguments as CLI11 parses them: last first. CLI11 reads "--title=" as "--title" without
// a value and would take the next argument for it, so the empty value after the equals sign
// is passed as an argument of its own.
std::vector<std::string> ForParsing(const std::vector<std::string>& arguments) {
  std::vector<std::string> reversed;
  reversed.reserve(arguments.size() + 1);
  bool options = true;  // until "--", after which every argument is a hoard
  for (const std::string& argument : arguments) {
    options = options && argument != "--";
    // The first equals sign has to be the last character, so "--title=a=" passes through whole.
    if (options && argument.size() > 3 && argument.rfind("--", 0) == 0 &&
        argument.find('=') == argument.size() - 1) {
      // Name and empty value go in reading order; the reversal at the end turns them round with
      // everything else.
      reversed.push_back(argument.substr(0, argument.size() - 1));
      reversed.emplace_back();
    } else {
      reversed.push_back(argument);
    }
  }
  std::reverse(reversed.begin(), reversed.end());
  return reversed;
}

// CLI11 writes some messages over several lines; a usage error is one line.
std::string OneLine(std::string message) {
  // A trailing line break becomes a space here, which the loop below then strips.
  std::replace(message.begin(), message.end(), '\n', ' ');
  while (!message.empty() && message.back() == ' ') message.pop_back();
  return message;
}

}  // namespace

// CLI11 fills the locals bound below; the hoards, the print limits and the seed are then checked
// in that order, and the first problem found is the one reported.
ParseResult ParseArguments(const std::vector<std::string>& arguments) {
  CLI::App app{"Rolls treasure hoards by treasure type A to V and prints the result fields.",
               kProgram};
  Request request;
  std::string seed;
  bool standard_spells = false;
  bool standard_misc = false;
  bool json = false;
  bool report = false;
  std::string print_limits;
  std::vector<std::string> hoards;
  CLI::Option* seed_option =
      app.add_option("--seed", seed, "Make the run reproducible with this seed")->type_name("N");
  app.add_flag("--standard-spells", standard_spells, "Draw spells from the standard lists");
  app.add_flag("--standard-misc", standard_misc,
               "Roll miscellaneous items on the standard table instead of the catalogue");
  app.add_option("--title", request.form.title, "The hoard's name");
  CLI::Option* json_option =
      app.add_flag("--json", json, "Write one JSON object of the result fields");
  app.add_flag("--report", report, "Write the lines the printed report holds")
      ->excludes(json_option);
  app.add_option("--print-limits", print_limits,
                 "Gems, jewelry and special treasures the report lists one by one (30,30,30)")
      ->type_name("G,J,S");
  app.add_option("hoards", hoards, "TYPE=COUNT, for example H=2 A=1")->type_name("TYPE=COUNT");

  std::vector<std::string> reversed = ForParsing(arguments);
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    // CallForHelp derives from ParseError, so it has to be caught first or --help would end as a
    // usage error.
    return HelpRequest{app.help()};
  } catch (const CLI::ParseError& error) {
    return UsageError{OneLine(error.what())};
  }

  std::array<bool, kTreasureTypeCount> given{};
  for (const std::string& hoard : hoards) {
    if (auto problem = SetQuantity(hoard, request.form, given)) return UsageError{*problem};
  }
  // The count tells an absent option from one given an empty value: an empty --print-limits is
  // refused instead of falling back to the defaults.
  if (app.count("--print-limits") > 0) {
    if (auto problem = SetPrintLimits(print_limits, request.print_limits)) {
      return UsageError{*problem};
    }
  }
  if (seed_option->count() > 0) {
    if (auto problem = SetSeed(seed, request.seed)) return UsageError{*problem};
  }
  // The form's switches mean the opposite of the flags: both are on unless a --standard flag turns
  // one off.
  request.form.spell_list = !standard_spells;
  request.form.ac4_book = !standard_misc;
  // At most one of the two is set, since --report excludes --json.
  request.format = json     ? output::Format::kJson
                   : report ? output::Format::kReport
                            : output::Format::kText;
  return request;
}

int Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  // The pointers and the reference taken below point into this variant, so it has to live until
  // the press is written.
  const ParseResult parsed = ParseArguments(arguments);
  if (const auto* help = std::get_if<HelpRequest>(&parsed)) {
    out << help->text;
    return 0;
  }
  if (const auto* error = std::get_if<UsageError>(&parsed)) {
    err << kProgram << ": " << error->message << '\n';
    return 2;
  }
  const Request& request = std::get<Request>(parsed);
  // A run without --seed also goes through a seed, a fresh one, so both cases share one path.
  const output::Press press =
      output::RollPress(request.seed ? *request.seed : output::FreshSeed(), request.form);
  output::Write(request.format, press, request.print_limits, out);
  return 0;
}

}  // namespace hoard::cli
