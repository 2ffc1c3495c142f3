/*
 * Finds the document's language and stores it as a text string in the PDF catalog. The catalog is
 * left untouched when no language is found.
 */
#include "standins/engine/metadata/document_language.h"

#include <optional>
#include <string>

#include "platform/pdf/pdf_obj.h"
#include "platform/win/text.h"
#include "standins/engine/host/engine_tables.h"
#include "standins/engine/host/pdf_objects.h"
#include "standins/engine/structure/text_language.h"

namespace standins::engine {

void WriteDocumentLanguage(const PdfObjects& objects, const document::Document& source) {
  const std::optional<std::string> language = DocumentLanguage(source);
  if (!language) return;
  const pdf::Object catalog = Tables().Call(pdf::PdfObj::Catalog, objects.Layer());
  // The language arrives as UTF-8, while the text object is built from UTF-16.
  objects.Put(catalog, "Lang", objects.Text(win::Utf8ToUtf16(*language)));
}

}  // namespace standins::engine
