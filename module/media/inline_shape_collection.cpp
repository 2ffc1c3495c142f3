/*
 * Walks a paragraph's inline shapes in two passes. The first selects the shapes to group them into
 * lines by vertical position, because a shape's box needs the height of the tallest shape on its
 * line. The second builds an element for a shape, with its box, link, 3D or player data and
 * alternative text, and hands it to the marking context, which owns it, while the paragraph and
 * the page lists keep plain pointers. Positions come from Word's selection, so a shape must be
 * selected before its position is read.
 */
#include "module/media/inline_shape_collection.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/marking/doc_prep_context.h"
#include "module/media/c3d_data.h"
#include "module/media/inline_shape_link.h"
#include "module/media/media_geometry.h"
#include "module/media/player_control_read_back.h"
#include "module/media/rich_media_data.h"
#include "module/media/three_d_control_read_back.h"
#include "module/structmodel/paragraph.h"
#include "module/structmodel/shapes.h"
#include "platform/com/error.h"
#include "platform/com/value_conversion.h"
#include "platform/win/code_pages.h"
#include "platform/word/constants.h"
#include "platform/word/document.h"
#include "platform/word/paragraphs.h"
#include "platform/word/range.h"
#include "platform/word/sections.h"
#include "platform/word/selection.h"
#include "platform/word/shapes.h"
#include "platform/word/window.h"

namespace vlmx {

namespace {

/// Word's answer for a position it cannot tell, and the start of a line's position and height.
constexpr float kNoPosition = -1.0f;
/// The box reaches this far beyond the shape, left and right, and top and bottom.
constexpr float kSideWidening = 3.0f;
constexpr float kTopWidening = 4.0f;
/// The page height when the section's page setup cannot be read.
constexpr float kDefaultPageHeight = 792.0f;
constexpr int32_t kWord2000 = 9;
constexpr std::string_view kWhere = "CollectMediaAnd3DObjects";

// Checks the preparation context as well, so that Marking() can dereference it without a test of
// its own.
const CConversionContext& Request() {
  if (g_pConversionContext == nullptr || !g_pConversionContext->docPrep)
    throw com::Error(com::E_POINTER, "no document-preparation context");
  return *g_pConversionContext;
}

DocPrepContext& Marking() { return *Request().docPrep; }

word::Document MarkedDocument() { return word::Document(Marking().document); }

float FloatOf(const com::Variant& value) {
  return static_cast<float>(com::FromVariant<double>(value.ConvertedTo(com::VT_R8)));
}

// Answers for whatever is selected in the active window at that moment; callers select the shape
// first.
float SelectionPosition(word::WdInformation kind) {
  return FloatOf(MarkedDocument().ActiveWindow().Selection().Information(kind));
}

bool AnyLinkOption(const ConversionSettings& s) {
  return s.bookmarkOptionA != 0 || s.bookmarkOptionB != 0 || s.bookmarkOptionC != 0;
}

/// One line of shapes: those Word puts at one vertical position.
struct ShapeLine {
  std::vector<int32_t> shapes;  ///< 1-based indexes into the paragraph's inline shapes.
  float height = kNoPosition;   ///< The tallest shape's height.
};

/// The lines of the paragraph's shapes. A shape that Word cannot select or place is left out,
/// so that the grouping never comes back to it.
std::vector<ShapeLine> FormLines(const word::InlineShapes& shapes, int32_t count) {
  std::vector<ShapeLine> lines;
  float position = kNoPosition;
  for (int32_t i = 1; i <= count; ++i) {
    // Stays empty when selecting or placing fails. If just the height fails, the position is
    // already set, and the shape joins its line with height 0, which leaves the line's height
    // unchanged.
    std::optional<float> y;
    float height = 0.0f;
    Swallow(ErrorKinds::Com, kWhere, [&] {
      const word::InlineShape shape = shapes.Item(i);
      shape.Select();
      y = SelectionPosition(word::WdInformation::VerticalPositionRelativeToPage);
      height = static_cast<float>(shape.Height());
    });
    if (!y) continue;
    // Compares with the shape just before, by exact value. Shapes at 100, 100 and 130 with heights
    // 20, 50 and 30 give two lines: the first two shapes with height 50, then the third with
    // height 30. After a shape without a known position, the next one stays on the same line.
    if (lines.empty() || (*y != position && position != kNoPosition)) lines.emplace_back();
    position = *y;
    lines.back().shapes.push_back(i);
    lines.back().height = std::max(lines.back().height, height);
  }
  return lines;
}

/// A position: the selection's, else the shape range's, else (main text only) the margin.
float ShapePosition(const word::Range& range, word::WdInformation kind, word::WdStoryType storyType,
                    bool vertical) {
  float value = SelectionPosition(kind);
  if (value == kNoPosition) value = FloatOf(range.Information(kind));
  if (value == kNoPosition && storyType == word::WdStoryType::MainText) {
    const word::PageSetup setup = range.PageSetup();
    value = static_cast<float>(vertical ? setup.TopMargin() : setup.LeftMargin());
  }
  return value;
}

float ParagraphPageHeight(const word::Paragraph& paragraph) {
  // Set before the attempt, so that a failure in Word leaves the default in place.
  float height = kDefaultPageHeight;
  Swallow(ErrorKinds::Com, kWhere, [&] {
    height = static_cast<float>(paragraph.Range().Sections().Item(1).PageSetup().PageHeight());
  });
  return height;
}

// Takes back the margins that InlineShapeBox added; the two must change together.
WordBox Unwidened(const WordBox& box) {
  return {box.left + kSideWidening, box.top + kTopWidening, box.right - kSideWidening,
          box.bottom - kTopWidening};
}

void AppendToPageList(DocPrepContext& marking, CInlineShape& element, int32_t pageNumber) {
  auto& pages = marking.inlineShapePages;
  // Page numbers start at 1, and MakeElement has turned away smaller ones; a 0 here would wrap to
  // a huge index. Page 3 on an empty list makes three slots, the first two null.
  const auto slot = static_cast<size_t>(pageNumber - 1);
  if (pages.size() <= slot) pages.resize(slot + 1, nullptr);
  if (pages[slot] == nullptr) {
    pages[slot] = &element;
    return;
  }
  CShape* last = pages[slot];
  while (last->m_nextShape != nullptr) last = last->m_nextShape;
  // Added at the tail, so a page's chain keeps the order in which the shapes were collected.
  last->m_nextShape = &element;
}

// Both forms come from one read of Word's text. The marker is cut from the first form alone; the
// round trip gets the full text. If the read fails, both fields stay as they were.
void ReadAltText(CInlineShape& element, const word::InlineShape& shape) {
  std::u16string text;
  if (!Swallow(ErrorKinds::Com, kWhere, [&] { text = shape.AlternativeText(); })) return;
  element.m_altText = AltTextWithoutMarker(text);
  element.m_wideText = AnsiRoundTripAltText(text);
}

/// The shapes of one paragraph as the collection walks them.
class ShapeCollector {
 public:
  ShapeCollector(CParagraph& paragraphElement, const word::Paragraph& paragraph, word::WdStoryType storyType)
      : paragraphElement_(paragraphElement), paragraph_(paragraph), storyType_(storyType) {}

  /// False when a shape lies past the printed pages: the paragraph ends there.
  bool Collect(const word::InlineShapes& shapes, const ShapeLine& line) {
    for (const int32_t index : line.shapes) {
      std::unique_ptr<CInlineShape> element;
      // MakeElement returns null both for a shape to skip and for one past the printed pages; this
      // flag tells the two apart. Shapes kept earlier stay kept.
      bool pastPrintedPages = false;
      // A failure costs this shape alone: `element` stays null and the loop goes on.
      Swallow(ErrorKinds::Any, kWhere,
              [&] { element = MakeElement(shapes.Item(index), line.height, pastPrintedPages); });
      if (pastPrintedPages) return false;
      if (element) Keep(std::move(element));
    }
    return true;
  }

  /// Every kept element of the paragraph stands on the lowest bottom among them.
  void AlignBottoms() {
    if (kept_.size() < 2) return;
    // Box values grow down the page, so the lowest bottom is the largest one: bottoms of 120 and
    // 180 both become 180. This spans the whole paragraph, not one line.
    float bottom = kNoPosition;
    for (const CInlineShape* element : kept_) bottom = std::max(bottom, element->m_box[3]);
    for (CInlineShape* element : kept_) element->m_box[3] = bottom;
  }

 private:
  std::unique_ptr<CInlineShape> MakeElement(const word::InlineShape& shape, float lineHeight,
                                            bool& pastPrintedPages) {
    auto element = std::make_unique<CInlineShape>();
    const word::Range range = shape.Range();
    const int32_t page = com::FromVariant<int32_t>(
        range.Information(word::WdInformation::ActiveEndPageNumber).ConvertedTo(com::VT_I4));
    // The page is tested before the selection is moved or a position is read.
    if (page > Marking().pageCount) {
      pastPrintedPages = true;
      return nullptr;
    }
    if (page < 1) return nullptr;
    // Positions are read from the selection of this document's active window, so the document is
    // activated and the shape selected before ShapePosition runs.
    MarkedDocument().Activate();
    shape.Select();
    const float x =
        ShapePosition(range, word::WdInformation::HorizontalPositionRelativeToPage, storyType_, false);
    const float y =
        ShapePosition(range, word::WdInformation::VerticalPositionRelativeToPage, storyType_, true);
    const std::optional<WordBox> placed = InlineShapeBox(
        x, y, static_cast<float>(shape.Width()), static_cast<float>(shape.Height()), lineHeight, storyType_);
    if (!placed) return nullptr;
    const WordBox& box = *placed;
    element->m_box[0] = box.left;
    element->m_box[1] = box.top;
    element->m_box[2] = box.right;
    element->m_box[3] = box.bottom;
    element->m_parent = &paragraphElement_;
    const float pageHeight = ParagraphPageHeight(paragraph_);
    // The link is resolved when at least one of the three bookmark options is set. Following a
    // link may move the selection, which is harmless here because the box is already computed.
    if (AnyLinkOption(Request().settings))
      ResolveInlineShapeLink(*element, shape, storyType_, page, pageHeight);
    // The two read-backs are guarded separately, so that an error in one neither loses the element
    // nor stops the other. The 3D control gets the widened box, the player control the shape's
    // own.
    Swallow(ErrorKinds::Any, kWhere,
            [&] { ReadBack3DControl(shape, box, page, pageHeight, element->m_3dData); });
    Swallow(ErrorKinds::Any, kWhere, [&] {
      ReadBackPlayerControl(shape, Unwidened(box), page, pageHeight, element->m_element,
                            element->m_richMedia);
    });
    ReadAltText(*element, shape);
    // Keep reads this page right after MakeElement returns, so it is set once the element is
    // complete.
    page_ = page;
    return element;
  }

  void Keep(std::unique_ptr<CInlineShape> element) {
    DocPrepContext& marking = Marking();
    CInlineShape* kept = element.get();
    // Ownership passes to the marking context before the plain pointers are handed out. The
    // element stays at its address when the vector grows, so those pointers hold.
    marking.inlineShapes.push_back(std::move(element));
    paragraphElement_.AddInlineObject(kept);
    AppendToPageList(marking, *kept, page_);
    kept_.push_back(kept);
  }

  CParagraph& paragraphElement_;
  const word::Paragraph& paragraph_;
  word::WdStoryType storyType_;
  int32_t page_ = 0;
  // Not owned; used to align the bottoms at the end.
  std::vector<CInlineShape*> kept_;
};

}  // namespace

std::optional<WordBox> InlineShapeBox(float x, float y, float width, float height, float lineHeight,
                                      word::WdStoryType storyType) {
  // Tested before the line's offset is added: a shape Word cannot place must not land at the
  // page's corner.
  if (x == kNoPosition && y == kNoPosition && storyType != word::WdStoryType::MainText) return std::nullopt;
  // Lowers a shape shorter than its line to the line's bottom. For x 72, y 100, width 50, height
  // 20 and line height 50, the top is 130 and the bottom 150; widened, the box is left 69, top
  // 126, right 125, bottom 154.
  const float top = y + (lineHeight - height);
  return WordBox{x - kSideWidening, top - kTopWidening, x + width + kSideWidening,
                 top + height + kTopWidening};
}

std::u16string AltTextWithoutMarker(const std::u16string& text) {
  return text.starts_with(kShapeAltTextMarker) ? text.substr(kShapeAltTextMarker.size()) : text;
}

std::u16string AnsiRoundTripAltText(const std::u16string& text) {
  std::u16string wide = win::MultiByteToWide(win::GetACP(), win::WideToMultiByte(win::GetACP(), text));
  // Just the first character is tested; a "?" further on leaves the text as it is.
  if (!wide.empty() && wide.front() == u'?') wide.clear();
  return wide;
}

void CollectMediaAnd3DObjects(CParagraph& paragraphElement, const word::Paragraph& paragraph,
                              word::WdStoryType storyType) {
  if (!paragraph) throw com::Error(com::E_POINTER, "no Word paragraph");
  const word::InlineShapes shapes = paragraph.Range().InlineShapes();
  const int32_t count = shapes.Count();
  ShapeCollector collector(paragraphElement, paragraph, storyType);
  // FormLines finishes before the first Collect call, so the line heights are final when boxes are
  // made. A shape past the printed pages leaves the function here, and the steps below do not run.
  for (const ShapeLine& line : FormLines(shapes, count))
    if (!collector.Collect(shapes, line)) return;
  if (count != 0 && Request().settings.wordMajorVersion >= kWord2000) MarkedDocument().UndoClear();
  collector.AlignBottoms();
}

}  // namespace vlmx
