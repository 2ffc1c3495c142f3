// StructWrite: building and editing the structure tree.
#include "platform/pdf/struct_write.h"

#include "platform/pdf/table_builder.h"
#include "standins/pdflib/documents/document.h"
#include "standins/pdflib/errors/host_error.h"
#include "standins/pdflib/structure/element_entries.h"
#include "standins/pdflib/structure/structure_tree.h"
#include "standins/pdflib/tables/guarded.h"
#include "standins/pdflib/tables/handle_codec.h"
#include "standins/pdflib/tables/host_texts.h"
#include "standins/pdflib/tables/library_tables.h"

namespace standins::pdflib {
namespace {

namespace write = pdf::StructWrite;

// Refuses the null object first, then anything that is not a dictionary. The structure root is a
// dictionary too and passes, which lets root slots and element slots share the functions below.
ResolvedObject ElementOf(pdf::Element handle) {
  const ResolvedObject element = FromLiveObject(handle);
  RequireKind(element.document->Objects().KindOf(element.node) == Kind::kDictionary, "element expected");
  return element;
}

/// A second element of the same document as `first`.
NodeId SameDocumentElement(const ResolvedObject& first, pdf::Element handle) {
  const ResolvedObject second = ElementOf(handle);
  // A node number has meaning only within its own document. Without this check, the number of a
  // foreign element would be used to name some unrelated object in the first one's document.
  if (second.document != first.document) Raise(ErrorCode::kBadArgument, "element of another document");
  return second.node;
}

pdf::Element ToElement(const Document& document, NodeId node) {
  return pdf::Element::FromObject(ToObject(document, node));
}

// The parent is resolved first because the kid is checked against the parent's document.
void InsertKid(pdf::Element p, pdf::Element k, int32_t afterIndex) {
  const ResolvedObject parent = ElementOf(p);
  InsertElementKid(*parent.document, parent.node, SameDocumentElement(parent, k), afterIndex);
}

void RemoveKid(pdf::Element p, pdf::Element k) {
  const ResolvedObject parent = ElementOf(p);
  RemoveElementKid(*parent.document, parent.node, SameDocumentElement(parent, k));
}

// Accepts a container that is still floating: BringInto adopts it into the element's document, so
// the call can change where the container lives as well as the structure tree. A container of
// another open document raises instead.
void InsertMarkedContent(pdf::Element e, pdf::Object p, pdf::ContentObject c, int32_t afterIndex) {
  const ResolvedObject element = ElementOf(e);
  // Resolved before the container is adopted, so a page handle that raises leaves a floating
  // container where it was.
  const NodeId page = FromObjectIn(*element.document, p);
  ResolvedContent container = FromPageObject(c);
  BringInto(*element.document, container);
  // `container.id` may be read only after BringInto, which replaces a floating id with the number
  // the item has in this document.
  InsertMarkedContentKid(*element.document, element.node, page, container.id, afterIndex);
}

void RemoveMarkedContent(pdf::Element e, pdf::Object p, pdf::ContentObject c) {
  const ResolvedObject element = ElementOf(e);
  const NodeId page = FromObjectIn(*element.document, p);
  ResolvedContent container = FromPageObject(c);
  // A container adopted by an earlier insert already resolves to this document and passes through
  // unchanged, so the caller may use its old floating handle to remove it.
  BringInto(*element.document, container);
  RemoveMarkedContentKid(*element.document, element.node, page, container.id);
}

void BindTree(pdf::TableBuilder& tables) {
  tables.Bind(write::CreateRoot, Guard([](pdf::Document d, pdf::Element* out) {
                Document& document = FromDocument(d);
                // With true, the root is expected to exist afterwards, so there is no test for
                // kNullNode as in the read table's Root.
                const NodeId root = StructureRoot(document, true);
                if (out != nullptr) *out = ToElement(document, root);
              }));
  tables.Bind(write::CreateRoleMap, Guard([](pdf::Element r) {
                const ResolvedObject root = ElementOf(r);
                ObjectStore& objects = root.document->Objects();
                NodeId map = objects.Get(root.node, "RoleMap");
                // An existing dictionary is returned as it is, so repeated calls give the same map
                // and keep its entries. If the entry is missing or holds another kind of object, a
                // new dictionary takes its place.
                if (objects.KindOf(map) != Kind::kDictionary) {
                  map = objects.NewDictionary();
                  objects.Put(root.node, "RoleMap", map);
                }
                return ToObject(*root.document, map);
              }));
  tables.Bind(write::MapRole, Guard([](pdf::Object m, pdf::Atom type, pdf::Atom target) {
                const ResolvedObject map = FromLiveObject(m);
                ObjectStore& objects = map.document->Objects();
                // FromAtom raises for a number that is no atom, and it does so for both atoms
                // before Put runs, so a bad argument leaves the map unchanged.
                objects.Put(map.node, FromAtom(type), objects.NewNameAtom(FromAtom(target)));
              }));
  tables.Bind(write::CreateElement, Guard([](pdf::Document d, pdf::Element* out, pdf::Atom type, int32_t) {
                Document& document = FromDocument(d);
                // Tested before anything is created; otherwise a refused call would leave behind
                // an element that no one has a handle to.
                if (out == nullptr) Raise(ErrorCode::kBadArgument, "create element: no out value");
                const Atom atom = FromAtom(type);
                // kInvalidAtom arrives here as 0 and asks for an element without a type.
                // CreateElement is then given NonStruct as a placeholder, and the S entry that
                // holds it is removed on the next line. With a real type, S stays as created.
                const NodeId element = CreateElement(document, atom == 0 ? AtomOf("NonStruct") : atom);
                if (atom == 0) document.Objects().Remove(element, AtomOf("S"));
                *out = ToElement(document, element);
              }));
  tables.Bind(write::SetType, Guard([](pdf::Element e, pdf::Atom type) {
                const ResolvedObject element = ElementOf(e);
                SetElementType(*element.document, element.node, FromAtom(type));
              }));
  // The root slots use the same functions as the element slots, so a change to InsertKid or
  // RemoveKid affects both pairs.
  tables.Bind(write::InsertRootKid, Guarded<&InsertKid>);
  tables.Bind(write::RemoveRootKid, Guarded<&RemoveKid>);
  tables.Bind(write::InsertKid, Guarded<&InsertKid>);
  tables.Bind(write::RemoveKid, Guarded<&RemoveKid>);
  tables.Bind(write::InsertMarkedContentKid, Guarded<&InsertMarkedContent>);
  tables.Bind(write::RemoveMarkedContentKid, Guarded<&RemoveMarkedContent>);
  tables.Bind(write::InsertObjectReferenceKid,
              Guard([](pdf::Element e, pdf::Object p, pdf::Object o, int32_t after) {
                const ResolvedObject element = ElementOf(e);
                // Page and object must both belong to the element's document. The null object is
                // let through as kNullNode, so a missing page reaches the insert function in that
                // form.
                InsertObjectReferenceKid(*element.document, element.node, FromObjectIn(*element.document, p),
                                         FromObjectIn(*element.document, o), after);
              }));
  tables.Bind(write::RemoveObjectReferenceKid, Guard([](pdf::Element e, pdf::Object o) {
                const ResolvedObject element = ElementOf(e);
                // The kid is found by the object it refers to, with no page needed, whereas
                // removing marked content takes the page as well.
                RemoveObjectReferenceKid(*element.document, element.node, FromObjectIn(*element.document, o));
              }));
}

void BindEntries(pdf::TableBuilder& tables) {
  tables.Bind(write::CreateAttributeObject,
              Guard([](pdf::Document d, pdf::Atom owner, bool indirect, pdf::Object* out) {
                Document& document = FromDocument(d);
                // As in CreateElement, the missing out value is refused before an object is made.
                if (out == nullptr) Raise(ErrorCode::kBadArgument, "create attribute object: no out value");
                const NodeId attributes = CreateAttributeObject(document, FromAtom(owner));
                // The node number stays in use after this step: the handle written next is built
                // from the same `attributes`.
                if (indirect) document.Objects().MakeIndirect(attributes);
                *out = ToObject(document, attributes);
              }));
  tables.Bind(write::AddAttributeObject, Guard([](pdf::Element e, pdf::Object attributes) {
                const ResolvedObject element = ElementOf(e);
                AddAttributeObject(*element.document, element.node,
                                   FromObjectIn(*element.document, attributes));
              }));
  tables.Bind(write::AddClass, Guard([](pdf::Element e, pdf::Atom name) {
                const ResolvedObject element = ElementOf(e);
                AddClass(*element.document, element.node, FromAtom(name));
              }));
  tables.Bind(write::RemoveClass, Guard([](pdf::Element e, pdf::Atom name) {
                const ResolvedObject element = ElementOf(e);
                RemoveClass(*element.document, element.node, FromAtom(name));
              }));
  tables.Bind(write::SetAltText, Guard([](pdf::Element e, const char* bytes, int32_t count) {
                const ResolvedObject element = ElementOf(e);
                // A negative count would become a huge length in the string_view below. A null
                // pointer is accepted only with a count of 0 and then stands for the empty text.
                if (count < 0 || (bytes == nullptr && count > 0))
                  Raise(ErrorCode::kBadArgument, "alternate text");
                // The bytes are stored without conversion and need no terminator, since `count`
                // alone sets the length.
                SetTextEntry(*element.document, element.node, "Alt",
                             std::string_view(bytes ? bytes : "", count));
              }));
  tables.Bind(write::SetTitle, Guard([](pdf::Element e, pdf::HostText text) {
                const ResolvedObject element = ElementOf(e);
                SetTextEntry(*element.document, element.node, "T", ToPdfTextString(HostTextOf(text)));
              }));
  tables.Bind(write::SetAltDescription, Guard([](pdf::Element e, pdf::HostText text) {
                const ResolvedObject element = ElementOf(e);
                // Writes the same Alt entry as SetAltText, but from host text, which has to be
                // converted to a PDF text string first.
                SetTextEntry(*element.document, element.node, "Alt", ToPdfTextString(HostTextOf(text)));
              }));
}

}  // namespace

void BindStructWrite(pdf::TableBuilder& tables) {
  BindTree(tables);
  BindEntries(tables);
}

}  // namespace standins::pdflib
