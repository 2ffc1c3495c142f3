// CHandcraftedObjectAssociator: pictures, text boxes and shapes laid over one another (and the
// paragraphs printed inside them) grouped into one "Figure" per page group.
#pragma once

#include <cstdint>
#include <vector>

#include "module/detectors/construct_processor.h"
#include "module/detectors/element_boxes.h"
#include "module/detectors/figure_grouping.h"
#include "module/styling/element_record.h"
#include "platform/pdf/handles.h"

namespace vlmx {

/// One proposed group: its range of element numbers, its page and its members in group order.
struct AssociationRecord {
  int32_t first = 0;
  int32_t last = 0;
  uint32_t page = 0;
  std::vector<ElementBoxEntry> members;
};

/// The object associator of one conversion.
class CHandcraftedObjectAssociator : public IHandcraftedConstructProcessor {
 public:
  /// Registers the associator and reads whether paragraphs may join groups ("EnableParaOA").
  explicit CHandcraftedObjectAssociator(HandcraftedConstructManager* manager);

  /// Groups the members proposed with this range into one "Figure", which takes the largest
  /// member's place in the element lists. Host errors leave the elements where they are.
  void Process(int32_t start, int32_t end) override;

  /// Keeps a group of two or more members, marks them taken and proposes its range.
  void AddAssociationCandidate(const AssociationRecord& record, std::vector<ElementRecord>& records);

  pdf::Document pdfDocument;
  pdf::DynamicView dynamicView;
  std::vector<AssociationRecord> associations;
  ElementListMap* elementLists = nullptr;
  int16_t EnableParaOA = 1;
};

/// Finds the groups of overlapping objects of a page among its records that are not taken.
void CollectAssociatedObjectCandidates(CHandcraftedObjectAssociator& associator,
                                       std::vector<ElementRecord>& records, uint32_t pageIndex);

}  // namespace vlmx
