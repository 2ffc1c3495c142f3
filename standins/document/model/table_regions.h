// The table style of a table and the regions of it (bands, first and last rows and columns,
// corners) that a cell lies in.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "standins/document/model/style.h"
#include "standins/document/package/limits.h"

namespace standins::document {

class Document;

/// The chain from a root style down to a style, held in place rather than on the heap: every
/// run and paragraph whose formatting is resolved walks one or more of them.
class StyleChain {
 public:
  explicit StyleChain(const Style* style);

  const Style* const* begin() const { return styles_.data() + first_; }
  const Style* const* end() const { return styles_.data() + styles_.size(); }

 private:
  std::array<const Style*, limits::kStyleChain> styles_;
  size_t first_ = limits::kStyleChain;
};

/// The chain from the root style down to `style`; empty for none.
inline StyleChain StyleChainOf(const Style* style) { return StyleChain(style); }
/// The table's style: its own, else the default table style; null when the file has none.
const Style* TableStyleOf(const Document& document, const Table& table);
/// The conditional formats of `style` that apply to `cell` by its table's look, weakest first.
std::vector<const ConditionalFormat*> ConditionsFor(const Style& style, const Cell& cell);

/// Where a cell sits in its table: row and column, counted in cells, and the counts.
struct CellPlace {
  size_t row = 0, rows = 1, column = 0, columns = 1;
  TableLook look;
};
CellPlace PlaceOf(const Cell& cell);
/// Whether a conditional format for `region` applies at `at`, by the table's look.
bool Applies(TableRegion region, const CellPlace& at);

}  // namespace standins::document
