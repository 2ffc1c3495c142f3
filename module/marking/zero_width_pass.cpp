/*
 * Runs the marking passes over the Word document in a fixed order: text-frame links, paragraphs,
 * note references, then each story in turn, comments and field codes. Within a story, each pass
 * moves the Selection to the story's start, sets one search criterion on its Find and hands the
 * Selection to a marking function. storyIndex_, shapeIndex_ and firstParagraph_ tell the helpers
 * which story or frame is current, so they must be set before a search starts. A cancel is raised
 * as an exception that only Run catches.
 */
#include "module/marking/zero_width_pass.h"

#include <array>

#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/include/last_error.h"
#include "module/marking/character_style_runs.h"
#include "module/marking/comment_scopes.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/field_code_pass.h"
#include "module/marking/find_hits.h"
#include "module/marking/formatting_runs.h"
#include "module/marking/hyperlink_runs.h"
#include "module/marking/marking_progress.h"
#include "module/marking/marking_settings.h"
#include "module/marking/note_reference_runs.h"
#include "module/marking/paragraph_bookmarks.h"
#include "module/marking/shape_walk.h"
#include "module/marking/text_frame_links.h"
#include "module/tagging/marker_constants.h"
#include "platform/addin/strings.h"
#include "platform/word/all.h"

namespace vlmx {

namespace {

/// The add-in's text of the status line while the stories are marked.
/// The shape index that ends the text-frame story.
constexpr int32_t kNoMoreFrames = -1;
/// MarkParagraphs' flagged-style mode that takes flagged styles everywhere.
constexpr int32_t kFlaggedEverywhere = -1;
/// The passes of this route mark headings too.
constexpr bool kKeepHeadings = false;
/// Character-style runs carry no style number here.
constexpr bool kUnnumbered = false;

// Main text has to stay first: PositionAtStoryStart and MarkStory recognise it by index 0.
constexpr std::array<word::WdStoryType, kMarkedStoryCount> kStoryOrder = {
    word::WdStoryType::MainText, word::WdStoryType::Footnotes, word::WdStoryType::Endnotes,
    word::WdStoryType::TextFrame};

/// The font criteria searched with MarkRangeRuns, with their kind codes.
struct FontCriterion {
  // A pointer to the Font setter that switches the criterion on, so one loop can serve all the
  // effects.
  void (word::Font::*set)(int32_t) const;
  std::u16string_view code;
};
// Single and double strikethrough need separate searches but share one marker code.
constexpr FontCriterion kFontPasses[] = {
    {&word::Font::SetSuperscript, marker_code::Superscript},
    {&word::Font::SetSubscript, marker_code::Subscript},
    {&word::Font::SetStrikeThrough, marker_code::Strikeout},
    {&word::Font::SetDoubleStrikeThrough, marker_code::Strikeout},
};

/// Raised inside the pass to leave it at once after a cancel was recorded.
struct Cancelled {};

class ZeroWidthPass {
 public:
  explicit ZeroWidthPass(DocPrepContext& prep)
      : request_(marking::Request()), prep_(prep), document_(prep.document) {}

  void Run() {
    try {
      MarkDocument();
    } catch (const Cancelled&) {
    }
  }

 private:
  void MarkDocument() {
    word::Application(request_.wordApp).Options().SetAutoWordSelection(false);
    selection_ = document_.ActiveWindow().Selection();
    MoveToMainTextStart();
    ResetTextFrameParagraphBases();
    // Frame links are handled here for the whole document, which is why MarkStory leaves them out
    // for frames.
    CollectTextFrameLinks(prep_);
    if (marking::StyleBookmarkSetting(request_) || marking::WordBookmarkSetting(request_))
      MarkParagraphs(prep_, true, true, kFlaggedEverywhere);
    CheckCancel();
    // Fetched once before the stories, because ShowProgress shows it again after nearly every
    // search.
    progressText_ = marking::AddinText(request_, addin::strings::MarkingProgressText);
    if (marking::NoteLinkOption(request_)) WithScreenUpdatingOff([&] { MarkFootnoteEndnoteRefRuns(prep_); });
    CheckCancel();
    MoveToMainTextStart();
    MarkStories();
    if (InlineElements() && marking::CommentOption(request_)) MarkComments();
    MoveToMainTextStart();
    MarkFieldCodes(prep_);
    CheckCancel();
    // Word's Find keeps its formatting criteria between searches, so the last one is removed here.
    selection_.Find().ClearFormatting();
    if (marking::WordVersion(request_) >= marking::kWord2000) document_.UndoClear();
  }

  bool InlineElements() const { return marking::InlineStructureOption(request_); }

  void CheckCancel() const {
    if (marking::PollCancel(request_)) throw Cancelled{};
  }

  void ShowProgress() const { marking::ShowStatusText(request_, progressText_); }

  void MoveToMainTextStart() const {
    // The view must be back in the main document first, since an earlier step may have left it in
    // a note story.
    document_.ActiveWindow().View().SetSeekView(word::WdSeekView::MainDocument);
    document_.Content().Paragraphs().First().Range().Select();
    selection_.Collapse(word::WdCollapseDirection::Start);
  }

  /// Puts the Selection at the start of the current story, where every Find begins.
  void PositionAtStoryStart() const {
    // HomeKey serves only the main text. Elsewhere the start is found through firstParagraph_,
    // which MarkStory sets before its first search.
    if (storyIndex_ == 0) {
      selection_.HomeKey(word::WdUnits::Story);
      return;
    }
    firstParagraph_.Select();
    selection_.Collapse(word::WdCollapseDirection::Start);
  }

  /// A fresh search from the story's start: the font of its criteria.
  word::Find FreshFind() const {
    PositionAtStoryStart();
    const word::Find find = selection_.Find();
    // Without this the criterion of the previous search would still apply and the two would be
    // combined, so that superscript followed by subscript would look for text with both.
    find.ClearFormatting();
    return find;
  }

  void MarkStories() {
    const word::StoryRanges stories = document_.StoryRanges();
    for (storyIndex_ = 0; storyIndex_ < kMarkedStoryCount; ++storyIndex_) {
      const word::WdStoryType type = kStoryOrder[storyIndex_];
      if (type == word::WdStoryType::TextFrame) {
        // Frames are visited one by one through the shape walk instead of as a single story range.
        MarkTextFrames();
        continue;
      }
      // Without notes of this kind there is no story to open, so the view is left as it was.
      if (!SeekNoteStory(type)) continue;
      word::Range story;
      // A Word failure leaves the range unset, and only this story is passed over.
      const bool found = Swallow(ErrorKinds::Com, "AddZWChars", [&] { story = stories.Item(type); });
      if (found && story) MarkStory(story);
    }
  }

  /// Opens the view of a note story; false when the document has no notes of that kind.
  bool SeekNoteStory(word::WdStoryType type) const {
    if (type == word::WdStoryType::Footnotes) {
      if (document_.Footnotes().Count() <= 0) return false;
      document_.ActiveWindow().View().SetSeekView(word::WdSeekView::Footnotes);
    } else if (type == word::WdStoryType::Endnotes) {
      if (document_.Endnotes().Count() <= 0) return false;
      document_.ActiveWindow().View().SetSeekView(word::WdSeekView::Endnotes);
    }
    return true;
  }

  void MarkTextFrames() {
    int32_t canvasItem = -1;
    int32_t groupItem = -1;
    while (true) {
      word::Range frame;
      int32_t next = kNoMoreFrames;
      // A failed step leaves next at kNoMoreFrames, so it ends the frames just as the last frame
      // does.
      Swallow(ErrorKinds::Com, "AddZWChars",
              [&] { next = WalkShapesAndCanvases(document_, shapeIndex_, frame, canvasItem, groupItem); });
      if (next == kNoMoreFrames || !frame) return;
      // Stored before the frame is marked, because MarkFrameUnderlines looks up the shape by it.
      shapeIndex_ = next;
      MarkStory(frame);
    }
  }

  void MarkStory(const word::Range& story) {
    // Needed by every search below that starts from the story's beginning.
    firstParagraph_ = story.Paragraphs().Item(1).Range();
    if (kStoryOrder[storyIndex_] != word::WdStoryType::TextFrame) MarkHyperlinkRuns(prep_, story, -1);
    CheckCancel();
    ShowProgress();
    if (InlineElements()) MarkInlineRuns();
    MarkUnderlines();
    if (storyIndex_ == 0) RecordComplexScriptText();
    MarkOutlineText();
  }

  void MarkInlineRuns() {
    MarkCharacterStyleRuns(prep_, selection_, marker_code::CharacterStyle, storyIndex_, firstParagraph_,
                           kUnnumbered, kKeepHeadings);
    CheckCancel();
    // Each effect gets its own search from the story's start, so text that is both superscript and
    // struck through is found once for each.
    for (const FontCriterion& criterion : kFontPasses) {
      ShowProgress();
      (FreshFind().Font().*criterion.set)(word::kTrue);
      MarkRangeRuns(prep_, selection_, criterion.code, kKeepHeadings);
      CheckCancel();
    }
  }

  void MarkUnderlines() {
    // A search matches one underline style at a time, hence a full pass for each style in the
    // list.
    for (const int32_t style : UnderlineStyleList) {
      FreshFind().Font().SetUnderline(static_cast<word::WdUnderline>(style));
      // In a frame the shape lookup itself may fail; the guard then skips this style for the frame
      // and the loop goes on.
      if (kStoryOrder[storyIndex_] != word::WdStoryType::TextFrame)
        MarkUnderlineRuns(prep_, selection_, kKeepHeadings);
      else
        Swallow(ErrorKinds::Com, "AddZWChars", [&] { MarkFrameUnderlines(); });
      ShowProgress();
      CheckCancel();
    }
  }

  /// A linked frame's text is searched with the first frame of its chain.
  void MarkFrameUnderlines() {
    // shapeIndex_ counts from 0 and Word's Item from 1, so index 4 is Item(5).
    const word::TextFrame frame = document_.Shapes().Item(shapeIndex_ + 1).TextFrame();
    if (!frame.Previous()) MarkUnderlineRuns(prep_, selection_, kKeepHeadings);
  }

  void RecordComplexScriptText() {
    // Cleared once before the loop, so that the hits of all the languages gather in one list.
    prep_.findHits.clear();
    prep_.cachedParagraphPosition = -1;
    for (const int32_t language : ComplexScriptLanguageList) {
      FreshFind().SetLanguageID(language);
      RecordFindHits(prep_, selection_);
      ShowProgress();
      CheckCancel();
    }
  }

  void MarkOutlineText() {
    FreshFind().Font().SetOutline(word::kTrue);
    MarkRangeRuns(prep_, selection_, marker_code::Outline, kKeepHeadings);
    ShowProgress();
    CheckCancel();
  }

  void MarkComments() {
    WithScreenUpdatingOff([&] { MarkCommentScopes(prep_); });
    // Polled after screen updating is back on, so a cancel raised here does not leave Word's
    // window frozen.
    CheckCancel();
  }

  /// Runs a pass with screen updating off and switches it on afterwards; the caller's guard puts
  /// back the user's value when the pass fails.
  template <typename Pass>
  void WithScreenUpdatingOff(Pass&& pass) const {
    const word::Application application(request_.wordApp);
    application.SetScreenUpdating(false);
    pass();
    application.SetScreenUpdating(true);
  }

  CConversionContext& request_;
  DocPrepContext& prep_;
  word::Document document_;
  word::Selection selection_;
  word::Range firstParagraph_;
  std::u16string progressText_;
  int32_t storyIndex_ = 0;
  // -1 makes the first step of the walk start before the first shape.
  int32_t shapeIndex_ = -1;
};

}  // namespace

void AddZWChars(DocPrepContext& context) { ZeroWidthPass(context).Run(); }

}  // namespace vlmx
