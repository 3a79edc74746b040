/*
 * Writes the report's print steps as text, turning each kLineBreak into a newline.
 */
#include "app/output/block_writer.h"
#include "app/output/writers.h"
#include "dice/number_forms.h"

namespace hoard::output {

void WriteReport(const Press& press, const PrintLimits& limits, std::ostream& out) {
  BlockWriter writer(out);
  ForEachReportStep(press.form.title, press.form.results, limits, [&writer](std::string_view step) {
    for (std::size_t end; (end = step.find(kLineBreak)) != std::string_view::npos;
         step.remove_prefix(end + kLineBreak.size())) {
      writer.Append(step.substr(0, end));
      writer.Append('\n');
    }
    // What follows the last break; a step that ends in a break leaves this empty and so adds a
    // blank line.
    writer.Append(step);
    writer.Append('\n');
  });
  writer.Flush();
}

}  // namespace hoard::output
