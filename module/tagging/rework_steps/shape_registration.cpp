#include "module/tagging/rework_steps/shape_registration.h"

#include <string>

#include "module/structmodel/element_moves.h"
#include "module/structmodel/pdf_text.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/styling/dynamic_view_styler.h"
#include "module/tagging/rework/structure_edits.h"
#include "module/tagging/rework_steps/alternative_text.h"
#include "module/tagging/rework_steps/dynamic_route.h"
#include "module/tagging/rework_steps/marker_truncation.h"
#include "module/tagging/rework_steps/page_marked_content.h"
#include "module/tagging/rework_steps/shape_keys.h"
#include "module/tagging/rework_steps/text_box_content.h"
#include "module/tagging/tagging_context.h"

namespace vlmx {

namespace {

/// The first "Figure" kid of a text box: the picture of its frame.
pdf::Element FrameFigureOf(pdf::Element textBox) {
  const int32_t count = KidCountOf(textBox);
  for (int32_t i = 0; i < count; ++i) {
    const StructKid kid = ReadStructKid(textBox, i);
    if (kid.IsElement() && !kid.element.IsNone() && TypeOf(kid.element) == GetFigureAtom())
      return kid.element;
  }
  return {};
}

/// The element whose identifier stands for the shape.
pdf::Element IdentifiedElementOf(pdf::Element element, bool isTextBox) {
  if (!isTextBox) return element;
  const pdf::Element frame = FrameFigureOf(element);
  return frame.IsNone() ? element : frame;
}

/// The styler's display of the shape and, for a text box, its box; the dynamic view only.
void StyleShapeDisplay(TaggingContext& context, const std::u16string& identifier, pdf::Element target) {
  if (!context.m_styler || !IsDynamicRoute()) return;
  context.m_styler->SetTextBoxDisplay(context.m_mapShapeRecords, WideToUtf8(identifier.c_str()), target);
}

void StyleTextBoxFrame(TaggingContext& context, pdf::Element textBox, const std::u16string& key) {
  if (!context.m_styler || !IsDynamicRoute()) return;
  context.m_styler->StyleTextBox(textBox, WideToUtf8(key.c_str()));
}

void FileUnderShapeKey(TaggingContext& context, const std::u16string& key, pdf::Element element) {
  context.m_textBoxMap[key].push_back(element);
}

}  // namespace

void RegisterShapeElement(TaggingContext& context, pdf::Element element, pdf::Atom type) {
  const bool isTextBox = type == GetTextBoxAtom();
  const pdf::Element target = IdentifiedElementOf(element, isTextBox);
  const std::u16string identifier = AlternativeTextOf(target);
  // Only a text the scan wrote is an identifier; a registered element already got its own texts.
  if (identifier.empty() || !context.m_allShapeIds.contains(identifier)) return;
  context.m_elementsById.try_emplace(identifier, target);
  StyleShapeDisplay(context, identifier, target);
  context.LookupShape(target, identifier);
  std::u16string key = ShapeKeyOf(identifier);
  if (isTextBox && context.isTBProcessingEnabled != 0) {
    StyleTextBoxFrame(context, element, key);
    TagTextBoxContent(context, element, WideToUtf8(key.c_str()));
  }
  if (isTextBox && ContainsMarker(key, kBorderAddedMarker)) {
    TruncateAtMarker(key, kBorderAddedMarker);
    // The picture of an added border is no content: it leaves the page with its element.
    if (target != element) {
      RemoveMarkedContentFromPage(target, context.m_pdfDocument);
      RemoveElementFromParent(target);
    }
  }
  FileUnderShapeKey(context, key, isTextBox ? element : target);
}

}  // namespace vlmx
