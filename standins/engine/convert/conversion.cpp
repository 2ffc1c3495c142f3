/*
 * Converts a laid-out document into a PDF document. Convert obtains the source and hands it to a
 * Conversion, whose Run picks the pages, records their fonts, creates all the PDF pages and then
 * draws and publishes them one by one. What depends on every page having been drawn, such as the
 * end of the structure and the heading outline, follows the loop, and the result is filled in
 * last. Guards hold the PDF document and its pages throughout, so a failure or a cancelled run
 * closes what was made; only a completed run hands the document to the caller.
 */
#include "standins/engine/convert/conversion.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/com/ptr.h"
#include "platform/engine/environment.h"
#include "platform/engine/exports.h"
#include "platform/engine/listener.h"
#include "platform/engine/options.h"
#include "platform/engine/result.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/page_edit_content.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/records.h"
#include "standins/document/model/document.h"
#include "standins/document/model/shape.h"
#include "standins/engine/comments/comment_writer.h"
#include "standins/engine/content/opacity_states.h"
#include "standins/engine/convert/conversion_notices.h"
#include "standins/engine/convert/drawn_glyphs.h"
#include "standins/engine/convert/font_recording.h"
#include "standins/engine/convert/page_output.h"
#include "standins/engine/convert/page_selection.h"
#include "standins/engine/figures/shape_index.h"
#include "standins/engine/fonts/font_catalog.h"
#include "standins/engine/forms/form_fields.h"
#include "standins/engine/host/engine_tables.h"
#include "standins/engine/host/host_error_frame.h"
#include "standins/engine/host/pdf_objects.h"
#include "standins/engine/images/image_store.h"
#include "standins/engine/links/destinations.h"
#include "standins/engine/links/link_index.h"
#include "standins/engine/metadata/document_language.h"
#include "standins/engine/metadata/document_metadata.h"
#include "standins/engine/metadata/output_intent.h"
#include "standins/engine/outline/outline_writer.h"
#include "standins/engine/pages/draw_context.h"
#include "standins/engine/pages/paragraph_chain.h"
#include "standins/engine/source/document_source.h"
#include "standins/engine/structure/dynamic_view.h"
#include "standins/engine/structure/page_tags.h"
#include "standins/engine/structure/structure_writer.h"
#include "standins/engine/structure/text_language.h"
#include "standins/layout/document_layout.h"

namespace standins::engine {
namespace {

using ::engine::BookmarkPlacement;
using ::engine::EngineEnvironment;
using ::engine::EngineOptions;
using ::engine::EngineResult;

/// The title of the one outline item that holds Word's bookmarks.
constexpr const char16_t* kBookmarksTitle = u"Bookmarks";

/// Closes the PDF document unless the conversion hands it over.
class DocumentGuard {
 public:
  explicit DocumentGuard(pdf::Document document) : document_(document) {}
  // A null handle means that Release has handed the document over, so there is nothing left to
  // close.
  ~DocumentGuard() {
    if (document_ != pdf::Document()) Tables().CallInCleanup(pdf::DocModel::Close, document_);
  }
  DocumentGuard(const DocumentGuard&) = delete;
  DocumentGuard& operator=(const DocumentGuard&) = delete;
  pdf::Document Get() const { return document_; }
  // Leaves a null handle behind, which turns the destructor into a no-op. Run calls this as its
  // last step before returning success, so every earlier exit still closes the document.
  pdf::Document Release() { return std::exchange(document_, pdf::Document()); }

 private:
  pdf::Document document_;
};

/// Releases the acquired pages on every path out.
class PagesGuard {
 public:
  explicit PagesGuard(PageMap& map) : map_(map) {}
  ~PagesGuard() {
    for (pdf::Page page : map_.pages) {
      // The map has an entry for every laid-out page, and those outside the converted span stay
      // null.
      if (page != pdf::Page()) Tables().CallInCleanup(pdf::DocModel::ReleasePage, page);
    }
  }
  // A copy would release the same pages a second time.
  PagesGuard(const PagesGuard&) = delete;
  PagesGuard& operator=(const PagesGuard&) = delete;

 private:
  PageMap& map_;
};

// The pages that the selection touches, or nothing when selection marking is off, the source
// reports no selection, or either end has no page in the layout.
std::optional<PageSpan> SelectionPages(const EngineOptions& options, IEngineDocumentSource& source,
                                       layout::DocumentLayout& layout) {
  StoryRange selection;
  if (options.markingMode != ::engine::kMarkingModeSelection || !source.Selection(&selection))
    return std::nullopt;
  const auto first = layout.PageOf(layout::kMainStory, selection.start);
  // The selection's end is exclusive, so its last character is at end - 1: for 10 to 25 the page
  // of 24 counts, not that of 25. An empty selection at 10 would give 9, and the maximum brings it
  // back to 10.
  const auto last = layout.PageOf(layout::kMainStory, std::max(selection.start, selection.end - 1));
  if (!first || !last) return std::nullopt;
  return PageSpan{*first, *last};
}

// Keeps one slot per laid-out page, so the map is indexed by layout page number even when only
// part of the document is converted. With pages 3 to 5 of 10, the map has ten slots and only 3, 4
// and 5 are filled.
PageMap CreatePages(pdf::Document document, const layout::LayoutResult& laidOut, const PageSpan& span) {
  PageMap map;
  map.pages.assign(laidOut.pages.size(), pdf::Page());
  for (int32_t index = span.first; index <= span.last; ++index) {
    const layout::PageGeometry& geometry = laidOut.pages[static_cast<size_t>(index)].geometry;
    // The box is given as left, top, right and bottom with y upwards, so the page height is the
    // top edge and 0 the bottom.
    const pdf::FixedRect box{0, pdf::FloatToFixed(static_cast<float>(geometry.height)),
                             pdf::FloatToFixed(static_cast<float>(geometry.width)), 0};
    map.pages[static_cast<size_t>(index)] =
        Tables().Call(pdf::DocModel::NewPage, document, pdf::kAfterLast, &box);
  }
  return map;
}

/// Charts and diagrams that are left as empty frames: a chart is not when the engine draws it or
/// the picture the document carries for it. Embedded objects are not counted: they
/// hold the media and 3D players that the module places over their frames.
void NoteUndrawnObjects(const layout::LayoutResult& laidOut, const PageSpan& span, const ShapeIndex& shapes,
                        ImageStore& images) {
  // Page indexes count from 0 and the notices from 1: an object on page index 4 is reported as
  // page 5.
  for (const layout::UndrawnObject& object : laidOut.undrawn) {
    if (object.page < span.first || object.page > span.last) continue;
    const document::Shape* shape = shapes.Find(object.id);
    if (shape == nullptr) continue;
    // The carried picture is asked for only when the engine does not draw the chart itself; the
    // notice needs both to be missing.
    if (shape->kind == document::ShapeKind::Chart && !images.DrawsChart(shape->chartPart) &&
        images.ResourceOf(shape->imagePart).empty())
      NoteUndrawnObject(object.page + 1, UndrawnKind::Chart);
    if (shape->kind == document::ShapeKind::Diagram) NoteUndrawnObject(object.page + 1, UndrawnKind::Diagram);
  }
}

/// PDF/A-1a and -1b, conformance codes 1 and 2.
bool IsPdfA1(const EngineOptions& options) { return options.pdfA != 0 && options.conformance <= 2; }

// Reports what the caller must know about the finished PDF: how to save it, its version, and
// whether the dynamic view came about.
void FillResult(const EngineOptions& options, const DynamicView& view, EngineResult& result) {
  result.saveFlags = pdf::kSaveFull;
  const bool pdfA1 = IsPdfA1(options);
  result.majorVersion = 1;
  // PDF/A-1 is based on PDF 1.4, so a higher version would not fit that conformance.
  result.minorVersion = pdfA1 ? 4 : 7;
  // A dynamic view that was asked for and could not be made fails, and the caller tags the plain
  // route.
  result.dynamicViewFailed = ::engine::WantsDynamicView(options) && !view.Active() ? 1 : 0;
  result.engineObject = view.Handle().Value();
}

/// Form fields need a printed copy, whose widgets the caller takes over page by page: only a
/// conversion of every page pairs its pages with the printed ones.
bool NeedsPrintedCopy(const document::Document& model, const PageSpan& span, int32_t pageCount) {
  return span.first == 0 && span.last == pageCount - 1 && !FormFieldsOf(model).empty();
}

class Conversion {
 public:
  // The options, environment and source are kept as references, so they must outlive the object;
  // Convert uses it as a temporary within one statement.
  Conversion(const EngineOptions& options, const EngineEnvironment& environment,
             IEngineDocumentSource& source, DrawingMode mode)
      : options_(options), environment_(environment), source_(source), mode_(mode) {}

  int32_t Run(pdf::Document* out, EngineResult* result);

 private:
  bool ReportProgress(int32_t done, int32_t total) const;
  /// Whether the layout may let go of its glyphs once the run is done: after a tagged
  /// conversion of its own or a print, only position questions read the lines until something
  /// draws again.
  bool ReleasesGlyphs() const {
    // An untagged engine run keeps its glyphs, while a print lets go of them whatever the tagging
    // option says.
    return mode_ == DrawingMode::Printer || (mode_ == DrawingMode::Engine && options_.tagging != 0);
  }
  void WriteOutline(const DrawContext& context, const Destinations& destinations,
                    const std::vector<OutlineEntry>& headings) const;

  const EngineOptions& options_;
  const EngineEnvironment& environment_;
  IEngineDocumentSource& source_;
  DrawingMode mode_;
};

// Returns false only when the callback asks to cancel; without a callback the conversion always
// goes on. A total of 0 counts as complete, which avoids dividing by zero.
bool Conversion::ReportProgress(int32_t done, int32_t total) const {
  if (environment_.progress == nullptr) return true;
  const float progress = total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 1.0f;
  return environment_.progress(nullptr, progress, nullptr) != ::engine::kProgressCancel;
}

// Writes at most one kind of outline; any other placement leaves the PDF without one. The headings
// come from the drawn pages, so a partial conversion lists only its own.
void Conversion::WriteOutline(const DrawContext& context, const Destinations& destinations,
                              const std::vector<OutlineEntry>& headings) const {
  if (options_.bookmarkPlacement == BookmarkPlacement::Headings) {
    WriteHeadingOutline(context.objects.GetDocument(), destinations, headings);
  } else if (options_.bookmarkPlacement == BookmarkPlacement::WordBookmarks) {
    WriteBookmarkOutline(context, destinations, kBookmarksTitle);
  }
}

int32_t Conversion::Run(pdf::Document* out, EngineResult* result) {
  document::Document* model = source_.Model();
  layout::DocumentLayout* layout = source_.Layout();
  // Checked before any PDF object is made, so there is nothing to undo.
  if (model == nullptr || layout == nullptr) return ::engine::kConvertFailed;
  const layout::LayoutResult& laidOut = layout->Result();
  const PageSpan span = SelectPages(static_cast<int32_t>(laidOut.pages.size()), RangeOf(options_.pageRange),
                                    SelectionPages(options_, source_, *layout));
  // Declared ahead of the guards and so destroyed after them: the frame is still in place while
  // they release the pages and close the document.
  const HostErrorFrame frame;
  DocumentGuard closer(Tables().Call(pdf::DocModel::Create));
  const PdfObjects objects(closer.Get());

  FontCatalog fonts;
  fonts.ListGlyphSets(IsPdfA1(options_));
  // The fonts of the whole span are recorded before fonts.Write below turns the catalog into
  // resources, because every page shares that one set. The size returned here also serves as the
  // listener's scale and the base text look.
  const double bodySize = RecordFonts(laidOut, span, fonts);
  PageMap pageMap = CreatePages(objects.GetDocument(), laidOut, span);
  // Declared after the document guard, so on the way out the pages are released before the
  // document may be closed.
  const PagesGuard pagesGuard(pageMap);
  ImageStore images(*model, objects);
  // PDF/A-1 does not allow transparency, which rules out soft masks; the context's softMasks below
  // follows the same test.
  images.UseHardMasks(IsPdfA1(options_));
  const PageResources resources{fonts.Write(objects), images.Resources()};
  const bool tagging = options_.tagging != 0;
  // A dynamic view is requested only together with tagging, even if the options ask for it alone.
  const DynamicView view(objects.GetDocument(), tagging && ::engine::WantsDynamicView(options_));
  const StructureWriter structure(objects, tagging, view, DocumentLanguage(*model));
  const LinkIndex links(*model);
  const ShapeIndex shapes(*model);
  NoteUndrawnObjects(laidOut, span, shapes, images);
  ParagraphChain paragraphs;
  OpacityStates opacities(objects);
  // The initialisers are matched by position, so their order has to follow DrawContext's members.
  DrawContext context{*model, *layout, objects, fonts,      images,   structure,
                      links,  shapes,  pageMap, paragraphs, opacities};
  context.softMasks = !IsPdfA1(options_);
  context.mode = mode_;
  // Built before the loop, since every page is drawn with it; all the PDF pages of the span exist
  // by now, including those not drawn yet.
  const Destinations destinations(context, objects.GetDocument());
  // Only the dynamic view lets notes, figures and text boxes stand between the halves of a cut
  // element.
  SectionOrder order(structure.Sect(), view.Active());
  ::engine::IVLMXEngineListener* listener = environment_.listener;
  if (listener != nullptr) listener->SetScale(bodySize);

  std::vector<OutlineEntry> headings;
  DrawnGlyphs drawn(*layout, ReleasesGlyphs());
  // Pages go in ascending order, which also sets the order of the structure's content and of the
  // collected headings.
  for (int32_t index = span.first; index <= span.last; ++index) {
    PageOutput page(context, destinations, resources, laidOut.pages[static_cast<size_t>(index)],
                    pageMap.PdfPageOf(index));
    page.Draw();
    // The page's tags exist only once Draw has run. Its top-level elements are attached first and
    // the trailing ones are handed over separately.
    if (structure.Tagging()) {
      order.AttachPage(page.Drawing().tags.TopLevel());
      order.AttachAtEnd(page.Drawing().tags.Trailing());
    }
    page.Publish(listener);
    drawn.PageDrawn(index);
    for (const OutlineHeading& heading : page.Drawing().headings) {
      // The heading is stored with its layout page index, as the page's own drawing state ends
      // with this iteration.
      headings.push_back({heading.level, heading.title, index, heading.x, heading.y});
    }
    // Progress counts within the span: for pages 3 to 7, finishing page 3 reports 1 of 5, or 0.2.
    // On cancelling, the guards clean up, and neither the output document nor the result has been
    // written.
    if (!ReportProgress(index - span.first + 1, span.Count())) return ::engine::kConvertCancelled;
  }
  // Comes after the last page, when no more elements can be attached.
  if (structure.Tagging()) order.Finish();
  view.CompleteStyles(structure.Sect(), TextLook{static_cast<float>(bodySize), false, {}});
  structure.Finish();
  WriteOutline(context, destinations, headings);
  if (options_.comments != 0) WriteCommentAnnotations(context);
  WriteXmp(objects, *model);
  WriteDocumentLanguage(objects, *model);
  WriteOutputIntent(objects, options_.conformance);
  FillResult(options_, view, *result);
  // The page count is that of the whole layout, not of the span, since the printed copy is needed
  // only when the two agree.
  result->printerRoute = NeedsPrintedCopy(*model, span, static_cast<int32_t>(laidOut.pages.size())) ? 1 : 0;
  *out = closer.Release();
  return ::engine::kConvertSucceeded;
}

}  // namespace

int32_t Convert(const EngineOptions& options, const EngineEnvironment& environment, pdf::Document* document,
                EngineResult* result, DrawingMode mode) {
  const com::Ptr<IEngineDocumentSource> source =
      com::Ptr<IEngineDocumentSource>::Adopt(QuerySource(environment.document));
  // A document that offers no source is a bad argument, whereas a source without a model or layout
  // fails later, in Run.
  if (!source) return ::engine::kConvertBadArguments;
  return Conversion(options, environment, *source, mode).Run(document, result);
}

}  // namespace standins::engine
