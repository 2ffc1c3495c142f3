// Tables laid out by hand with tabs and spaces: runs of row-like lines of a page, proposed as
// constructs and grouped into one "Figure" each; and the registered multi-column table handler.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "module/detectors/construct_processor.h"
#include "module/styling/element_record.h"
#include "platform/pdf/handles.h"

namespace vlmx {

/// One detected run of rows: its elements under their element numbers, and its page.
struct TabSpaceBlock {
  int32_t firstNumber = 0;
  int32_t lastNumber = 0;
  int32_t page = 0;
  std::map<int32_t, pdf::Element> elements;
};

/// Wraps a range of rows into one "Diagram"; no detector proposes its type.
class CMultiColumnTableHandler : public IHandcraftedConstructProcessor {
 public:
  explicit CMultiColumnTableHandler(HandcraftedConstructManager* manager);
  /// Host errors pass to the construct run.
  void Process(int32_t start, int32_t end) override;

  pdf::Document pdfDocument;
  std::map<int32_t, pdf::Element> rows;
};

/// The tab-space tables of one conversion.
class CTabSpaceTableHandler : public IHandcraftedConstructProcessor {
 public:
  CTabSpaceTableHandler(HandcraftedConstructManager* manager, bool tableDetection);
  /// Groups the block of this range into a "Figure"; host errors end it quietly.
  void Process(int32_t start, int32_t end) override;

  pdf::Document pdfDocument;
  std::vector<TabSpaceBlock> blocks;
  bool tableDetection = true;
  CMultiColumnTableHandler multiColumn;
};

/// Finds the page's tab-space blocks, votes their lines and proposes each run of rows (score: the
/// votes over the position of its last record). True when the page held a block. `records` is the
/// detector's own copy: it writes the votes into it.
bool DetectTabSpaceTables(CTabSpaceTableHandler& handler, std::vector<ElementRecord>& records, int32_t page);

}  // namespace vlmx
