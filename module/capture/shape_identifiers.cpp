#include "module/capture/shape_identifiers.h"

#include <map>
#include <string>

#include "module/capture/scan_text.h"
#include "module/capture/shape_placement.h"
#include "module/capture/shape_registry.h"
#include "module/capture/text_box_checks.h"
#include "module/include/decimal_text.h"
#include "module/include/errors/swallow.h"
#include "module/tagging/tagging_context.h"
#include "platform/com/error.h"
#include "platform/word/document.h"
#include "platform/word/fields.h"
#include "platform/word/paragraphs.h"
#include "platform/word/range.h"
#include "platform/word/shapes.h"

namespace vlmx {

namespace {

constexpr int32_t kMsoTrue = -1;
constexpr int32_t kMsoFalse = 0;
/// A line that is drawn but cannot be seen.
constexpr double kFullyTransparent = 1.0;

/// Occurrences of each counting key during one run.
using OccurrenceCounts = std::map<std::u16string, int32_t>;

int32_t NextOccurrence(OccurrenceCounts& counts, const std::u16string& key) { return ++counts[key]; }

/// The locator of the range's first paragraph, with that paragraph; empty when it has none.
std::u16string FirstParagraphLocator(const word::Range& range, word::Paragraph& first) {
  const word::Paragraphs paragraphs = range.Paragraphs();
  if (paragraphs.Count() == 0) return {};
  first = paragraphs.Item(1);
  return first.ID();
}

template <typename AnyShape>
ShapeTexts ReadOwnTexts(const AnyShape& shape) {
  ShapeTexts texts;
  texts.alternativeText = shape.AlternativeText();
  texts.title =
      SwallowOr(ErrorKinds::Com, "CollectTextBoxes", std::u16string(), [&] { return shape.Title(); });
  return texts;
}

template <typename AnyShape>
void RecordOwnTexts(TaggingContext& context, const AnyShape& shape, std::u16string_view identifier) {
  ShapeTexts texts = ReadOwnTexts(shape);
  if (!texts.title.empty() || !texts.alternativeText.empty())
    RecordShapeDescription(context, identifier, std::move(texts));
}

void NoteAnchorHyperlink(TaggingContext& context, const word::Range& anchor) {
  if (context.m_shapeLinkIds != 0) return;
  const word::Hyperlinks hyperlinks = anchor.Hyperlinks();
  if (hyperlinks && hyperlinks.Count() != 0) context.m_shapeLinkIds = 1;
}

/// Gives a text box without a visible line and with an unseen fill a line that cannot be seen,
/// so that its box prints; true when the line was added.
bool AddTransparentBorder(const word::Shape& shape) {
  const word::LineFormat line = shape.Line();
  if (line.Visible() != kMsoFalse) return false;
  const word::FillFormat fill = shape.Fill();
  if (fill.Type() != word::MsoFillType::Mixed && fill.Visible() != kMsoFalse) return false;
  line.Put(u"Visible", kMsoTrue);
  line.Put(u"Transparency", kFullyTransparent);
  return true;
}

/// Identifies the inline shapes of a text box's story. Their own texts are kept first.
void IdentifyTextBoxInlineShapes(TaggingContext& context, const word::TextFrame& frame,
                                 const std::u16string& textBoxBase) {
  const word::InlineShapes inlines = frame.ContainingRange().InlineShapes();
  const int32_t count = inlines.Count();
  for (int32_t j = 1; j <= count; ++j) {
    const word::InlineShape shape = inlines.Item(j);
    const std::u16string identifier = textBoxBase + u"inTB" + DecimalText(j);
    RecordOwnTexts(context, shape, identifier);
    shape.SetAlternativeText(identifier);
    context.m_allShapeIds.emplace(identifier);
    if (IsHyperlinkScreenTipEnabled()) RecordHyperlinkScreenTip(context, shape.Hyperlink(), identifier);
  }
}

/// The text-box base of a floating shape that is a text box, with its box's records filed.
std::u16string TextBoxBase(TaggingContext& context, const word::Shape& shape, const std::u16string& base,
                           int32_t index, const word::TextFrame& frame, bool hasText) {
  const bool isTextBox = shape.Type() == word::MsoShapeType::TextBox;
  const bool taggable =
      isTextBox && context.isTBProcessingEnabled != 0 && IsTextBoxTaggable(shape, frame, hasText);
  std::u16string textBoxBase = base + u"TB" + DecimalText(index);
  const bool borderAdded = AddTransparentBorder(shape);
  Swallow(ErrorKinds::Com, "CollectTextBoxes", [&] {
    if (frame) IdentifyTextBoxInlineShapes(context, frame, textBoxBase);
    if (borderAdded) textBoxBase += u"bA";
    if (taggable) ReadAnchorLocator(context, textBoxBase, shape, borderAdded);
  });
  return textBoxBase;
}

void IdentifyFloatingShape(TaggingContext& context, const word::Shapes& shapes, int32_t index,
                           OccurrenceCounts& counts) {
  const word::Shape shape = shapes.Item(index);
  const word::Range anchor = shape.Anchor();
  const int32_t paragraphCount = anchor.Paragraphs().Count();
  NoteAnchorHyperlink(context, anchor);
  if (paragraphCount == 0) return;
  word::Paragraph first;
  std::u16string base = FirstParagraphLocator(anchor, first);
  if (base.empty()) return;
  const word::TextFrame frame = GetShapeTextFrame(shape);
  const bool hasText = frame && frame.HasText();
  if (shape.Type() == word::MsoShapeType::TextBox || hasText)
    base = TextBoxBase(context, shape, base, index, frame, hasText);
  std::u16string identifier = base;
  Swallow(ErrorKinds::Com, "CollectTextBoxes", [&] {
    const int32_t occurrence = NextOccurrence(counts, base);
    identifier = base + u"#y" + DecimalText(occurrence);
    RecordOwnTexts(context, shape, identifier);
    shape.SetAlternativeText(identifier);
    CollectFloatingShapeInfo(context, identifier, shape, first, occurrence);
    if (IsHyperlinkScreenTipEnabled()) RecordHyperlinkScreenTip(context, shape.Hyperlink(), identifier);
  });
  RegisterShapeId(context, identifier,
                  {.shapeIndex = index, .isGroup = shape.Type() == word::MsoShapeType::Group});
}

/// The "{id}:" key that the media marking put in front of an inline object's text, or nothing.
/// It stays in front of the identifier: the engine reports a keyed object to the listener,
/// which finds the object's media record by it.
std::u16string MediaKeyOf(const word::InlineShape& shape) {
  const std::u16string text = shape.AlternativeText();
  return text.substr(0, text.size() - WithoutMediaKey(text).size());
}

bool ShowsAsObjectCharacter(const word::InlineShape& shape) {
  const word::WdInlineShapeType type = shape.Type();
  return type == word::WdInlineShapeType::EmbeddedOleObject || type == word::WdInlineShapeType::LinkedPicture;
}

/// Inline shapes are numbered through their paragraph; the marker search counts each marker
/// character apart, so it gets the number among the shapes of the same kind.
struct InlineCounts {
  OccurrenceCounts byParagraph;
  OccurrenceCounts byMarker;
};

void IdentifyInlineShape(TaggingContext& context, const word::InlineShapes& inlines, int32_t index,
                         InlineCounts& counts) {
  const word::InlineShape shape = inlines.Item(index);
  word::Paragraph first;
  const std::u16string base = FirstParagraphLocator(shape.Range(), first);
  if (base.empty()) return;
  std::u16string identifier = base;
  Swallow(ErrorKinds::Com, "CollectTextBoxes", [&] {
    const std::u16string markerKey = ShowsAsObjectCharacter(shape) ? base + u"ole" : base;
    const int32_t occurrence = NextOccurrence(counts.byMarker, markerKey);
    identifier = base + u"#yIS" + DecimalText(NextOccurrence(counts.byParagraph, base));
    RecordOwnTexts(context, shape, identifier);
    CollectInlineShapeInfo(context, identifier, shape, first, occurrence);
    shape.SetAlternativeText(MediaKeyOf(shape) + identifier);
    if (IsHyperlinkScreenTipEnabled()) RecordHyperlinkScreenTip(context, shape.Hyperlink(), identifier);
  });
  RegisterShapeId(
      context, identifier,
      {.shapeIndex = index,
       .isInline = true,
       .isGroup = static_cast<int32_t>(shape.Type()) == static_cast<int32_t>(word::MsoShapeType::Group)});
}

void IdentifyFloatingShapes(TaggingContext& context, const word::Document& document) {
  const word::Shapes shapes = document.Shapes();
  const int32_t count = shapes.Count();
  OccurrenceCounts counts;
  for (int32_t i = 1; i <= count; ++i) IdentifyFloatingShape(context, shapes, i, counts);
}

void IdentifyInlineShapes(TaggingContext& context, const word::Document& document) {
  const word::InlineShapes inlines = document.InlineShapes();
  const int32_t count = inlines.Count();
  InlineCounts counts;
  for (int32_t i = 1; i <= count; ++i) IdentifyInlineShape(context, inlines, i, counts);
}

}  // namespace

word::TextFrame GetShapeTextFrame(const word::Shape& shape) {
  return SwallowOr(ErrorKinds::Com, "GetShapeTextFrame", word::TextFrame(),
                   [&] { return shape.TextFrame(); });
}

com::HRESULT CollectTextBoxes(TaggingContext& context) {
  const bool ran = Swallow(ErrorKinds::Any, "CollectTextBoxes", [&] {
    const word::Document document(context.m_document.Object());
    if (!document) throw com::Error(com::E_POINTER, "CollectTextBoxes: no document");
    IdentifyFloatingShapes(context, document);
    IdentifyInlineShapes(context, document);
  });
  return ran ? com::S_OK : com::E_FAIL;
}

}  // namespace vlmx
