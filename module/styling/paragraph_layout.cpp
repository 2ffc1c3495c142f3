// Placing a paragraph in the dynamic view: its indents as percentages of the text width, the
// alignment of an anchored shape, paragraphs that run over text columns, and empty paragraphs
// turned into vertical space.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/logging/module_logger.h"
#include "module/structmodel/element_bbox.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/text_lines.h"
#include "module/structmodel/whitespace_queries.h"
#include "module/styling/dynamic_view_style.h"
#include "module/styling/dynamic_view_styler.h"
#include "module/styling/element_alt_text.h"
#include "module/styling/word_values.h"
#include "module/tagging/rework/structure_edits.h"
#include "platform/pdf/ft_doc_creation_private.h"
#include "platform/pdf/pend_support.h"
#include "platform/pdf/struct_write.h"
#include "platform/word/range.h"
#include "platform/word/selection.h"
#include "platform/word/window.h"

namespace vlmx {

namespace {

/// Word's alignments for which the printed geometry decides the indents.
constexpr int32_t kAlignLeft = 0, kAlignJustify = 3;
/// A right edge this close to the right margin (percent of the text width) needs no indent.
constexpr int32_t kRightMarginTolerancePercent = 5;
/// Where an anchored shape's left edge lies, percent of the text width.
constexpr int32_t kLeftThird = 25, kRightThird = 75;
/// Empty paragraphs count as this many em of space each, above a base of one em.
constexpr double kEmptyParagraphEm = 1.13;
constexpr int32_t kMostEmptyParagraphs = 3;
/// Selection moves: by one paragraph, back by one character.
constexpr int32_t kUnitParagraph = 4, kUnitCharacter = 1;

// Drops the fraction, so 71.9 points give 71; the indent caches are keyed by these whole points.
int32_t Points(pdf::Fixed value) {
  return static_cast<int32_t>(CallHost(pdf::PendSupport::FixedToFloat, value));
}

int32_t Truncated(double value) { return static_cast<int32_t>(value); }

pdf::FixedRect BoxOf(pdf::Element element) {
  pdf::FixedRect box;
  GetStructElemBBox(element, &box, {}, false);
  return box;
}

void LogIndentation(const char* kind, int32_t pageWidth, int32_t right, int32_t indent) {
  LogModuleLine(GetModuleLogger(), std::string("AddHorizontalIndentationInfo ") + kind +
                                       " : pageWidth = " + std::to_string(pageWidth) + ", " +
                                       std::to_string(right) + ", " + std::to_string(indent));
}

struct Indents {
  int32_t left = 0;
  int32_t firstLine = 0;
  int32_t right = 0;
};

float PercentOf(int32_t value, int32_t width) {
  return static_cast<float>(value) * 100.0f / static_cast<float>(width);
}

// The left and first-line indents stand or fall together: both must pass IsWordValue and their sum
// must be positive. With a width of 468, 36 and -18 give a left margin of about 7.69 and a text
// indent of about -3.85, while 18 and -18 add up to 0 and neither is written. The right indent is
// judged alone.
void WriteIndents(const Indents& indents, int32_t width, TextStyleInfo& info, TextStyleFlags& flags) {
  if (IsWordValue(indents.left) && IsWordValue(indents.firstLine) && indents.left + indents.firstLine > 0) {
    if (indents.left != 0)
      flags |= TextStyleFlag::kIndentation, info.leftMargin = PercentOf(indents.left, width);
    if (indents.firstLine != 0)
      flags |= TextStyleFlag::kIndentation, info.textIndent = PercentOf(indents.firstLine, width);
  }
  if (IsWordValue(indents.right) && indents.right > 0)
    flags |= TextStyleFlag::kIndentation, info.rightMargin = PercentOf(indents.right, width);
}

bool CanCarryBlockMargin(pdf::Element element) {
  bool can = false;
  TryHostStep("CanCarryBlockMargin", [&] {
    const pdf::Atom type = TypeOf(element);
    can = IsParagraphOrHeading(element) || type == GetTableAtom() || type == GetFigureAtom() ||
          type == GetTextBoxAtom();
  });
  return can;
}

// Changes only a style that the element already has in the view; without one the element stays as
// it is, for no style is made here.
void SetEmMargin(pdf::Element element, pdf::DynamicView view, const char* property, float em) {
  const pdf::ViewStyle style = GetDynamicViewStyle(element, view);
  if (style.IsNone()) return;
  CallHost(pdf::FTDocCreationPrivate::SetStyleLength, style, MakeAtom(property), em, pdf::kStyleEm);
}

void AddClass(pdf::Element element, const char* name) {
  CallHost(pdf::StructWrite::AddClass, element, MakeAtom(name));
}

int32_t HorizontalPosition(const word::Selection& selection) {
  return static_cast<int32_t>(std::nearbyint(selection.Get<double>(
      u"Information", static_cast<int32_t>(word::WdInformation::HorizontalPositionRelativeToPage))));
}

}  // namespace

// Reads the page setup stored under key 1, whichever paragraph or shape the caller is placing.
// Callers test the width for 0 before they divide by it.
void CDynamicViewStyler::GetSectionTextArea(int32_t& textWidth, int32_t& leftMargin) const {
  const auto found = sectionPageSetup.find(1);
  textWidth = found == sectionPageSetup.end() ? kDefaultTextWidth : found->second.textWidth;
  leftMargin = found == sectionPageSetup.end() ? kDefaultPageMargin : found->second.leftMargin;
}

// For left-aligned and justified paragraphs, Word is asked for the left and first-line indents
// only when leftIndentCache has no answer for the same printed position, so an earlier paragraph's
// indents serve later ones. Other alignments take all three indents straight from Word.
void CDynamicViewStyler::AddHorizontalIndentationInfo(const word::Paragraph& paragraph, TextStyleInfo* info,
                                                      TextStyleFlags* flags, pdf::Element element,
                                                      int32_t alignment) {
  int32_t width = 0, left = 0, lines = 0;
  bool blank = false;
  pdf::FixedRect box;
  const bool measured = TryHostStep("AddHorizontalIndentationInfo", [&] {
    blank = IsWhitespaceOnlyParagraph(element, false, false);
    if (blank) return;
    GetSectionTextArea(width, left);
    box = BoxOf(element);
    lines = CountTextLinesInBox(element, box, false);
  });
  // A text width of 0 gives no percentages.
  if (!measured || blank || width == 0) return;
  try {
    HostFrame frame;
    Indents indents;
    if (alignment != kAlignLeft && alignment != kAlignJustify) {
      indents = {Truncated(paragraph.LeftIndent()), Truncated(paragraph.FirstLineIndent()),
                 Truncated(paragraph.RightIndent())};
    } else {
      pdf::FixedRect firstRun;
      const bool hasRun = GetFirstTextRunBBox(element, &firstRun);
      const int32_t x0 = Points(box.left), right = Points(box.right), f = hasRun ? Points(firstRun.left) : 0;
      // Negated keys keep one-line paragraphs apart from longer ones, because the box of a single
      // line shows only where the first line starts, not the left indent. With x0 = 72 and f = 90
      // the key is {-72, -90} for one line and {72, 90} otherwise.
      const IndentCacheKey key = lines == 1 ? IndentCacheKey{-x0, -f} : IndentCacheKey{x0, f};
      const auto cached = hasRun ? leftIndentCache.find(key) : leftIndentCache.end();
      if (cached != leftIndentCache.end()) {
        indents.left = cached->second.first, indents.firstLine = cached->second.second;
      } else {
        indents.left = Truncated(paragraph.LeftIndent()),
        indents.firstLine = Truncated(paragraph.FirstLineIndent());
        if (hasRun) leftIndentCache.try_emplace(key, indents.left, indents.firstLine);
      }
      // The right edge of a single line tells how long its text is, not where the indent lies, so
      // its right indent stays 0. left + width is the position of the right margin on the page.
      if (lines != 1) indents.right = RightIndentAt(paragraph, right, left + width, width);
    }
    WriteIndents(indents, width, *info, *flags);
  } catch (...) {
    // WriteIndents is the last step of the try block, so a failing Word call leaves info and flags
    // as they came in.
    SwallowCurrent(ErrorKinds::Any, "AddHorizontalIndentationInfo");
    LogModuleLine(GetModuleLogger(), "Exception caught in AddHorizontalIndentationInfo()");
  }
}

// Tries the cache, then the tolerance, and asks Word last. pageWidth is the position of the right
// margin, left margin included, while width is the text width alone. Word's answer for one right
// edge serves later paragraphs with the same edge.
int32_t CDynamicViewStyler::RightIndentAt(const word::Paragraph& paragraph, int32_t right, int32_t pageWidth,
                                          int32_t width) {
  const auto cached = rightIndentCache.find(right);
  if (cached != rightIndentCache.end()) {
    LogIndentation("HIT", pageWidth, right, cached->second);
    return cached->second;
  }
  // Integer division rounds down: with a width of 468, an edge 28 points off the margin counts as
  // 5 and needs no indent, while 29 points count as 6. This 0 is not cached.
  if (std::abs(pageWidth - right) * 100 / width <= kRightMarginTolerancePercent) {
    LogIndentation("SMALL", pageWidth, right, 0);
    return 0;
  }
  const int32_t indent = Truncated(paragraph.RightIndent());
  rightIndentCache.try_emplace(right, indent);
  LogIndentation("UNIQUE", pageWidth, right, indent);
  return indent;
}

void CDynamicViewStyler::AlignAnchoredShape(pdf::Element element, const word::Paragraph& paragraph) {
  TryHostStep("AlignAnchoredShape", [&] {
    const std::string alt = ElementAltText(element);
    long locator = -1, shape = -1;
    if (alt.empty() || std::sscanf(alt.c_str(), "P%ld#y%ld", &locator, &shape) != 2 || locator == -1 ||
        shape == -1)
      return;
    int32_t section = -1;
    if (com::FAILED(GetParagraphSectionNumber(section, paragraph))) section = -1;
    if (multiColumnSections.count(section) != 0) return;
    const pdf::FixedRect box = BoxOf(element);
    pdf::ViewStyle style = GetDynamicViewStyle(element, dynamicView);
    const bool made = style.IsNone();
    if (made) style = CallHost(pdf::FTDocCreationPrivate::NewStyle, dynamicView);
    if (style.IsNone()) return;
    int32_t width = 0, left = 0;
    GetSectionTextArea(width, left);
    const float x = CallHost(pdf::PendSupport::FixedToFloat, box.left);
    // An edge left of the margin counts as 0. With a margin of 72 and a width of 468, x = 306
    // gives 234 * 100 / 468 = 50, so center; 25 and 75 themselves are center too. A width of 0
    // gives left.
    const int32_t place = width == 0 ? 0 : static_cast<int32_t>(std::max(0.0f, x - left) * 100.0f / width);
    const char* align = place > kRightThird ? "right" : place < kLeftThird ? "left" : "center";
    CallHost(pdf::FTDocCreationPrivate::SetStyleText, style, MakeAtom("text-align"), align);
    if (made) CallHost(pdf::FTDocCreationPrivate::AttachStyle, dynamicView, style, element);
  });
}

// Moves Word's selection to the paragraph's start and then to its end, compares the columns of the
// two, and leaves the selection there. The section must be a key of multiColumnSections, because
// ColumnIndexAt looks it up with at(), which throws otherwise.
bool CDynamicViewStyler::ParagraphSpansColumns(const word::Paragraph& paragraph, int32_t section) {
  const word::Selection selection = wordDocument.ActiveWindow().Selection();
  paragraph.Range().Select();
  selection.Collapse(word::WdCollapseDirection::Start);
  const int32_t x0 = HorizontalPosition(selection);
  selection.Call<int32_t>(u"Move", kUnitParagraph, 1);
  selection.Call<int32_t>(u"Move", kUnitCharacter, -1);
  const int32_t x1 = HorizontalPosition(selection);
  const int32_t c0 = ColumnIndexAt(x0, section), c1 = ColumnIndexAt(x1, section);
  return c0 != -1 && c1 != -1 && c0 != c1;
}

// With a margin of 72 and two columns of 216 with 36 between them, x up to 289 is column 0, up to
// 541 column 1, and beyond that -1. A position in the gap, such as 300, counts as the column after
// it. The extra point absorbs rounding at a column's right edge.
int32_t CDynamicViewStyler::ColumnIndexAt(int32_t x, int32_t section) const {
  const std::vector<ColumnRecord>& columns = multiColumnSections.at(section);
  const auto setup = sectionPageSetup.find(section);
  const int32_t margin = setup == sectionPageSetup.end() ? kDefaultPageMargin : setup->second.leftMargin;
  int32_t offset = 0;
  for (size_t i = 0; i < columns.size(); ++i) {
    if (x <= margin + offset + columns[i].width + 1) return static_cast<int32_t>(i);
    offset += columns[i].width + columns[i].spaceAfter;
  }
  return -1;
}

// The caller keeps the counters between calls. An empty paragraph only raises the count; the next
// element that is not one closes the run, so lastPage is the page of the last such element.
void CDynamicViewStyler::StyleEmptyParagraph(pdf::Element element, std::vector<pdf::Element>* elements,
                                             int32_t* emptyCount, int32_t* lastPage) {
  TryHostStep("StyleEmptyParagraph", [&] {
    if (IsParagraphOrHeading(element) && IsWhitespaceOnlyParagraph(element, true, false)) {
      ++*emptyCount;
      return;
    }
    const int32_t page = currentPageNumber;
    const int32_t count = *emptyCount;
    // Nothing is marked before the first non-empty element, or for a single empty paragraph
    // without a page change; a single one followed by a page change is marked.
    if (!(*lastPage < 0 || count < 1 || (count == 1 && page == *lastPage)))
      MarkEmptyParagraphRun(element, *elements, count, page == *lastPage);
    *lastPage = page;
    *emptyCount = 0;
  });
}

// Tries the bottom margin of the element before the run, then the top margin of the element after
// it, then classes on the empty paragraphs themselves. The indexes take `element` to be the last
// entry, with the run just before it: with 10 entries and a count of 3 the run is 6 to 8 and the
// element before it is 5.
void CDynamicViewStyler::MarkEmptyParagraphRun(pdf::Element element,
                                               const std::vector<pdf::Element>& elements, int32_t count,
                                               bool samePage) {
  // Two empty paragraphs on one page give 1 + 1.13 * 2 = 3.26 em and three or more give 4.39;
  // across a page change the space is 2.13 em whatever the count.
  const int32_t n = count > 1 && samePage ? std::min(count, kMostEmptyParagraphs) : 1;
  const float em = static_cast<float>(1.0 + kEmptyParagraphEm * n);
  const int64_t size = static_cast<int64_t>(elements.size());
  const int64_t before = size - count - 2;
  if (before >= 0 && CanCarryBlockMargin(elements[static_cast<size_t>(before)]))
    return SetEmMargin(elements[static_cast<size_t>(before)], dynamicView, "margin-bottom", em);
  if (CanCarryBlockMargin(element)) return SetEmMargin(element, dynamicView, "margin-top", em);
  const int64_t first = size - 1 - count;
  if (!samePage) {
    if (first >= 0) AddClass(elements[static_cast<size_t>(first)], "vlmx-pageBreak");
    return;
  }
  for (int64_t i = std::max<int64_t>(first, 0); i <= size - 2 && i < first + kMostEmptyParagraphs; ++i)
    AddClass(elements[static_cast<size_t>(i)], "vlmx-emptyPara");
}

}  // namespace vlmx
