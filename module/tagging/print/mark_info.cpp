/*
 * Marks the converted document as tagged by putting three entries into its catalog. Small helpers
 * build direct strings and dictionaries, and the public writer nests them and hangs them on the
 * catalog through host calls. The document and the settings come from the global conversion
 * context, which must be set beforehand.
 */
#include "module/tagging/print/mark_info.h"

#include <fmt/format.h>

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/structmodel/struct_atoms.h"
#include "platform/com/error.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/pdf_obj.h"

namespace vlmx {

namespace {

constexpr bool kDirect = false;
constexpr int32_t kFirstPdfA = 1;
constexpr int32_t kLastPdfA = 6;

std::tm LocalTimeNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

pdf::Object DateString(pdf::ObjDocument document, const std::string& date) {
  return CallHost(pdf::PdfObj::NewString, document, kDirect, date.c_str(), static_cast<int32_t>(date.size()));
}

// The size of 1 does not stop later entries: MarkInfoDictionary puts a second one into the
// dictionary it gets from here.
pdf::Object OneEntryDictionary(pdf::ObjDocument document, const char* key, pdf::Object value) {
  const pdf::Object dictionary = CallHost(pdf::PdfObj::NewDictionary, document, kDirect, 1);
  CallHost(pdf::PdfObj::DictPut, dictionary, MakeAtom(key), value);
  return dictionary;
}

pdf::Object MarkInfoDictionary(pdf::ObjDocument document, int32_t conformance) {
  const pdf::Object markInfo =
      OneEntryDictionary(document, "Marked", CallHost(pdf::PdfObj::NewBoolean, document, kDirect, true));
  // Conformance values 1 to 6 leave the entry out; 0 or 7, for example, gets it.
  if (conformance < kFirstPdfA || conformance > kLastPdfA)
    CallHost(pdf::PdfObj::DictPut, markInfo, MakeAtom("LetterspaceFlags"),
             CallHost(pdf::PdfObj::NewInteger, document, kDirect, 0));
  return markInfo;
}

}  // namespace

std::string MarkedPdfDate(const std::tm& t) {
  // tm_year counts from 1900 and tm_mon from 0, so 100 and 0 print as 2000 and 01. Zero padding
  // keeps single-digit fields at two places.
  return fmt::format("D:{:04d}{:02d}{:02d}{:02d}{:02d}{:02d}", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                     t.tm_hour, t.tm_min, t.tm_sec);
}

void WriteMarkInfoAndPieceInfo() {
  const CConversionContext* context = g_pConversionContext;
  if (context == nullptr) throw com::Error(com::E_POINTER, "no conversion context");
  if (context->settings.tagging == 0) return;
  const pdf::ObjDocument document = CallHost(pdf::DocModel::ObjDocumentOf, context->pdfDocument);
  const pdf::Object catalog = CallHost(pdf::PdfObj::Catalog, document);
  // The clock is read once, so both LastModified entries carry the same second.
  const std::string date = MarkedPdfDate(LocalTimeNow());
  const pdf::Object marked = OneEntryDictionary(document, "LastModified", DateString(document, date));
  CallHost(pdf::PdfObj::DictPut, catalog, MakeAtom("PieceInfo"),
           OneEntryDictionary(document, "MarkedPDF", marked));
  CallHost(pdf::PdfObj::DictPut, catalog, MakeAtom("LastModified"), DateString(document, date));
  CallHost(pdf::PdfObj::DictPut, catalog, MakeAtom("MarkInfo"),
           MarkInfoDictionary(document, context->settings.conformance));
}

}  // namespace vlmx
