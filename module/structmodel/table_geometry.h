// The Word values of a table that its builders convert the same way in several places.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/word/forward.h"

namespace vlmx {

/// A single-precision value as a 16.16 number: x * 65536 + 0.5 in double precision, truncated.
int32_t FixFromFloat(float value);

/// The cell at (row, column), or nothing when Word refuses it. Word refuses a position covered by
/// a merge with "no such member", which is the table's shape and goes unreported; any other COM
/// error is reported as swallowed.
std::optional<word::Cell> TryCell(const word::Table& table, int32_t row, int32_t column);

/// Word's maximum number of columns of the table (Range.Information 18).
int32_t MaximumColumnCount(const word::Table& table);

/// The column of the first cell of a row that is the row's own, searched up to `maxColumns`;
/// nothing for a row wholly covered by merges from above.
std::optional<int32_t> FirstOwnColumn(const word::Table& table, int32_t row, int32_t maxColumns);

}  // namespace vlmx
