/*
 * Writes a press as plain text: the report arrives in steps, each is cut into lines, and one
 * BlockWriter takes every line with its line break and is flushed at the end.
 */
#include "output/writers.h"
#include "text/block_writer.h"
#include "text/lines.h"

namespace hoard::output {

void WriteReport(const Press& press, const PrintLimits& limits, std::ostream& out) {
  BlockWriter writer(out);
  ForEachReportStep(press.state.title, press.state.results, limits,
                    [&writer](std::string_view step) {
                      ForEachLine(step, [&writer](std::string_view line) {
                        writer.Append(line);
                        writer.Append('\n');
                      });
                    });
  writer.Flush();
}

}  // namespace hoard::output
