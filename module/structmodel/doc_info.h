// The document information dictionary of the output PDF, filled from Word's document properties.
#pragma once

#include <string_view>

#include "platform/pdf/handles.h"

namespace vlmx {

class CConversionContext;

/// Writes one Info entry into the context's PDF document; an empty key writes nothing. A host
/// error is swallowed and the entry is missing.
void SetDocInfoEntry(CConversionContext& context, std::u16string_view key, std::u16string_view value);

/// Writes "Creator" from the add-in's creator text; with the document-information switch off,
/// also clears "Title" and "Author".
void WriteCreatorTitleAuthor(CConversionContext& context);

/// Writes Word's built-in properties (only the first four for PDF/A); a written title also
/// turns DisplayDocTitle on, and PDF/X without a title takes the file name.
void WriteBuiltInDocumentProperties(CConversionContext& context);

/// Writes Word's custom properties whose names are not reserved Info keys; nothing for PDF/A.
void WriteCustomDocumentProperties(CConversionContext& context);

/// Writes "Title" from Word's title property, or else from the document's file name.
void WriteDocumentTitle(CConversionContext& context);

/// Gives the catalog a new viewer-preferences dictionary holding only DisplayDocTitle true.
void SetDisplayDocTitle(CConversionContext& context);
void SetDisplayDocTitle(pdf::Document document);

}  // namespace vlmx
