#include "module/workflow/print_route_conformance.h"

#include <string>

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/include/request_globals.h"
#include "module/structmodel/conformance_identification.h"
#include "module/structmodel/struct_atoms.h"
#include "module/workflow/dispatch_call.h"
#include "module/workflow/engine_flattening.h"
#include "platform/addin/prog_ids.h"
#include "platform/addin/word_object.h"
#include "platform/com/class_factory.h"
#include "platform/pdf/pdf_obj.h"

namespace vlmx {

namespace {

constexpr int32_t kFirstPdfALevel = 1;
constexpr int32_t kLastPdfALevel = 6;

// The add-in's Word object for one call: the one of the request when it is still there.
class AddinWordForCall {
 public:
  AddinWordForCall() {
    if (g_spAddinWord) return;
    g_spAddinWord = com::CreateInstance<addin::IAddinWord>(addin::kWordProgId);
    created_ = true;
  }
  ~AddinWordForCall() {
    if (created_) g_spAddinWord.Reset();
  }
  AddinWordForCall(const AddinWordForCall&) = delete;
  AddinWordForCall& operator=(const AddinWordForCall&) = delete;

 private:
  bool created_ = false;
};

}  // namespace

void WritePrintedPdfConformance(CConversionContext& context) {
  // The print is flattened as the engine's output is, by the same pass: a claim that allows no
  // transparency is made only for pages that hold none.
  if (NeedsTransparencyFlattening(context.settings) && !FlattenEngineOutput(context.pdfDocument))
    DropTransparencyBoundClaim(context.settings);
  const int32_t conformance = context.settings.conformance;
  WritePdfaIdentification(context.pdfDocument, conformance);
  // An untagged file (tagging given up for what a tagged print cannot follow, or after a library
  // error) is no PDF/UA file, whatever was asked.
  WritePdfuaIdentification(context.pdfDocument, context.settings.pdfUA != 0 && context.settings.tagging != 0);
  if (conformance < kFirstPdfALevel || conformance > kLastPdfALevel) return;
  const AddinWordForCall word;
  std::u16string block = CallMethod<std::u16string>(g_spAddinWord.Get(), addin::word_object::XmpBlock);
  InsertIntoXmpPacket(context.pdfDocument, std::move(block));
}

void WriteOneColumnLayout(const CConversionContext& context) {
  const pdf::Object catalog = CallHost(pdf::PdfObj::Catalog, context.pdfObjDocument);
  CallHost(pdf::PdfObj::DictPut, catalog, MakeAtom("PageLayout"),
           CallHost(pdf::PdfObj::NewName, context.pdfObjDocument, false, MakeAtom("OneColumn")));
}

}  // namespace vlmx
