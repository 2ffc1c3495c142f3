/*
 * Decides whether a text box is plain enough to be tagged as text, and measures a box for its
 * style record. IsTextBoxTaggable reads Word's formatting objects until one rules the box out.
 * ReadAnchorLocator selects the shape, parses the locator text for a cell and table number, and
 * expresses the width as a percentage of that cell or of the section's page. Border, fill and
 * margins follow, and the finished record goes into the context's m_mapTextBoxStyles. Both entry
 * points swallow Word's errors and answer false or E_FAIL instead.
 */
#include "module/capture/text_box_checks.h"

#include <initializer_list>
#include <utility>

#include "module/capture/scan_text.h"
#include "module/capture/word_information.h"
#include "module/include/errors/swallow.h"
#include "module/tagging/tagging_context.h"
#include "platform/word/document.h"
#include "platform/word/paragraphs.h"
#include "platform/word/range.h"
#include "platform/word/sections.h"
#include "platform/word/selection.h"
#include "platform/word/shapes.h"
#include "platform/word/tables.h"
#include "platform/word/window.h"

namespace vlmx {

namespace {

constexpr int32_t kMsoTrue = -1;
constexpr int32_t kMsoFalse = 0;
constexpr int32_t kSolidFill = 1;
constexpr int32_t kMixed = -2;
constexpr int32_t kSingleLine = 1;
constexpr int32_t kHorizontalText = 1;
/// Page width used when Word gives an undefined or zero width (US Letter).
constexpr float kDefaultPageWidth = 612.0f;
/// Share given when the anchor's cell cannot be measured.
constexpr float kWholeCell = 100.0f;
/// Word's inner margins of a text box: left and right, top and bottom.
constexpr float kDefaultSideMargin = 7.2f;
constexpr float kDefaultEndMargin = 3.6f;

com::Dispatch Member(const com::Dispatch& object, std::u16string_view name) {
  return object.Get<com::Dispatch>(name);
}
int32_t IntOf(const com::Dispatch& object, std::u16string_view name) { return object.Get<int32_t>(name); }
float FloatOf(const com::Dispatch& object, std::u16string_view name) { return object.Get<float>(name); }

/// The drawing effects that a tagged text box cannot keep; shared by the shape and its font.
bool HasShapeEffect(const com::Dispatch& shape) {
  const int32_t fill = IntOf(Member(shape, u"Fill"), u"Type");
  // Solid (1) and mixed (-2) fills pass; any other type, such as a gradient (3), rules the box
  // out.
  if (fill != kSolidFill && fill != kMixed) return true;
  if (IntOf(Member(shape, u"Shadow"), u"Visible") == kMsoTrue) return true;
  // Styles above 1 are the double and triple lines; a mixed style is negative and passes.
  if (IntOf(Member(shape, u"Line"), u"Style") > kSingleLine) return true;
  if (IntOf(Member(shape, u"ThreeD"), u"Visible") == kMsoTrue) return true;
  if (IntOf(Member(shape, u"Reflection"), u"Type") != 0) return true;
  if (FloatOf(Member(shape, u"Glow"), u"Radius") > 0.0f) return true;
  return FloatOf(Member(shape, u"SoftEdge"), u"Radius") > 0.0f;
}

bool HasFontEffect(const com::Dispatch& font) {
  const int32_t fill = IntOf(Member(font, u"Fill"), u"Type");
  if (fill != kMixed && fill != kSolidFill) return true;
  if (IntOf(Member(font, u"TextShadow"), u"Visible") == kMsoTrue) return true;
  if (IntOf(Member(font, u"Reflection"), u"Type") != 0) return true;
  if (IntOf(Member(font, u"ThreeD"), u"Visible") == kMsoTrue) return true;
  return FloatOf(Member(font, u"Glow"), u"Radius") > 0.0f;
}

bool IsPlainText(const word::TextFrame& frame) {
  if (static_cast<int32_t>(frame.Orientation()) != kHorizontalText) return false;
  const word::Range text = frame.TextRange();
  // Only the first paragraph's borders are read. Item(1) needs a paragraph to exist, which is why
  // the caller comes here only for a box with text.
  if (IntOf(Member(text.Paragraphs().Item(1), u"Borders"), u"Enable") == kMsoTrue) return false;
  if (text.Tables().Count() != 0) return false;
  return !HasFontEffect(Member(text, u"Font"));
}

// The result is never 0, so ReadAnchorLocator can divide by it.
float PageWidthOfSection(const word::Document& document, int32_t section) {
  const float width = static_cast<float>(document.Sections().Item(section).PageSetup().PageWidth());
  return width == static_cast<float>(kWordUndefined) || width == 0.0f ? kDefaultPageWidth : width;
}

/// The shape's width as a share of its anchor's table cell; a cell that cannot be measured, or
/// that Word gives as 0 wide, counts as the whole cell.
float ShareOfCell(const TaggingContext& context, float shapeWidth, const LocatorNumbers& locator) {
  return SwallowOr(ErrorKinds::Com, "ReadAnchorLocator", kWholeCell, [&] {
    const word::Tables tables(context.m_tables.Object());
    // The cell number counts through the table's range, not by row and column. A number Word does
    // not have raises an error, which ends as the whole cell.
    const float cellWidth =
        static_cast<float>(tables.Item(locator.table).Range().Cells().Item(locator.cell).Width());
    // A shape 144 points wide in a cell of 288 gives 50; a shape wider than its cell gives more
    // than 100.
    return cellWidth == 0.0f ? kWholeCell : shapeWidth * 100.0f / cellWidth;
  });
}

void ReadMargins(const com::Dispatch& frame, TextBoxStyleRecord& record) {
  record.marginLeft = FloatOf(frame, u"MarginLeft");
  record.marginTop = FloatOf(frame, u"MarginTop");
  record.marginRight = FloatOf(frame, u"MarginRight");
  record.marginBottom = FloatOf(frame, u"MarginBottom");
}

void ReadMarginsWithFallback(const word::Shape& shape, TextBoxStyleRecord& record) {
  // The second frame object is asked only when the first fails. If both fail, all four margins are
  // set below, which also overwrites any that were read before the error.
  for (const std::u16string_view frame : {u"TextFrame", u"TextFrame2"})
    if (Swallow(ErrorKinds::Com, "ReadAnchorLocator", [&] { ReadMargins(Member(shape, frame), record); }))
      return;
  record.marginLeft = record.marginRight = kDefaultSideMargin;
  record.marginTop = record.marginBottom = kDefaultEndMargin;
}

void ReadBorderAndFill(const word::Shape& shape, bool borderAdded, TextBoxStyleRecord& record) {
  const word::LineFormat line = shape.Line();
  record.borderColor = line.ForeColor().RGB();
  record.borderWeight = static_cast<float>(line.Weight());
  // A weight of 0 stands for no border; the colour and dash style still hold what Word reported.
  if (borderAdded || shape.Line().Visible() == kMsoFalse) record.borderWeight = 0.0f;
  record.borderDashStyle = line.DashStyle();
  record.fillColor = shape.Fill().ForeColor().RGB();
}

/// Reads one "letter number" step of a locator; false when the text does not fit.
bool ReadLocatorPart(std::u16string_view text, size_t& at, char16_t letter, int32_t& value) {
  // `at` and `value` change only on success. In "P12C-1T3" the step for P gives 12 and moves `at`
  // to 3, C gives -1 and moves it to 6, and T gives 3 and reaches the end.
  if (at >= text.size() || text[at] != letter) return false;
  size_t digits = at + 1;
  const bool negative = digits < text.size() && text[digits] == u'-';
  if (negative) ++digits;
  int64_t number = 0;
  const size_t first = digits;
  // The number is clamped in 64 bits at each digit, so a long run of digits ends at INT32_MAX
  // instead of overflowing, and its negative fits as well.
  for (; digits < text.size() && text[digits] >= u'0' && text[digits] <= u'9'; ++digits)
    number = std::min<int64_t>(number * 10 + (text[digits] - u'0'), INT32_MAX);
  // A letter without digits, as in "C" or "C-", does not count as a step.
  if (digits == first) return false;
  value = static_cast<int32_t>(negative ? -number : number);
  at = digits;
  return true;
}

}  // namespace

LocatorNumbers ParseLocatorNumbers(std::u16string_view identifier) {
  LocatorNumbers numbers;
  // An L anywhere in the text selects the four-part form, in which L must come directly after P's
  // number.
  const bool withList = identifier.find(u'L') != std::u16string_view::npos;
  std::pair<char16_t, int32_t*> withListParts[] = {
      {u'P', &numbers.paragraph}, {u'L', &numbers.list}, {u'C', &numbers.cell}, {u'T', &numbers.table}};
  std::pair<char16_t, int32_t*> plainParts[] = {
      {u'P', &numbers.paragraph}, {u'C', &numbers.cell}, {u'T', &numbers.table}};
  size_t at = 0;
  if (withList) {
    for (auto& [letter, value] : withListParts)
      if (!ReadLocatorPart(identifier, at, letter, *value)) break;
  } else {
    for (auto& [letter, value] : plainParts)
      if (!ReadLocatorPart(identifier, at, letter, *value)) break;
  }
  return numbers;
}

bool IsTextBoxTaggable(const word::Shape& shape, const word::TextFrame& frame, bool hasText) {
  return SwallowOr(ErrorKinds::Com, "IsTextBoxTaggable", false, [&] {
    if (HasShapeEffect(shape)) return false;
    // The frame is not touched for a box without text.
    return !hasText || IsPlainText(frame);
  });
}

com::HRESULT ReadAnchorLocator(TaggingContext& context, std::u16string_view textBoxBase,
                               const word::Shape& shape, bool borderAdded) {
  return SwallowOr(ErrorKinds::Com, "ReadAnchorLocator", com::E_FAIL, [&]() -> com::HRESULT {
    // The section number below is read from the selection, so the shape must be selected first;
    // the user's selection moves with it.
    shape.Select();
    const word::Document document(context.m_document.Object());
    const word::Selection selection = document.ActiveWindow().Selection();
    if (!selection) return com::E_POINTER;
    TextBoxStyleRecord record;
    record.sectionNumber = InformationInt(selection, word::WdInformation::ActiveEndSectionNumber);
    const float pageWidth = PageWidthOfSection(document, record.sectionNumber);
    const float shapeWidth = static_cast<float>(shape.Width());
    const LocatorNumbers locator = textBoxBase.empty() ? LocatorNumbers{} : ParseLocatorNumbers(textBoxBase);
    if (locator.cell != -1 && locator.table != -1) {
      // A section of -1 marks the percentage as a share of a cell, not of a section's page.
      record.sectionNumber = -1;
      record.widthPercent = ShareOfCell(context, shapeWidth, locator);
    } else {
      // A shape 153 points wide on a page of 612 gives 25.
      record.widthPercent = shapeWidth * 100.0f / pageWidth;
    }
    ReadBorderAndFill(shape, borderAdded, record);
    ReadMarginsWithFallback(shape, record);
    // Reached only when the reads above succeeded, so no half-read record is filed. emplace keeps
    // the record already stored under the same key.
    context.m_mapTextBoxStyles.emplace(NarrowScanKey(textBoxBase), record);
    return com::S_OK;
  });
}

}  // namespace vlmx
