// The catalog's /Lang, from the language of the Word document.
#pragma once

namespace vlmx {

class CConversionContext;

/// Puts "Lang" into the catalog from the document's language; nothing when Word reports mixed
/// languages and the first word is not in Word's install language, when the language has no tag
/// (the catalog keeps the language it has), or the catalog is no dictionary. Word's failures end the search
/// quietly.
void SetCatalogLangFromWord(CConversionContext& context);

}  // namespace vlmx
