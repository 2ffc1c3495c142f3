// One data record as a merge fills it in: field names with their values.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace standins::word {

/// The values of one record, by field name.
struct MergeRecord {
  std::vector<std::pair<std::u16string, std::u16string>> fields;

  /// The value of a field, its name compared ignoring case; empty for a field the record lacks.
  std::u16string ValueOf(std::u16string_view name) const;
};

/// The name a MERGEFIELD code merges (`MERGEFIELD Name \* MERGEFORMAT`, the name may be quoted);
/// empty when the code is not a MERGEFIELD.
std::u16string MergeFieldName(std::u16string_view code);

}  // namespace standins::word
