// The runs of short text lines of a page that may hold a table laid out with tabs and spaces.
#pragma once

#include <utility>
#include <vector>

#include "module/styling/element_record.h"

namespace vlmx {

/// A run of records, by their first and last position in the page's list.
using RecordSpan = std::pair<size_t, size_t>;

/// The runs of short text lines, broken by elements that are no text, by four blank lines or by
/// three paragraphs of more than two lines; kept when at least three lines are not blank.
bool FindTabSpaceBlocks(const std::vector<ElementRecord>& records, std::vector<RecordSpan>* blocks);

/// The number of records from `first` to `last` whose text is not blank.
size_t CountNonBlank(const std::vector<ElementRecord>& records, size_t first, size_t last);

}  // namespace vlmx
