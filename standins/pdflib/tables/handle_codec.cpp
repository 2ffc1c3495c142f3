/*
 * Packs a document's serial, a handle space and an index into one handle value, and takes such
 * values apart again. On the way in, the space is checked first, then the serial is used to find
 * the document, so a handle of the wrong kind is refused before its index is used. Content handles
 * take one more step: an item created floating and later adopted is forwarded to its new document,
 * which keeps old handles working. The last functions convert numbers, rectangles and matrices to
 * and from 16.16 fixed point.
 */
#include "standins/pdflib/tables/handle_codec.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "standins/pdflib/content/floating_objects.h"
#include "standins/pdflib/documents/document.h"
#include "standins/pdflib/documents/document_registry.h"
#include "standins/pdflib/documents/handles.h"
#include "standins/pdflib/errors/host_error.h"

namespace standins::pdflib {
namespace {

/// The index that document and object-document handles carry; any non-zero value would do.
constexpr uint32_t kDocumentIndex = 1;

// Zero is tested before the space, so that a handle that was never given is reported as a bad
// argument and not as one of the wrong type.
HandleParts Expect(uint64_t value, HandleSpace space, const char* what) {
  const HandleParts parts = SplitHandle(value);
  if (value == 0) Raise(ErrorCode::kBadArgument, std::string(what) + ": none given");
  if (parts.space != space) Raise(ErrorCode::kWrongType, std::string(what) + " expected");
  return parts;
}

}  // namespace

// The library's "no atom" is 0 and the tables' is kInvalidAtom; this and FromAtom are where the
// two are exchanged, so neither value should cross without them.
pdf::Atom ToAtom(Atom atom) { return atom == 0 ? pdf::kInvalidAtom : pdf::Atom(static_cast<uint32_t>(atom)); }

Atom FromAtom(pdf::Atom atom) {
  if (atom == pdf::kInvalidAtom) return 0;
  const auto value = static_cast<Atom>(static_cast<uint32_t>(atom));
  AtomText(value);  // raises for a number that is no atom
  return value;
}

pdf::Document ToDocument(const Document& document) {
  // The index is the same constant each time, so all handles made for one open document have equal
  // values.
  return pdf::Document(MakeHandle(document.Serial(), HandleSpace::kDocument, kDocumentIndex));
}

Document& FromDocument(pdf::Document handle) {
  return DocumentOf(Expect(handle.Value(), HandleSpace::kDocument, "document").serial);
}

pdf::ObjDocument ToObjDocument(const Document& document) {
  return pdf::ObjDocument(MakeHandle(document.Serial(), HandleSpace::kObjectDocument, kDocumentIndex));
}

Document& FromObjDocument(pdf::ObjDocument handle) {
  return DocumentOf(Expect(handle.Value(), HandleSpace::kObjectDocument, "object document").serial);
}

pdf::Object ToObject(const Document& document, NodeId node) {
  return pdf::Object(ObjectHandle(document, node));
}

ResolvedObject FromObject(pdf::Object handle) {
  const ObjectRef ref = ResolveObject(handle.Value());
  return {ref.document, ref.node};
}

ResolvedObject FromLiveObject(pdf::Object handle) {
  const ResolvedObject object = FromObject(handle);
  if (object.document == nullptr) Raise(ErrorCode::kWrongType, "object expected, the null object given");
  return object;
}

NodeId FromObjectIn(const Document& document, pdf::Object handle) { return NodeIn(document, handle.Value()); }

pdf::Page ToPage(const Document& document, NodeId page) {
  return pdf::Page(MakeHandle(document.Serial(), HandleSpace::kPage, page));
}

ResolvedPage FromPage(pdf::Page handle) {
  const HandleParts parts = Expect(handle.Value(), HandleSpace::kPage, "page");
  Document& document = DocumentOf(parts.serial);
  return {&document, parts.index};
}

pdf::ContentObject ToContentObject(const Document& document, PageObjectId object) {
  return pdf::ContentObject(MakeHandle(document.Serial(), HandleSpace::kPageObject, object));
}

pdf::Content ToContent(const Document& document, ContentId content) {
  return pdf::Content(MakeHandle(document.Serial(), HandleSpace::kContent, content));
}

// Resolves to the place where the item lives now. Suppose floating object 7 was adopted as object
// 42 by the document with serial 3: its old handle still carries the floating serial and 7, and
// this returns that document with id 42. Until it is adopted, the result names the floating
// document and 7. Since the answer can change with an adoption, resolve the handle again rather
// than keep an old result.
ResolvedContent FromContentObject(pdf::ContentObject handle) {
  const HandleParts parts = SplitHandle(handle.Value());
  if (handle.Value() == 0) Raise(ErrorCode::kBadArgument, "content object: none given");
  const bool isContent = parts.space == HandleSpace::kContent;
  if (parts.space != HandleSpace::kPageObject && !isContent)
    Raise(ErrorCode::kWrongType, "content object expected");
  if (parts.serial == FloatingDocument().Serial()) {
    // Contents and page objects are forwarded separately, so `isContent` must pick the right
    // lookup for the index.
    const auto forwarded = isContent ? ForwardedContent(parts.index) : ForwardedObject(parts.index);
    if (!forwarded) return {&FloatingDocument(), isContent, parts.index};
    return {&DocumentOf(forwarded->serial), isContent, forwarded->id};
  }
  return {&DocumentOf(parts.serial), isContent, parts.index};
}

// Changes `item` in place: after an adoption both its id and its document are new, and a copy made
// earlier still holds the floating id. An item that is already in the document is left alone, so
// calling this twice does no more than calling it once.
void BringInto(Document& document, ResolvedContent& item) {
  if (item.document == &document) return;
  if (!IsFloating(*item.document)) Raise(ErrorCode::kBadArgument, "content of another document");
  item.id = item.isContent ? AdoptContent(document, item.id) : AdoptObject(document, item.id);
  // Set last, so if the adoption raises, `item` still names its floating place.
  item.document = &document;
}

void BringTogether(ResolvedContent& first, ResolvedContent& second) {
  // This also covers two floating items: both have the floating document, so they count as
  // together and neither is moved.
  if (first.document == second.document) return;
  if (IsFloating(*first.document)) return BringInto(*second.document, first);
  // Reached when `first` is not floating. A floating `second` moves to it; if `second` belongs to
  // another document, BringInto raises.
  BringInto(*first.document, second);
}

ResolvedContent FromContent(pdf::Content handle) {
  const ResolvedContent content = FromContentObject(handle);
  if (!content.isContent) Raise(ErrorCode::kWrongType, "content expected");
  return content;
}

ResolvedContent FromPageObject(pdf::ContentObject handle) {
  const ResolvedContent object = FromContentObject(handle);
  if (object.isContent) Raise(ErrorCode::kWrongType, "page object expected, a content given");
  return object;
}

// The handle carries the node of the object referred to, not the kid's position, so two kids that
// refer to the same object give equal handles.
pdf::ContentObject ToObjectReference(const Document& document, NodeId object) {
  return pdf::ContentObject(MakeHandle(document.Serial(), HandleSpace::kObjectReference, object));
}

ResolvedObject FromObjectReference(pdf::ContentObject handle) {
  const HandleParts parts = Expect(handle.Value(), HandleSpace::kObjectReference, "object reference");
  Document& document = DocumentOf(parts.serial);
  return {&document, parts.index};
}

pdf::ContentFont ToFont(const Document& document, NodeId font) {
  return pdf::ContentFont(MakeHandle(document.Serial(), HandleSpace::kFont, font));
}

ResolvedObject FromFont(pdf::ContentFont handle) {
  const HandleParts parts = Expect(handle.Value(), HandleSpace::kFont, "font");
  Document& document = DocumentOf(parts.serial);
  return {&document, parts.index};
}

pdf::TextRun ToTextRun(const Document& document, uint32_t keptRun) {
  return pdf::TextRun(MakeHandle(document.Serial(), HandleSpace::kTextRun, keptRun));
}

ResolvedContent FromTextRun(pdf::TextRun handle) {
  const HandleParts parts = Expect(handle.Value(), HandleSpace::kTextRun, "text run");
  Document& document = DocumentOf(parts.serial);
  // The id is the number of a kept run, not of a page object, so this result must not be passed on
  // where a page object's id is expected.
  return {&document, false, parts.index};
}

double FromFixed(pdf::Fixed value) { return static_cast<double>(value) / 65536.0; }

// Rounds to the nearest step of 1/65536 and limits what does not fit: 1.5 becomes 98304, and a
// value too large becomes the greatest Fixed. The lower limit is the negative of that, not the
// type's own minimum, so limited values are symmetric about zero.
pdf::Fixed ToFixed(double value) {
  const double scaled = std::round(value * 65536.0);
  constexpr double kLimit = static_cast<double>(std::numeric_limits<pdf::Fixed>::max());
  // NaN passes through the multiplication and rounding, and clamp would not remove it; converting
  // it to an integer is undefined, so it has to be caught before the cast.
  if (std::isnan(scaled)) return 0;
  return static_cast<pdf::Fixed>(std::clamp(scaled, -kLimit, kLimit));
}

pdf::FixedRect ToFixedRect(const Box& box) {
  if (box.IsEmpty()) return {};
  return {ToFixed(box.left), ToFixed(box.top), ToFixed(box.right), ToFixed(box.bottom)};
}

Box FromFixedRect(const pdf::FixedRect& rect) {
  Box box;
  // Two opposite corners are added to a new box instead of setting its four sides, so the caller's
  // rectangle need not have them in order.
  box.Add(Point{FromFixed(rect.left), FromFixed(rect.bottom)});
  box.Add(Point{FromFixed(rect.right), FromFixed(rect.top)});
  return box;
}

pdf::FixedMatrix ToFixedMatrix(const Matrix& m) {
  return {ToFixed(m.a), ToFixed(m.b), ToFixed(m.c), ToFixed(m.d), ToFixed(m.e), ToFixed(m.f)};
}

Matrix FromFixedMatrix(const pdf::FixedMatrix& m) {
  // The host's record calls the last two members h and v, where Matrix has e and f. The values are
  // matched by position, so the order here must follow the order of Matrix's members.
  return {FromFixed(m.a), FromFixed(m.b), FromFixed(m.c), FromFixed(m.d), FromFixed(m.h), FromFixed(m.v)};
}

}  // namespace standins::pdflib
