#include "cli/cli.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstring>
#include <future>
#include <iostream>
#include <limits>
#include <memory>
#include <new>
#include <ostream>
#include <sstream>
#include <string_view>
#include <utility>

#include "cli/files.h"
#include "core/each_hoard.h"
#include "core/field_comparison.h"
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

constexpr std::array<FormatFlag, 8> kFormatFlags{{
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
    {"--items", output::Format::kItems,
     "Write the hoard as data (\"hoard-items\" JSON): exact coin counts, the totals as numbers "
     "and one item per list line with its kind, category, name, count, value and weight"},
    {"--csv", output::Format::kCsv,
     "Write the hoard as CSV for a spreadsheet: a row per kind of coin and per item (kind, "
     "category, name, count, value, weight)"},
    {"--foundry-actor", output::Format::kFoundryActor,
     "Write a Foundry VTT Actor of the Old-School Essentials system for its Import Data: the "
     "coins, valuables and magic items as things to take (an Item Piles loot pile)"},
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
    "same seed and arguments. Without --seed the seed is drawn anew, and the text for people, "
    "--markdown and --foundry-journal end with it and the command that rolls the press again.\n"
    "\n"
    "Exit status:\n"
    "  0  the press was rolled and written\n"
    "  1  the press file could not be read, the result could not be written (a full disk, a "
    "closed output), or memory ran out\n"
    "  2  the arguments are wrong; nothing was rolled\n"
    "\n"
    "Examples:\n"
    "  hoard-cli --seed 7 H=2 A=1\n"
    "  hoard-cli --report --print-limits 10,10,5 --title \"Dragon's lair\" H=2\n"
    "  hoard-cli --press --output lair.hoard.json H=2\n"
    "  hoard-cli --markdown --from lair.hoard.json --output lair.md\n";

// The usage line for a command line that asks for no press.
constexpr char kNothingToRoll[] =
    "nothing to roll: give TYPE=COUNT (for example H=2) or --from FILE; see hoard-cli --help";

// The widest line of the help.
constexpr std::size_t kHelpWidth = 80;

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

// The seed of a reproducible run: any whole number a 64-bit seed holds, in decimal. (CLI11
// reads numbers in C's way: 010 as eight, 0x10 and +3 as numbers.)
std::optional<std::string> SetSeed(std::string_view text, std::optional<std::uint64_t>& seed) {
  seed = WholeNumber<std::uint64_t>(text);
  if (seed) return std::nullopt;
  return "--seed " + Quoted(text) + ": expected a whole number from 0 to " +
         std::to_string(std::numeric_limits<std::uint64_t>::max());
}

// Hands the problem one of our checks found in an option's value to CLI11, which passes it on
// to the failure message as the whole message.
void Refuse(const std::optional<std::string>& problem) {
  if (problem) throw CLI::ValidationError(*problem);
}

// The message for an option hoard-cli does not have, given as argument (with any value; "-="
// and "--=x" have no name before the sign and are named whole).
std::string UnknownOption(std::string_view argument) {
  const std::string_view name = argument.substr(0, argument.find('='));
  return "unknown option " +
         Quoted(name.find_first_not_of('-') == std::string_view::npos ? argument : name) +
         "; see hoard-cli --help";
}

// An argument that reads as an option rather than as a value: "--json", "-h"; not "-1".
bool LooksLikeOption(std::string_view argument) {
  return argument.size() >= 2 && argument[0] == '-' &&
         (argument[1] == '-' || std::isalpha(static_cast<unsigned char>(argument[1])));
}

// The arguments as CLI11 parses them (last first), or the first problem of those that stay by
// hand because CLI11 2.1 reads them otherwise than meant or too late:
// - an unknown option: CLI11 names it only after it has checked every value and shown any
//   help, and a mistyped --sed 7 would be reported as the hoard '7';
// - a flag given a value: disable_flag_override lets --json=true and --json={} through, and
//   its error for other values does not show the argument;
// - an option's value that looks like an option (--title --json): CLI11 takes whatever
//   argument follows; and no value at the end, which CLI11 names only inside its own sentence;
// - "--title=": CLI11 reads the empty value as none and takes the next argument for it, so a
//   value after the equals sign is passed as an argument of its own;
// - --output with --help or --version, which CLI11 would pass over for the help it shows as
//   soon as it reads the flag.
std::variant<std::vector<std::string>, UsageError> ForParsing(
    const CLI::App& app, const std::vector<std::string>& arguments) {
  std::vector<std::string> reversed;
  reversed.reserve(arguments.size() + 1);
  bool writes_output = false;
  std::string information;  // "--help" or "--version", when given
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--") {  // every later argument is a hoard
      reversed.insert(reversed.end(), arguments.begin() + static_cast<std::ptrdiff_t>(i),
                      arguments.end());
      break;
    }
    if (!LooksLikeOption(argument)) {
      reversed.push_back(argument);
      continue;
    }
    const std::size_t equals = argument.find('=');
    const std::string name = argument.substr(0, equals);
    const CLI::Option* option = app.get_option_no_throw(name);
    if (option == nullptr) return UsageError{UnknownOption(argument)};
    const std::string option_name = option->get_name();
    writes_output = writes_output || option_name == "--output";
    if (option_name == "--help" || option_name == "--version") information = option_name;
    if (option->get_expected_max() == 0) {  // a flag
      if (equals != std::string::npos) {
        return UsageError{Quoted(argument) + ": option " + name + " takes no value"};
      }
      reversed.push_back(argument);
    } else if (equals != std::string::npos) {
      reversed.push_back(name);
      reversed.push_back(argument.substr(equals + 1));  // verbatim after the sign, even empty
    } else if (i + 1 == arguments.size()) {
      return UsageError{"option " + name + " needs a value"};
    } else {
      const std::string& value = arguments[++i];
      if (LooksLikeOption(value)) {
        return UsageError{"option " + name + " needs a value, and " + Quoted(value) +
                          " is an option; to give it as the value, write " +
                          Quoted(name + "=" + value)};
      }
      reversed.push_back(argument);
      reversed.push_back(value);
    }
  }
  if (writes_output && !information.empty()) {
    return UsageError{"option --output writes a press, and " + information +
                      " writes to standard output; give --output without it"};
  }
  std::reverse(reversed.begin(), reversed.end());
  return reversed;
}

// The one line for a problem CLI11 found, in the wording of ours; the arguments it names come
// from what CLI11 parsed, never from its own English text.
std::string FailureMessage(const CLI::App* app, const CLI::Error& error) {
  if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr) {
    return UnknownOption(app->remaining().front());  // what only CLI11 reads as one: "-."
  }
  if (dynamic_cast<const CLI::ExcludesError*>(&error) != nullptr) {  // only the format flags
    std::vector<const char*> given;
    for (const FormatFlag& flag : kFormatFlags) {
      if (app->count(flag.name) > 0) given.push_back(flag.name);
    }
    return std::string("options ") + given[0] + " and " + given[1] +
           " ask for two outputs; give one of " + FormatFlagList();
  }
  if (dynamic_cast<const CLI::RequiresError*>(&error) != nullptr) {
    // --print-limits needs --report; the two switches of a split need --shares.
    if (app->count("--print-limits") > 0 && app->count("--report") == 0) {
      return "option --print-limits applies only to --report";
    }
    return std::string("option ") +
           (app->count("--make-change") > 0 ? "--make-change" : "--sell-valuables") +
           " applies only to --shares";
  }
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
    // The multi-option policy Throw: an option given more often than it takes a value.
    for (const CLI::Option* option : app->get_options()) {
      if (option->count() >
          static_cast<std::size_t>(std::max(1, option->get_items_expected_max()))) {
        return "option " + option->get_name() + " is given twice";
      }
    }
  }
  return error.what();  // a problem our own checks found, thrown by Refuse
}

// line broken at blanks into lines of at most width columns (a longer word stands on a line
// of its own), each line after the first indented by indent blanks.
std::string Wrapped(std::string_view line, std::size_t width, std::size_t indent) {
  std::string wrapped;
  std::size_t room = width;
  while (line.size() > room) {
    const std::size_t text = line.find_first_not_of(' ');
    std::size_t cut = line.rfind(' ', room);
    if (cut == std::string_view::npos || cut < text) cut = line.find(' ', room);
    if (cut == std::string_view::npos) break;
    const std::string_view piece = line.substr(0, cut);
    wrapped.append(piece.substr(0, piece.find_last_not_of(' ') + 1));
    wrapped += '\n';
    wrapped.append(indent, ' ');
    line.remove_prefix(std::min(line.find_first_not_of(' ', cut), line.size()));
    room = width - indent;
  }
  wrapped.append(line);
  return wrapped;
}

// CLI11's help wrapped at kHelpWidth, less the "Needs:" and "Excludes:" it would append to
// --print-limits and to each output flag, so the help stays in its own words.
class HelpFormatter final : public CLI::Formatter {
 public:
  std::string make_option_opts(const CLI::Option* option) const override {
    std::string opts = CLI::Formatter::make_option_opts(option);
    for (const char* label : {"Needs", "Excludes"}) {
      opts.resize(std::min(opts.size(), opts.find(" " + get_label(label) + ":")));
    }
    return opts;
  }

  // Beside the options' column; CLI11 indents each line after a line break to it.
  std::string make_option_desc(const CLI::Option* option) const override {
    return Wrapped(option->get_description(), kHelpWidth - get_column_width(), 0);
  }

  // Each line wrapped on its own: a line that begins with blanks ("  1  the press ...") goes
  // on under its text after the first word.
  std::string make_footer(const CLI::App* app) const override {
    const std::string text = app->get_footer();
    std::string_view rest = text;
    std::string footer;
    while (!rest.empty()) {
      const std::string_view line = rest.substr(0, rest.find('\n'));
      rest.remove_prefix(std::min(rest.size(), line.size() + 1));
      std::size_t indent = 0;
      if (!line.empty() && line[0] == ' ') {
        indent = line.find_first_not_of(' ', line.find(' ', line.find_first_not_of(' ')));
      }
      footer += Wrapped(line, kHelpWidth, std::min(indent, kHelpWidth / 2)) + '\n';
    }
    return footer + '\n';
  }
};

// Writes the one line for a result that could not be written (to the file of --output, when it
// has one) and gives the status.
int WriteFailed(std::ostream& err, const std::optional<std::string>& file,
                const std::string& reason) {
  err << kProgram << ": cannot write the result" << (file ? " to " + Quoted(*file) : "") << ": "
      << reason << '\n';
  return kFailed;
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

// The party to split the hoard among, and the two switches of the split.
void AddShareOptions(CLI::App& app, Request& request) {
  CLI::Option* shares = app.add_option_function<std::string>(
                               "--shares",
                               [&request](const std::string& spec) {
                                 auto parsed = ParseShares(spec);
                                 if (auto* problem = std::get_if<std::string>(&parsed)) {
                                   Refuse("--shares " + Quoted(spec) + ": " + *problem);
                                 }
                                 request.shares = std::get<std::vector<Share>>(std::move(parsed));
                               },
                               "Split the hoard among the party: COUNT shares (\"Share 1\" ...) or "
                               "NAME or NAME=PORTION separated by commas, portions 0.5 to 10 in "
                               "halves (\"Aldo,Brin,Torchbearer=0.5\"); with the text for people, "
                               "--markdown, --foundry-journal and --items")
                            ->type_name("SPEC");
  app.add_flag_callback(
         "--make-change", [&request] { request.split_options.make_change = true; },
         "With --shares: change what cannot be split into the next smaller coin, down to copper")
      ->needs(shares);
  app.add_flag_callback(
         "--sell-valuables", [&request] { request.split_options.sell_valuables = true; },
         "With --shares: sell the gems, jewelry and special treasures at their value and split "
         "the gold pieces")
      ->needs(shares);
}

// The options and the hoards of a command line, each read into request by its callback.
void AddOptions(CLI::App& app, Request& request) {
  // The help and the version are given as soon as their flag is read, before CLI11 checks the
  // values (which it does before its own help flag counts).
  app.set_help_flag();
  app.add_flag_callback(
         "-h,--help", [] { throw CLI::CallForHelp(); }, "Print this help message and exit")
      ->trigger_on_parse();
  app.add_option_function<std::string>(
         "--seed", [&request](const std::string& text) { Refuse(SetSeed(text, request.seed)); },
         "Roll reproducibly: the same seed and arguments give the same press. N is a decimal "
         "whole number from 0 to 18446744073709551615")
      ->type_name("N");
  app.add_flag_callback(
      "--standard-spells", [&request] { request.state.expanded_spells = false; },
      "Draw spells from the standard lists (\"Use expanded spell list\" cleared)");
  app.add_flag_callback(
      "--standard-misc", [&request] { request.state.marvelous_magic = false; },
      "Roll miscellaneous items on the standard table (\"Use AC4 - The Book of Marvelous Magic\" "
      "cleared)");
  app.add_option("--title", request.state.title, "The hoard's name")->type_name("TEXT");
  app.add_option_function<std::string>(
         "--from", [&request](const std::string& path) { request.from = path; },
         "Roll a Hoard press file (.hoard.json; - for standard input) again from its seed, "
         "quantities, switches and title, none of which may then be given; where the fields it "
         "holds differ from the roll (the tables changed), one line on standard error names "
         "them")
      ->type_name("FILE");
  std::vector<CLI::Option*> format_options;
  for (const FormatFlag& flag : kFormatFlags) {
    CLI::Option* option = app.add_flag_callback(
        flag.name, [&request, &flag] { request.format = flag.format; }, flag.meaning);
    for (CLI::Option* other : format_options) option->excludes(other);
    format_options.push_back(option);
  }
  app.add_option_function<std::string>(
         "--print-limits",
         [&request](const std::string& text) {
           Refuse(SetPrintLimits(text, request.print_limits));
         },
         "With --report: the most gems, pieces of jewelry and special treasures it lists one by "
         "one, each 0 to 32767 (default 30,30,30); a longer list is left out and only its count "
         "line printed")
      ->type_name("G,J,S")
      ->needs(app.get_option("--report"));
  AddShareOptions(app, request);
  app.add_flag(
      "--separately", request.separately,
      "Roll each hoard as a press of its own, with a seed drawn from the press's seed, and write "
      "them in order, each with the command that rolls it alone; not with --report, --press or "
      "--foundry-actor");
  app.add_option_function<std::string>(
         "--output", [&request](const std::string& path) { request.output = path; },
         "Write the result to FILE (- for standard output) through a temporary file beside it, "
         "which replaces FILE only once the whole result is written; a device or a FIFO is "
         "written in place")
      ->type_name("FILE");
  app.set_version_flag("--version",
                       std::string(kProgram) + " " + kVersion + "\nLicense: " + kLicense,
                       "Print the version and the licence and exit")
      ->trigger_on_parse();
  // An option given twice is refused, where CLI11 would take a flag's last; the hoards, added
  // after, take every argument left.
  for (CLI::Option* option : app.get_options()) {
    option->multi_option_policy(CLI::MultiOptionPolicy::Throw);
  }
  app.add_option_function<std::vector<std::string>>(
         "hoards",
         [&request](const std::vector<std::string>& hoards) {
           std::array<bool, kTreasureTypeCount> given{};
           for (const std::string& hoard : hoards) {
             Refuse(SetQuantity(hoard, request.state, given));
           }
         },
         "Roll COUNT hoards (0 to 32767) of treasure type TYPE (A to V), e.g. H=2 A=1")
      ->type_name("TYPE=COUNT");
}

// The usage problem of a command line that CLI11 parsed: no press asked for, or a part of the
// press given beside --from, whose file holds all of it.
std::optional<std::string> MissingOrFixed(const CLI::App& app) {
  const CLI::Option* hoards = app.get_option("hoards");
  if (app.count("--from") == 0) {
    if (hoards->count() == 0) return kNothingToRoll;
    return std::nullopt;
  }
  constexpr std::array<std::pair<const char*, const char*>, 4> kFixed{{
      {"--seed", "seed"},
      {"--standard-spells", "switches"},
      {"--standard-misc", "switches"},
      {"--title", "title"},
  }};
  for (const auto& [option, part] : kFixed) {
    if (app.count(option) > 0) {
      return std::string("option ") + option + " cannot be given with --from: the press file " +
             "holds the " + part;
    }
  }
  if (hoards->count() > 0) {
    return Quoted(hoards->results().front()) +
           " cannot be given with --from: the press file holds the quantities";
  }
  return std::nullopt;
}

// The flag of a format: "--json".
const char* FlagOf(output::Format format) {
  for (const FormatFlag& flag : kFormatFlags) {
    if (flag.format == format) return flag.name;
  }
  return "";
}

// The usage problem of --separately or --shares with a format (or each other) that cannot write
// them.
std::optional<std::string> NotWritten(const Request& request) {
  if (request.separately && !output::WritesEachHoard(request.format)) {
    return std::string("option --separately cannot be given with ") + FlagOf(request.format) +
           ", which writes the press as one";
  }
  if (request.shares && request.separately) {
    return "option --shares cannot be given with --separately: each hoard alone is split by "
           "rolling it alone";
  }
  if (request.shares && !output::WritesSplit(request.format)) {
    return std::string("option --shares cannot be given with ") + FlagOf(request.format) +
           "; the split is written by the text for people, --markdown, --foundry-journal and "
           "--items";
  }
  return std::nullopt;
}

}  // namespace

ParseResult ParseArguments(const std::vector<std::string>& arguments) {
  CLI::App app{"Rolls treasure hoards by treasure type A to V and writes the press.", kProgram};
  app.footer(kFooter);
  app.formatter(std::make_shared<HelpFormatter>());
  app.failure_message(FailureMessage);
  Request request;
  AddOptions(app, request);
  auto for_parsing = ForParsing(app, arguments);
  if (auto* problem = std::get_if<UsageError>(&for_parsing)) return *problem;
  try {
    app.parse(std::move(std::get<std::vector<std::string>>(for_parsing)));
  } catch (const CLI::ParseError& error) {
    // CLI11 writes the help and the version to out, and a problem, in FailureMessage's
    // words, to err.
    std::ostringstream out;
    std::ostringstream err;
    if (app.exit(error, out, err) == 0) return Information{out.str()};
    return UsageError{err.str()};
  }
  if (std::optional<std::string> problem = MissingOrFixed(app)) return UsageError{*problem};
  if (std::optional<std::string> problem = NotWritten(request)) return UsageError{*problem};
  return request;
}

namespace {

// The file of --from as a message names it.
std::string SourceName(const std::string& from) {
  return from == "-" ? "standard input" : Quoted(from);
}

// The press that the file of --from holds, or nothing when it cannot be read, said on err.
std::optional<Press> StoredPress(const std::string& from, std::istream& in, std::ostream& err) {
  std::variant<Press, output::PressFileError> read;
  {
    const auto document = from == "-" ? ReadWholeStream(in) : ReadWholeFile(from);
    if (const auto* problem = std::get_if<FileProblem>(&document)) {
      err << kProgram << ": cannot read " << SourceName(from) << ": " << problem->reason << '\n';
      return std::nullopt;
    }
    read = output::ReadPressFile(std::get<std::string>(document));
  }
  if (const auto* problem = std::get_if<output::PressFileError>(&read)) {
    err << kProgram << ": " << SourceName(from) << ": " << problem->message << '\n';
    return std::nullopt;
  }
  return std::get<Press>(std::move(read));
}

// The press of stored rolled again from its seed, quantities, switches and title, with the
// list limits of RollPressWithListLimits. Where the fields it holds differ from the roll (the
// tables changed since it was rolled), one line on err names them; a list the roll left out is not
// held against the stored one.
Press RolledAgain(Press stored, Records records, const std::optional<PrintLimits>& list_limits,
                  const std::string& from, std::ostream& err) {
  ResultFields stored_fields = std::move(stored.state.results);
  stored.state.results = ResultFields{};
  Press press = RollPressWithListLimits(stored.seed, std::move(stored.state), records, list_limits);
  if (list_limits) {
    for (std::string ResultFields::*list : ListsLeftOut(press.state.results, *list_limits)) {
      stored_fields.*list = press.state.results.*list;
    }
  }
  const std::vector<std::string_view> differing =
      DifferingFields(stored_fields, press.state.results);
  if (!differing.empty()) {
    err << kProgram << ": " << SourceName(from)
        << " holds fields that differ from this roll of its press: ";
    for (const std::string_view& field : differing) {
      err << (&field == differing.data() ? "" : ", ") << field;
    }
    err << " (the tables have changed since it was rolled)\n";
  }
  return press;
}

// Rolls the press the request asks for and writes it to the file of --output, or else to out.
int RollAndWrite(const Request& request, std::istream& in, std::ostream& out, std::ostream& err) {
  std::optional<Press> stored;
  if (request.from) {
    stored = StoredPress(*request.from, in, err);
    if (!stored) return kFailed;
  }
  // The file is opened before the roll, so that a press is not rolled for nothing; without one
  // (or with "-") the result goes to standard output.
  std::optional<OutputFile> file;
  const std::optional<std::string> path = request.output == "-" ? std::nullopt : request.output;
  if (path) {
    file.emplace(*path);
    if (file->problem()) return WriteFailed(err, path, file->problem()->reason);
  }
  std::ostream& result = file ? file->stream() : out;
  const Records records =
      output::NeedsRecords(request.format) || request.shares ? Records::kKept : Records::kNone;
  if (request.separately) {
    const Press whole = stored ? std::move(*stored)
                               : Press{request.seed ? *request.seed : FreshSeed(), request.state};
    output::EachHoardWriter writer(request.format, whole, result);
    RollEachHoard(whole.seed, whole.state, records,
                  [&writer](const Press& hoard) { writer.Write(hoard); });
    writer.Finish();
  } else {
    const output::SeedOrigin origin =
        request.seed || stored ? output::SeedOrigin::kGiven : output::SeedOrigin::kDrawn;
    // A press written only as the report lists only what the report prints.
    const std::optional<PrintLimits> list_limits =
        output::ListLimitsOf(request.format, request.print_limits);
    const Press press =
        stored ? RolledAgain(std::move(*stored), records, list_limits, *request.from, err)
               : RollPressWithListLimits(request.seed ? *request.seed : FreshSeed(), request.state,
                                         records, list_limits);
    // The split draws no dice: it and the groups of its shares' valuables are made on a thread
    // of their own while the press before them is written (or where no thread can be started,
    // when the writer comes to them).
    output::SplitToWrite split;
    if (request.shares) {
      split = output::SplitToWrite(
          std::async(std::launch::async | std::launch::deferred, [&press, &request] {
            return output::SplitAndGroupPress(press, *request.shares, request.split_options);
          }).share());
    }
    output::Write(request.format, press, request.print_limits, result, origin, split);
  }
  if (file) {
    const std::optional<FileProblem> problem = file->Finish();
    return problem ? WriteFailed(err, path, problem->reason) : kSucceeded;
  }
  return Flushed(out) ? kSucceeded : WriteFailed(err, std::nullopt, WriteProblem(out));
}

}  // namespace

int Run(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
        std::ostream& err) {
  try {
    const ParseResult parsed = ParseArguments(arguments);
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
      err << kProgram << ": " << error->message << '\n';
      return kUsageError;
    }
    if (const auto* request = std::get_if<Request>(&parsed)) {
      return RollAndWrite(*request, in, out, err);
    }
    out << std::get<Information>(parsed).text;
    return Flushed(out) ? kSucceeded : WriteFailed(err, std::nullopt, WriteProblem(out));
  } catch (const std::bad_alloc&) {
    err << kProgram << ": not enough memory for this press\n";
    return kFailed;
  }
}

int Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  return Run(arguments, std::cin, out, err);
}

}  // namespace hoard::cli
