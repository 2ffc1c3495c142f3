// CPDSElementRasterizer: figure-like elements (diagrams, charts, figures with text boxes or mixed
// content, text boxes) that the dynamic view shows as pictures, each wrapped on its own into a
// new group element with alternates.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "module/detectors/construct_processor.h"
#include "module/detectors/figure_grouping.h"
#include "module/styling/element_record.h"
#include "platform/pdf/handles.h"

namespace vlmx {

/// What the rasterizer keeps of a proposed element.
struct RasterizeCandidateRecord {
  uint32_t page = 0;
  pdf::Element element;
  pdf::Element parent;
  pdf::Atom groupType = pdf::kInvalidAtom;
  pdf::Atom classAtom = pdf::kInvalidAtom;  ///< A class for the group; kInvalidAtom for none.
};

/// The rasterizer of one conversion.
class CPDSElementRasterizer : public IHandcraftedConstructProcessor {
 public:
  explicit CPDSElementRasterizer(HandcraftedConstructManager* manager);

  /// Keeps the element under its number (replacing an earlier one) and proposes it alone.
  void AddCandidate(uint32_t page, pdf::Element element, pdf::Element parent, int32_t number,
                    pdf::Atom groupType, pdf::Atom classAtom);
  /// Wraps the element of `start` into its group. Host errors outside the alternates pass.
  void Process(int32_t start, int32_t end) override;

  pdf::Document pdfDocument;
  pdf::DynamicView dynamicView;
  std::map<int32_t, RasterizeCandidateRecord> records;
  ElementListMap* elementLists = nullptr;
};

/// Proposes the page's figures with text boxes or mixed content, text boxes that are not
/// excluded, and diagrams, whose "taken" flag is clear.
void CollectRasterizeCandidates(const std::vector<ElementRecord>& records, uint32_t page, pdf::Element parent,
                                CPDSElementRasterizer& rasterizer,
                                const std::vector<pdf::Element>& excludedTextBoxes);

}  // namespace vlmx
