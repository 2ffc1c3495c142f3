/*
 * Builds the output intent for a conformance value in the PDF/A or PDF/X range and hangs it in the
 * catalog as a one-entry OutputIntents array. The PDF/A branch embeds an ICC profile that Little
 * CMS generates; the PDF/X branch names a registered printing condition, embeds no profile and
 * goes on to the pages' trim boxes. An empty pdf::Object from a builder means there is no intent,
 * and the catalog then stays untouched. New objects are made through PdfObjects, while the catalog
 * and the pages are reached through the engine's tables.
 */
#include "standins/engine/metadata/output_intent.h"

#include <lcms2.h>

#include <string>

#include "platform/engine/options.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/pdf_obj.h"
#include "standins/engine/host/engine_tables.h"
#include "standins/engine/host/pdf_objects.h"

namespace standins::engine {
namespace {

/// sRGB, as PDF/A files name the space their device colours are meant in.
constexpr const char* kSrgbCondition = "sRGB IEC61966-2.1";
/// The printing condition of PDF/X files: offset printing on coated paper, registered with the
/// ICC, so that the file names it and needs no profile of its own.
constexpr const char* kPrintConditionIdentifier = "FOGRA39";
constexpr const char* kPrintCondition = "Coated FOGRA39 (ISO 12647-2:2004)";
constexpr const char* kCharacterizationRegistry = "http://www.color.org";

// Failure at any step, whether creating, measuring or saving the profile, comes back as an empty
// string, which is the one thing a caller has to test.
std::string SrgbProfile() {
  cmsHPROFILE profile = cmsCreate_sRGBProfile();
  if (profile == nullptr) return {};
  cmsUInt32Number size = 0;
  std::string bytes;
  // With a null buffer the call only reports how many bytes the profile takes, so that the string
  // can be sized before the second call fills it.
  if (cmsSaveProfileToMem(profile, nullptr, &size) && size > 0) {
    bytes.resize(size);
    if (!cmsSaveProfileToMem(profile, bytes.data(), &size)) bytes.clear();
  }
  cmsCloseProfile(profile);
  return bytes;
}

pdf::Object ColourSpaceIntent(const PdfObjects& objects) {
  const std::string profile = SrgbProfile();
  // Returns before any PDF object is made, so a missing profile leaves no half-built intent
  // behind.
  if (profile.empty()) return pdf::Object();
  const pdf::Object stream = objects.Dictionary();
  // N is the number of colour components of the ICC profile in the stream: three for RGB. It has
  // to change with the profile.
  objects.Put(stream, "N", objects.Integer(3));
  const pdf::Object intent = objects.Dictionary();
  objects.Put(intent, "Type", objects.Name("OutputIntent"));
  objects.Put(intent, "S", objects.Name("GTS_PDFA1"));
  objects.Put(intent, "OutputConditionIdentifier", objects.Bytes(kSrgbCondition));
  objects.Put(intent, "Info", objects.Bytes(kSrgbCondition));
  objects.Put(intent, "DestOutputProfile", objects.Stream(profile, stream, "FlateDecode"));
  return intent;
}

pdf::Object PrintConditionIntent(const PdfObjects& objects) {
  const pdf::Object intent = objects.Dictionary();
  objects.Put(intent, "Type", objects.Name("OutputIntent"));
  objects.Put(intent, "S", objects.Name("GTS_PDFX"));
  objects.Put(intent, "OutputConditionIdentifier", objects.Bytes(kPrintConditionIdentifier));
  objects.Put(intent, "OutputCondition", objects.Bytes(kPrintCondition));
  objects.Put(intent, "RegistryName", objects.Bytes(kCharacterizationRegistry));
  objects.Put(intent, "Info", objects.Bytes(kPrintCondition));
  return intent;
}

/// An acquired page, released on every path out.
class AcquiredPage {
 public:
  AcquiredPage(pdf::Document document, int32_t index)
      : page_(Tables().Call(pdf::DocModel::AcquirePage, document, index)) {}
  ~AcquiredPage() { Tables().CallInCleanup(pdf::DocModel::ReleasePage, page_); }
  // A copy would release the same page a second time.
  AcquiredPage(const AcquiredPage&) = delete;
  AcquiredPage& operator=(const AcquiredPage&) = delete;
  pdf::Page Get() const { return page_; }

 private:
  pdf::Page page_;
};

/// Gives every page a trim box equal to its media box: the pages are printed as laid out.
void WriteTrimBoxes(const PdfObjects& objects) {
  const pdf::Document document = objects.GetDocument();
  const int32_t pages = Tables().Call(pdf::DocModel::PageCount, document);
  for (int32_t index = 0; index < pages; ++index) {
    // Lives for one turn of the loop, so each page is released before the next is acquired.
    const AcquiredPage page(document, index);
    const pdf::Object dictionary = Tables().Call(pdf::DocModel::PageDictionary, page.Get());
    const pdf::Object mediaBox = objects.Get(dictionary, "MediaBox");
    if (mediaBox != pdf::Object()) objects.Put(dictionary, "TrimBox", mediaBox);
  }
}

}  // namespace

// A value outside both ranges returns before anything is created. By the header's numbering, 2
// takes the sRGB branch, and 7 takes the printing condition and the trim boxes.
void WriteOutputIntent(const PdfObjects& objects, int32_t conformance) {
  const bool pdfA = conformance >= ::engine::kFirstPdfALevel && conformance <= ::engine::kLastPdfALevel;
  const bool pdfX = conformance >= ::engine::kFirstPdfXLevel && conformance <= ::engine::kLastPdfXLevel;
  if (!pdfA && !pdfX) return;
  const pdf::Object intent = pdfA ? ColourSpaceIntent(objects) : PrintConditionIntent(objects);
  if (intent == pdf::Object()) return;
  const pdf::Object intents = objects.Array();
  objects.Append(intents, intent);
  objects.Put(Tables().Call(pdf::PdfObj::Catalog, objects.Layer()), "OutputIntents", intents);
  if (pdfX) WriteTrimBoxes(objects);
}

}  // namespace standins::engine
