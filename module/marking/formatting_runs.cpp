#include "module/marking/formatting_runs.h"

#include <optional>
#include <string>

#include "module/include/errors/swallow.h"
#include "module/marking/color_ids.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/marker_runs.h"
#include "module/marking/marking_progress.h"
#include "module/marking/marking_settings.h"
#include "module/marking/paragraph_eligibility.h"
#include "module/tagging/marker_constants.h"
#include "module/tagging/screen_updating_guard.h"
#include "platform/word/all.h"

namespace vlmx {

namespace {

/// Where the search stands: it must move on past the last hit, or the loop ends.
class SearchAdvance {
 public:
  /// Whether a hit at `start` shows that the search no longer advances; a hit that starts where
  /// the last did always does, since the loop would meet it again and again.
  bool Stalled(int32_t start) const {
    if (lastStart_ && *lastStart_ == start) return true;
    return lastSkipped_ ? start <= prev_ : start <= prev_ + 2;
  }
  void Hit(int32_t start) { lastStart_ = start; }
  void Skipped(int32_t start) {
    lastSkipped_ = true;
    prev_ = start;
  }
  void Taken() { lastSkipped_ = false; }
  void Done(int32_t start) { prev_ = start; }

 private:
  int32_t prev_ = -3;
  bool lastSkipped_ = false;
  std::optional<int32_t> lastStart_;
};

bool HasVisibleCharacter(std::u16string_view text) {
  for (char16_t c : text)
    if (c > u' ') return true;
  return false;
}

bool HoldsParagraphMark(std::u16string_view text) {
  return text.find(kParagraphMark) != std::u16string_view::npos;
}

/// The colour id of the paragraph that ends at the Selection, on the print route's first colour
/// range: paragraphs past the range's size wrap round to 1, never to 0 (which is no id).
int32_t ParagraphColorId(const DocPrepContext& context, const word::Selection& selection) {
  const word::Document document(context.document);
  int32_t n = document.Range(0, selection.End()).Paragraphs().Count();
  const CElementTable& first = *context.elementTables.front();
  const int32_t size = IndexFromColor(first.LastColor()) - IndexFromColor(first.FirstColor()) + 1;
  if (size > 0 && n > size) n = (n - 1) % size + 1;
  return ColorFromIndex(n);
}

int32_t RangeRunColor(const DocPrepContext& context, const word::Selection& selection,
                      std::u16string_view kind) {
  if (kind == marker_code::Underline) return selection.Font().UnderlineColor();
  if (kind != marker_code::Outline || selection.StoryType() != word::WdStoryType::MainText)
    return kMarkerAutomaticColor;
  if (!context.elementTables.empty() && context.elementTables.front())
    return ParagraphColorId(context, selection);
  return selection.Font().Color();
}

/// The text that decides whether a hit is marked: " " when its paragraph is refused.
std::u16string TestedParagraphText(DocPrepContext& context, const word::Selection& selection,
                                   bool skipHeadings) {
  std::u16string text = selection.Range().Paragraphs().Item(1).Range().Text();
  if (text.empty() || !CanMarkParagraph(context, selection, skipHeadings, true)) text = u" ";
  return text;
}

/// Types the opening marker before the kept hit and, unless the hit ends with its paragraph
/// mark, the closing one after it. True when the closing marker was typed.
bool BracketHit(DocPrepContext& context, const word::Selection& selection, const word::Range& hit,
                std::u16string_view kind, int32_t colour) {
  selection.Collapse(word::Direction::Start);
  InsertMarkerText(context, selection, kind, colour);
  hit.Select();
  const std::u16string last = selection.Characters().Last().Text();
  selection.Collapse(word::Direction::End);
  if (HoldsParagraphMark(last)) return false;
  InsertMarkerText(context, selection, kind, colour);
  return true;
}

}  // namespace

void MarkRangeRuns(DocPrepContext& context, const word::Selection& selection, std::u16string_view kindCode,
                   bool skipHeadings) {
  const ScreenUpdatingOff screen{com::Dispatch(marking::Request().wordApp)};
  const word::Find find = selection.Find();
  SearchAdvance search;
  while (find.Execute()) {
    const int32_t start = selection.Range().Start();
    if (search.Stalled(start)) break;
    search.Hit(start);
    const int32_t colour = RangeRunColor(context, selection, kindCode);
    const std::u16string paragraph = TestedParagraphText(context, selection, skipHeadings);
    if (paragraph.size() < 2 || !HasVisibleCharacter(paragraph)) {
      selection.Collapse(word::Direction::End);
      search.Skipped(start);
      continue;
    }
    search.Taken();
    const word::Range hit = selection.Range();
    if (hit.Text() == std::u16string(1, kParagraphMark)) continue;
    const bool closed = BracketHit(context, selection, hit, kindCode, colour);
    if (closed && marking::PollCancel(marking::Request())) return;
    search.Done(start);
  }
}

void MarkUnderlineRuns(DocPrepContext& context, const word::Selection& selection, bool skipHeadings) {
  const word::Find find = selection.Find();
  SearchAdvance search;
  while (find.Execute()) {
    const int32_t start = selection.Range().Start();
    if (search.Stalled(start)) break;
    search.Hit(start);
    const int32_t colour = selection.Font().UnderlineColor();
    bool isToc = false;
    std::u16string text = selection.Range().Text();
    if (!CanMarkParagraph(context, selection, skipHeadings, true, &isToc) || isToc) text = u" ";
    if (text.size() < 2) {
      selection.Collapse(word::Direction::End);
      search.Skipped(start);
      continue;
    }
    search.Taken();
    if (!HasVisibleCharacter(text) || !SkipLeadingControlChars(context, selection, 0)) {
      search.Done(start);
      continue;
    }
    BracketHit(context, selection, selection.Range(), marker_code::Underline, colour);
    search.Done(start);
  }
}

bool SkipLeadingControlChars(DocPrepContext& /*context*/, const word::Selection& selection, int32_t repeat) {
  const auto read = [&] {
    return SwallowOr(ErrorKinds::Com, "SkipLeadingControlChars", std::u16string(),
                     [&] { return selection.Text(); });
  };
  std::u16string text = read();
  for (; text.empty() && repeat > 0; --repeat) {
    selection.SetStart(selection.Start() + 1);
    text = read();
  }
  size_t i = 0;
  for (; i < text.size() && text[i] < u' '; ++i) selection.SetStart(selection.Start() + 1);
  for (; i < text.size(); ++i)
    if (text[i] > u' ') return true;
  return false;
}

}  // namespace vlmx
