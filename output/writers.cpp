#include "output/writers.h"

namespace hoard::output {

void Write(Format format, const Press& press, const PrintLimits& limits, std::ostream& out,
           SeedOrigin origin) {
  switch (format) {
    case Format::kText:
      return WriteText(press, out, origin);
    case Format::kJson:
      return WriteJson(press, out);
    case Format::kReport:
      return WriteReport(press, limits, out);
    case Format::kMarkdown:
      return WriteMarkdown(press, out, origin);
    case Format::kFoundryJournal:
      return WriteFoundryJournal(press, out, origin);
    case Format::kPressFile:
      return WritePressFile(press, out);
    case Format::kItems:
      return WriteItems(press, out);
    case Format::kCsv:
      return WriteCsv(press, out);
    case Format::kFoundryActor:
      return WriteFoundryActor(press, out);
  }
}

std::string_view ExtensionOf(Format format) {
  switch (format) {
    case Format::kText:
    case Format::kReport:
      return "txt";
    case Format::kMarkdown:
      return "md";
    case Format::kPressFile:
      return "hoard.json";
    case Format::kCsv:
      return "csv";
    case Format::kJson:
    case Format::kFoundryJournal:
    case Format::kItems:
    case Format::kFoundryActor:
      break;
  }
  return "json";
}

bool NeedsRecords(Format format) {
  return format == Format::kItems || format == Format::kCsv || format == Format::kFoundryActor;
}

bool WritesEachHoard(Format format) {
  return format != Format::kReport && format != Format::kPressFile &&
         format != Format::kFoundryActor;
}

}  // namespace hoard::output
