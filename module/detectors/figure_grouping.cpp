#include "module/detectors/figure_grouping.h"

#include "module/detectors/alt_text_copy.h"
#include "module/detectors/group_placement.h"
#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/logging/feature_flag.h"
#include "module/logging/feature_flags.h"
#include "module/structmodel/element_creation.h"
#include "module/structmodel/element_style_copy.h"
#include "module/structmodel/struct_atoms.h"
#include "module/styling/css_declaration.h"
#include "module/styling/css_text.h"
#include "module/styling/dynamic_view_style.h"
#include "module/styling/host_css_style.h"
#include "module/tagging/rework/structure_edits.h"
#include "platform/pdf/base_extra.h"
#include "platform/pdf/ft_doc_creation_private.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

/// The creation mode of FTDocCreationPrivate 4 for elements of the dynamic view.
constexpr int32_t kCreationMode = 1;

bool GroupingEnabled() {
  static CachedFeatureFlag flag{flags::EnableGroupingForRasterization};
  return flag.Enabled();
}

bool AsksForExplicitTypes() {
  return g_pConversionContext != nullptr && g_pConversionContext->settings.conformance != 0;
}

pdf::Element NewGroup(pdf::Document document, pdf::Atom type) {
  pdf::Element group;
  CallHost(pdf::FTDocCreationPrivate::CreateElement, document, &group, type, kCreationMode);
  if (AsksForExplicitTypes()) WriteStructElemTypeKey(group, g_pConversionContext->pdfObjDocument);
  return group;
}

/// The first listed occurrence of the element stands for the group from now on.
void ReplaceInLists(ElementListMap* lists, pdf::Element element, pdf::Element group) {
  if (lists == nullptr) return;
  for (auto& [key, list] : *lists) {
    for (pdf::Element& listed : list) {
      if (listed != element) continue;
      listed = group;
      return;
    }
  }
}

/// A single element hands the group its list entry, alternate text, attributes and style.
void TakeOverSingleElement(pdf::Element element, pdf::Element group, pdf::DynamicView view,
                           ElementListMap* lists) {
  ReplaceInLists(lists, element, group);
  CopyAltText(element, group);
  CallHost(pdf::StructWrite::SetAltDescription, element, CallHost(pdf::BaseExtra::NewText));
  CopyElementAttributes(view, nullptr, element, group);
}

void CentreFigure(pdf::Element group, pdf::Atom type, pdf::DynamicView view) {
  if (type != GetFigureAtom() && type != GetInlineShapeAtom()) return;
  const pdf::ViewStyle style = GetDynamicViewStyle(group, view);
  if (style.IsNone()) return;
  HostCssStyle css(style);
  ApplyCssProperty(css, "margin", "auto");
}

}  // namespace

bool GroupElementsIntoFigure(int32_t firstIndex, uint32_t pageIndex,
                             const std::vector<pdf::Element>& elements, pdf::Document document,
                             pdf::DynamicView view, pdf::Element parent, pdf::Element* group,
                             pdf::Atom groupType, ElementListMap* lists, int32_t alignment) {
  if (!GroupingEnabled()) return false;
  *group = pdf::Element();
  if (elements.empty()) return true;
  *group = NewGroup(document, groupType);
  if (elements.size() == 1) TakeOverSingleElement(elements.front(), *group, view, lists);
  CentreFigure(*group, groupType, view);
  GroupPlacement placement(*group, firstIndex - 1);
  for (const pdf::Element element : elements) {
    CallHost(pdf::StructWrite::RemoveKid, parent, element);
    placement.Moved(parent);
    CallHost(pdf::StructWrite::InsertKid, *group, element, pdf::kInsertLast);
  }
  placement.Place();
  if (alignment != kNoAlignment)
    SetDynamicViewStyleText(nullptr, *group, static_cast<int32_t>(MakeAtom("text-align")),
                            std::string(TextAlignName(alignment)), view);
  return RasterizeElementGroup(pageIndex, elements, document, view, *group);
}

}  // namespace vlmx
