// Between the tables' handles and records and the library's own numbers.
#pragma once

#include <cstdint>

#include "platform/pdf/fixed.h"
#include "platform/pdf/handles.h"
#include "standins/pdflib/content/geometry.h"
#include "standins/pdflib/content/page_object.h"
#include "standins/pdflib/objects/atoms.h"
#include "standins/pdflib/objects/node.h"

namespace standins::pdflib {

class Document;

/// An atom as the tables pass it; the library's 0 is kInvalidAtom there.
pdf::Atom ToAtom(Atom atom);
Atom FromAtom(pdf::Atom atom);

pdf::Document ToDocument(const Document& document);
/// The open document of a handle; raises kClosedDocument (stale) or kWrongType.
Document& FromDocument(pdf::Document handle);
pdf::ObjDocument ToObjDocument(const Document& document);
Document& FromObjDocument(pdf::ObjDocument handle);

pdf::Object ToObject(const Document& document, NodeId node);
/// The node of an object that must belong to a document: the null object gives kNullNode, and
/// needs no document.
struct ResolvedObject {
  Document* document = nullptr;
  NodeId node = kNullNode;
};
ResolvedObject FromObject(pdf::Object handle);
/// An object that is no null: raises kWrongType for the null object.
ResolvedObject FromLiveObject(pdf::Object handle);
/// An object of a known document (the null object passes as kNullNode).
NodeId FromObjectIn(const Document& document, pdf::Object handle);

pdf::Page ToPage(const Document& document, NodeId page);
struct ResolvedPage {
  Document* document = nullptr;
  NodeId page = kNullNode;
};
ResolvedPage FromPage(pdf::Page handle);

/// A content object or a content.
struct ResolvedContent {
  Document* document = nullptr;
  bool isContent = false;
  uint32_t id = 0;
};
pdf::ContentObject ToContentObject(const Document& document, PageObjectId object);
pdf::Content ToContent(const Document& document, ContentId content);
ResolvedContent FromContentObject(pdf::ContentObject handle);
/// Moves a floating item into a document; raises kBadArgument for an item of another document.
void BringInto(Document& document, ResolvedContent& item);
/// Puts two items into one document, moving a floating one to the other's.
void BringTogether(ResolvedContent& first, ResolvedContent& second);
/// Raises kWrongType unless the handle names a content.
ResolvedContent FromContent(pdf::Content handle);
/// Raises kWrongType unless the handle names a page object.
ResolvedContent FromPageObject(pdf::ContentObject handle);

/// An OBJR kid as a content object, by the object it refers to.
pdf::ContentObject ToObjectReference(const Document& document, NodeId object);
/// The object of an OBJR kid's handle; raises kWrongType for another kind of handle.
ResolvedObject FromObjectReference(pdf::ContentObject handle);

pdf::ContentFont ToFont(const Document& document, NodeId font);
ResolvedObject FromFont(pdf::ContentFont handle);
pdf::TextRun ToTextRun(const Document& document, uint32_t keptRun);
ResolvedContent FromTextRun(pdf::TextRun handle);

/// 16.16 and back.
double FromFixed(pdf::Fixed value);
pdf::Fixed ToFixed(double value);
/// A box as a normalised rectangle; an empty box gives the zero rectangle.
pdf::FixedRect ToFixedRect(const Box& box);
Box FromFixedRect(const pdf::FixedRect& rect);
pdf::FixedMatrix ToFixedMatrix(const Matrix& matrix);
Matrix FromFixedMatrix(const pdf::FixedMatrix& matrix);

}  // namespace standins::pdflib
