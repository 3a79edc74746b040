/*
 * Walks the table of fields in order; the names returned view the table's text, not a or b.
 */
#include "core/field_comparison.h"

namespace hoard {

std::vector<std::string_view> DifferingFields(const ResultFields& a, const ResultFields& b) {
  std::vector<std::string_view> differing;
  for (const ResultFieldName& field : kResultFieldNames) {
    if (a.*field.text != b.*field.text) differing.emplace_back(field.name);
  }
  return differing;
}

}  // namespace hoard
