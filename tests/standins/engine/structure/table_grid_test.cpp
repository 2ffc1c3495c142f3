// The cells of a table part as the structure gets them, with the spans of merged cells.
#include "standins/engine/structure/table_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace standins::engine {
namespace {

using Rows = std::vector<std::vector<GridCell>>;

/// A row's slots as "cell:columns x rows".
std::string Described(const std::vector<GridSlot>& slots) {
  std::string text;
  for (const GridSlot& slot : slots) {
    text += text.empty() ? "" : " ";
    text += std::to_string(slot.cell) + ":" + std::to_string(slot.columnSpan) + "x" +
            std::to_string(slot.rowSpan);
  }
  return text;
}

std::vector<std::string> Grid(const Rows& rows) {
  std::vector<std::string> described;
  for (const auto& row : TableGridSlots(rows)) described.push_back(Described(row));
  return described;
}

// The last two flags mark a cell that carries on the cell above it (Below) and one joined to the
// cell on its left (Joined); At sets neither.
GridCell At(int32_t column, int32_t span = 1) { return {column, span, false, false}; }
GridCell Below(int32_t column, int32_t span = 1) { return {column, span, true, false}; }
GridCell Joined(int32_t column) { return {column, 1, false, true}; }

struct Case {
  const char* name;
  Rows rows;
  // One string per row, so a row left without slots of its own stands as an empty string, not as a
  // missing entry.
  std::vector<std::string> expected;
};

TEST(TableGrid, MergedCellsSpanTheirColumnsAndRows) {
  // In the last case cell 0 crosses three rows of input yet spans two, because the middle row gets
  // no slot and is not counted; cell 1, continued only in that row, spans one. A continuation in
  // the first row has no cell to extend, so it gets no slot either.
  const Case cases[] = {
      {"a plain grid", {{At(0), At(1)}, {At(0), At(1)}}, {"0:1x1 1:1x1", "0:1x1 1:1x1"}},
      {"a horizontal merge",
       {{At(0), At(1), At(2)}, {At(0), At(1, 2)}},
       {"0:1x1 1:1x1 2:1x1", "0:1x1 1:2x1"}},
      {"a vertical merge", {{At(0), At(1)}, {Below(0), At(1)}}, {"0:1x2 1:1x1", "1:1x1"}},
      {"a legacy horizontal merge", {{At(0), Joined(1)}, {At(0), At(1)}}, {"0:2x1", "0:1x1 1:1x1"}},
      {"a merge begun on an earlier page", {{Below(0), At(1)}, {At(0), At(1)}}, {"1:1x1", "0:1x1 1:1x1"}},
      {"a row that only continues merges",
       {{At(0), At(1)}, {Below(0), Below(1)}, {Below(0), At(1)}},
       {"0:1x2 1:1x1", "", "1:1x1"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Grid(c.rows), c.expected) << c.name;
}

}  // namespace
}  // namespace standins::engine
