// libFuzzer target over what hoard-cli and the window read from outside: the command line's
// arguments, and a press file opened in the window. The first byte chooses which; the rest is
// the input. Every document the writers make of the press is checked, and any fault aborts.
//
//   even first byte: the arguments, separated by NUL bytes
//   odd first byte:  a press file

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli.h"
#include "core/press.h"
#include "output/writers.h"
#include "text/block_writer.h"
#include "text/escapes.h"

namespace hoard {
namespace {

void Require(bool holds, const char* what) {
  if (!holds) {
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
  }
}

bool IsOneLine(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) < 0x20) return false;
  }
  return ValidUtf8(text) == text;
}

// Our JSON escaper gives the library's bytes, for any bytes at all.
void CheckJsonEscaping(std::string_view text) {
  std::ostringstream ours;
  {
    BlockWriter writer(ours);
    AppendJsonString(writer, text);
  }
  const std::string library = nlohmann::json(std::string(text))
                                  .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  Require(ours.str() == library, "the JSON escaper differs from nlohmann::json");
}

std::string Written(output::Format format, const Press& press, const PrintLimits& limits,
                    output::SeedOrigin origin = output::SeedOrigin::kGiven) {
  std::ostringstream out;
  output::Write(format, press, limits, out, origin);
  Require(static_cast<bool>(out), "a writer failed its stream");
  return out.str();
}

// One document of the press: for other programs it is valid UTF-8 and, but for Markdown and
// CSV, valid JSON; the press file reads back as the press.
void CheckWriter(output::Format format, const Press& press, const PrintLimits& limits,
                 output::SeedOrigin origin) {
  const std::string document = Written(format, press, limits, origin);
  if (format == output::Format::kText || format == output::Format::kReport) return;
  Require(ValidUtf8(document) == document, "a document is not valid UTF-8");
  if (format == output::Format::kMarkdown || format == output::Format::kCsv) return;
  const auto parsed = nlohmann::json::parse(document, nullptr, false);
  Require(!parsed.is_discarded(), "a JSON document does not parse");
  if (format != output::Format::kPressFile) return;
  const auto read = output::ReadPressFile(document);
  Require(std::holds_alternative<Press>(read), "the press file does not read back");
  const Press& back = std::get<Press>(read);
  Require(back.seed == press.seed && back.state.quantities == press.state.quantities &&
              back.state.expanded_spells == press.state.expanded_spells &&
              back.state.marvelous_magic == press.state.marvelous_magic &&
              back.state.title == ValidUtf8(press.state.title),
          "the press file reads back as another press");
  Require(
      Written(output::Format::kJson, back, limits) == Written(output::Format::kJson, press, limits),
      "the press file's fields read back differently");
}

// Every format of the press, and those for other programs that a drawn seed ends with the seed
// and the command.
void CheckWriters(const Press& press, const PrintLimits& limits) {
  for (const output::Format format : output::kFormats) {
    CheckWriter(format, press, limits, output::SeedOrigin::kGiven);
  }
  for (const output::Format format : {output::Format::kMarkdown, output::Format::kFoundryJournal}) {
    CheckWriter(format, press, limits, output::SeedOrigin::kDrawn);
  }
}

void FuzzArguments(std::string_view input) {
  std::vector<std::string> arguments;
  for (std::size_t end; (end = input.find('\0')) != std::string_view::npos;
       input.remove_prefix(end + 1)) {
    arguments.emplace_back(input.substr(0, end));
  }
  arguments.emplace_back(input);
  for (const std::string& argument : arguments) CheckJsonEscaping(argument);

  const cli::ParseResult parsed = cli::ParseArguments(arguments);
  if (const auto* error = std::get_if<cli::UsageError>(&parsed)) {
    Require(IsOneLine(error->message), "a usage message is not one line of UTF-8");
    return;
  }
  if (!std::holds_alternative<cli::Request>(parsed)) return;
  cli::Request request = std::get<cli::Request>(parsed);
  // Small presses keep the runs fast; the writers meet every kind of list all the same.
  for (int& quantity : request.state.quantities) quantity %= 3;
  CheckWriters(RollPress(request.seed.value_or(0), request.state), request.print_limits);
}

void FuzzPressFile(std::string_view input) {
  const auto read = output::ReadPressFile(input);
  if (const auto* error = std::get_if<output::PressFileError>(&read)) {
    Require(IsOneLine(error->message), "a press file's error is not one line of UTF-8");
    return;
  }
  CheckWriters(std::get<Press>(read), kStartPrintLimits);
}

}  // namespace
}  // namespace hoard

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] % 2 == 0) {
    hoard::FuzzArguments(input);
  } else {
    hoard::FuzzPressFile(input);
  }
  return 0;
}
