// Creating structure elements, the one way every element of the output is made.
#pragma once

#include "platform/pdf/handles.h"

namespace vlmx {

/// Creates an element of a type in a document, attached nowhere. With dynamic creation the
/// creation-time table makes it (FTDocCreationPrivate 4), otherwise StructWrite creates it and
/// sets its type (slots 10 and 11). Opens no frame: a host error goes to the caller's.
void CreateStructElement(pdf::Document document, pdf::Element* element, pdf::Atom type, bool dynamicCreation);

/// Puts /Type /StructElem into an element's dictionary; nothing for the null object.
void WriteStructElemTypeKey(pdf::Element element, pdf::ObjDocument cosDocument);

/// What the creators of elements take from the conversion context at the moment of creation.
struct ElementCreation {
  /// The PDF document in which elements are made.
  pdf::Document document;
  /// The PdfObj document of the same PDF, in which /StructElem is made.
  pdf::ObjDocument cosDocument;
  /// Whether a PDF/A conformance level was asked for.
  bool pdfA = false;
  /// Whether the dynamic view can still be produced (creation through the private table).
  bool dynamicCreation = false;
};

/// What the current conversion context (g_pConversionContext) gives: its PDF document and PdfObj
/// document, its PDF/A flag and IsDynamicPDFCreationActive, read now. Throws E_POINTER when there
/// is no context.
ElementCreation CurrentElementCreation();

/// Creates an element and follows the rule around creation: with the PDF/A flag set the element
/// gets /Type /StructElem.
pdf::Element NewStructElement(const ElementCreation& how, pdf::Atom type);

}  // namespace vlmx
