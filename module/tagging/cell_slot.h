// CellSlot: one column position of the open Word table, as the rework's cell cursor keeps it.
#pragma once

#include <cstdint>

#include "platform/pdf/handles.h"

namespace vlmx {

/// The state of one column position of the open table, kept in the tagging context's
/// `m_cellRecords` while the rework walks the table's rows.
struct CellSlot {
  /// The cell element that occupies the slot; the null object when the slot was made empty.
  pdf::Element element;
  /// How many pages the cell's content crosses.
  int32_t pageSpan = 0;
  /// How many rows the Word cell spans; 0 until measured.
  int32_t rowSpan = 0;
  /// 1-based number of the cell paragraph at which the slot continues.
  int32_t paragraphIndex = 1;
  /// The cell number of the Word cell.
  int32_t cellNumber = 0;
  /// Set by the cell steps for a slot whose cell continues.
  bool flag = false;
};

}  // namespace vlmx
