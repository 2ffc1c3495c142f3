// MainTextTables: the tables of the main text as "Table" objects, and the cell that holds a
// position.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "module/capture/cell_index.h"
#include "platform/word/tables.h"

namespace vlmx {

class CCell;
class CTable;

/// Builds each top-level table of the main text once the walk of its paragraphs reaches it, and
/// answers which cell (the innermost, for nested tables) holds a paragraph. Positions must be
/// asked in ascending order.
class MainTextTables {
 public:
  /// `tables`: the document's top-level tables; `owner` receives every table built.
  MainTextTables(const word::Tables& tables, std::vector<std::unique_ptr<CTable>>& owner);

  /// The innermost cell holding the position; null outside the tables.
  CCell* CellAt(int32_t position);

 private:
  void BuildNextTable();

  word::Tables tables_;
  std::vector<std::unique_ptr<CTable>>& owner_;
  int32_t count_ = 0;
  int32_t next_ = 1;
  int32_t start_ = 0;
  int32_t end_ = 0;
  CellIndex cells_;
};

}  // namespace vlmx
