// CellIndex: which cell of some tables holds a position of their story.
#pragma once

#include <cstdint>
#include <vector>

namespace vlmx {

class CCell;
class CTable;

/// The cells of tables and of the tables nested in them, found by their ranges.
class CellIndex {
 public:
  /// Adds every cell of the table, nested tables included.
  void Add(const CTable& table);
  void Clear() { cells_.clear(); }
  /// The innermost cell whose range holds the position; null when none does.
  CCell* CellAt(int32_t position) const;

 private:
  std::vector<CCell*> cells_;
};

}  // namespace vlmx
