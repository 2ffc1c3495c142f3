/*
 * Wraps the Word table queries that can fail or need converting, so that builders can probe merged
 * tables cell by cell.
 */
#include "module/structmodel/table_geometry.h"

#include "module/include/errors/swallow.h"
#include "platform/com/value_conversion.h"
#include "platform/word/errors.h"
#include "platform/word/range.h"
#include "platform/word/tables.h"

namespace vlmx {

// For values that are not negative this rounds to the nearest unit: 0.1 gives 6553.6, then 6554.1,
// and so 6554.
int32_t FixFromFloat(float value) { return static_cast<int32_t>(static_cast<double>(value) * 65536.0 + 0.5); }

std::optional<word::Cell> TryCell(const word::Table& table, int32_t row, int32_t column) {
  std::optional<word::Cell> found;
  SwallowExpecting(word::errors::NoSuchMember, ErrorKinds::Com, "Table.Cell", [&] {
    word::Cell cell = table.Cell(row, column);
    if (cell) found = cell;
  });
  return found;
}

int32_t MaximumColumnCount(const word::Table& table) {
  const com::Variant value = table.Range().Information(word::WdInformation::MaximumNumberOfColumns);
  return static_cast<int32_t>(com::FromVariant<float>(value.ConvertedTo(com::VT_R4)));
}

// Probes from the left: if merges cover columns 1 and 2, the result is 3. A `maxColumns` of 0
// gives nothing.
std::optional<int32_t> FirstOwnColumn(const word::Table& table, int32_t row, int32_t maxColumns) {
  for (int32_t column = 1; column <= maxColumns; ++column)
    if (TryCell(table, row, column)) return column;
  return std::nullopt;
}

}  // namespace vlmx
