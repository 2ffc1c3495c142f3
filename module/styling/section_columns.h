// The text columns of Word's multi-column sections and the pages those sections cover.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace vlmx {

/// One text column of a section, points truncated towards zero; spaceAfter is 0 for the last.
struct ColumnRecord {
  int32_t width = 0;
  int32_t spaceAfter = 0;
};

/// Section number -> its columns, for sections with more than one column only.
using MultiColumnSections = std::map<int32_t, std::vector<ColumnRecord>>;

/// The pages of one multi-column section.
struct MultiColumnSectionPage {
  int32_t section = 0;
  int32_t startPage = -1;  ///< Page on which the section's first paragraph ends; -1 unknown.
  int32_t endPage = 0;     ///< Page on which the section ends.
  bool valid = true;
};

/// The process-wide list of multi-column section pages of the conversion in progress; the
/// text-box pass of post-processing reads and empties it.
std::vector<MultiColumnSectionPage>& MultiColumnSectionPages();

}  // namespace vlmx
