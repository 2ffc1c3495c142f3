#include "standins/engine/structure/dynamic_view.h"

#include <charconv>
#include <string>
#include <string_view>

#include "platform/pdf/core_hft.h"
#include "platform/pdf/doc_dynamic_view_private.h"
#include "platform/pdf/ft_doc_creation_private.h"
#include "platform/pdf/struct_read.h"
#include "standins/engine/host/engine_tables.h"

namespace standins::engine {
namespace {

namespace creation = pdf::FTDocCreationPrivate;

/// CSS weights of bold and regular text; the heading detection takes exactly "bold" as bold.
constexpr const char* kBoldWeight = "bold";
constexpr const char* kRegularWeight = "normal";

/// Whether the library offers everything that styling elements needs.
bool StylesOffered() {
  return Tables().Offers(pdf::DocDynamicViewPrivate::DocumentDynamicView) &&
         Tables().Offers(creation::CreateElement) && Tables().Offers(creation::NewStyle) &&
         Tables().Offers(creation::ElementStyle) && Tables().Offers(creation::AttachStyle) &&
         Tables().Offers(creation::SetStyleLength) && Tables().Offers(creation::SetStyleText) &&
         Tables().Offers(creation::SetStyleQueryText);
}

/// A size as the queries answer it: the shortest text that reads back as the same number.
std::string SizeText(float size) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof(text), size).ptr;
  return std::string(text, end);
}

/// The element kids of an element.
std::vector<pdf::Element> ElementKids(pdf::Element element) {
  const pdf::Atom elementKind = Tables().Atom("StructElem");
  const int32_t count = Tables().Call(pdf::StructRead::KidCount, element);
  std::vector<pdf::Element> kids;
  for (int32_t i = 0; i < count; ++i) {
    pdf::Element kid;
    pdf::ContentObject content;
    if (Tables().Call(pdf::StructRead::KidAt, element, i, &kid, &content, nullptr) == elementKind)
      kids.push_back(kid);
  }
  return kids;
}

}  // namespace

struct DynamicView::ElementNode {
  pdf::Element element;
  std::vector<ElementNode> kids;
};

DynamicView::ElementNode DynamicView::ReadTree(pdf::Element element) {
  ElementNode node{element, {}};
  const std::vector<pdf::Element> kids = ElementKids(element);
  node.kids.reserve(kids.size());
  for (const pdf::Element kid : kids) node.kids.push_back(ReadTree(kid));
  return node;
}

DynamicView::DynamicView(pdf::Document document, bool wanted) {
  if (wanted && StylesOffered())
    handle_ = Tables().Call(pdf::DocDynamicViewPrivate::DocumentDynamicView, document);
}

pdf::ViewStyle DynamicView::StyleOf(pdf::Element element) const {
  pdf::ViewStyle style = Tables().Call(creation::ElementStyle, handle_, element);
  if (style != pdf::ViewStyle()) return style;
  style = Tables().Call(creation::NewStyle, handle_);
  Tables().Call(creation::AttachStyle, handle_, style, element);
  return style;
}

void DynamicView::StyleText(pdf::Element element, const TextLook& look) const {
  if (!Active() || element == pdf::Element() || look.size <= 0) return;
  const pdf::ViewStyle style = StyleOf(element);
  const char* weight = look.bold ? kBoldWeight : kRegularWeight;
  Tables().Call(creation::SetStyleLength, style, Tables().Atom("font-size"), look.size, pdf::kStylePoints);
  Tables().Call(creation::SetStyleText, style, Tables().Atom("font-weight"), weight);
  Tables().Call(creation::SetStyleQueryText, style, pdf::kQueryFontSize, SizeText(look.size).c_str());
  Tables().Call(creation::SetStyleQueryText, style, pdf::kQueryFontWeight, weight);
  if (look.decoration.empty()) return;
  Tables().Call(creation::SetStyleText, style, Tables().Atom("text-decoration"), look.decoration.c_str());
  Tables().Call(creation::SetStyleQueryText, style, pdf::kQueryTextDecoration, look.decoration.c_str());
}

}  // namespace standins::engine

namespace standins::engine {

std::optional<TextLook> DynamicView::RecordedLook(pdf::Element element) const {
  const pdf::ViewStyle style = Tables().Call(creation::ElementStyle, handle_, element);
  if (style == pdf::ViewStyle()) return std::nullopt;
  const char* size = Tables().Call(creation::StyleQueryText, style, pdf::kQueryFontSize);
  const char* weight = Tables().Call(creation::StyleQueryText, style, pdf::kQueryFontWeight);
  if (size == nullptr || weight == nullptr) return std::nullopt;
  TextLook look;
  const std::string_view sizeText(size);
  std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), look.size);
  look.bold = std::string_view(weight) == kBoldWeight;
  return look;
}

std::optional<TextLook> DynamicView::TakeFromDescendants(const ElementNode& node) const {
  std::optional<TextLook> look = RecordedLook(node.element);
  // Every kid is completed, also when the element has a look of its own.
  for (const ElementNode& kid : node.kids) {
    const std::optional<TextLook> kidLook = TakeFromDescendants(kid);
    if (!look && kidLook) {
      look = kidLook;
      StyleText(node.element, *look);
    }
  }
  return look;
}

void DynamicView::Inherit(const ElementNode& node, const std::optional<TextLook>& parent) const {
  std::optional<TextLook> look = RecordedLook(node.element);
  if (!look && parent) {
    look = parent;
    StyleText(node.element, *look);
  }
  for (const ElementNode& kid : node.kids) Inherit(kid, look);
}

void DynamicView::CompleteStyles(pdf::Element top, const TextLook& body) const {
  if (!Active() || top == pdf::Element()) return;
  if (!RecordedLook(top)) StyleText(top, body);
  const ElementNode tree = ReadTree(top);
  TakeFromDescendants(tree);
  Inherit(tree, std::nullopt);
}

}  // namespace standins::engine
