/*
 * Makes structure elements directly in a new PDF document, gives them dynamic-view styles and
 * reads types, nesting and style values back. The constructor opens the document and a view on it,
 * then publishes that view in the global conversion context, so code that takes its view from
 * there sees the same styles. Writing and reading both go from the element to its style in that
 * view and from there to a property. The document is closed with the object, so its handles must
 * not outlive it.
 */
#include "tests/module/detectors/styled_elements.h"

#include <fmt/format.h>

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "platform/pdf/doc_dynamic_view_private.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/ft_doc_creation_private.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"

namespace detectors_test {

namespace creation = pdf::FTDocCreationPrivate;

StyledElements::StyledElements()
    : document_(vlmx::CallHost(pdf::DocModel::Create)),
      view_(vlmx::CallHost(pdf::DocDynamicViewPrivate::DocumentDynamicView, document_)) {
  // The context holds the view as a bare pointer, so the handle's integer value is cast into it.
  vlmx::g_pConversionContext->engineOutput = reinterpret_cast<void*>(view_.Value());
  vlmx::g_pConversionContext->settings.dynamicViewOff = 0;
}

StyledElements::~StyledElements() { vlmx::CallHost(pdf::DocModel::Close, document_); }

pdf::Element StyledElements::Add(const char* type, const TextLook& look) {
  pdf::Element element;
  vlmx::CallHost(creation::CreateElement, document_, &element, vlmx::MakeAtom(type), 1);
  pdf::ViewStyle style = vlmx::CallHost(creation::ElementStyle, view_, element);
  // A style already attached is reused, so a second one never competes for the element.
  if (style.IsNone()) {
    style = vlmx::CallHost(creation::NewStyle, view_);
    vlmx::CallHost(creation::AttachStyle, view_, style, element);
  }
  vlmx::CallHost(creation::SetStyleQueryText, style, pdf::kQueryFontSize,
                 fmt::format("{}", look.size).c_str());
  vlmx::CallHost(creation::SetStyleQueryText, style, pdf::kQueryFontWeight, look.bold ? "bold" : "normal");
  // An unset alignment writes nothing, which is not the same as writing a default; size and weight
  // are written even for the default look.
  if (look.align) SetTextAlign(view_, element, *look.align);
  return element;
}

pdf::Element StyledElements::AddPlain(const char* type) {
  pdf::Element element;
  vlmx::CallHost(pdf::StructWrite::CreateElement, document_, &element, vlmx::MakeAtom(type), 0);
  return element;
}

pdf::Element StyledElements::AddKid(pdf::Element parent, const char* type, const TextLook& look) {
  const pdf::Element kid = Add(type, look);
  // Appending keeps the kids in call order, so the n-th call for a parent is found at index n - 1.
  vlmx::CallHost(pdf::StructWrite::InsertKid, parent, kid, pdf::kInsertLast);
  return kid;
}

std::string StyledElements::Tree(pdf::Element element, int depth) const {
  std::string tree = std::string(static_cast<size_t>(2 * depth), ' ') + TypeOf(element) + "\n";
  for (int32_t i = 0; i < vlmx::KidCountOf(element); ++i) {
    const vlmx::StructKid kid = vlmx::ReadStructKid(element, i);
    if (kid.IsElement()) tree += Tree(kid.element, depth + 1);
  }
  return tree;
}

std::string StyledElements::TextProperty(pdf::Element element, const char* name) const {
  const pdf::ViewStyle style = vlmx::CallHost(creation::ElementStyle, view_, element);
  if (style.IsNone()) return "";
  const pdf::Object value = vlmx::CallHost(creation::StyleProperty, style, vlmx::MakeAtom(name));
  // Only names are returned as text: a number gives "" just as a missing property does, so an
  // empty result does not prove absence.
  if (value.IsNone() || vlmx::CallHost(pdf::PdfObj::Type, value) != pdf::ObjectType::Name) return "";
  return vlmx::AtomText(vlmx::CallHost(pdf::PdfObj::NameAtom, value));
}

std::string StyledElements::TypeOf(pdf::Element element) const {
  const char* text = vlmx::AtomText(vlmx::CallHost(pdf::StructRead::Type, element));
  return text == nullptr ? "" : text;
}

void SetTextAlign(pdf::DynamicView view, pdf::Element element, const std::string& align) {
  const pdf::ViewStyle style = vlmx::CallHost(creation::ElementStyle, view, element);
  // Without a style this does nothing, so one must be attached first, as Add does.
  if (!style.IsNone())
    vlmx::CallHost(creation::SetStyleText, style, vlmx::MakeAtom("text-align"), align.c_str());
}

}  // namespace detectors_test
