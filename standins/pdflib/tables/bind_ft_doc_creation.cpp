// FTDocCreationPrivate: elements and dynamic-view styles while the dynamic view is being made.
#include "platform/pdf/ft_doc_creation_private.h"

#include "platform/pdf/table_builder.h"
#include "standins/pdflib/documents/document.h"
#include "standins/pdflib/documents/document_registry.h"
#include "standins/pdflib/documents/handles.h"
#include "standins/pdflib/dynamic/style_store.h"
#include "standins/pdflib/errors/host_error.h"
#include "standins/pdflib/structure/structure_tree.h"
#include "standins/pdflib/tables/guarded.h"
#include "standins/pdflib/tables/handle_codec.h"
#include "standins/pdflib/tables/library_tables.h"

namespace standins::pdflib {
namespace {

namespace creation = pdf::FTDocCreationPrivate;

/// The kinds of RegisterNoteReference.
constexpr int32_t kFootnoteReference = 1;
constexpr int32_t kEndnoteReference = 2;

/// A style handle's document and number.
struct ResolvedStyle {
  Document* document = nullptr;
  uint32_t id = 0;
};

ResolvedStyle FromStyle(pdf::ViewStyle handle) {
  const HandleParts parts = SplitHandle(handle.Value());
  if (handle.IsNone() || parts.space != HandleSpace::kViewStyle)
    Raise(ErrorCode::kWrongType, "style expected");
  return {&DocumentOf(parts.serial), parts.index};
}

pdf::ViewStyle ToStyle(const Document& document, uint32_t id) {
  return pdf::ViewStyle(MakeHandle(document.Serial(), HandleSpace::kViewStyle, id));
}

Document& FromView(pdf::DynamicView handle) {
  const HandleParts parts = SplitHandle(handle.Value());
  if (handle.IsNone() || parts.space != HandleSpace::kDynamicView)
    Raise(ErrorCode::kWrongType, "dynamic view expected");
  return DocumentOf(parts.serial);
}

StyleStore& StoreOf(const ResolvedStyle& style) { return StyleStore::Of(*style.document); }

NodeId ElementIn(Document& document, pdf::Element element) {
  const NodeId node = FromObjectIn(document, element);
  RequireKind(document.Objects().KindOf(node) == Kind::kDictionary, "element expected");
  return node;
}

pdf::Object PropertyValue(pdf::ViewStyle handle, pdf::Atom property) {
  const ResolvedStyle style = FromStyle(handle);
  Document& document = *style.document;
  const StyleStore& styles = StoreOf(style);
  const StyleValue* value = styles.Property(style.id, FromAtom(property));
  if (value == nullptr) return pdf::Object();
  ObjectStore& objects = document.Objects();
  switch (value->kind()) {
    case StyleValue::Kind::kObject:
      return ToObject(document, value->object());
    case StyleValue::Kind::kLength:
      return ToObject(document, objects.NewReal(value->number()));
    case StyleValue::Kind::kText:
      return ToObject(document, objects.NewName(styles.Text(value->text())));
  }
  return pdf::Object();
}

void BindElements(pdf::TableBuilder& tables) {
  tables.Bind(creation::CreateElement, Guard([](pdf::Document d, pdf::Element* out, pdf::Atom type, int32_t) {
                Document& document = FromDocument(d);
                if (out == nullptr) Raise(ErrorCode::kBadArgument, "create element: no out value");
                const NodeId element = CreateElement(document, FromAtom(type));
                // Styling writes only into a style that exists, so every creation-time element
                // starts with an empty one.
                StyleStore& styles = StyleStore::Of(document);
                styles.Attach(element, styles.NewStyle());
                *out = pdf::Element::FromObject(ToObject(document, element));
              }));
  tables.Bind(creation::SetElementType, Guard([](pdf::Document d, pdf::Element e, pdf::Atom type) {
                Document& document = FromDocument(d);
                SetElementType(document, ElementIn(document, e), FromAtom(type));
              }));
  tables.Bind(creation::SetElementFlag, Guard([](pdf::Element e, pdf::Atom flag, int32_t value) {
                const ResolvedObject element = FromLiveObject(e);
                StyleStore::Of(*element.document).SetFlag(element.node, FromAtom(flag), value);
              }));
  tables.Bind(creation::FinishDocument, Guard([](pdf::Document d, int32_t) {
                Document& document = FromDocument(d);
                StyleStore::Of(document).Finish(document);
              }));
  tables.Bind(creation::FinishDynamicView, Guard([](pdf::DynamicView view) {
                Document& document = FromView(view);
                StyleStore::Of(document).Finish(document);
              }));
  tables.Bind(creation::RegisterKid,
              Guard([](pdf::DynamicView view, pdf::Element e, int32_t number, int32_t kind) {
                Document& document = FromView(view);
                if (kind != kFootnoteReference && kind != kEndnoteReference)
                  Raise(ErrorCode::kBadArgument, "note text: kind 1 or 2 expected");
                StyleStore::Of(document).RegisterNoteText(ElementIn(document, e), {number, kind});
              }));
  tables.Bind(creation::RegisterNoteReference,
              Guard([](pdf::DynamicView view, pdf::Element e, int32_t number, int32_t kind) {
                Document& document = FromView(view);
                if (kind != kFootnoteReference && kind != kEndnoteReference)
                  Raise(ErrorCode::kBadArgument, "note reference: kind 1 or 2 expected");
                StyleStore::Of(document).RegisterNoteReference(ElementIn(document, e), {number, kind});
              }));
}

void BindStyles(pdf::TableBuilder& tables) {
  tables.Bind(creation::NewStyle, Guard([](pdf::DynamicView view) {
                Document& document = FromView(view);
                return ToStyle(document, StyleStore::Of(document).NewStyle());
              }));
  tables.Bind(creation::CopyStyle, Guard([](pdf::ViewStyle s) {
                const ResolvedStyle style = FromStyle(s);
                return ToStyle(*style.document, StyleStore::Of(*style.document).CopyStyle(style.id));
              }));
  tables.Bind(creation::SetStyleObject, Guard([](pdf::ViewStyle s, pdf::Atom property, pdf::Object value) {
                const ResolvedStyle style = FromStyle(s);
                const StyleValue stored = StyleValue::Object(FromObjectIn(*style.document, value));
                StoreOf(style).SetProperty(style.id, FromAtom(property), stored);
              }));
  tables.Bind(creation::SetStyleText, Guard([](pdf::ViewStyle s, pdf::Atom property, const char* text) {
                const ResolvedStyle style = FromStyle(s);
                StyleStore& styles = StoreOf(style);
                styles.SetProperty(style.id, FromAtom(property),
                                   StyleValue::Text(styles.Intern(text ? text : "")));
              }));
  tables.Bind(creation::SetStyleLength,
              Guard([](pdf::ViewStyle s, pdf::Atom property, float number, int32_t unit) {
                const ResolvedStyle style = FromStyle(s);
                StoreOf(style).SetProperty(style.id, FromAtom(property), StyleValue::Length(number, unit));
              }));
  tables.Bind(creation::StyleProperty, Guarded<&PropertyValue>);
  tables.Bind(creation::SetStyleQueryText, Guard([](pdf::ViewStyle s, int32_t code, const char* text) {
                const ResolvedStyle style = FromStyle(s);
                StoreOf(style).SetQueryText(style.id, code, text ? text : "");
              }));
  tables.Bind(creation::StyleQueryText, Guard([](pdf::ViewStyle s, int32_t code) -> const char* {
                const ResolvedStyle style = FromStyle(s);
                return StoreOf(style).QueryText(style.id, code);
              }));
  tables.Bind(creation::SetCellSpan, Guard([](pdf::ViewStyle s, int32_t columns, int32_t count) {
                const ResolvedStyle style = FromStyle(s);
                const StyleValue stored = StyleValue::Object(style.document->Objects().NewInteger(count));
                StoreOf(style).SetProperty(style.id, AtomOf(columns ? "ColSpan" : "RowSpan"), stored);
              }));
  tables.Bind(creation::ElementStyle, Guard([](pdf::DynamicView view, pdf::Element e) {
                Document& document = FromView(view);
                const auto style = StyleStore::Of(document).StyleOf(ElementIn(document, e));
                return style ? ToStyle(document, *style) : pdf::ViewStyle();
              }));
  tables.Bind(creation::AttachStyle, Guard([](pdf::DynamicView view, pdf::ViewStyle s, pdf::Element e) {
                Document& document = FromView(view);
                const ResolvedStyle style = FromStyle(s);
                if (style.document != &document) Raise(ErrorCode::kBadArgument, "style of another document");
                StyleStore::Of(document).Attach(ElementIn(document, e), style.id);
              }));
  tables.Bind(creation::DropElement, Guard([](pdf::DynamicView view, pdf::Element e) {
                Document& document = FromView(view);
                StyleStore::Of(document).Drop(ElementIn(document, e));
              }));
}

}  // namespace

pdf::DynamicView DynamicViewOf(const Document& document) {
  return pdf::DynamicView(MakeHandle(document.Serial(), HandleSpace::kDynamicView, 1));
}

void BindFtDocCreation(pdf::TableBuilder& tables) {
  BindElements(tables);
  BindStyles(tables);
}

}  // namespace standins::pdflib
