/*
 * Collects a bookmark record for each matching paragraph of the listed styles, then has the
 * markers placed and, if wanted, Word's own bookmarks added. Each style gets its own StyleSearch,
 * whose Loop runs Word's Find, lets Advance check that the search really moved forward, and passes
 * good hits to TakeHit and Record. range_ is where the search stands, while selection_ holds the
 * hit being examined, so range_ can move on before the hit is finished. The count and the end
 * position are shared by all styles through references. Collecting ends before marker placement
 * starts, so the recorded positions all refer to the same text.
 */
#include "module/marking/paragraph_bookmarks.h"
#include "module/include/decimal_text.h"

#include <algorithm>
#include <cwctype>
#include <memory>

#include "module/include/errors/swallow.h"
#include "module/include/request_access.h"
#include "module/include/request_globals.h"
#include "module/marking/bookmark_style_options.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/formatting_runs.h"
#include "module/marking/marked_element.h"
#include "module/marking/marker_runs.h"
#include "module/marking/marking_progress.h"
#include "module/marking/marking_settings.h"
#include "module/marking/paragraph_eligibility.h"
#include "module/marking/selection_position.h"
#include "module/marking/style_bookmark_markers.h"
#include "module/marking/word_bookmarks.h"
#include "module/workflow/dispatch_call.h"
#include "module/workflow/dispatch_helpers.h"
#include "platform/addin/settings.h"
#include "platform/addin/strings.h"
#include "platform/word/all.h"

namespace vlmx {

namespace {

/// flaggedStyleMode 1: flagged styles only inside tables.
constexpr int32_t kFlaggedInTablesOnly = 1;
constexpr word::WdOutlineLevel kBodyText = word::WdOutlineLevel::BodyText;

// Done also covers a search ended by an error; Cancelled alone stops the remaining styles.
enum class SearchEnd { Done, Cancelled };

// Works on one UTF-16 unit at a time, and the mapping follows the current C locale.
std::u16string Lowered(std::u16string text) {
  for (char16_t& c : text) c = static_cast<char16_t>(std::towlower(static_cast<wint_t>(c)));
  return text;
}

bool InTable(const word::TextSpan& span) {
  return com::FromVariant<bool>(span.Information(word::WdInformation::WithInTable).ConvertedTo(com::VT_BOOL));
}

int32_t AddinSetting0x7c() { return GetSetting(AddinSettings(), addin::settings::EngineRoute); }

/// The search of the paragraphs of one bookmark style.
class StyleSearch {
 public:
  StyleSearch(DocPrepContext& context, const word::Selection& selection, std::u16string name, bool flag,
              int32_t flaggedStyleMode, int32_t& count, int32_t& lastPos)
      : context_(context),
        document_(context.document),
        selection_(selection),
        request_(marking::Request()),
        name_(std::move(name)),
        flag_(flag),
        flaggedStyleMode_(flaggedStyleMode),
        count_(count),
        lastPos_(lastPos) {}

  /// Sets the search up; false when Word refuses the style or the style gets no bookmarks.
  bool Prepare(bool onePara) {
    range_ = document_.Range();
    // In a document of a single paragraph that already has this style, the first round of Loop
    // counts as a hit even if Find reports none, with range_ still spanning the document.
    if (onePara && marking::Editable(request_) && StyleNameOf(range_.StyleValue()) == name_) {
      forceHit_ = true;
      range_.Select();
    }
    find_ = range_.Find();
    // Drops search criteria left from before, so that only the style set next restricts the
    // search.
    find_.ClearFormatting();
    // Word refuses a style name it does not know; the style is then skipped and the others go on.
    if (!Swallow(ErrorKinds::Com, "CollectStyleBookmarks", [&] { find_.SetStyle(name_); })) return false;
    const com::Variant style = find_.Style();
    if (style.Type() == com::VT_BSTR && com::FromVariant<std::u16string>(style).empty()) return false;
    // Only styles with a real outline level are left out; body text styles are searched in this
    // configuration as well.
    if (SkipsOutlineStyles() && OutlineLevel() != kBodyText) return false;
    find_.SetText(u"");
    find_.SetForward(true);
    find_.SetFormat(true);
    return true;
  }

  SearchEnd Run() {
    SearchEnd end = SearchEnd::Done;
    // An error ends this style's search but keeps the records made so far, since end is still
    // Done.
    Swallow(ErrorKinds::Any, "CollectStyleBookmarks", [&] { end = Loop(); });
    return end;
  }

 private:
  /// Styles with an outline level get no style bookmarks in this configuration.
  bool SkipsOutlineStyles() const {
    return !flag_ && marking::WordVersion(request_) >= marking::kWord2007 &&
           request_.settings.bookmarkPlacement == marking::kBookmarkModePageOrder && AddinSetting0x7c() != 0;
  }
  word::WdOutlineLevel OutlineLevel() const {
    // A level that cannot be read counts as body text, so the style is searched and not skipped.
    return SwallowOr(ErrorKinds::Any, "CollectStyleBookmarks", kBodyText,
                     [&] { return document_.Styles().Item(name_).ParagraphFormat().OutlineLevel(); });
  }

  enum class Step { Next, Take, Stop };

  SearchEnd Loop() {
    for (;;) {
      // Execute moves range_ onto the hit, and it always runs first, so a forced hit does not
      // replace the search.
      const bool hit = find_.Execute() || forceHit_;
      if (!hit) return SearchEnd::Done;
      if (flag_ && flaggedStyleMode_ == kFlaggedInTablesOnly && !HitInTable()) {
        const int32_t s = range_.Start();
        // The start must grow from one skipped hit to the next. This also ends a forced hit, which
        // stays set on this path: at position 0, prev_ goes from -1 to 0, and the second round
        // stops here.
        if (prev_ >= s) return SearchEnd::Done;
        prev_ = s;
        continue;
      }
      forceHit_ = false;
      if (marking::PollCancel(request_)) return SearchEnd::Cancelled;
      int32_t paraCount = 1;
      // Find can return neighbouring paragraphs of one style as a single hit. Such a block gives
      // one record, placed at its start, and paraCount later carries the search past all its
      // paragraphs.
      if (const int32_t n = range_.Paragraphs().Count(); n > 1) {
        paraCount = n;
        range_.Collapse();
      }
      // Taken before Advance and TakeHit move range_. For a block of paragraphs it is the start,
      // because range_ has just been collapsed.
      const int32_t hitEnd = range_.End();
      const Step step = Advance();
      if (step == Step::Stop) return SearchEnd::Done;
      if (step == Step::Next) continue;
      TakeHit(paraCount);
      if (marking::PollCancel(request_)) return SearchEnd::Cancelled;
      if (hitEnd >= lastPos_) return SearchEnd::Done;
    }
  }

  bool HitInTable() {
    range_.Select();
    return InTable(selection_);
  }

  /// Moves the search on when Word's Find no longer gets past the last hit.
  Step Advance() {
    // With the last hit at 120, a new one at 95 has jumped back, one at 120 is stuck and one at
    // 140 is taken.
    const int32_t s = range_.Start();
    if (prev_ > s) return JumpedBack();
    if (prev_ == s) return Stuck();
    return Step::Take;
  }

  Step JumpedBack() {
    // Returns to the last hit, so that the moves below go on from there and not from the earlier
    // place Find went to.
    range_.SetRange(prev_, prev_);
    if (InTable(range_)) return LeaveCell();
    // Limits the section moves, so a search that keeps jumping back comes to an end.
    if (range_.Sections().Count() <= sectionMoves_) return Step::Stop;
    range_.Move(word::WdUnits::Section, 1);
    ++sectionMoves_;
    return Step::Next;
  }

  Step LeaveCell() {
    range_.Move(word::WdUnits::Cell, 1);
    // A cell move that does not get past the last hit is followed by a move over the table; if
    // that does not help either, the search of this style ends.
    if (prev_ < range_.Start()) return Step::Next;
    range_.Move(word::WdUnits::Table, 1);
    return prev_ < range_.Start() ? Step::Next : Step::Stop;
  }

  /// The search found the last hit again. Inside a table it leaves the content control, the
  /// cell or the table; when none of these gets past the hit the style's search ends.
  Step Stuck() {
    range_.Select();
    selection_.Collapse();
    if (!InTable(selection_)) {
      // Outside tables the next paragraph is taken without a new search. In an editable document
      // TakeHit then compares its style, so a paragraph of another style is rejected there.
      range_.Move(word::WdUnits::Paragraph, 1);
      return prev_ < range_.Start() ? Step::Take : Step::Stop;
    }
    Swallow(ErrorKinds::Any, "CollectStyleBookmarks", [&] {
      if (InContentControl(context_, range_)) {
        // One position beyond the collapsed selection, so that the next search does not begin at
        // the same spot.
        const int32_t after = selection_.End() + 1;
        range_.SetRange(after, after);
        range_.Select();
        // Leaves the lambda only; the position test below still decides whether the search goes
        // on.
        return;
      }
      range_.Move(word::WdUnits::Cell, 1);
      if (prev_ >= range_.Start()) range_.Move(word::WdUnits::Table, 1);
    });
    // Judges by position alone, so it also covers a move that failed and was swallowed.
    return prev_ < range_.Start() ? Step::Next : Step::Stop;
  }

  void TakeHit(int32_t paraCount) {
    range_.Select();
    // Set for rejected hits too, so that Advance notices when Find returns the same one again.
    prev_ = range_.Start();
    std::u16string text;
    bool accept = SelectionHasVisibleText(context_, selection_, 0);
    if (accept) {
      text = range_.Text();
      // Find's hit is checked against the paragraph's actual style, which also catches paragraphs
      // that Stuck stepped on to.
      if (marking::Editable(request_) && StyleNameOf(range_.StyleValue()) != name_) accept = false;
    }
    // Must come before the returns below; otherwise a rejected hit would be searched from again.
    // The selection stays on the hit, and the steps below read it from there.
    range_.Move(word::WdUnits::Paragraph, paraCount);
    if (!accept) return;
    // The range of a block was collapsed, so its title is read from the screen line at its start.
    if (paraCount != 1) text = FirstDisplayLine();
    if (!RemoveControlCharacters(text).empty()) text = WithListNumber(text);
    const int32_t selStart = selection_.Start();
    const int32_t selEnd = selection_.End();
    if (OutsideConvertedPart(selStart)) {
      selection_.SetStart(selection_.End());
      return;
    }
    const std::u16string targets = marking::Editable(request_) ? SectionTargets() : std::u16string();
    // Record measures the selection, so it is put back to the hit in case gathering the section's
    // targets moved it.
    selection_.SetRange(selStart, selEnd);
    const std::u16string title = RemoveControlCharacters(text);
    // A title made up of control characters only gives no record.
    if (!title.empty()) Record(title, selStart, selEnd, targets);
  }

  std::u16string FirstDisplayLine() {
    const int32_t st = selection_.Range().Start();
    selection_.MoveDown(word::WdUnits::Line, 1);
    // From 200, with the next line at 262, the text runs from 200 to 261, without the character
    // just before the new line. If there is no line further down, the range is empty. The
    // selection then goes back to the start.
    const int32_t en = selection_.Range().Start();
    const std::u16string text = en > st ? document_.Range(st, en - 1).Text() : document_.Range(st, st).Text();
    document_.Range(st, st).Select();
    return text;
  }

  std::u16string WithListNumber(const std::u16string& text) {
    const word::ListFormat list = selection_.Range().ListFormat();
    const std::u16string number = list.ListType() != word::WdListType::NoNumbering ? list.ListString() : u"";
    // The number is added only if the hit begins its paragraph: "2.1" and "Scope" give "2.1
    // Scope", while a hit further inside keeps its plain text.
    if (number.empty() || selection_.Paragraphs().Item(1).Range().Start() != prev_) return text;
    return number + u" " + text;
  }

  bool OutsideConvertedPart(int32_t selStart) {
    // Both ends of the selection count as inside. A hit within them must still pass the page check
    // below.
    if (marking::MarksSelectionOnly(request_) &&
        (selStart < request_.selectionStart || selStart > request_.selectionEnd))
      return true;
    // A last page of -1 means no page limit, which spares asking Word for the page.
    if (request_.settings.lastPage == -1) return false;
    const int32_t page = com::FromVariant<int32_t>(
        selection_.Information(word::WdInformation::ActiveEndPageNumber).ConvertedTo(com::VT_I4));
    return !marking::InPageRange(request_, page);
  }

  std::u16string SectionTargets() {
    const int32_t section = selection_.Range().Sections().Item(1).Index();
    return CollectSectionFieldTargets(context_, section - 1, true);
  }

  void Record(const std::u16string& title, int32_t selStart, int32_t selEnd, const std::u16string& targets) {
    auto record = std::make_unique<MarkedElement>();
    record->orderKey = selStart;
    record->value2 = selEnd;
    record->label = std::make_shared<com::Bstr>(title);
    record->kind = marking::BookmarkStyleLevel(request_, name_);
    record->pagePlusOne = 1;
    // The size before push_back, and so the record's own index in the table.
    record->elementNumber = static_cast<int64_t>(PrimaryElementTable.size());
    // Looks for the style's name anywhere in the section's field targets, ignoring case. Without
    // targets, as in a document that is not editable, it is false.
    const bool referenced =
        !targets.empty() && !name_.empty() && Lowered(targets).find(Lowered(name_)) != std::u16string::npos;
    // These records get their position from the selection now, and -1 replaces their index. The
    // others keep the index and take no position here.
    if (!marking::Editable(request_) || referenced) {
      GetSelectionPosition(selection_, *record);
      record->elementNumber = -1;
    }
    // The record pointer is empty after the move below, while the element stays where it is, so
    // the last fields are written through this reference.
    MarkedElement& kept = *record;
    PrimaryElementTable.push_back(std::move(record));
    ++count_;
    // Read afresh, so that the end test in Loop and in the searches of later styles uses the
    // document's current length.
    lastPos_ = document_.Range().End() - 1;
    // Comes before paragraphIndex is read, so for kind 1 that field points behind the leading
    // whitespace, while orderKey keeps the start of the hit.
    if (kept.kind == 1) SkipLeadingWhitespace(selection_);
    kept.paragraphIndex = selection_.Start();
    marking::ShowStatusText(request_, marking::AddinText(request_, addin::strings::BookmarkCountStatus) +
                                          u" " + DecimalText(count_));
  }

  DocPrepContext& context_;
  word::Document document_;
  word::Selection selection_;
  const CConversionContext& request_;
  std::u16string name_;
  bool flag_;
  int32_t flaggedStyleMode_;
  int32_t& count_;
  int32_t& lastPos_;
  word::Range range_;
  word::Find find_;
  // Start of the last hit taken or passed over. The initial -1 lets a hit at position 0 count as a
  // step forward.
  int32_t prev_ = -1;
  int32_t sectionMoves_ = 0;
  bool forceHit_ = false;
};

// Mode 0 leaves flagged styles out even when unflagged ones are included; the two switches do not
// affect each other.
bool ProcessesStyle(bool flag, bool includeUnflaggedStyles, int32_t flaggedStyleMode) {
  return (flaggedStyleMode != 0 && flag) || (!flag && includeUnflaggedStyles);
}

bool HasOneParagraph(const word::Document& document) { return document.Paragraphs().Count() == 1; }

/// Phase 1: the records of the style list. False when the user cancelled.
bool CollectStyleBookmarks(DocPrepContext& context, const word::Selection& selection,
                           bool includeUnflaggedStyles, int32_t flaggedStyleMode) {
  const CConversionContext& request = marking::Request();
  const word::Document document(context.document);
  // With a document end of 500 this is 499, so a hit that reaches the final paragraph mark ends
  // the search without another Find.
  int32_t lastPos = document.Range().End() - 1;
  const bool onePara = HasOneParagraph(document);
  int32_t count = 0;
  // Each call hands out the next style name and an empty one ends the list, so it must be called
  // once per round.
  for (std::u16string name = marking::NextBookmarkStyle(request); !name.empty();
       name = marking::NextBookmarkStyle(request)) {
    const bool flag = marking::BookmarkStyleFlag(request, name);
    if (!ProcessesStyle(flag, includeUnflaggedStyles, flaggedStyleMode)) continue;
    // A new object per style starts with fresh positions, while count and lastPos carry over, so
    // the status line counts on through all styles.
    StyleSearch search(context, selection, name, flag, flaggedStyleMode, count, lastPos);
    if (search.Prepare(onePara) && search.Run() == SearchEnd::Cancelled) return false;
  }
  return true;
}

}  // namespace

void MarkParagraphs(DocPrepContext& context, bool includeWordBookmarks, bool includeUnflaggedStyles,
                    int32_t flaggedStyleMode) {
  EmptyBookmarkTables();
  const word::Document document(context.document);
  const word::Selection selection = document.ActiveWindow().Selection();
  selection.HomeKey(word::WdUnits::Story);
  // A cancel leaves before any marker is placed; records collected up to then stay in the table.
  if (!CollectStyleBookmarks(context, selection, includeUnflaggedStyles, flaggedStyleMode)) return;
  PlaceStyleBookmarkMarkers(context, selection);
  if (includeWordBookmarks && marking::WordBookmarkSetting(marking::Request()))
    CollectWordBookmarks(context, selection);
}

}  // namespace vlmx
