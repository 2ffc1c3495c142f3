#include "module/detectors/element_rasterizer.h"

#include <algorithm>

#include "module/detectors/construct_candidate.h"
#include "module/detectors/figure_text_boxes.h"
#include "module/include/hft_table.h"
#include "module/structmodel/content_queries.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/rework/structure_edits.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

/// Whether a figure needs a picture: it holds a text box, or content that is no single image.
bool FigureNeedsPicture(pdf::Element figure) {
  return FigureHasTextBoxKid(figure, false) || HasNonImageContent(figure) || HasTwoImagesInOneContent(figure);
}

/// The group type an element is proposed with; kInvalidAtom when it is not proposed.
pdf::Atom ProposedGroupType(pdf::Element element, const std::vector<pdf::Element>& excludedTextBoxes) {
  const pdf::Atom type = TypeOf(element);
  if (type == GetFigureAtom()) return FigureNeedsPicture(element) ? GetFigureAtom() : pdf::kInvalidAtom;
  if (type == GetTextBoxAtom()) {
    const bool excluded =
        std::find(excludedTextBoxes.begin(), excludedTextBoxes.end(), element) != excludedTextBoxes.end();
    return excluded ? pdf::kInvalidAtom : GetTextBoxAtom();
  }
  return type == GetDiagramAtom() ? GetFigureAtom() : pdf::kInvalidAtom;
}

/// The element's index among the parent's kids; -1 when it is no longer one of them.
int32_t CurrentKidIndex(pdf::Element parent, pdf::Element element) {
  pdf::Element current;
  int32_t index = -1;
  CallHost(pdf::StructRead::Parent, element, &current, &index);
  return current == parent ? index : -1;
}

}  // namespace

CPDSElementRasterizer::CPDSElementRasterizer(HandcraftedConstructManager* manager)
    : IHandcraftedConstructProcessor(construct_type::Rasterize, manager) {}

void CPDSElementRasterizer::AddCandidate(uint32_t page, pdf::Element element, pdf::Element parent,
                                         int32_t number, pdf::Atom groupType, pdf::Atom classAtom) {
  records[number] = {page, element, parent, groupType, classAtom};
  Propose(number, number, kStrongCandidateScore);
}

void CPDSElementRasterizer::Process(int32_t start, int32_t /*end*/) {
  const auto found = records.find(start);
  if (found == records.end()) return;
  const RasterizeCandidateRecord& record = found->second;
  // The rework may have moved kids since the element was numbered: it is grouped where it is now.
  const int32_t index = CurrentKidIndex(record.parent, record.element);
  if (index < 0) return;
  pdf::Element group;
  const bool grouped =
      GroupElementsIntoFigure(index, record.page, {record.element}, pdfDocument, dynamicView, record.parent,
                              &group, record.groupType, elementLists, kNoAlignment);
  if (grouped && !group.IsNone() && record.classAtom != pdf::kInvalidAtom)
    CallHost(pdf::StructWrite::AddClass, group, record.classAtom);
}

void CollectRasterizeCandidates(const std::vector<ElementRecord>& records, uint32_t page, pdf::Element parent,
                                CPDSElementRasterizer& rasterizer,
                                const std::vector<pdf::Element>& excludedTextBoxes) {
  for (const ElementRecord& record : records) {
    if (record.taken) continue;
    const pdf::Atom groupType = ProposedGroupType(record.element, excludedTextBoxes);
    if (groupType != pdf::kInvalidAtom)
      rasterizer.AddCandidate(page, record.element, parent, record.elementNumber, groupType,
                              pdf::kInvalidAtom);
  }
}

}  // namespace vlmx
