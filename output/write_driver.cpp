// A test driver of the writers: writes the press of a press file as it stands, its fields
// included, through output::Write to standard output, so that the checks can hand the writers
// names no table holds (hoard-cli --from rolls the press again instead). Exit status 0, 1 when
// the output failed, 2 for bad arguments.
//
//   write_driver FORMAT --press-file PATH
// FORMAT: text, json, report, markdown, journal, press, items, csv, actor.
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <variant>

#include "core/press.h"
#include "output/writers.h"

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
  if (argc != 4 || kFormatNames.count(argv[1]) == 0 || std::string(argv[2]) != "--press-file") {
    return Usage(argc < 2 ? "" : argv[1]);
  }
  const Format format = kFormatNames.at(argv[1]);
  std::ios::sync_with_stdio(false);
  std::ifstream file(argv[3], std::ios::binary);
  std::ostringstream document;
  document << file.rdbuf();
  const auto read = hoard::output::ReadPressFile(document.str());
  if (!file || !std::holds_alternative<hoard::Press>(read)) return Usage(argv[3]);
  hoard::output::Write(format, std::get<hoard::Press>(read), hoard::kStartPrintLimits, std::cout);
  std::cout.flush();
  return std::cout ? 0 : 1;
}
