#include "cli/cli.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <cstring>
#include <limits>
#include <new>
#include <ostream>
#include <set>
#include <string_view>

#include "core/press.h"
#include "core/version.h"
#include "platform/descriptor_buffer.h"
#include "text/escapes.h"
#include "text/number_forms.h"

namespace hoard::cli {
namespace {

constexpr char kProgram[] = "hoard-cli";

// The formats other than the text for people, by the flag that asks for each.
struct FormatFlag {
  const char* name;
  output::Format format;
  const char* meaning;
};

constexpr std::array<FormatFlag, 5> kFormatFlags{{
    {"--json", output::Format::kJson,
     "Write one JSON object from each result field's name (cpPrint ... magicItem) to its exact "
     "text, with CR LF line breaks inside lists; this is the output for scripts"},
    {"--report", output::Format::kReport,
     "Write the lines the window's Print prints, list lines included, an empty line after each "
     "total"},
    {"--markdown", output::Format::kMarkdown,
     "Write GitHub-flavoured Markdown: a heading, a table of coins and totals, a list per kind "
     "(every line; print limits do not apply)"},
    {"--foundry-journal", output::Format::kFoundryJournal,
     "Write a Foundry VTT journal entry (versions 13 and 14) for its Import Data"},
    {"--press", output::Format::kPressFile,
     "Write the Hoard press file (.hoard.json) of the window's Save As: seed, quantities, "
     "switches, title and the --json fields"},
}};

// The format flags as a message lists them: "--json, --report, ... and --press".
std::string FormatFlagList() {
  std::string list;
  for (std::size_t i = 0; i < kFormatFlags.size(); ++i) {
    if (i > 0) list += i + 1 < kFormatFlags.size() ? ", " : " and ";
    list += kFormatFlags[i].name;
  }
  return list;
}

constexpr char kFooter[] =
    "Flags take no value: --json, not --json=true. A value that begins with a dash is given with "
    "an equals sign: --title=--Lair. Without an output flag the press is written for people, "
    "with the window's captions; scripts should read --json, whose bytes stay the same for the "
    "same seed and arguments.\n"
    "\n"
    "Exit status:\n"
    "  0  the press was rolled and written\n"
    "  1  the result could not be written (a full disk, a closed output), or memory ran out\n"
    "  2  the arguments are wrong; nothing was rolled\n"
    "\n"
    "Examples:\n"
    "  hoard-cli --seed 7 H=2 A=1\n"
    "  hoard-cli --report --print-limits 10,10,5 --title \"Dragon's lair\" H=2\n";

// text between single quotes, as a usage message shows an argument: control characters,
// bytes that are not UTF-8, the backslash and the quote are escaped (\n, \t, \x01, \\, \'),
// so the message stays on one line and shows exactly what was given.
std::string Quoted(std::string_view text) {
  std::string quoted = "'";
  for (std::size_t at = 0; at < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[at]);
    if (c >= 0x80) {
      const Utf8Piece piece = NextUtf8Piece(text.substr(at));
      if (piece.valid) {
        quoted.append(text.substr(at, piece.length));
        at += piece.length;
        continue;
      }
    }
    ++at;
    switch (c) {
      case '\n':
        quoted += "\\n";
        break;
      case '\r':
        quoted += "\\r";
        break;
      case '\t':
        quoted += "\\t";
        break;
      case '\\':
        quoted += "\\\\";
        break;
      case '\'':
        quoted += "\\'";
        break;
      default:
        if (c < 0x20 || c >= 0x7F) {
          const std::array<char, 2> hex = HexDigits(c);
          quoted += "\\x";
          quoted.append(hex.data(), hex.size());
        } else {
          quoted += static_cast<char>(c);
        }
    }
  }
  quoted += '\'';
  return quoted;
}

// A count or a print limit: 0 to 32767.
std::optional<int> Quantity(std::string_view text) {
  const std::optional<int> value = WholeNumber<int>(text);
  if (!value || *value > kMaxQuantity) return std::nullopt;
  return value;
}

// "H=2" sets the quantity of type H; letters A to V in either case, counts 0 to 32767.
std::optional<std::string> SetQuantity(std::string_view argument, PressState& form,
                                       std::array<bool, kTreasureTypeCount>& given) {
  const std::size_t equals = argument.find('=');
  if (equals == std::string_view::npos) {
    return Quoted(argument) + ": expected TYPE=COUNT, for example H=2";
  }
  const std::string_view letter = argument.substr(0, equals);
  const std::string_view count = argument.substr(equals + 1);
  const char upper = letter.size() == 1 ? static_cast<char>(std::toupper(letter[0])) : '\0';
  if (upper < 'A' || upper > 'V') {
    return Quoted(argument) + ": unknown treasure type " + Quoted(letter) + "; types are A to V";
  }
  const int type = upper - 'A';
  if (given[type]) return Quoted(argument) + ": treasure type " + upper + " is given twice";
  const std::optional<int> value = Quantity(count);
  if (!value) {
    return Quoted(argument) + ": the count of type " + upper +
           " must be a whole number from 0 to " + std::to_string(kMaxQuantity);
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
    const std::optional<int> value = Quantity(rest.substr(0, comma));
    if (last != (comma == std::string_view::npos) || !value) {
      return "--print-limits " + Quoted(text) + ": expected three whole numbers from 0 to " +
             std::to_string(kMaxQuantity) + " separated by commas, for example 30,30,30";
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
  return "--seed " + Quoted(text) + ": expected a whole number from 0 to " +
         std::to_string(std::numeric_limits<std::uint64_t>::max());
}

// An argument that reads as an option rather than as a value: "--json", "-h"; not "-1".
bool LooksLikeOption(std::string_view argument) {
  return argument.size() >= 2 && argument[0] == '-' &&
         (argument[1] == '-' || std::isalpha(static_cast<unsigned char>(argument[1])));
}

// What CLI11 would read differently from what was meant: an unknown option, an option given
// twice, a value given to a flag (--json=false), an option without its value, or one whose
// value looks like another option (--title --json). The first such argument, as a message.
std::optional<std::string> CheckOptionForms(CLI::App& app,
                                            const std::vector<std::string>& arguments) {
  std::set<std::string> given;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--") break;  // every later argument is a hoard
    if (!LooksLikeOption(argument)) continue;
    const std::size_t equals = argument.find('=');
    const std::string name = argument.substr(0, equals);
    const CLI::Option* option = app.get_option_no_throw(name);
    if (option == nullptr) return "unknown option " + Quoted(name) + "; see hoard-cli --help";
    const std::string canonical = option->get_name();
    if (!given.insert(canonical).second) return "option " + canonical + " is given twice";
    const bool flag = option->get_expected_max() == 0;
    if (flag) {
      if (equals != std::string::npos) {
        return Quoted(argument) + ": option " + name + " takes no value";
      }
      continue;
    }
    if (equals != std::string::npos) continue;  // the value stands verbatim after the sign
    if (i + 1 == arguments.size()) return "option " + name + " needs a value";
    const std::string& value = arguments[i + 1];
    if (LooksLikeOption(value)) {
      return "option " + name + " needs a value, and " + Quoted(value) +
             " is an option; to give it as the value, write " + Quoted(name + "=" + value);
    }
    ++i;
  }
  return std::nullopt;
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
    if (options && argument.size() > 3 && argument.rfind("--", 0) == 0 &&
        argument.find('=') == argument.size() - 1) {
      reversed.push_back(argument.substr(0, argument.size() - 1));
      reversed.emplace_back();
    } else {
      reversed.push_back(argument);
    }
  }
  std::reverse(reversed.begin(), reversed.end());
  return reversed;
}

// A message of CLI11's on one line, with what it quotes of the arguments escaped.
std::string OneLine(std::string_view message) {
  std::string line = Quoted(message);
  line = line.substr(1, line.size() - 2);
  while (line.size() >= 2 && line.compare(line.size() - 2, 2, "\\n") == 0) {
    line.resize(line.size() - 2);
  }
  return line;
}

std::string VersionText() {
  return std::string(kProgram) + " " + kVersion + "\nLicense: " + kLicense + "\n";
}

// What to say when out could not take the result.
std::string WriteProblem(const std::ostream& out) {
  const auto* buffer = dynamic_cast<const DescriptorBuffer*>(out.rdbuf());
  if (buffer != nullptr && buffer->error() != 0) return std::strerror(buffer->error());
  return "the output failed";
}

// Flushes out; false when out failed at any point.
bool Flushed(std::ostream& out) {
  out.flush();
  return static_cast<bool>(out);
}

}  // namespace

ParseResult ParseArguments(const std::vector<std::string>& arguments) {
  CLI::App app{"Rolls treasure hoards by treasure type A to V and writes the press.", kProgram};
  app.footer(kFooter);
  Request request;
  std::string seed;
  bool standard_spells = false;
  bool standard_misc = false;
  bool version = false;
  std::array<bool, kFormatFlags.size()> formats{};
  std::string print_limits;
  std::vector<std::string> hoards;
  CLI::Option* seed_option =
      app.add_option("--seed", seed,
                     "Roll reproducibly: the same seed and arguments give the same press. N is a "
                     "decimal whole number from 0 to 18446744073709551615")
          ->type_name("N");
  app.add_flag("--standard-spells", standard_spells,
               "Draw spells from the standard lists (\"Use expanded spell list\" cleared)");
  app.add_flag("--standard-misc", standard_misc,
               "Roll miscellaneous items on the standard table (\"Use AC4 - The Book of "
               "Marvelous Magic\" cleared)");
  app.add_option("--title", request.state.title, "The hoard's name")->type_name("TEXT");
  for (std::size_t i = 0; i < kFormatFlags.size(); ++i) {
    app.add_flag(kFormatFlags[i].name, formats[i], kFormatFlags[i].meaning);
  }
  CLI::Option* limits_option =
      app.add_option("--print-limits", print_limits,
                     "With --report: the most gems, pieces of jewelry and special treasures it "
                     "lists one by one, each 0 to 32767 (default 30,30,30); a longer list is left "
                     "out and only its count line printed")
          ->type_name("G,J,S");
  app.add_flag("--version", version, "Print the version and the licence and exit");
  app.add_option("hoards", hoards,
                 "Roll COUNT hoards (0 to 32767) of treasure type TYPE (A to V), e.g. H=2 A=1")
      ->type_name("TYPE=COUNT");

  if (auto problem = CheckOptionForms(app, arguments)) return UsageError{*problem};
  try {
    app.parse(ForParsing(arguments));
  } catch (const CLI::CallForHelp&) {
    return Information{app.help()};
  } catch (const CLI::ParseError& error) {
    return UsageError{OneLine(error.what())};
  }
  if (version) return Information{VersionText()};

  std::array<bool, kTreasureTypeCount> given{};
  for (const std::string& hoard : hoards) {
    if (auto problem = SetQuantity(hoard, request.state, given)) return UsageError{*problem};
  }
  std::vector<const FormatFlag*> chosen;
  for (std::size_t i = 0; i < kFormatFlags.size(); ++i) {
    if (formats[i]) chosen.push_back(&kFormatFlags[i]);
  }
  if (chosen.size() > 1) {
    return UsageError{std::string("options ") + chosen[0]->name + " and " + chosen[1]->name +
                      " ask for two outputs; give one of " + FormatFlagList()};
  }
  if (!chosen.empty()) request.format = chosen[0]->format;
  if (limits_option->count() > 0) {
    if (request.format != output::Format::kReport) {
      return UsageError{"option --print-limits applies only to --report"};
    }
    if (auto problem = SetPrintLimits(print_limits, request.print_limits)) {
      return UsageError{*problem};
    }
  }
  if (seed_option->count() > 0) {
    if (auto problem = SetSeed(seed, request.seed)) return UsageError{*problem};
  }
  request.state.expanded_spells = !standard_spells;
  request.state.marvelous_magic = !standard_misc;
  return request;
}

int Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  try {
    const ParseResult parsed = ParseArguments(arguments);
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
      err << kProgram << ": " << error->message << '\n';
      return kUsageError;
    }
    if (const auto* information = std::get_if<Information>(&parsed)) {
      out << information->text;
    } else {
      const Request& request = std::get<Request>(parsed);
      const Press press = RollPress(request.seed ? *request.seed : FreshSeed(), request.state);
      output::Write(request.format, press, request.print_limits, out);
    }
    if (!Flushed(out)) {
      err << kProgram << ": cannot write the result: " << WriteProblem(out) << '\n';
      return kFailed;
    }
    return kSucceeded;
  } catch (const std::bad_alloc&) {
    err << kProgram << ": not enough memory for this press\n";
    return kFailed;
  }
}

}  // namespace hoard::cli
