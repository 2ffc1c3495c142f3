/*
 * Prepares the Word document on one of two routes, chosen by the tagging option. Run first makes
 * the context, stores it in the request and does the steps both routes share; MarkForTagging or
 * MarkForLinks then works on that context. The request owns the context and PrintPreparation only
 * points to it, so it must not be replaced during the run.
 */
#include "module/marking/print_preparation.h"

#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/document_preparation.h"
#include "module/marking/marking_progress.h"
#include "module/marking/marking_settings.h"
#include "module/marking/note_references.h"
#include "module/marking/numbered_hyperlinks.h"
#include "module/marking/paragraph_bookmarks.h"
#include "module/marking/revision_tracking_guard.h"
#include "module/marking/shape_transparency.h"
#include "module/marking/zero_width_pass.h"
#include "module/tagging/screen_updating_guard.h"
#include "module/workflow/performance_log.h"
#include "platform/word/all.h"

namespace vlmx {

namespace {

constexpr std::u16string_view kZeroWidthTimingLabel =
    u"PrepareBeforeFirstPrint: Total time taken to Add ZWChars:\t";
/// MarkParagraphs' flagged-style mode that takes flagged styles everywhere.
constexpr int32_t kFlaggedEverywhere = -1;
/// The fields of text frames are locked too.
constexpr bool kSkipTextFrames = false;

void UpdateTablesOfContents(const word::Document& document) {
  const word::TablesOfContents tables = document.TablesOfContents();
  // Refreshes page numbers and leaves the entries as they are; each table is guarded so that one
  // failure does not stop the rest.
  for (int32_t i = 1, n = tables.Count(); i <= n; ++i)
    Swallow(ErrorKinds::Com, "UpdatePageNumbers", [&] { tables.Item(i).UpdatePageNumbers(); });
}

class PrintPreparation {
 public:
  explicit PrintPreparation(CConversionContext& request) : request_(request) {}

  void Run() {
    request_.docPrep = MakeDocPrepContext(false);
    prep_ = request_.docPrep.get();
    // Document() reads this field, so it has to be set before any helper or pass uses the context.
    prep_->document = request_.wordDocument;
    if (IsDynamicPDFCreationActive(request_)) RecordDocumentNames();
    CloseSpecialPane(request_);
    ReadHyperlinkBase(request_);
    PrepassStoryRanges(*prep_, kSkipTextFrames);
    if (marking::TaggingOption(request_))
      MarkForTagging();
    else
      MarkForLinks();
  }

 private:
  word::Document Document() const { return word::Document(prep_->document); }

  void RecordDocumentNames() {
    prep_->sourceName = com::Bstr(Document().Name());
    prep_->sourcePath = com::Bstr(Document().FullName());
  }

  void MarkForTagging() {
    if (marking::InlineStructureOption(request_)) prep_->CollectLinkedStyleNames();
    prep_->CreateElementTables();
    const uint32_t start = StartTimer();
    {
      // The block ends this guard before the time is logged, so screen updating is already
      // restored by then.
      const ScreenUpdatingOff screen{com::Dispatch(request_.wordApp)};
      AddZWChars(*prep_);
    }
    LogElapsedTime(kZeroWidthTimingLabel, start);
    if (marking::PollCancel(request_)) return;
    MarkTransparentShapes(*prep_);
  }

  /// With tagging off only links and bookmarks are marked, with revision tracking off so that the
  /// markers do not become tracked insertions.
  void MarkForLinks() {
    // Both guards also cover the early return on a cancel, and they are undone in reverse order,
    // the screen first.
    const RevisionTrackingOff tracking{Document()};
    const ScreenUpdatingOff screen{com::Dispatch(request_.wordApp)};
    Swallow(ErrorKinds::Com, "AutoWordSelection",
            [&] { word::Application(request_.wordApp).Options().SetAutoWordSelection(false); });
    MarkTextFrameHyperlinks(*prep_);
    if (marking::CrossReferenceLinkOption(request_)) UpdateTablesOfContents(Document());
    // Either setting is enough. The mode -1 is neither 0 nor 1, so flagged styles are taken inside
    // and outside tables.
    if (marking::StyleBookmarkSetting(request_) || marking::WordBookmarkSetting(request_))
      MarkParagraphs(*prep_, true, true, kFlaggedEverywhere);
    // MarkParagraphs returns normally after a cancel, so it has to be asked about here before the
    // hyperlinks are marked.
    if (marking::PollCancel(request_)) return;
    MarkHyperlinks(*prep_);
    if (marking::NoteLinkOption(request_) && !marking::MarksSelectionOnly(request_))
      MarkFootnoteEndnoteRefs(*prep_);
  }

  CConversionContext& request_;
  // Null until Run sets it; the private methods rely on it and may be called only after that.
  DocPrepContext* prep_ = nullptr;
};

}  // namespace

void PrepareDocumentBeforePrint(CConversionContext& context) { PrintPreparation(context).Run(); }

}  // namespace vlmx
