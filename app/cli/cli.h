#ifndef HOARD_APP_CLI_CLI_H_
#define HOARD_APP_CLI_CLI_H_

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/form_state.h"
#include "app/report.h"

namespace hoard::cli {

enum class OutputFormat { kFields, kJson, kReport };

// What a command line asks for.
struct Request {
  FormState form;                     // quantities, title and switches to roll with
  std::optional<std::uint64_t> seed;  // reproducible run when set
  OutputFormat format = OutputFormat::kFields;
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

// The result fields in the window's order, one labelled block each; list lines indented.
void WriteFields(const ResultFields& fields, std::ostream& out);

// One JSON object from each result field's name to its exact text.
void WriteJson(const ResultFields& fields, std::ostream& out);

// The report's print steps as lines of text: each step, then a line break, with the line
// breaks inside a step written as "\n".
void WriteReport(const std::vector<std::string>& steps, std::ostream& out);

// Runs a whole command line; returns the exit status (0, or 2 for a usage error, after which
// nothing has been written to out).
int Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace hoard::cli

#endif  // HOARD_APP_CLI_CLI_H_
