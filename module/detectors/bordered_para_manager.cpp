/*
 * Collects runs of bordered paragraphs and later moves each run into a new DIV that carries the
 * border. While elements are recorded, the sink methods open a group or extend the last one;
 * PushCandidates then offers the groups to the construct manager, which calls Process for the
 * ranges that survive. The document and the view must be set before that run.
 */
#include "module/detectors/bordered_para_manager.h"

#include "module/detectors/construct_candidate.h"
#include "module/detectors/group_placement.h"
#include "module/include/hft_table.h"
#include "module/structmodel/struct_atoms.h"
#include "module/styling/css_border.h"
#include "module/styling/css_box.h"
#include "module/styling/dynamic_view_style.h"
#include "module/styling/host_css_style.h"
#include "platform/pdf/ft_doc_creation_private.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

constexpr const char* kAllSides = "applyToAll";
constexpr const char* kFramePadding = "0.35rem";
/// The creation mode of FTDocCreationPrivate 4 for elements of the dynamic view.
constexpr int32_t kCreationMode = 1;

pdf::Element ParentOf(pdf::Element element) {
  pdf::Element parent;
  CallHost(pdf::StructRead::Parent, element, &parent, nullptr);
  return parent;
}

}  // namespace

CBorderedParaManager::CBorderedParaManager(HandcraftedConstructManager* manager)
    : IHandcraftedConstructProcessor(construct_type::BorderedGroup, manager) {}

// The value -1 stands for "no group yet".
int32_t CBorderedParaManager::LastGroupEnd() const {
  return BorderedGroupList.empty() ? -1 : BorderedGroupList.back().end;
}

// Needs at least one group, since back() on an empty list is undefined; the border of the first
// paragraph stays.
void CBorderedParaManager::ExtendLastGroup(int32_t endIndex, pdf::Element element) {
  BorderedParaGroup& last = BorderedGroupList.back();
  last.end = endIndex;
  last.elements.push_back(element);
}

void CBorderedParaManager::AddGroup(const std::string& color, const std::string& width, int32_t index,
                                    pdf::Element element) {
  // A new group covers one element, so start and end are the same number.
  BorderedGroupList.push_back({index, index, color, width, {element}});
}

void CBorderedParaManager::PushCandidates() {
  for (const BorderedParaGroup& group : BorderedGroupList)
    Propose(group.start, group.end, kStrongCandidateScore);
}

void CBorderedParaManager::Process(int32_t start, int32_t end) {
  // The manager hands back only numbers, so a group is recognised by both ends of its range.
  for (const BorderedParaGroup& group : BorderedGroupList)
    if (group.start == start && group.end == end) WrapGroup(group);
}

void CBorderedParaManager::WrapGroup(const BorderedParaGroup& group) {
  pdf::Element div;
  CallHost(pdf::FTDocCreationPrivate::CreateElement, pdfDocument, &div, GetDIVAtom(), kCreationMode);
  GroupPlacement placement(div, group.start - 1);
  for (const pdf::Element element : group.elements) {
    // The parent is read before the removal, which cuts the link to it.
    const pdf::Element parent = ParentOf(element);
    CallHost(pdf::StructWrite::RemoveKid, parent, element);
    placement.Moved(parent);
    // Inserting last keeps the paragraphs in their group order.
    CallHost(pdf::StructWrite::InsertKid, div, element, pdf::kInsertLast);
  }
  // Comes after the loop, when the placement has been told the parent of each moved element.
  placement.Place();
  StyleFrame(div, group);
}

void CBorderedParaManager::StyleFrame(pdf::Element div, const BorderedParaGroup& group) {
  const pdf::ViewStyle style = GetDynamicViewStyle(div, dynamicView);
  // Without a style object the DIV stays in place, unstyled.
  if (style.IsNone()) return;
  HostCssStyle css(style);
  SetCssBorderWidth(css, kAllSides, group.widthText);
  SetCssBorderSideProperty(css, kAllSides, "-color", group.colorText);
  SetCssBorderSideProperty(css, kAllSides, "-style", "solid");
  css.SetTextProperty("display", "block");
  SetCssBoxSides(css, "padding", {kFramePadding});
}

}  // namespace vlmx
