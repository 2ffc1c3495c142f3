// DocModel: annotations, actions and destinations, each of which is its PDF object.
#include "platform/pdf/doc_model.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/table_builder.h"
#include "standins/pdflib/documents/document.h"
#include "standins/pdflib/documents/page_tree.h"
#include "standins/pdflib/errors/host_error.h"
#include "standins/pdflib/structure/element_entries.h"
#include "standins/pdflib/structure/kid_array.h"
#include "standins/pdflib/tables/guarded.h"
#include "standins/pdflib/tables/handle_codec.h"
#include "standins/pdflib/tables/library_tables.h"

namespace standins::pdflib {
namespace {

namespace model = pdf::DocModel;

/// An annotation, action or destination: its object in its document.
template <typename Handle>
ResolvedObject ObjectOf(Handle handle, Kind kind, const char* what) {
  const ResolvedObject object = FromLiveObject(pdf::Object(handle.Value()));
  if (object.document->Objects().KindOf(object.node) != kind) Raise(ErrorCode::kWrongType, what);
  return object;
}

ResolvedObject Annotation(pdf::Annotation handle) {
  return ObjectOf(handle, Kind::kDictionary, "annotation expected");
}
ResolvedObject Action(pdf::Action handle) { return ObjectOf(handle, Kind::kDictionary, "action expected"); }
ResolvedObject Destination(pdf::Destination handle) {
  return ObjectOf(handle, Kind::kArray, "destination expected");
}

template <typename Handle>
Handle HandleOf(const Document& document, NodeId node) {
  return Handle(ToObject(document, node).Value());
}

/// The page's /Annots array, made when it has none.
NodeId Annotations(const ResolvedPage& page) {
  ObjectStore& objects = page.document->Objects();
  NodeId annotations = objects.Get(page.page, "Annots");
  if (objects.KindOf(annotations) != Kind::kArray) {
    annotations = objects.NewArray();
    objects.Put(page.page, "Annots", annotations);
  }
  return annotations;
}

NodeId RectArray(ObjectStore& objects, const pdf::FixedRect* rect) {
  if (rect == nullptr) Raise(ErrorCode::kBadArgument, "rectangle expected");
  const Box box = FromFixedRect(*rect);
  const NodeId array = objects.NewArray(4);
  for (double value : {box.left, box.bottom, box.right, box.top})
    objects.Append(array, objects.NewReal(value));
  return array;
}

void AddToPage(const ResolvedPage& page, int32_t afterIndex, NodeId annotation) {
  ObjectStore& objects = page.document->Objects();
  const NodeId annotations = Annotations(page);
  objects.InsertItem(
      annotations, static_cast<int64_t>(InsertPosition(afterIndex, objects.Length(annotations))), annotation);
  objects.Put(annotation, "P", page.page);
}

pdf::Annotation CreateAnnotation(pdf::Page p, int32_t afterIndex, pdf::Atom subtype,
                                 const pdf::FixedRect* rect) {
  const ResolvedPage page = FromPage(p);
  ObjectStore& objects = page.document->Objects();
  const NodeId annotation = objects.NewDictionary();
  objects.MakeIndirect(annotation);
  objects.Put(annotation, "Type", objects.NewName("Annot"));
  objects.Put(annotation, "Subtype", objects.NewNameAtom(FromAtom(subtype)));
  objects.Put(annotation, "Rect", RectArray(objects, rect));
  AddToPage(page, afterIndex, annotation);
  return HandleOf<pdf::Annotation>(*page.document, annotation);
}

/// An annotation is valid only with a /Rect of four numbers: a merge that takes an
/// annotation's rectangle away marks it for removal that way.
bool HasRectangle(const ResolvedObject& annotation) {
  ObjectStore& objects = annotation.document->Objects();
  const NodeId array = objects.Get(annotation.node, "Rect");
  if (objects.KindOf(array) != Kind::kArray || objects.Length(array) != 4) return false;
  for (size_t k = 0; k < 4; ++k) {
    const Kind kind = objects.KindOf(objects.Item(array, k));
    if (kind != Kind::kInteger && kind != Kind::kReal) return false;
  }
  return true;
}

void ReadRect(pdf::Annotation a, pdf::FixedRect* rect) {
  const ResolvedObject annotation = Annotation(a);
  ObjectStore& objects = annotation.document->Objects();
  const NodeId array = objects.Get(annotation.node, "Rect");
  if (rect == nullptr) Raise(ErrorCode::kBadArgument, "annotation rectangle: no record");
  Box box;
  if (objects.KindOf(array) == Kind::kArray && objects.Length(array) == 4) {
    box.Add(Point{objects.NumberOf(objects.Item(array, 0)), objects.NumberOf(objects.Item(array, 1))});
    box.Add(Point{objects.NumberOf(objects.Item(array, 2)), objects.NumberOf(objects.Item(array, 3))});
  }
  *rect = ToFixedRect(box);
}

void SetColor(pdf::Annotation a, const pdf::AnnotationColor* color) {
  const ResolvedObject annotation = Annotation(a);
  if (color == nullptr) Raise(ErrorCode::kBadArgument, "annotation colour: no record");
  ObjectStore& objects = annotation.document->Objects();
  const int count = color->space == pdf::kColorSpaceRgb ? 3 : 1;
  const NodeId array = objects.NewArray(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) objects.Append(array, objects.NewReal(FromFixed(color->components[i])));
  objects.Put(annotation.node, "C", array);
}

void SetBorder(pdf::Annotation a, const pdf::AnnotationBorder* border) {
  const ResolvedObject annotation = Annotation(a);
  if (border == nullptr) Raise(ErrorCode::kBadArgument, "annotation border: no record");
  ObjectStore& objects = annotation.document->Objects();
  const NodeId array = objects.NewArray(4);
  objects.Append(array, objects.NewInteger(border->horizontalRadius));
  objects.Append(array, objects.NewInteger(border->verticalRadius));
  objects.Append(array, objects.NewInteger(border->width));
  const int32_t dashes = std::clamp(border->dashCount, 0, static_cast<int32_t>(border->dashes.size()));
  if (dashes > 0) {
    const NodeId dash = objects.NewArray(static_cast<size_t>(dashes));
    for (int32_t i = 0; i < dashes; ++i) objects.Append(dash, objects.NewReal(FromFixed(border->dashes[i])));
    objects.Append(array, dash);
  }
  objects.Put(annotation.node, "Border", array);
}

void SetText(pdf::Annotation a, const char* key, const char* bytes, int32_t count) {
  const ResolvedObject annotation = Annotation(a);
  if (count < 0 || (bytes == nullptr && count > 0)) Raise(ErrorCode::kBadArgument, "annotation text");
  ObjectStore& objects = annotation.document->Objects();
  objects.Put(annotation.node, key,
              objects.NewString(WithoutTerminator(std::string_view(bytes ? bytes : "", count))));
}

/// A destination array: the target (a page or an element), the fit and its numbers.
NodeId DestinationArray(ObjectStore& objects, NodeId target, Atom fit, const pdf::FixedRect* rect,
                        pdf::Fixed zoom) {
  const NodeId array = objects.NewArray(5);
  objects.Append(array, target);
  const std::string& name = AtomText(fit == 0 ? AtomOf("XYZ") : fit);
  objects.Append(array, objects.NewName(name));
  const Box box = rect ? FromFixedRect(*rect) : Box{0, 0, 0, 0};
  auto number = [&](double value) { objects.Append(array, objects.NewReal(value)); };
  if (name == "XYZ") {
    number(box.left);
    number(box.top);
    if (zoom == model::kKeepZoom)
      objects.Append(array, kNullNode);
    else
      number(FromFixed(zoom));
  } else if (name == "FitH" || name == "FitBH") {
    number(box.top);
  } else if (name == "FitV" || name == "FitBV") {
    number(box.left);
  } else if (name == "FitR") {
    number(box.left);
    number(box.bottom);
    number(box.right);
    number(box.top);
  }
  return array;
}

pdf::Destination NewViewDestination(pdf::Document d, pdf::Page p, pdf::Atom fit, const pdf::FixedRect* rect,
                                    pdf::Fixed zoom, int32_t) {
  Document& document = FromDocument(d);
  const ResolvedPage page = FromPage(p);
  if (page.document != &document) Raise(ErrorCode::kBadArgument, "destination: page of another document");
  const NodeId array = DestinationArray(document.Objects(), page.page, FromAtom(fit), rect, zoom);
  return HandleOf<pdf::Destination>(document, array);
}

pdf::Destination NewStructureDestination(pdf::Document d, pdf::Element e, pdf::Atom fit,
                                         const pdf::FixedRect* rect, pdf::Fixed zoom) {
  Document& document = FromDocument(d);
  const NodeId element = FromObjectIn(document, e);
  if (document.Objects().KindOf(element) != Kind::kDictionary)
    Raise(ErrorCode::kWrongType, "element expected");
  return HandleOf<pdf::Destination>(document,
                                    DestinationArray(document.Objects(), element, FromAtom(fit), rect, zoom));
}

void DestinationTarget(pdf::Destination d, int32_t* pageIndex, pdf::Atom* fit, pdf::FixedRect* rect,
                       pdf::Fixed* zoom) {
  const ResolvedObject destination = Destination(d);
  ObjectStore& objects = destination.document->Objects();
  const auto& items = objects.Items(destination.node);
  if (pageIndex != nullptr) *pageIndex = items.empty() ? -1 : PageIndexOf(*destination.document, items[0]);
  const Atom name =
      items.size() > 1 && objects.KindOf(items[1]) == Kind::kName ? objects.NameOf(items[1]) : 0;
  if (fit != nullptr) *fit = ToAtom(name);
  auto number = [&](size_t i) {
    return i < items.size() && objects.KindOf(items[i]) != Kind::kNull ? objects.NumberOf(items[i]) : 0.0;
  };
  const std::string& text = name == 0 ? std::string() : AtomText(name);
  Box box;
  if (text == "XYZ") box.Add(Point{number(2), number(3)});
  if (text == "FitR") {
    box.Add(Point{number(2), number(3)});
    box.Add(Point{number(4), number(5)});
  }
  if (rect != nullptr) *rect = ToFixedRect(box);
  if (zoom != nullptr) {
    *zoom = text == "XYZ" && items.size() > 4 && objects.KindOf(items[4]) != Kind::kNull ? ToFixed(number(4))
                                                                                         : model::kKeepZoom;
  }
}

void BindPageAnnotations(pdf::TableBuilder& tables) {
  tables.Bind(model::CreateAnnotation, Guarded<&CreateAnnotation>);
  tables.Bind(model::AddAnnotation, Guard([](pdf::Page p, int32_t afterIndex, pdf::Annotation a) {
                const ResolvedPage page = FromPage(p);
                const ResolvedObject annotation = Annotation(a);
                if (annotation.document != page.document)
                  Raise(ErrorCode::kBadArgument, "annotation of another document");
                AddToPage(page, afterIndex, annotation.node);
              }));
  tables.Bind(model::AnnotationCount, Guard([](pdf::Page p) {
                const ResolvedPage page = FromPage(p);
                return static_cast<int32_t>(page.document->Objects().Length(Annotations(page)));
              }));
  tables.Bind(model::AnnotationAt, Guard([](pdf::Page p, int32_t index) {
                const ResolvedPage page = FromPage(p);
                ObjectStore& objects = page.document->Objects();
                const NodeId annotations = Annotations(page);
                if (index < 0 || static_cast<size_t>(index) >= objects.Length(annotations))
                  Raise(ErrorCode::kBadIndex, "annotation");
                return HandleOf<pdf::Annotation>(*page.document, objects.Item(annotations, index));
              }));
  tables.Bind(model::RemoveAnnotation, Guard([](pdf::Page p, int32_t index) {
                const ResolvedPage page = FromPage(p);
                page.document->Objects().RemoveItem(Annotations(page), index);
              }));
  tables.Bind(model::AnnotationIndex, Guard([](pdf::Page p, pdf::Annotation a) {
                const ResolvedPage page = FromPage(p);
                const ResolvedObject annotation = Annotation(a);
                const auto& items = page.document->Objects().Items(Annotations(page));
                const auto found = std::find(items.begin(), items.end(), annotation.node);
                return found == items.end() ? -1 : static_cast<int32_t>(found - items.begin());
              }));
}

void BindAnnotationEntries(pdf::TableBuilder& tables) {
  tables.Bind(
      model::AnnotationIsValid, +[](pdf::Annotation a) {
        try {
          return HasRectangle(Annotation(a));
        } catch (const std::exception&) {
          return false;
        }
      });
  tables.Bind(model::AnnotationRect, Guarded<&ReadRect>);
  tables.Bind(model::SetAnnotationRect, Guard([](pdf::Annotation a, const pdf::FixedRect* rect) {
                const ResolvedObject annotation = Annotation(a);
                annotation.document->Objects().Put(annotation.node, "Rect",
                                                   RectArray(annotation.document->Objects(), rect));
              }));
  tables.Bind(model::SetAnnotationColor, Guarded<&SetColor>);
  tables.Bind(model::SetAnnotationBorder, Guarded<&SetBorder>);
  tables.Bind(model::SetAnnotationTitle, Guard([](pdf::Annotation a, const char* bytes, int32_t count) {
                SetText(a, "T", bytes, count);
              }));
  tables.Bind(model::SetAnnotationContents, Guard([](pdf::Annotation a, const char* bytes, int32_t count) {
                SetText(a, "Contents", bytes, count);
              }));
  tables.Bind(model::AnnotationDictionary, Guard([](pdf::Annotation a) {
                const ResolvedObject annotation = Annotation(a);
                return ToObject(*annotation.document, annotation.node);
              }));
  tables.Bind(model::AnnotationFromDictionary, Guard([](pdf::Object o) {
                const ResolvedObject annotation = Annotation(pdf::Annotation(o.Value()));
                return HandleOf<pdf::Annotation>(*annotation.document, annotation.node);
              }));
  tables.Bind(model::AnnotationSubtype, Guard([](pdf::Annotation a) {
                const ResolvedObject annotation = Annotation(a);
                return ToAtom(annotation.document->Objects().NameAt(annotation.node, "Subtype"));
              }));
  tables.Bind(
      model::AnnotationFlags, Guard([](pdf::Annotation a) {
        const ResolvedObject annotation = Annotation(a);
        ObjectStore& objects = annotation.document->Objects();
        const NodeId flags = objects.Get(annotation.node, "F");
        return objects.KindOf(flags) == Kind::kInteger ? static_cast<int32_t>(objects.IntegerOf(flags)) : 0;
      }));
  tables.Bind(model::SetAnnotationFlags, Guard([](pdf::Annotation a, int32_t flags) {
                const ResolvedObject annotation = Annotation(a);
                annotation.document->Objects().Put(annotation.node, "F",
                                                   annotation.document->Objects().NewInteger(flags));
              }));
  tables.Bind(model::SetAnnotationAction, Guard([](pdf::Annotation a, pdf::Action action) {
                const ResolvedObject annotation = Annotation(a);
                annotation.document->Objects().Put(
                    annotation.node, "A", FromObjectIn(*annotation.document, pdf::Object(action.Value())));
              }));
  tables.Bind(model::AnnotationAction, Guard([](pdf::Annotation a) {
                const ResolvedObject annotation = Annotation(a);
                return HandleOf<pdf::Action>(*annotation.document,
                                             annotation.document->Objects().Get(annotation.node, "A"));
              }));
}

void BindActionsAndDestinations(pdf::TableBuilder& tables) {
  tables.Bind(model::NewAction, Guard([](pdf::Document d, pdf::Atom kind) {
                Document& document = FromDocument(d);
                ObjectStore& objects = document.Objects();
                const NodeId action = objects.NewDictionary();
                objects.Put(action, "Type", objects.NewName("Action"));
                objects.Put(action, "S", objects.NewNameAtom(FromAtom(kind)));
                return HandleOf<pdf::Action>(document, action);
              }));
  tables.Bind(model::NewGoToAction, Guard([](pdf::Document d, pdf::Destination target, pdf::Document) {
                Document& document = FromDocument(d);
                ObjectStore& objects = document.Objects();
                const NodeId action = objects.NewDictionary();
                objects.Put(action, "Type", objects.NewName("Action"));
                objects.Put(action, "S", objects.NewName("GoTo"));
                objects.Put(action, "D", FromObjectIn(document, pdf::Object(target.Value())));
                return HandleOf<pdf::Action>(document, action);
              }));
  tables.Bind(model::ActionDictionary, Guard([](pdf::Action a) {
                const ResolvedObject action = Action(a);
                return ToObject(*action.document, action.node);
              }));
  tables.Bind(model::ActionDestination, Guard([](pdf::Action a) {
                const ResolvedObject action = Action(a);
                return HandleOf<pdf::Destination>(*action.document,
                                                  action.document->Objects().Get(action.node, "D"));
              }));
  tables.Bind(model::SetStructureDestination, Guard([](pdf::Action a, pdf::Destination target) {
                const ResolvedObject action = Action(a);
                action.document->Objects().Put(action.node, "SD",
                                               FromObjectIn(*action.document, pdf::Object(target.Value())));
              }));
  tables.Bind(model::NewViewDestination, Guarded<&NewViewDestination>);
  tables.Bind(model::NewStructureDestination, Guarded<&NewStructureDestination>);
  tables.Bind(model::DestinationTarget, Guarded<&DestinationTarget>);
  tables.Bind(model::DestinationFromArray, Guard([](pdf::Object o) {
                const ResolvedObject array = ObjectOf(o, Kind::kArray, "destination array expected");
                return HandleOf<pdf::Destination>(*array.document, array.node);
              }));
}

}  // namespace

void BindAnnotations(pdf::TableBuilder& tables) {
  BindPageAnnotations(tables);
  BindAnnotationEntries(tables);
  BindActionsAndDestinations(tables);
}

}  // namespace standins::pdflib
