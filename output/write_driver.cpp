// A test driver of the writers until hoard-cli has flags for every format: rolls a press as
// hoard-cli does and writes it through output::Write, or its hoards one by one through
// EachHoardWriter, to standard output. Exit status 0, 1 when the output failed, 2 for bad
// arguments.
//
//   write_driver FORMAT [--each-hoard] [--seed N] [--standard-spells] [--standard-misc]
//                [--title=TEXT] TYPE=COUNT ...
//   write_driver FORMAT --press-file PATH      writes the press of a press file as it stands
// FORMAT: text, json, report, markdown, journal, press, items, csv, actor.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <variant>

#include "core/each_hoard.h"
#include "core/press.h"
#include "output/writers.h"
#include "text/number_forms.h"

namespace {

using hoard::output::Format;

const std::map<std::string, Format> kFormatNames{{"text", Format::kText},
                                                 {"json", Format::kJson},
                                                 {"report", Format::kReport},
                                                 {"markdown", Format::kMarkdown},
                                                 {"journal", Format::kFoundryJournal},
                                                 {"press", Format::kPressFile},
                                                 {"items", Format::kItems},
                                                 {"csv", Format::kCsv},
                                                 {"actor", Format::kFoundryActor}};

int Usage(const std::string& argument) {
  std::cerr << "write_driver: cannot read '" << argument << "'\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || kFormatNames.count(argv[1]) == 0) return Usage(argc < 2 ? "" : argv[1]);
  const Format format = kFormatNames.at(argv[1]);
  std::ios::sync_with_stdio(false);
  if (argc == 4 && std::string(argv[2]) == "--press-file") {
    std::ifstream file(argv[3], std::ios::binary);
    std::ostringstream document;
    document << file.rdbuf();
    const auto read = hoard::output::ReadPressFile(document.str());
    if (!file || !std::holds_alternative<hoard::Press>(read)) return Usage(argv[3]);
    hoard::output::Write(format, std::get<hoard::Press>(read), hoard::kStartPrintLimits, std::cout);
    std::cout.flush();
    return std::cout ? 0 : 1;
  }
  hoard::Press press;
  bool each_hoard = false;
  for (int i = 2; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--each-hoard") {
      each_hoard = true;
    } else if (argument == "--seed" && i + 1 < argc) {
      const auto seed = hoard::WholeNumber<std::uint64_t>(argv[++i]);
      if (!seed) return Usage(argv[i]);
      press.seed = *seed;
    } else if (argument == "--standard-spells") {
      press.state.expanded_spells = false;
    } else if (argument == "--standard-misc") {
      press.state.marvelous_magic = false;
    } else if (argument.rfind("--title=", 0) == 0) {
      press.state.title = argument.substr(8);
    } else if (argument.size() > 2 && argument[1] == '=' && argument[0] >= 'A' &&
               argument[0] <= 'V') {
      const auto count = hoard::WholeNumber<int>(argument.substr(2));
      if (!count || *count > hoard::kMaxQuantity) return Usage(argument);
      press.state.quantities[argument[0] - 'A'] = *count;
    } else {
      return Usage(argument);
    }
  }
  const hoard::Records records =
      hoard::output::NeedsRecords(format) ? hoard::Records::kKept : hoard::Records::kNone;
  if (each_hoard) {
    if (!hoard::output::WritesEachHoard(format)) return Usage("--each-hoard");
    hoard::output::EachHoardWriter writer(format, press, std::cout);
    hoard::RollEachHoard(press.seed, press.state, records,
                         [&writer](const hoard::Press& hoard) { writer.Write(hoard); });
    writer.Finish();
  } else {
    const hoard::Press rolled = hoard::RollPress(press.seed, press.state, records);
    hoard::output::Write(format, rolled, hoard::kStartPrintLimits, std::cout);
  }
  std::cout.flush();
  return std::cout ? 0 : 1;
}
