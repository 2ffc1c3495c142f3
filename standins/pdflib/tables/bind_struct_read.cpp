// StructRead: reading the structure tree, a view of the document's own objects.
#include "platform/pdf/struct_read.h"

#include <cstring>

#include "platform/pdf/table_builder.h"
#include "standins/pdflib/content/content_cache.h"
#include "standins/pdflib/documents/document.h"
#include "standins/pdflib/errors/host_error.h"
#include "standins/pdflib/structure/element_entries.h"
#include "standins/pdflib/structure/kid_array.h"
#include "standins/pdflib/structure/structure_atoms.h"
#include "standins/pdflib/structure/structure_tree.h"
#include "standins/pdflib/tables/guarded.h"
#include "standins/pdflib/tables/handle_codec.h"
#include "standins/pdflib/tables/host_texts.h"
#include "standins/pdflib/tables/library_tables.h"

namespace standins::pdflib {
namespace {

namespace read = pdf::StructRead;
namespace atoms = structure_atoms;

/// An element (or the root): a dictionary of an open document.
ResolvedObject ElementOf(pdf::Element handle) {
  // FromLiveObject has already refused the null object, so `element.document` can be followed here
  // without a test of its own.
  const ResolvedObject element = FromLiveObject(handle);
  RequireKind(element.document->Objects().KindOf(element.node) == Kind::kDictionary, "element expected");
  return element;
}

pdf::Element ToElement(const Document& document, NodeId node) {
  return pdf::Element::FromObject(ToObject(document, node));
}

// Out values are optional throughout these slots: a null pointer means the caller does not want
// that result, and the rest of the call goes on as usual.
void Write(pdf::Element* out, pdf::Element value) {
  if (out != nullptr) *out = value;
}

/// Reads a kid and writes what the kid readers give out; returns the kind atom.
pdf::Atom ReadKid(pdf::Element e, int32_t index, pdf::Element* kidOut, pdf::ContentObject* contentOut,
                  pdf::Object* pageOut) {
  const ResolvedObject element = ElementOf(e);
  Document& document = *element.document;
  // The kid is looked up before any output is touched, so if KidAt raises, the caller's values
  // stay as they were.
  const StructureKid kid = KidAt(document, element.node, index);
  // The element and content outputs are emptied first because at most one of them is filled below.
  // Without this, a caller looping over kids would still see the previous kid's element when the
  // next kid is marked content.
  if (kidOut != nullptr) *kidOut = pdf::Element();
  if (contentOut != nullptr) *contentOut = pdf::ContentObject();
  // The page is written for every kind of kid, unlike the other two outputs.
  if (pageOut != nullptr) *pageOut = ToObject(document, kid.info.page);
  // The kind decides which output is filled. An element kid sets `kidOut` and leaves `contentOut`
  // empty; an object reference does the reverse. Marked content whose container is kNoPageObject
  // leaves both empty, and then only the returned atom tells the caller what the kid is.
  if (kid.info.kind == KidKind::kElement) {
    Write(kidOut, ToElement(document, kid.info.element));
  } else if (kid.info.kind == KidKind::kMarkedContent && contentOut != nullptr &&
             kid.container != kNoPageObject) {
    *contentOut = ToContentObject(document, kid.container);
  } else if (kid.info.kind == KidKind::kObjectReference && contentOut != nullptr) {
    *contentOut = ToObjectReference(document, kid.info.object);
  }
  return ToAtom(KidKindAtom(kid.info.kind));
}

// Returns true only if the parent is an ordinary element. For an element directly below the
// structure root it returns false, yet `parentOut` receives the root and `indexOut` the position
// among the root's kids. With no parent at all it also returns false, but writes an empty element
// and -1. Callers that need to tell the two cases apart must look at the outputs.
bool ParentOf(pdf::Element e, pdf::Element* parentOut, int32_t* indexOut) {
  const ResolvedObject element = ElementOf(e);
  Document& document = *element.document;
  const NodeId parent = ElementParent(document, element.node);
  Write(parentOut, parent == kNullNode ? pdf::Element() : ToElement(document, parent));
  if (indexOut != nullptr) {
    *indexOut = parent == kNullNode
                    ? -1
                    : static_cast<int32_t>(FindKidValue(document.Objects(), parent, element.node));
  }
  return parent != kNullNode && !IsStructureRoot(document, parent);
}

// Returns the full length of the stored text without a terminator, however much was copied, so a
// call with a null buffer asks for the length. `size` counts the terminator: for the text "Figure"
// and a size of 4, the buffer receives "Fig" and a zero byte, and the result is 6. The bytes are
// handed out as stored, whereas AltTextInto converts them.
int32_t AltTextBytes(pdf::Element e, char* buffer, int32_t size) {
  const ResolvedObject element = ElementOf(e);
  const std::string text = TextEntry(*element.document, element.node, "Alt");
  if (buffer != nullptr && size > 0) {
    // The test for `size > 0` must come first: with a size of 0, `size - 1` would be negative and
    // turn into a huge size_t here.
    const size_t copied = std::min(text.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, text.data(), copied);
    buffer[copied] = '\0';
  }
  return static_cast<int32_t>(text.size());
}

NodeId RoleMapOf(ResolvedObject root) { return root.document->Objects().Get(root.node, "RoleMap"); }

// Follows one step of the role map only. If the map sends A to B and B to C, asking for A gives B;
// a caller that wants the end of the chain has to ask again. RoleMapMapsTo and RoleMapLookup both
// rest on this, so they agree on what a type maps to.
Atom RoleTarget(pdf::Object map, pdf::Atom type) {
  const ResolvedObject roleMap = FromLiveObject(map);
  return roleMap.document->Objects().NameAt(roleMap.node, AtomText(FromAtom(type)));
}

void BindTree(pdf::TableBuilder& tables) {
  tables.Bind(read::Root, Guard([](pdf::Document d, pdf::Element* out) {
                Document& document = FromDocument(d);
                // Passes false where CreateRoot in the write table passes true. Here the result
                // can be kNullNode, which is reported as false together with an empty element.
                const NodeId root = StructureRoot(document, false);
                Write(out, root == kNullNode ? pdf::Element() : ToElement(document, root));
                return root != kNullNode;
              }));
  tables.Bind(read::RootKidCount, Guard([](pdf::Element r) {
                const ResolvedObject root = ElementOf(r);
                return KidCountOf(*root.document, root.node);
              }));
  tables.Bind(read::RootKidAt, Guard([](pdf::Element r, int32_t index, pdf::Element* out) {
                // The kind atom is dropped and no content output is passed, so a root kid that is
                // no element shows up as an empty `out`.
                ReadKid(r, index, out, nullptr, nullptr);
              }));
  tables.Bind(read::RoleMap, Guard([](pdf::Element r, pdf::Object* out) {
                const ResolvedObject root = ElementOf(r);
                const NodeId map = RoleMapOf(root);
                if (out != nullptr) *out = ToObject(*root.document, map);
                return map != kNullNode;
              }));
  tables.Bind(read::RoleMapMapsTo, Guard([](pdf::Object map, pdf::Atom type, pdf::Atom target) {
                return RoleTarget(map, type) == FromAtom(target);
              }));
  tables.Bind(read::RoleMapLookup,
              Guard([](pdf::Object map, pdf::Atom type) { return ToAtom(RoleTarget(map, type)); }));
  tables.Bind(read::Type, Guard([](pdf::Element e) {
                const ResolvedObject element = ElementOf(e);
                // This is the type as stored in the element; the role map is not applied.
                return ToAtom(NameEntry(element.document->Objects(), element.node, atoms::kStructureType));
              }));
  tables.Bind(read::Parent, Guarded<&ParentOf>);
  tables.Bind(read::KidCount, Guard([](pdf::Element e) {
                const ResolvedObject element = ElementOf(e);
                return KidCountOf(*element.document, element.node);
              }));
  // The last argument is ignored and no page is given back; KidAtOnPage is the slot that also
  // writes the page.
  tables.Bind(read::KidAt,
              Guard([](pdf::Element e, int32_t index, pdf::Element* kid, pdf::ContentObject* content, void*) {
                return ReadKid(e, index, kid, content, nullptr);
              }));
  tables.Bind(read::KidAtOnPage, Guarded<&ReadKid>);
  tables.Bind(read::FirstPage, Guard([](pdf::Element e) {
                const ResolvedObject element = ElementOf(e);
                return ToObject(*element.document, FirstPageOf(*element.document, element.node));
              }));
}

void BindMarkedContent(pdf::TableBuilder& tables) {
  tables.Bind(read::ElementOfMarkedContent, Guard([](pdf::Object p, pdf::ContentObject c, pdf::Element* out) {
                // Emptied before the handles are resolved, so `out` holds no old element on the
                // early return below, nor if resolving a handle raises.
                Write(out, pdf::Element());
                const ResolvedObject page = FromLiveObject(p);
                const ResolvedContent container = FromPageObject(c);
                // A container id counts only within its own document, so it must not be looked up
                // in another one. A container that began as floating but has since been adopted
                // resolves to the adopting document and passes this test.
                if (container.document != page.document) return false;  // a floating container has no owner
                const NodeId owner = OwnerOfMarkedContent(*page.document, page.node, container.id);
                Write(out, owner == kNullNode ? pdf::Element() : ToElement(*page.document, owner));
                return owner != kNullNode;
              }));
  tables.Bind(read::ElementOfObjectReference, Guard([](pdf::Object o, pdf::Element* out) {
                const ResolvedObject object = FromLiveObject(o);
                const NodeId owner = OwnerOfObjectReference(*object.document, object.node);
                Write(out, owner == kNullNode ? pdf::Element() : ToElement(*object.document, owner));
                return owner != kNullNode;
              }));
  tables.Bind(read::MarkedContentId, Guard([](pdf::Object p, pdf::ContentObject c) {
                const ResolvedObject page = FromLiveObject(p);
                const ResolvedContent object = FromPageObject(c);
                const ContainerBody& container = object.document->Contents().Container(object.id);
                // A container that records no page gives its id for whatever page is asked;
                // otherwise the page must match. For example, a container on page node 12 with id
                // 3 gives 3 for page 12 and -1 for page 15.
                return container.page == page.node || container.page == kNullNode ? container.mcid : -1;
              }));
  // The content handle that ReadKid writes for a marked content kid already names the container,
  // so the same handle goes back once FromPageObject has refused contents and other kinds of
  // handle.
  tables.Bind(read::ContainerOfKid, Guard([](pdf::ContentObject c) {
                const ResolvedContent container = FromPageObject(c);
                container.document->Contents().Container(container.id);
                return c;
              }));
  // Takes the handles that ReadKid writes for object reference kids. They have a handle space of
  // their own, so a page object's handle raises here, just as one of these raises in
  // ContainerOfKid.
  tables.Bind(read::ReferencedObject, Guard([](pdf::ContentObject c) {
                const ResolvedObject object = FromObjectReference(c);
                return ToObject(*object.document, object.node);
              }));
}

void BindEntries(pdf::TableBuilder& tables) {
  tables.Bind(read::AttributeObjectCount, Guard([](pdf::Element e) {
                const ResolvedObject element = ElementOf(e);
                return AttributeObjectCount(*element.document, element.node);
              }));
  tables.Bind(read::AttributeObjectAt, Guard([](pdf::Element e, int32_t index) {
                const ResolvedObject element = ElementOf(e);
                return ToObject(*element.document, AttributeObjectAt(*element.document, element.node, index));
              }));
  tables.Bind(read::AttributeOwner, Guard([](pdf::Object o) {
                const ResolvedObject attributes = FromLiveObject(o);
                return ToAtom(attributes.document->Objects().NameAt(attributes.node, "O"));
              }));
  tables.Bind(read::ClassCount, Guard([](pdf::Element e) {
                const ResolvedObject element = ElementOf(e);
                return ClassCount(*element.document, element.node);
              }));
  tables.Bind(read::ClassAt, Guard([](pdf::Element e, int32_t index, pdf::Atom* out) {
                const ResolvedObject element = ElementOf(e);
                // An index out of range is an ordinary answer here, not an error: with two
                // classes, 0 and 1 succeed, while -1 and 2 return false and leave `out` unwritten.
                if (index < 0 || index >= ClassCount(*element.document, element.node)) return false;
                if (out != nullptr) *out = ToAtom(ClassAt(*element.document, element.node, index));
                return true;
              }));
  tables.Bind(read::AltTextBytes, Guarded<&AltTextBytes>);
  tables.Bind(read::HasAltText, Guard([](pdf::Element e) {
                const ResolvedObject element = ElementOf(e);
                // An Alt entry that holds an empty text counts as no alternate text.
                return !TextEntry(*element.document, element.node, "Alt").empty();
              }));
  tables.Bind(read::AltTextInto, Guard([](pdf::Element e, pdf::HostText text) {
                const ResolvedObject element = ElementOf(e);
                // Reads the same Alt entry as AltTextBytes, but converts it from a PDF text string
                // to the host's text, replacing what `text` held.
                HostTextOf(text) = FromPdfTextString(TextEntry(*element.document, element.node, "Alt"));
              }));
  tables.Bind(read::TitleInto, Guard([](pdf::Element e, pdf::HostText text) {
                const ResolvedObject element = ElementOf(e);
                HostTextOf(text) = FromPdfTextString(TextEntry(*element.document, element.node, "T"));
              }));
}

}  // namespace

// The three groups fill separate slots and none reads what another has bound.
void BindStructRead(pdf::TableBuilder& tables) {
  BindTree(tables);
  BindMarkedContent(tables);
  BindEntries(tables);
}

}  // namespace standins::pdflib
