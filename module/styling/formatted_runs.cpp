// The run records of formatting that covers part of a paragraph: Word's Find looks for one kind
// of formatting at a time, and the paragraph's text is scanned for line breaks and tabs.
#include "module/styling/formatted_runs.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "module/styling/dynamic_view_style.h"
#include "module/styling/dynamic_view_styler.h"
#include "module/tagging/rework/structure_edits.h"
#include "platform/pdf/ft_doc_creation_private.h"
#include "platform/word/fields.h"
#include "platform/word/find.h"
#include "platform/word/font.h"
#include "platform/word/selection.h"
#include "platform/word/shapes.h"
#include "platform/word/window.h"

namespace vlmx {

namespace {

// Word's range text shows a manual line break as this character.
constexpr char16_t kManualLineBreak = u'\u000B';
constexpr char16_t kTab = u'\t';
/// Left padding of a leading tab, points.
constexpr int32_t kLeadingTabPoints = 12;

/// Where one search hit lands in the element's text.
struct RunPlace {
  // Offsets in characters; `end` is one past the last.
  int32_t start = 0;
  int32_t end = 0;
  TextStyleFlags kind = 0;
  friend bool operator==(const RunPlace&, const RunPlace&) = default;
};

// Find keeps criteria from earlier searches, so they are cleared first, and SetFormat makes it
// match by formatting. Underline looks for single underlines. A kind not listed returns false, and
// Run then searches nothing.
bool SetUpSearch(const word::Find& find, TextStyleFlags kind) {
  find.ClearFormatting();
  find.SetFormat(true);
  switch (kind) {
    case TextStyleFlag::kUnderline:
      find.Font().SetUnderline(word::WdUnderline::Single);
      return true;
    case TextStyleFlag::kSubscript:
      find.Font().SetSubscript(word::kTrue);
      return true;
    case TextStyleFlag::kSuperscript:
      find.Font().SetSuperscript(word::kTrue);
      return true;
    case TextStyleFlag::kStrikethrough:
      find.Font().SetStrikeThrough(word::kTrue);
      return true;
    case TextStyleFlag::kHighlight:
      find.Put(u"Highlight", word::kTrue);
      return true;
    default:
      return false;
  }
}

// A null collection counts as no notes.
int32_t NoteCount(const word::Range& range, std::u16string_view collection) {
  const com::Dispatch notes(range.Get<com::Ptr<com::IDispatch>>(collection));
  return notes ? notes.Get<int32_t>(u"Count") : 0;
}

int32_t FirstLineNumber(const com::Dispatch& selection) {
  return selection.Get<int32_t>(u"Information",
                                static_cast<int32_t>(word::WdInformation::FirstCharacterLineNumber));
}

// An error while reading the notes counts as no reference, so the hit is treated as ordinary
// superscript.
bool HoldsNoteReference(const word::Range& range) {
  return SwallowOr(ErrorKinds::Any, "CollectFormattedRuns note", false,
                   [&] { return NoteCount(range, u"Footnotes") > 0 || NoteCount(range, u"Endnotes") > 0; });
}

/// What Word counts before a position but the page does not show: inline shapes.
int32_t ShapeAdjustment(const word::Range& paragraphRange, const std::string& id, int32_t start,
                        const InlineShapeMap* shapes) {
  // Without a map or a paragraph id no shape can be looked up, and positions stay as Word gives
  // them.
  if (shapes == nullptr || id.empty()) return 0;
  const int32_t count = paragraphRange.InlineShapes().Count();
  int32_t adjustment = 0;
  for (int32_t n = 1; n <= count; ++n) {
    const auto found = shapes->find(id + "#yIS" + std::to_string(n));
    if (found == shapes->end()) continue;
    const WordShapeRecord& shape = found->second;
    // Stops at the first shape that does not lie before the hit. With shapes at 5 to 6 and 9 to 10
    // and a hit at 8, the first adds 1 and the second ends the loop.
    if (!(0 <= shape.rangeStart && shape.rangeStart < start)) break;
    adjustment += shape.rangeEnd - shape.rangeStart;
  }
  return adjustment;
}

/// The hidden part of the hyperlinks before a hit; `overlaps` when the hit lies in one.
int32_t LinkAdjustment(const word::Range& paragraphRange, const std::string& id, int32_t start, int32_t end,
                       const HyperlinkMap* links, bool& overlaps) {
  overlaps = false;
  if (links == nullptr || id.empty()) return 0;
  const int32_t count = paragraphRange.Hyperlinks().Count();
  int32_t adjustment = 0;
  for (int32_t n = 1; n <= count; ++n) {
    const auto found = links->find(id + "#h" + std::to_string(n));
    if (found == links->end()) continue;
    const HyperlinkMarkerInfo& link = found->second;
    // Touching counts as overlapping: a hit from 50 to 55 overlaps a link that ends at 50. The
    // adjustment of the links before it is still returned, and Take uses it for the start that
    // IsNewOverlap compares.
    if (link.start <= end && start <= link.end) {
      overlaps = true;
      break;
    }
    if (!(0 <= link.start && link.start < start)) break;
    // A link from 10 to 50 that displays 12 characters hides 40 - 12 = 28, so later hits move back
    // by 28.
    adjustment += (link.end - link.start) - link.displayLength;
  }
  return adjustment;
}

/// One search of a paragraph for one kind of formatting, with the positions that end it.
class FormattedRunSearch {
 public:
  FormattedRunSearch(CDynamicViewStyler& styler, const word::Paragraph& paragraph, TextStyleFlags kind,
                     int32_t offset, int32_t* lineCount, const ParagraphMaps& maps)
      : styler_(styler),
        paragraph_(paragraph),
        kind_(kind),
        offset_(offset),
        lineCount_(lineCount),
        maps_(maps) {}

  // Each successful Execute moves `range_` onto the hit, so the paragraph's bounds are saved
  // before the search starts. The loop ends when Find has no more hits or Take refuses one.
  void Run() {
    range_ = paragraph_.Range();
    paragraphStart_ = range_.Start();
    paragraphEnd_ = range_.End();
    const word::Find find = range_.Find();
    if (!SetUpSearch(find, kind_)) return;
    while (find.Execute() && Take()) {
    }
  }

 private:
  /// Looks at one hit; false when the search ends.
  bool Take() {
    const int32_t start = range_.Start();
    const int32_t end = range_.End();
    // After a hit, Find goes on through the document, so a hit that ends past the paragraph closes
    // the search.
    if (end > paragraphEnd_) return false;
    if (kind_ == TextStyleFlag::kSuperscript && HoldsNoteReference(range_)) return IsNewNoteHit(start, end);
    const word::Range paragraphRange = paragraph_.Range();
    const std::string id = styler_.locatorKeys.KeyOf(paragraph_.ID());
    bool overlaps = false;
    const int32_t shapes = ShapeAdjustment(paragraphRange, id, start, maps_.inlineShapes);
    const int32_t links = LinkAdjustment(paragraphRange, id, start, end, maps_.hyperlinks, overlaps);
    // Turns a document position into one in the element's text. With offset 3, a paragraph at 100,
    // a hit at 120 and one inline shape of length 1 before it, the start is 3 + 20 - 1 = 22; five
    // characters of text make the end 27.
    RunPlace place{offset_ + (start - paragraphStart_) - shapes - links, 0, kind_};
    place.end = place.start + static_cast<int32_t>(range_.Text().size());
    // Leaves before the line count, so a hit that overlaps a hyperlink adds neither lines nor a
    // record.
    if (overlaps) return IsNewOverlap(place.start);
    if (lineCount_ != nullptr && kind_ != TextStyleFlag::kSubscript && kind_ != TextStyleFlag::kSuperscript)
      *lineCount_ += CountRangeLines(styler_.wordDocument, range_);
    // A start below 0 lies before the element's text. Its lines have been counted above, but no
    // record is made.
    if (place.start < 0) return IsNewNegative(place);
    return Record(place);
  }

  /// A note reference is skipped; Find answering with the same one again ends the search.
  bool IsNewNoteHit(int32_t start, int32_t end) {
    // Compares document positions, start and end together, with the previous note hit.
    const bool repeated = lastNoteHit_ == std::pair{start, end};
    lastNoteHit_ = {start, end};
    return !repeated;
  }

  bool IsNewOverlap(int32_t start) {
    // Overlap starts must rise. One at or before the last means Find is not advancing, and ending
    // here prevents an endless loop.
    if (lastOverlapStart_ >= start) return false;
    lastOverlapStart_ = start;
    return true;
  }

  bool IsNewNegative(const RunPlace& place) {
    // The initial value is all zero and cannot equal a place with a negative start, so the first
    // such hit passes.
    if (place == lastNegative_) return false;
    lastNegative_ = place;
    return true;
  }

  // Appends the hit unless it equals the newest record, which means Find returned the same place
  // twice. The kind is compared too, so a record left by a search for another kind does not end
  // this one.
  bool Record(const RunPlace& place) {
    TextRunRecords& records = styler_.runRecords;
    if (!records.empty()) {
      const TextRunRecord& last = records.back();
      if (last.start == place.start && last.end == place.end && last.flags == place.kind) return false;
    }
    TextRunRecord record{place.start, place.end, place.kind, {}};
    // The colour is read from the hit itself, because one paragraph can hold several highlight
    // colours.
    if (kind_ == TextStyleFlag::kHighlight)
      record.info.highlightIndex = static_cast<int32_t>(range_.HighlightColorIndex());
    records.push_back(std::move(record));
    return true;
  }

  CDynamicViewStyler& styler_;
  const word::Paragraph& paragraph_;
  TextStyleFlags kind_;
  int32_t offset_;
  int32_t* lineCount_;
  const ParagraphMaps& maps_;
  word::Range range_;
  int32_t paragraphStart_ = 0;
  int32_t paragraphEnd_ = 0;
  int32_t lastOverlapStart_ = -1;
  RunPlace lastNegative_;
  std::pair<int32_t, int32_t> lastNoteHit_{-1, -1};
};

/// The number of characters that a locator's capture counted; none without locator or entry.
std::optional<int32_t> CapturedCount(const word::Paragraph& paragraph, const LocatorCountMap* counts,
                                     LocatorKeyMemo& keys) {
  // Having no count differs from a count of 0: without one the collectors return at once, before
  // they read the paragraph's text.
  if (counts == nullptr) return std::nullopt;
  const std::u16string id = paragraph.ID();
  if (id.empty()) return std::nullopt;
  const auto found = counts->find(keys.KeyOf(id));
  if (found == counts->end()) return std::nullopt;
  return found->second;
}

// `end` is the index just past the run. Tabs at 4 and 5 give end 6 and run 2, so with offset 0 the
// record covers 4 to 6.
TextRunRecord TabRun(int32_t end, int32_t run, int32_t offset) {
  return {end - run + offset, end + offset, TextStyleFlag::kTabRun, {}};
}

}  // namespace

int32_t CountRangeLines(const word::Document& document, const word::Range& range) {
  int32_t lines = 0;
  Swallow(ErrorKinds::Any, "CountRangeLines", [&] {
    range.Select();
    const word::Selection selection = document.ActiveWindow().Selection();
    const int32_t first = FirstLineNumber(selection);
    selection.Collapse(word::WdCollapseDirection::End);
    const int32_t last = FirstLineNumber(selection);
    lines = std::max(0, last - first + 1);
  });
  return lines;
}

// Records pushed before an error stay in `runRecords`, and lines already added to `lineCount` stay
// counted.
void CDynamicViewStyler::CollectFormattedRuns(const word::Paragraph& paragraph, TextStyleFlags kind,
                                              int32_t offset, int32_t* lineCount, const ParagraphMaps& maps) {
  Swallow(ErrorKinds::Any, "CollectFormattedRuns",
          [&] { FormattedRunSearch(*this, paragraph, kind, offset, lineCount, maps).Run(); });
}

void CDynamicViewStyler::CollectLineBreakRuns(const word::Paragraph& paragraph,
                                              const LocatorCountMap* lineBreaks) {
  const std::optional<int32_t> limit = CapturedCount(paragraph, lineBreaks, locatorKeys);
  if (!limit) return;
  const std::u16string text = paragraph.Range().Text();
  int32_t found = 0;
  // Ends at the captured count: with a limit of 2, a third break gets no record.
  for (size_t i = 0; i < text.size() && found < *limit; ++i) {
    if (text[i] != kManualLineBreak) continue;
    ++found;
    const auto at = static_cast<int32_t>(i);
    runRecords.push_back({at, at + 1, TextStyleFlag::kLineBreak, {}});
  }
}

// Tabs before the first other character become left padding, and later ones become records. For
// "tab A tab tab B" with a limit of 3, the first tab adds 12 points and the other two give a
// record from 2 to 4, plus the offset.
void CDynamicViewStyler::CollectTabRuns(const word::Paragraph& paragraph, pdf::Element element,
                                        const LocatorCountMap* tabs, int32_t offset) {
  pdf::Atom type = pdf::kInvalidAtom;
  if (!TryHostStep("CollectTabRuns", [&] { type = TypeOf(element); })) return;
  // Table-of-contents elements get neither tab records nor padding.
  if (type == GetTOCAtom() || type == GetTOCIAtom()) return;
  const std::optional<int32_t> limit = CapturedCount(paragraph, tabs, locatorKeys);
  if (!limit) return;
  const std::u16string text = paragraph.Range().Text();
  bool leading = true;
  bool open = false;
  int32_t lead = 0, run = 0, count = 0;
  size_t i = 0;
  for (; i < text.size() && count < *limit; ++i) {
    if (text[i] == kTab) {
      ++count;
      if (leading)
        ++lead;
      else
        open = true, ++run;
      continue;
    }
    // A character other than a tab closes the open run and resets its length; with no run open, it
    // ends the leading part.
    if (open)
      runRecords.push_back(TabRun(static_cast<int32_t>(i), run, offset)), open = false, run = 0;
    else
      leading = false;
  }
  // Closes a run that reached the end of the text or the limit, where no later character was there
  // to close it.
  if (open) runRecords.push_back(TabRun(static_cast<int32_t>(i), run, offset));
  if (lead == 0) return;
  // Padding grows with the number of leading tabs, so three give 36 points. An element without a
  // dynamic-view style gets none.
  TryHostStep("CollectTabRuns padding", [&] {
    const pdf::ViewStyle style = GetDynamicViewStyle(element, dynamicView);
    if (style.IsNone()) return;
    CallHost(pdf::FTDocCreationPrivate::SetStyleLength, style, MakeAtom("padding-left"),
             static_cast<float>(kLeadingTabPoints * lead), pdf::kStylePoints);
  });
}

}  // namespace vlmx
