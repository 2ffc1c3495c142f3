/*
 * Prepares the request's Word document for the engine print by editing and marking it through
 * Word's object model. EngineMarkingPass::Run builds a fresh preparation context, which the
 * request owns, and hands it to the steps in a fixed order: name fields, hyperlink base, shapes
 * and locked fields, style paragraphs, formatting runs, then note references. The steps share the
 * request's settings and g_nLastError; many of them run only while it is Success, and a cancel at
 * a progress report ends the pass early. The steps that type into the text also need the document
 * to be editable. The run searches share Word's one selection, so each resets it and its criteria
 * first.
 */
#include "module/marking/engine_marking_pass.h"

#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/include/host_frame.h"
#include "module/include/last_error.h"
#include "module/include/request_access.h"
#include "module/include/request_globals.h"
#include "module/logging/feature_flag.h"
#include "module/marking/bookmark_styles.h"
#include "module/marking/character_style_runs.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/document_preparation.h"
#include "module/marking/equation_fields.h"
#include "module/marking/formatting_runs.h"
#include "module/marking/marked_element.h"
#include "module/marking/marking_progress.h"
#include "module/marking/marking_settings.h"
#include "module/marking/media_marking.h"
#include "module/marking/note_references.h"
#include "module/marking/paragraph_bookmarks.h"
#include "module/marking/paragraph_locators.h"
#include "module/tagging/marker_constants.h"
#include "module/tagging/screen_updating_guard.h"
#include "module/workflow/configure_server.h"
#include "module/workflow/dispatch_call.h"
#include "platform/addin/settings.h"
#include "platform/word/all.h"

namespace vlmx {

namespace {

/// Removal of user and file names from headers and footers.
constexpr FeatureFlag kRemoveNameFieldsFlag{u"QXSV_10504", true};
/// The add-in's bookmark choice by index: headings (0) and other styles (1).
constexpr int32_t kHeadingChoice = 0;
constexpr int32_t kStyleChoice = 1;
/// Flagged-style modes of MarkParagraphs.
constexpr int32_t kFlaggedInTables = 1;
// A separate value from kFlaggedInTables because the limit to tables applies only in page-order
// mode; see MarkStyleParagraphs.
constexpr int32_t kFlaggedEverywhere = -1;
// Percentages of the three progress reports: after the prepass, after the style paragraphs have
// been marked (not just after PrepareBookmarks), and at the end of the pass.
constexpr float kAfterPrepassPercent = 2.0f;
constexpr float kAfterBookmarksPercent = 5.0f;
constexpr float kAfterMarkingPercent = 8.0f;
/// Every call of this pass marks headings too.
constexpr bool kKeepHeadings = false;

bool RemovesNameFields() {
  static CachedFeatureFlag flag{kRemoveNameFieldsFlag};
  return flag.Enabled();
}

bool IsNameField(word::WdFieldType type) {
  return type == word::WdFieldType::UserName || type == word::WdFieldType::FileName;
}

// Covers the header or footer kinds of one section, which Word numbers from 1: primary, first page
// and even pages.
void RemoveNameFieldsOf(const word::HeadersFooters& stories) {
  for (int32_t j = 1, n = stories.Count(); j <= n; ++j) {
    const word::Range story = stories.Item(static_cast<word::WdHeaderFooterIndex>(j)).Range();
    // Counts down because a deletion renumbers the fields after it. With three fields, deleting
    // number 2 turns the old 3 into 2, which has been visited already, and the walk goes on to 1;
    // counting up would skip it.
    for (int32_t k = story.Fields().Count(); k >= 1; --k) {
      const word::Field field = story.Fields().Item(k);
      if (IsNameField(field.Type())) field.Delete();
    }
  }
}

/// Whether the add-in's bookmark style list already holds the document's styles.
bool StyleListCurrent() {
  return com::Dispatch(com::Ptr<com::IDispatch>(AddinSettings()))
      .Get<bool>(addin::settings::StyleListCurrent.id);
}

// The setting is a property that takes an index, so one id serves both kHeadingChoice and
// kStyleChoice.
int32_t IndexedBookmarkChoice(int32_t index) {
  return com::Dispatch(com::Ptr<com::IDispatch>(AddinSettings()))
      .Get<int32_t>(addin::settings::IndexedBookmarkOption.id, index);
}

/// Starts a fresh search from the story's start and gives the font of its criteria.
word::Font FreshFindFont(const word::Selection& selection) {
  // The caller's search must begin at the top of the story, wherever the previous one left the
  // selection. Clearing the criteria matters as much: a superscript criterion left in place would
  // be combined with the subscript one, and the search would ask for both. The returned font
  // belongs to the selection's Find, so setting a property on it sets a search criterion and
  // formats no text.
  selection.HomeKey(word::WdUnits::Story);
  selection.Find().ClearFormatting();
  return selection.Find().Font();
}

/// The marking that types into the document, run only while it may be edited and tagging is on.
void MarkTaggedRuns(CConversionContext& request, DocPrepContext& prep) {
  // The searches move this selection, so the user's own selection is not kept.
  word::Selection selection = word::Document(prep.document).ActiveWindow().Selection();
  const bool inlineStructure = marking::InlineStructureOption(request);
  if (inlineStructure) {
    prep.CollectLinkedStyleNames();
    // Tested again after the style names are collected, so that an error recorded by then stops
    // the character style search; MarkFontAttributeRuns makes the same test before each of its
    // searches.
    if (g_nLastError == last_error::Success) {
      const word::Range range = selection.Range();
      MarkCharacterStyleRuns(prep, selection, marker_code::CharacterStyle, 0, range, true, kKeepHeadings);
    }
    MarkFontAttributeRuns(prep, selection);
  }
  // Equation fields do not depend on the inline structure option; they are marked between the font
  // attribute runs and the underlined runs.
  if (g_nLastError == last_error::Success) MarkEquationFields(prep, kKeepHeadings);
  if (inlineStructure && g_nLastError == last_error::Success) MarkUnderlineAndOutlineRuns(prep, selection);
}

// One run of the pass over one request. It keeps a reference to the request, which must outlive
// it.
class EngineMarkingPass {
 public:
  explicit EngineMarkingPass(CConversionContext& request) : request_(request) {}

  void Run() {
    EmptyBookmarkTables();
    request_.docPrep = MakeDocPrepContext(true);
    prep_ = request_.docPrep.get();
    prep_->document = request_.wordDocument;
    // Comes before the marking steps, so they meet headers and footers from which the name fields
    // are already gone.
    RemoveNameFieldsWhenFlagged();
    if (IsDynamicPDFCreationActive(request_)) RecordDocumentNames();
    NameDocumentElements(request_);
    if (marking::HyperlinkOption(request_) || marking::ThirdLinkOption(request_)) ReadHyperlinkBase(request_);
    // Lives until Run returns, so the early return after a cancel and an exception from Word both
    // pass through its destructor.
    const ScreenUpdatingOff screen{com::Dispatch(request_.wordApp)};
    if (!MarkDocument()) return;
    // Only a value still at 0 is replaced, so the 1 that MarkDocument sets for a non-empty media
    // list stays. The typed-marker setting is read here, after the marking steps have finished.
    if (marking::Editable(request_) && request_.settings.headerFooterPresent == 0)
      request_.settings.headerFooterPresent = request_.settings.markerTextTyped;
    if (g_nLastError == last_error::Success) marking::ReportPercent(request_, kAfterMarkingPercent);
  }

 private:
  void RemoveNameFieldsWhenFlagged() {
    if (!RemovesNameFields()) return;
    // Failures of any kind end here, so a header that Word will not edit does not stop the
    // conversion; fields deleted before the failure stay deleted.
    Swallow(ErrorKinds::Any, "RemoveHeaderFooterNameFields", [&] {
      const HostFrame frame;
      RemoveHeaderFooterNameFields(*prep_);
    });
  }

  void RecordDocumentNames() {
    const word::Document document(prep_->document);
    prep_->sourceName = com::Bstr(document.Name());
    prep_->sourcePath = com::Bstr(document.FullName());
  }

  /// Marks the document's links, fields, notes, shapes and runs; false when a cancel at a progress
  /// report ends the pass at once.
  bool MarkDocument() {
    // Any one of the four options is enough for the shape scan. The same value is passed to
    // PrepassStoryRanges as skipTextFrames, so after a scan the prepass leaves text frames out.
    const bool scanned = marking::RichMediaOption(request_) || marking::ThreeDOption(request_) ||
                         marking::HyperlinkOption(request_) || marking::ThirdLinkOption(request_);
    if (scanned) ScanShapesForMedia(*prep_);
    if (marking::Editable(request_)) {
      PrepassStoryRanges(*prep_, scanned);
      if (request_.settings.headerFooterPresent == 0)
        request_.settings.headerFooterPresent = prep_->mediaList.empty() ? 0 : 1;
    }
    // ReportPercent returns true for a cancel. The test of g_nLastError comes first, so nothing is
    // reported once an error is recorded.
    if (g_nLastError == last_error::Success && marking::ReportPercent(request_, kAfterPrepassPercent))
      return false;
    // Must precede MarkStyleParagraphs, which chooses its mode from the bookmarkPlacement that
    // this step may reset.
    if (marking::StyleBookmarkSetting(request_)) PrepareBookmarks();
    MarkStyleParagraphs();
    if (g_nLastError == last_error::Success && marking::ReportPercent(request_, kAfterBookmarksPercent))
      return false;
    if (marking::Editable(request_) && marking::TaggingOption(request_)) MarkTaggedRuns(request_, *prep_);
    // Note references are left alone when only the selection is being marked.
    if (g_nLastError == last_error::Success && marking::Editable(request_) &&
        marking::NoteLinkOption(request_) && !marking::MarksSelectionOnly(request_))
      MarkFootnoteEndnoteRefs(*prep_);
    return true;
  }

  /// The add-in's style list is brought up to date with the document; then a registry bookmark
  /// style in use takes the place of the page-order mode and of the
  /// heading bookmarks.
  void PrepareBookmarks() {
    if (!StyleListCurrent()) ConfigureServerEx(configure_mode::Styles);
    // The registry styles are read only if page-order mode is on. When they are in use, placement
    // becomes 0, and MarkStyleParagraphs then takes its mode from the heading choice instead of
    // from the presence of tables.
    if (request_.settings.bookmarkPlacement == marking::kBookmarkModePageOrder &&
        ReadBookmarkStyles(request_))
      request_.settings.bookmarkPlacement = 0;
    if (request_.settings.bookmarkOptionIndexed0Copy != 0 && ReadBookmarkStyles(request_))
      request_.settings.bookmarkOptionIndexed0Copy = 0;
  }

  // Picks the two arguments of MarkParagraphs. In page-order mode a document with tables gives 1
  // and one without gives 0; in the other modes the heading choice gives -1 or 0. With mode 0 and
  // the style choice off there is nothing to mark, and the call is skipped.
  void MarkStyleParagraphs() {
    if (!marking::StyleBookmarkSetting(request_)) return;
    int32_t mode = 0;
    if (request_.settings.bookmarkPlacement == marking::kBookmarkModePageOrder)
      mode = word::Document(prep_->document).Tables().Count() != 0 ? kFlaggedInTables : 0;
    else
      mode = IndexedBookmarkChoice(kHeadingChoice) != 0 ? kFlaggedEverywhere : 0;
    const bool unflagged = IndexedBookmarkChoice(kStyleChoice) != 0;
    if (mode != 0 || unflagged) MarkParagraphs(*prep_, false, unflagged, mode);
  }

  CConversionContext& request_;
  // Points into request_.docPrep, which owns the context; null until Run has made it.
  DocPrepContext* prep_ = nullptr;
};

}  // namespace

void RemoveHeaderFooterNameFields(DocPrepContext& context) {
  const word::Sections sections = word::Document(context.document).Sections();
  for (int32_t i = 1, n = sections.Count(); i <= n; ++i) {
    const word::Section section = sections.Item(i);
    RemoveNameFieldsOf(section.Headers());
    RemoveNameFieldsOf(section.Footers());
  }
}

void MarkFontAttributeRuns(DocPrepContext& context, const word::Selection& selection) {
  struct FontRun {
    void (word::Font::*set)(int32_t) const;
    std::u16string_view code;
  };
  // Word keeps single and double strikethrough as separate font properties, so they need two
  // searches, which type the same code.
  static constexpr FontRun kRuns[] = {
      {&word::Font::SetSuperscript, marker_code::Superscript},
      {&word::Font::SetSubscript, marker_code::Subscript},
      {&word::Font::SetStrikeThrough, marker_code::Strikeout},
      {&word::Font::SetDoubleStrikeThrough, marker_code::Strikeout},
  };
  for (const FontRun& run : kRuns) {
    // Tested before each search, so an error recorded during one attribute's runs keeps the next
    // search from starting.
    if (g_nLastError != last_error::Success) return;
    (FreshFindFont(selection).*run.set)(word::kTrue);
    MarkRangeRuns(context, selection, run.code, kKeepHeadings);
  }
}

void MarkUnderlineAndOutlineRuns(DocPrepContext& context, const word::Selection& selection) {
  // A search criterion holds one underline style at a time, so each style in the list gets its own
  // search from the top of the story.
  for (const int32_t style : UnderlineStyleList) {
    if (g_nLastError != last_error::Success) return;
    FreshFindFont(selection).SetUnderline(static_cast<word::WdUnderline>(style));
    MarkUnderlineRuns(context, selection, kKeepHeadings);
  }
  if (g_nLastError != last_error::Success) return;
  FreshFindFont(selection).SetOutline(word::kTrue);
  MarkRangeRuns(context, selection, marker_code::Outline, kKeepHeadings);
}

void PreprocessForEmf(CConversionContext& context) { EngineMarkingPass(context).Run(); }

}  // namespace vlmx
