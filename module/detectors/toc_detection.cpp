// The scan of the kept pages: runs of captured lines measured, classified by the line model and
// confirmed against the headings; the accepted entries proposed as one block.
#include <algorithm>

#include "module/detectors/construct_candidate.h"
#include "module/detectors/toc_detector.h"
#include "module/detectors/toc_line_features.h"
#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/content_queries.h"
#include "module/structmodel/element_text.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/structmodel/whitespace_queries.h"
#include "module/styling/struct_kid_index.h"
#include "module/tagging/rework/structure_edits.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

/// Runs shorter than this are not classified until an entry has been accepted.
constexpr size_t kShortestRun = 4;
/// Whitespace paragraphs in a row after which the contents are over.
constexpr int32_t kMostBlankParagraphs = 5;
/// Other lines in a row after which the classification of a run stops, once entries exist.
constexpr int32_t kMostOtherLines = 4;
/// Entries that are forgotten again when no line of theirs matched a heading.
constexpr size_t kFewEntries = 3;
constexpr double kTocLine = 1.0;
constexpr double kOtherLine = 0.0;
constexpr char16_t kNoBreakHere = u'\u0083';
/// The block needs more than this many entries.
constexpr size_t kFewestEntries = 2;
/// Matches against entries: more than half of them, or at least a tenth beside own links.
constexpr double kMostlyMatched = 0.5;
constexpr double kSomeMatched = 0.1;

bool IsBlankLine(std::u16string_view text) {
  return text.empty() || text.find_first_not_of(u'\r') == std::u16string_view::npos ||
         text.find_first_not_of(u' ') == std::u16string_view::npos;
}

std::u16string PageText(pdf::Element element) {
  std::u16string text;
  GetStructElemText(element, &text);
  std::erase(text, kNoBreakHere);
  return text;
}

/// Moves a list item out of its list, before the list; a list left empty goes.
void LiftListItem(TocEntry& entry) {
  const pdf::Element list = ParentOf(entry.element);
  if (list.IsNone() || IsNullObject(list) || TypeOf(list) != GetLAtom()) return;
  const pdf::Element listParent = ParentOf(list);
  if (listParent.IsNone() || IsNullObject(listParent)) return;
  const int32_t listIndex = FindStructKidIndex(listParent, list);
  CallHost(pdf::StructWrite::RemoveKid, list, entry.element);
  CallHost(pdf::StructWrite::InsertKid, listParent, entry.element, listIndex - 1);
  entry.elementNumber = static_cast<uint32_t>(listIndex);
  if (KidCountOf(list) == 0) CallHost(pdf::StructWrite::RemoveKid, listParent, list);
}

/// The scan over the kept pages, with the state of the run being read.
class TocScan {
 public:
  explicit TocScan(CHandCraftedTOCDetector& detector) : d_(detector) {}

  void Run() {
    for (size_t page = 0; page < g_TocPageRecords.size() && d_.stop == 0; ++page) ScanPage(page);
    Decide();
  }

 private:
  void ScanPage(size_t page) {
    ClearRun();
    blankCount_ = 0;
    std::vector<ElementRecord>& records = g_TocPageRecords[page];
    for (size_t i = 0; i < records.size() && d_.stop == 0; ++i) ReadRecord(records[i], i, page);
    if (d_.stop == 0) EvaluateRun();
  }

  void ReadRecord(ElementRecord& record, size_t index, size_t page) {
    if (!record.capturedText) return EvaluateRun();
    if (record.captured.empty()) return;
    const std::u16string fromPage = PageText(record.element);
    d_.innerTabRun = LongestInnerTabRun(record.captured);
    std::u16string text = fromPage.size() >= record.captured.size() ? fromPage : record.captured;
    if (IsBlankLine(text)) return CountBlank(record);
    blankCount_ = 0;
    d_.linePositions[lineNumber_] = {index, page};
    record.captured = text;
    ++lineNumber_;
    const TocLineFeatures line =
        MeasureTocLine(text, d_.innerTabRun, ContainsObjectReference(record.element));
    d_.lineFlags.push_back({record.element, IsBlankSeparated(line)});
    d_.lines.push_back(line);
  }

  void CountBlank(const ElementRecord& record) {
    if (!IsWhitespaceOnlyParagraph(record.element, true, false)) return;
    if (++blankCount_ <= kMostBlankParagraphs || d_.classes.empty()) return;
    if (d_.matched == 0 && d_.entries.empty()) return;
    EvaluateRun();
    d_.stop = 1;
  }

  void ClearRun() {
    d_.lines.clear();
    d_.lineFlags.clear();
    d_.linePositions.clear();
    lineNumber_ = 0;
  }

  void EvaluateRun() {
    if (BuildFeatures()) Classify();
    ClearRun();
  }

  bool BuildFeatures() {
    if (d_.lines.size() < kShortestRun && d_.entries.empty()) return false;
    d_.featureVectors = BuildTocFeatureVectors(d_.lines);
    return true;
  }

  void Classify() {
    const size_t earlierSize = d_.classes.size();
    d_.classes.clear();
    int32_t tocLines = 0;
    int32_t first = -1;
    int32_t last = -1;
    int32_t others = 0;
    for (size_t i = 0; i < d_.featureVectors.size(); ++i) {
      const auto line = static_cast<int32_t>(i);
      if (TocLineProbability(d_.featureVectors[i]) > kTocLineProbability) {
        d_.classes.emplace(line, TocLineClass{d_.lineFlags[i].element, kTocLine});
        ++tocLines;
        if (first < 0) first = line;
        last = line;
        others = 0;
        continue;
      }
      d_.classes.emplace(line, TocLineClass{d_.lineFlags[i].element, kOtherLine});
      if (++others > kMostOtherLines && !d_.entries.empty()) break;
    }
    if (tocLines == 0) {
      if (earlierSize != 0 && (d_.matched != 0 || !d_.entries.empty())) d_.stop = 1;
      return;
    }
    d_.matched += ConfirmLines(first, last, true);
    if (d_.matched == 0 && d_.entries.size() <= kFewEntries) {
      d_.classes.clear();
      d_.entries.clear();
    }
  }

  const TocLineFlags* FlagsOf(pdf::Element element) const {
    const auto found = std::find_if(d_.lineFlags.begin(), d_.lineFlags.end(),
                                    [&](const TocLineFlags& flags) { return flags.element == element; });
    return found == d_.lineFlags.end() ? nullptr : &*found;
  }

  int32_t ConfirmLines(int32_t first, int32_t last, bool enabled) {
    int32_t confirmed = 0;
    bool started = false;
    for (int32_t i = first; i <= last && i < static_cast<int32_t>(d_.classes.size()); ++i) {
      const auto position = d_.linePositions.find(i);
      if (position == d_.linePositions.end()) continue;
      const ElementRecord& record = g_TocPageRecords[position->second.page][position->second.record];
      const TocLineClass& line = d_.classes[i];
      const bool confirmedLine = Confirm(line, record.captured);
      confirmed += confirmedLine ? 1 : 0;
      const TocLineFlags* flags = FlagsOf(line.element);
      bool skip = false;
      if (!started && flags != nullptr) {
        if (flags->blankSeparated) enabled = false;
        if (!enabled) {
          skip = !confirmedLine;
          started = confirmedLine;
        }
      } else {
        enabled = true;
      }
      if (!skip)
        d_.entries.push_back({line.element, static_cast<uint32_t>(record.elementNumber), record.listItem});
    }
    return confirmed;
  }

  bool Confirm(const TocLineClass& line, std::u16string_view text) {
    if (line.value == kTocLine && ContainsObjectReference(line.element)) {
      ++d_.linked;
      return true;
    }
    return MatchLineToHeadings(line.element, text);
  }

  bool MatchLineToHeadings(pdf::Element line, std::u16string_view text) {
    return SwallowOr(ErrorKinds::Any, "MatchLineToHeadings", false, [&] {
      for (const auto& [index, heading] : d_.headings)
        if (MatchHeadingToLine(heading, line, text)) return true;
      return false;
    });
  }

  bool MatchHeadingToLine(const TocHeading& heading, pdf::Element line, std::u16string_view text) {
    if (heading.element.IsNone() || IsNullObject(heading.element) || heading.element == line) return false;
    if (IsWhitespaceOnlyParagraph(heading.element, true, false)) return false;
    if (!TextMatchesHeading(d_, heading.element, text)) return false;
    d_.links.push_back({line, heading.element});
    if (heading.level != -1)
      CallHost(pdf::StructWrite::SetType, heading.element,
               MakeAtom(("H" + std::to_string(heading.level)).c_str()));
    return true;
  }

  bool ShouldPropose() const {
    const double n = static_cast<double>(d_.entries.size());
    const int32_t m = d_.matched;
    return (d_.linked != m || n * kMostlyMatched < m) && m != 0 && d_.entries.size() > kFewestEntries &&
           n * kSomeMatched <= m;
  }

  void Decide() {
    if (!ShouldPropose()) return;
    for (TocEntry& entry : d_.entries) AcceptEntry(entry);
    d_.ProposeAcceptedBlock();
  }

  void AcceptEntry(TocEntry& entry) {
    TryHostStep("AcceptTocEntry", [&] {
      if (entry.listItem != 0) LiftListItem(entry);
      if (d_.firstNumber == -1) {
        d_.firstNumber = static_cast<int32_t>(entry.elementNumber);
        d_.firstElement = entry.element;
      }
      d_.lastNumber = static_cast<int32_t>(entry.elementNumber);
      d_.lastElement = entry.element;
    });
  }

  CHandCraftedTOCDetector& d_;
  int32_t lineNumber_ = 0;
  int32_t blankCount_ = 0;
};

}  // namespace

void DetectHandcraftedTOC(CHandCraftedTOCDetector& detector, pdf::Document document) {
  detector.pdfDocument = document;
  Swallow(ErrorKinds::Any, "DetectHandcraftedTOC", [&] {
    HostFrame frame;
    TocScan(detector).Run();
  });
}

}  // namespace vlmx
