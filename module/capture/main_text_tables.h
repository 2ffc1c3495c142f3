// MainTextTables: the tables of a story as "Table" objects, and the cell that holds a position.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/word/tables.h"

namespace vlmx {

class CCell;
class CTable;

/// Builds each top-level table of a story once the walk of its paragraphs reaches it, and
/// answers which cell (the innermost, for nested tables) holds a paragraph. Positions must be
/// asked in ascending order.
class MainTextTables {
 public:
  /// `tables`: the story's top-level tables; `owner` receives every table built.
  MainTextTables(const word::Tables& tables, std::vector<std::unique_ptr<CTable>>& owner);

  /// The innermost cell holding the position; null outside the story's tables.
  CCell* CellAt(int32_t position);

 private:
  struct CellSpan {
    int32_t start = 0;
    int32_t end = 0;
    CCell* cell = nullptr;
  };

  void BuildNextTable();
  void CollectCells(CTable& table, const word::Table& wordTable);

  word::Tables tables_;
  std::vector<std::unique_ptr<CTable>>& owner_;
  int32_t count_ = 0;
  int32_t next_ = 1;
  int32_t start_ = 0;
  int32_t end_ = 0;
  std::vector<CellSpan> cells_;
};

}  // namespace vlmx
