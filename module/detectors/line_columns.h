// The column shape of one line of text, and the vote whether a line is a row of a table laid
// out by hand with tabs and spaces.
#pragma once

#include <cstdint>

#include "module/styling/element_record.h"

namespace vlmx {

/// How a line's text falls into columns.
struct LineColumnSignature {
  int32_t kind = 1;     ///< 1 no columns (no text, blank, a list item, an edge); 0 a line; -1 "___".
  int32_t indent = 0;   ///< Leading spaces, a tab counting four.
  int32_t columns = 0;  ///< 1 plus the gaps of two or more spaces.
  int32_t wide = 0;     ///< 1 plus the gaps of three or more spaces.
  friend bool operator==(const LineColumnSignature&, const LineColumnSignature&) = default;
};

/// The signature that stands before a block's first line and after its last.
inline constexpr LineColumnSignature kEdgeSignature{1, 0, 0, 0};

/// The signature of a record's line.
LineColumnSignature AnalyzeLineColumns(const ElementRecord& record);

/// 1 when the current line reads as a table row between the previous and the next, else 0.
int32_t VoteTableRow(const LineColumnSignature& previous, const LineColumnSignature& current,
                     const LineColumnSignature& next);

}  // namespace vlmx
