// CHandcraftedFlowchartDetector: clusters of shapes and text boxes lying close together over a
// good part of a page, with the paragraphs inside them, grouped into one "Figure".
#pragma once

#include <cstdint>
#include <vector>

#include "module/detectors/construct_processor.h"
#include "module/detectors/element_boxes.h"
#include "module/detectors/figure_grouping.h"
#include "module/styling/element_record.h"
#include "platform/pdf/handles.h"

namespace vlmx {

/// One proposed flowchart: its range of element numbers, its page and its elements.
struct FlowchartRecord {
  int32_t first = 0;
  int32_t last = 0;
  uint32_t page = 0;
  std::vector<pdf::Element> elements;
};

/// The flowchart detector of one conversion.
class CHandcraftedFlowchartDetector : public IHandcraftedConstructProcessor {
 public:
  explicit CHandcraftedFlowchartDetector(HandcraftedConstructManager* manager);

  /// Groups the flowchart proposed with this range into one "Figure"; host errors leave the
  /// elements where they are.
  void Process(int32_t start, int32_t end) override;

  /// Keeps a flowchart and proposes its range.
  void AddFlowchart(FlowchartRecord record);

  pdf::Document pdfDocument;
  pdf::DynamicView dynamicView;
  std::vector<FlowchartRecord> flowcharts;
  ElementListMap* elementLists = nullptr;
};

/// Finds the flowcharts of a page among its records; their elements are marked taken.
void CollectFlowchartCandidates(CHandcraftedFlowchartDetector& detector, std::vector<ElementRecord>& records,
                                uint32_t pageIndex);

}  // namespace vlmx
