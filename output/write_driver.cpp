// A test driver of the writers: writes what hoard-cli has no flag for, the split of a hoard
// among shares alone (WriteSplit, as the window's Copy and Save As and the page write it) and
// the press of a press file as it stands, its fields included (hoard-cli --from rolls it
// again), so that the checks can hand the writers names no table holds; else it rolls and
// writes a press as hoard-cli does. To standard output; exit status 0, 1 when the output
// failed, 2 for bad arguments.
//
//   write_driver FORMAT [--each-hoard] [--seed N] [--standard-spells] [--standard-misc]
//                [--title=TEXT] [--shares SPEC [--make-change] [--sell-valuables]]
//                TYPE=COUNT ...
//   write_driver FORMAT --press-file PATH      writes the press of a press file as it stands
// FORMAT: text, json, report, markdown, journal, press, items, csv, actor; split-text,
// split-markdown, split-csv, split-json for the split alone (with --shares).
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "core/each_hoard.h"
#include "core/press.h"
#include "core/shares.h"
#include "output/writers.h"
#include "text/number_forms.h"

namespace {

using hoard::output::Format;
using hoard::output::SplitFormat;

const std::map<std::string, Format> kFormatNames{{"text", Format::kText},
                                                 {"json", Format::kJson},
                                                 {"report", Format::kReport},
                                                 {"markdown", Format::kMarkdown},
                                                 {"journal", Format::kFoundryJournal},
                                                 {"press", Format::kPressFile},
                                                 {"items", Format::kItems},
                                                 {"csv", Format::kCsv},
                                                 {"actor", Format::kFoundryActor}};
const std::map<std::string, SplitFormat> kSplitFormatNames{
    {"split-text", SplitFormat::kText},
    {"split-markdown", SplitFormat::kMarkdown},
    {"split-csv", SplitFormat::kCsv},
    {"split-json", SplitFormat::kJson}};

int Usage(const std::string& argument) {
  std::cerr << "write_driver: cannot read '" << argument << "'\n";
  return 2;
}

struct Request {
  hoard::Press press;
  std::optional<std::string> press_file;
  bool each_hoard = false;
  std::optional<std::vector<hoard::Share>> shares;
  hoard::SplitOptions options;
};

// Reads the arguments after the format into request, or says which one it cannot read.
std::optional<std::string> Read(int argc, char** argv, Request& request) {
  hoard::PressState& form = request.press.state;
  for (int i = 2; i < argc; ++i) {
    const std::string argument = argv[i];
    const bool valued = i + 1 < argc;
    if (argument == "--each-hoard") {
      request.each_hoard = true;
    } else if (argument == "--press-file" && valued) {
      request.press_file = argv[++i];
    } else if (argument == "--seed" && valued) {
      const auto seed = hoard::WholeNumber<std::uint64_t>(argv[++i]);
      if (!seed) return argv[i];
      request.press.seed = *seed;
    } else if (argument == "--shares" && valued) {
      auto shares = hoard::ParseShares(argv[++i]);
      if (!std::holds_alternative<std::vector<hoard::Share>>(shares)) return argv[i];
      request.shares = std::get<std::vector<hoard::Share>>(std::move(shares));
    } else if (argument == "--make-change") {
      request.options.make_change = true;
    } else if (argument == "--sell-valuables") {
      request.options.sell_valuables = true;
    } else if (argument == "--standard-spells") {
      form.expanded_spells = false;
    } else if (argument == "--standard-misc") {
      form.marvelous_magic = false;
    } else if (argument.rfind("--title=", 0) == 0) {
      form.title = argument.substr(8);
    } else if (argument.size() > 2 && argument[1] == '=' && argument[0] >= 'A' &&
               argument[0] <= 'V') {
      const auto count = hoard::WholeNumber<int>(argument.substr(2));
      if (!count || *count > hoard::kMaxQuantity) return argument;
      form.quantities[argument[0] - 'A'] = *count;
    } else {
      return argument;
    }
  }
  return std::nullopt;
}

// The press of a press file as it stands, or nothing when it cannot be read.
std::optional<hoard::Press> PressOfFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream document;
  document << file.rdbuf();
  auto read = hoard::output::ReadPressFile(document.str());
  if (!file || !std::holds_alternative<hoard::Press>(read)) return std::nullopt;
  return std::get<hoard::Press>(std::move(read));
}

}  // namespace

int main(int argc, char** argv) {
  const std::string name = argc < 2 ? "" : argv[1];
  const bool split_alone = kSplitFormatNames.count(name) != 0;
  if (kFormatNames.count(name) == 0 && !split_alone) return Usage(name);
  Request request;
  if (const auto unread = Read(argc, argv, request)) return Usage(*unread);
  if (split_alone && !request.shares) return Usage(name + " without --shares");
  std::ios::sync_with_stdio(false);
  const bool records =
      split_alone || request.shares || hoard::output::NeedsRecords(kFormatNames.at(name));
  const hoard::Records kept = records ? hoard::Records::kKept : hoard::Records::kNone;
  if (request.each_hoard) {
    const Format format = kFormatNames.at(name);
    if (!hoard::output::WritesEachHoard(format) || request.shares || request.press_file) {
      return Usage("--each-hoard");
    }
    hoard::output::EachHoardWriter writer(format, request.press, std::cout);
    hoard::RollEachHoard(request.press.seed, request.press.state, kept,
                         [&writer](const hoard::Press& hoard) { writer.Write(hoard); });
    writer.Finish();
  } else {
    const std::optional<hoard::PrintLimits> list_limits =
        split_alone ? std::nullopt
                    : hoard::output::ListLimitsOf(kFormatNames.at(name), hoard::kStartPrintLimits);
    std::optional<hoard::Press> press =
        request.press_file ? PressOfFile(*request.press_file)
                           : hoard::RollPressWithListLimits(request.press.seed, request.press.state,
                                                            kept, list_limits);
    if (!press) return Usage(*request.press_file);
    std::optional<hoard::HoardSplit> split;
    if (request.shares) split = hoard::output::SplitPress(*press, *request.shares, request.options);
    if (split_alone) {
      hoard::output::WriteSplit(kSplitFormatNames.at(name), *press, *split, std::cout);
    } else {
      hoard::output::Write(kFormatNames.at(name), *press, hoard::kStartPrintLimits, std::cout,
                           hoard::output::SeedOrigin::kGiven, split ? &*split : nullptr);
    }
  }
  std::cout.flush();
  return std::cout ? 0 : 1;
}
