#include "standins/printer/printed_copy.h"

#include <optional>

#include "platform/addin/settings.h"
#include "platform/com/ptr.h"
#include "platform/engine/environment.h"
#include "platform/engine/exports.h"
#include "platform/engine/options.h"
#include "platform/engine/result.h"
#include "platform/pdf/core_util.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/pend_support.h"
#include "platform/pdf/records.h"
#include "standins/addin/settings_store.h"
#include "standins/engine/convert/conversion.h"
#include "standins/engine/convert/turned_page.h"
#include "standins/engine/host/engine_tables.h"
#include "standins/engine/source/document_source.h"
#include "standins/layout/document_layout.h"
#include "standins/printer/form_widgets.h"
#include "standins/printer/printer_tables.h"

namespace standins::printer {
namespace {

using engine::Tables;

/// Closes the printed document on every path.
class PrintedDocument {
 public:
  explicit PrintedDocument(pdf::Document document) : document_(document) {}
  ~PrintedDocument() {
    if (document_ != pdf::Document()) Tables().Call(pdf::DocModel::Close, document_);
  }
  PrintedDocument(const PrintedDocument&) = delete;
  PrintedDocument& operator=(const PrintedDocument&) = delete;
  pdf::Document Get() const { return document_; }

 private:
  pdf::Document document_;
};

/// The standard the product's settings ask the file to meet (PDF/A 1..6, PDF/X 7 and 8), 0 for
/// none. The printer is set up by the same settings, so its print says what its device colours
/// mean (or the printing condition) in the output intent that such a file must carry.
int32_t ConformanceOfTheSettings() {
  const std::optional<com::Variant> value = addin::ReadSetting(::addin::settings::Conformance.id);
  return value && value->vt == com::VT_I4 ? value->lVal : 0;
}

constexpr int32_t kFirstPdfALevel = 1;
constexpr int32_t kLastPdfALevel = 6;

/// A plain print: every page, no structure, no outline, no dynamic view. A print for a standard
/// is drawn as that standard wants its pages (PDF/A-1's version, glyph sets and masks) and says
/// what its colours mean in an output intent; the claim itself is the caller's to make.
::engine::EngineOptions PlainPrintOptions() {
  ::engine::EngineOptions options;
  options.conformance = ConformanceOfTheSettings();
  options.pdfA = options.conformance >= kFirstPdfALevel && options.conformance <= kLastPdfALevel ? 1 : 0;
  options.tagging = 0;
  options.dynamicViewOff = 1;
  options.bookmarkPlacement = ::engine::BookmarkPlacement::None;
  return options;
}

/// The drawn print, and in `result` the version it is to be saved as.
pdf::Document DrawPlainly(com::IDispatch* document, ::engine::EngineResult& result) {
  const ::engine::EngineOptions options = PlainPrintOptions();
  ::engine::EngineEnvironment environment;
  environment.windowMode = ::engine::kWindowModeSilent;
  environment.document = document;
  pdf::Document printed;
  if (engine::Convert(options, environment, &printed, &result, engine::DrawingMode::Printer) !=
          ::engine::kConvertSucceeded ||
      printed == pdf::Document())
    throw PrintFailed("the document could not be drawn");
  return printed;
}

com::Ptr<engine::IEngineDocumentSource> PrintableSource(com::IDispatch* document) {
  com::Ptr<engine::IEngineDocumentSource> source =
      com::Ptr<engine::IEngineDocumentSource>::Adopt(engine::QuerySource(document));
  if (!source || source->Model() == nullptr || source->Layout() == nullptr)
    throw PrintFailed("the document offers nothing to print");
  return source;
}

void AddWidgets(com::IDispatch* document, pdf::Document printed) {
  const com::Ptr<engine::IEngineDocumentSource> source = PrintableSource(document);
  AddFormWidgets(printed, *source->Model(), *source->Layout());
}

void Save(pdf::Document printed, const std::u16string& windowsPath, const ::engine::EngineResult& drawn) {
  const pdf::ObjDocument objects = Tables().Call(pdf::DocModel::ObjDocumentOf, printed);
  Tables().Call(pdf::CoreUtil::SetMinorVersion, objects, static_cast<int16_t>(drawn.minorVersion));
  const pdf::FileSystem files = Tables().Call(pdf::PendSupport::DefaultFileSystem);
  pdf::SaveParams params;
  params.flags = pdf::kSaveFull;
  params.target = Tables().Call(pdf::PendSupport::PathFromString, files, Tables().Atom("WinUnicodePath"),
                                windowsPath.c_str(), pdf::HostPath());
  if (params.target == pdf::HostPath()) throw PrintFailed("the output path is not a file path");
  struct PathRelease {
    pdf::FileSystem files;
    pdf::HostPath path;
    ~PathRelease() { Tables().Call(pdf::PendSupport::ReleasePath, files, path); }
  } release{files, params.target};
  Tables().Call(pdf::DocModel::Save, printed, &params);
}

/// Calls `visit` with each page of the print, acquired for the call and released after it.
template <typename Visit>
void ForEachPage(pdf::Document printed, Visit&& visit) {
  const int32_t pages = Tables().Call(pdf::DocModel::PageCount, printed);
  for (int32_t i = 0; i < pages; ++i) {
    const pdf::Page page = Tables().Call(pdf::DocModel::AcquirePage, printed, i);
    struct Release {
      pdf::Page page;
      ~Release() { Tables().Call(pdf::DocModel::ReleasePage, page); }
    } release{page};
    visit(page);
  }
}

/// A print is drawing only: the links that the engine's drawing makes are no part of it. The
/// tagging of the print route makes the document's links from its marker runs.
void RemoveLinkAnnotations(pdf::Document printed) {
  const pdf::Atom link = Tables().Atom("Link");
  ForEachPage(printed, [&](pdf::Page page) {
    for (int32_t a = Tables().Call(pdf::DocModel::AnnotationCount, page) - 1; a >= 0; --a) {
      const pdf::Annotation annotation = Tables().Call(pdf::DocModel::AnnotationAt, page, a);
      if (Tables().Call(pdf::DocModel::AnnotationSubtype, annotation) == link)
        Tables().Call(pdf::DocModel::RemoveAnnotation, page, a);
    }
  });
}

/// The widgets of a page drawn turned are placed on its sheet as the drawing is.
void TurnAnnotationsOfTurnedPages(pdf::Document printed) {
  ForEachPage(printed, [](pdf::Page page) {
    if (Tables().Call(pdf::DocModel::Rotation, page) != 90) return;
    pdf::FixedRect sheet;
    Tables().Call(pdf::DocModel::MediaBox, page, &sheet);
    engine::TurnAnnotationRects(page, pdf::FixedToFloat(sheet.right));
  });
}

}  // namespace

void WritePrintedCopy(com::IDispatch* document, const std::u16string& windowsPath, GlyphsAfterPrint glyphs) {
  const PrinterTables tables;
  if (glyphs == GlyphsAfterPrint::kKeepForNextPrint)
    PrintableSource(document)->Layout()->KeepGlyphsForNextDrawing();
  ::engine::EngineResult drawn;
  const PrintedDocument printed(DrawPlainly(document, drawn));
  RemoveLinkAnnotations(printed.Get());
  AddWidgets(document, printed.Get());
  TurnAnnotationsOfTurnedPages(printed.Get());
  Save(printed.Get(), windowsPath, drawn);
}

void ReleaseKeptGlyphs(com::IDispatch* document) {
  const com::Ptr<engine::IEngineDocumentSource> source =
      com::Ptr<engine::IEngineDocumentSource>::Adopt(engine::QuerySource(document));
  if (source && source->Layout() != nullptr) source->Layout()->EndGlyphKeep();
}

void ReleaseLayout(com::IDispatch* document) {
  const com::Ptr<engine::IEngineDocumentSource> source =
      com::Ptr<engine::IEngineDocumentSource>::Adopt(engine::QuerySource(document));
  if (source) source->ReleaseLayout();
}

}  // namespace standins::printer
