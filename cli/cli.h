#ifndef HOARD_CLI_CLI_H_
#define HOARD_CLI_CLI_H_

#include <array>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/press_state.h"
#include "core/report.h"
#include "core/shares.h"
#include "output/writers.h"

namespace hoard::cli {

// Exit statuses of hoard-cli.
inline constexpr int kSucceeded = 0;
inline constexpr int kFailed = 1;      // the result could not be written, or memory ran out
inline constexpr int kUsageError = 2;  // the arguments are wrong; nothing was rolled

// What a command line asks for.
struct Request {
  PressState state;                   // quantities, title and switches to roll with
  std::optional<std::uint64_t> seed;  // reproducible run when set
  output::Format format = output::Format::kText;
  PrintLimits print_limits = kStartPrintLimits;  // for the report
  std::optional<std::string> from;    // the press file to roll again; "-" is standard input
  std::optional<std::string> output;  // the file to write the result to; "-" is standard output
  bool separately = false;            // each hoard written as a press of its own
  std::optional<std::vector<Share>> shares;  // the party to split the hoard among
  SplitOptions split_options;
};

// A text to write instead of a press: the usage (--help) or the version (--version).
struct Information {
  std::string text;
};

// A command line that cannot be run: one line naming the argument and the problem.
struct UsageError {
  std::string message;
};

using ParseResult = std::variant<Request, Information, UsageError>;

// Reads the arguments after the program name: options, then TYPE=COUNT per treasure type
// (at least one) or --from FILE, which holds the whole press.
ParseResult ParseArguments(const std::vector<std::string>& arguments);

// Runs a whole command line and returns its exit status; in is the standard input that
// "--from -" reads. A usage error writes nothing to out; a failure writes one line to err
// naming its cause (for a DescriptorBuffer, the system's error) and returns kFailed, also when
// the result was written only in part (to a file of --output, then nothing at all). A press
// file whose stored fields differ from its roll adds one line to err and still succeeds.
int Run(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
        std::ostream& err);

// Run with std::cin as the standard input.
int Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace hoard::cli

#endif  // HOARD_CLI_CLI_H_
