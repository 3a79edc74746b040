/*
 * Changes one or more fields of a filled set and checks which names the comparison reports, and in
 * what order. A second test sets default-built fields against wholly empty ones.
 */
#include "core/field_comparison.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace hoard {
namespace {

// Fields with a text in every one, lists of more than one line.
ResultFields Rolled() {
  ResultFields fields;
  for (const ResultFieldName& field : kResultFieldNames) {
    // A list starts with its own field's name, so gem_print begins "gemPrint", and the case below
    // that sets its first character to 'G' changes nothing but a letter's case.
    fields.*field.text = field.multi_line ? std::string(field.name) + "\r\nSword +1" : "12";
  }
  return fields;
}

TEST(DifferingFields, NamesEveryFieldThatDiffersInTheWindowsOrder) {
  const std::vector<
      std::tuple<const char*, std::function<void(ResultFields&)>, std::vector<std::string_view>>>
      cases{
          {"the same", [](ResultFields&) {}, {}},
          {"a number", [](ResultFields& f) { f.gem_no = "13"; }, {"gemNo"}},
          {"a line break of a list",
           [](ResultFields& f) { f.magic_item += "\r\n"; },
           {"magicItem"}},
          {"a case of a list", [](ResultFields& f) { f.gem_print[0] = 'G'; }, {"gemPrint"}},
          {"one empty", [](ResultFields& f) { f.cp_print.clear(); }, {"cpPrint"}},
          // Changed last to first; named as the window orders them.
          {"several",
           [](ResultFields& f) {
             f.magic_item.clear();
             f.total_value = "0";
             f.cp_print = "1";
           },
           {"cpPrint", "TotalValue", "magicItem"}},
      };
  for (const auto& [what, change, differing] : cases) {
    // Each case starts from freshly filled fields, so no change carries over to the next.
    ResultFields changed = Rolled();
    change(changed);
    EXPECT_EQ(DifferingFields(Rolled(), changed), differing) << what;
    // The same names are due with the sides swapped.
    EXPECT_EQ(DifferingFields(changed, Rolled()), differing) << what;
  }
}

TEST(DifferingFields, TellsTheStartTextsFromEmptyFields) {
  ResultFields empty;
  for (const ResultFieldName& field : kResultFieldNames) (empty.*field.text).clear();
  std::vector<std::string_view> single_line;
  for (const ResultFieldName& field : kResultFieldNames) {
    if (!field.multi_line) single_line.emplace_back(field.name);
  }
  // Passes only when default-built fields have text in each single-line field and none in the
  // lists.
  EXPECT_EQ(DifferingFields(ResultFields(), empty), single_line);
}

}  // namespace
}  // namespace hoard
