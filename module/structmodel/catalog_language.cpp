#include "module/structmodel/catalog_language.h"

#include <string>

#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/marking/doc_prep_context.h"
#include "module/structmodel/language_tags.h"
#include "module/structmodel/pdf_text.h"
#include "module/structmodel/struct_atoms.h"
#include "platform/com/dispatch_client.h"
#include "platform/pdf/pdf_obj.h"

namespace vlmx {

namespace {

/// Word's "mixed" value, here: several languages.
constexpr int32_t kUndefinedLanguage = 9999999;
/// LanguageSettings.LanguageID's kind: the install language.
constexpr int32_t kInstallLanguage = 1;

int32_t LanguageOf(const com::Dispatch& range) { return range.Get<int32_t>(u"LanguageID"); }

int32_t FirstWordLanguageIfInstalled(const com::Dispatch& document, const com::Dispatch& word) {
  const com::Dispatch words(document.Get<com::Ptr<com::IDispatch>>(u"Words"));
  const int32_t first = LanguageOf(com::Dispatch(words.Get<com::Ptr<com::IDispatch>>(u"Item", 1)));
  const com::Dispatch settings(word.Get<com::Ptr<com::IDispatch>>(u"LanguageSettings"));
  return first == settings.Get<int32_t>(u"LanguageID", kInstallLanguage) ? first : kUndefinedLanguage;
}

int32_t DocumentLanguage(CConversionContext& context) {
  int32_t id = kUndefinedLanguage;
  Swallow(ErrorKinds::Com, "SetCatalogLangFromWord", [&] {
    if (!context.docPrep) throw com::Error(com::E_POINTER, "no marking state");
    const com::Dispatch document(context.docPrep->document);
    id = LanguageOf(com::Dispatch(document.Get<com::Ptr<com::IDispatch>>(u"Content")));
    if (id == kUndefinedLanguage) id = FirstWordLanguageIfInstalled(document, com::Dispatch(context.wordApp));
  });
  return id;
}

}  // namespace

void SetCatalogLangFromWord(CConversionContext& context) {
  const int32_t id = DocumentLanguage(context);
  if (id == kUndefinedLanguage) return;
  const std::u16string tag(LanguageTagFromId(id));
  // An id without a tag would write an empty, unknown language over the one the PDF names from the
  // document's own text, and a file without a known language is not accessible.
  if (tag.empty()) return;
  const pdf::Object catalog = CallHost(pdf::PdfObj::Catalog, context.pdfObjDocument);
  if (CallHost(pdf::PdfObj::Type, catalog) != pdf::ObjectType::Dictionary) return;
  CallHost(pdf::PdfObj::DictPut, catalog, MakeAtom("Lang"),
           MakeCosTextString(context.pdfObjDocument, false, tag.c_str()));
}

}  // namespace vlmx
