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
  }
}

}  // namespace hoard::output
