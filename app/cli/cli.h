#ifndef HOARD_APP_CLI_CLI_H_
#define HOARD_APP_CLI_CLI_H_

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/form_state.h"
#include "app/output/writers.h"
#include "app/report.h"

namespace hoard::cli {

// What a command line asks for.
struct Request {
  FormState form;                     // quantities, title and switches to roll with
  std::optional<std::uint64_t> seed;  // reproducible run when set
  output::Format format = output::Format::kText;
  PrintLimits print_limits = kStartPrintLimits;  // for the report
};

// The usage text, asked for with --help.
struct HelpRequest {
  std::string text;
};

// A command line that cannot be run: one line naming the problem.
struct UsageError {
  std::string message;
};

using ParseResult = std::variant<Request, HelpRequest, UsageError>;

// Reads the arguments after the program name: options, then TYPE=COUNT per treasure type.
ParseResult ParseArguments(const std::vector<std::string>& arguments);

// Runs a whole command line; returns the exit status (0, or 2 for a usage error, after which
// nothing has been written to out).
int Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace hoard::cli

#endif  // HOARD_APP_CLI_CLI_H_
