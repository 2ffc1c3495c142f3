/*
 * Walks a text box's direct kids in step with the paragraphs of one Word shape's text frame. The
 * identifier yields the shape number, and the shape yields the paragraph collection. Paragraph,
 * heading and list kids share one running index into that collection, so the order of the kids
 * decides which Word paragraph each of them gets.
 */
#include "module/tagging/rework_steps/text_box_content.h"

#include "module/include/errors/swallow.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/structmodel/whitespace_queries.h"
#include "module/tagging/rework/structure_edits.h"
#include "module/tagging/rework_steps/list_items.h"
#include "module/tagging/rework_steps/styler_records.h"
#include "module/tagging/rework_steps/text_box_shape_number.h"
#include "module/tagging/tagging_context.h"
#include "platform/com/error.h"
#include "platform/word/document.h"
#include "platform/word/paragraphs.h"
#include "platform/word/range.h"
#include "platform/word/shapes.h"

namespace vlmx {

namespace {

// Passes an object through, or throws E_POINTER when it is empty, so chained lookups need no
// checks between their steps.
template <typename T>
T Required(T object, const char* what) {
  if (!object) throw com::Error(com::E_POINTER, what);
  return object;
}

/// The maps the element styling reads, empty: a text box's paragraphs have no entries of the
/// body's.
struct ScratchMaps {
  InlineShapeMap inlineShapes;
  HyperlinkMap hyperlinks;
  LocatorCountMap lineBreaks;
  LocatorCountMap tabs;
  // The view holds pointers into this object, so it is valid only while the object lives.
  ParagraphMaps View() const { return {&inlineShapes, &hyperlinks, &lineBreaks, &tabs}; }
};

/// Pairs the kids of one text box with its frame's paragraphs.
class TextBoxWalk {
 public:
  TextBoxWalk(TaggingContext& context, word::Paragraphs paragraphs)
      : context_(context), paragraphs_(std::move(paragraphs)) {}

  void Walk(pdf::Element textBox) {
    const int32_t count = KidCountOf(textBox);
    for (int32_t i = 0; i < count; ++i) {
      const StructKid kid = ReadStructKid(textBox, i);
      if (kid.IsElement()) WalkKid(kid.element);
    }
  }

 private:
  // Other kids are skipped without using up a paragraph: for P, Figure, L, the P takes paragraph 1
  // and the list starts at 2.
  void WalkKid(pdf::Element kid) {
    const pdf::Atom type = TypeOf(kid);
    if (type == GetPAtom() || MatchesHeadingPattern(kid)) return StyleParagraph(kid);
    if (type == GetLAtom()) WalkList(kid);
  }

  com::Dispatch CurrentParagraph() const {
    return com::Dispatch(Required(paragraphs_.Item(paragraphIndex_), "no text-box paragraph").Object());
  }

  void StyleParagraph(pdf::Element kid) {
    com::Dispatch paragraph = CurrentParagraph();
    uint8_t advance = 0;
    StyleFromParagraph(context_, kid, paragraph, &advance, {}, paragraphIndex_, scratch_.View());
    // One kid takes one paragraph, whatever the styling left in advance, which is not read.
    ++paragraphIndex_;
  }

  void WalkList(pdf::Element list) {
    com::Dispatch paragraph = CurrentParagraph();
    // The index goes by address, so paragraphs that the list counts off there are not given to the
    // next kid.
    ProcessListItems(context_, list, paragraph, &paragraphIndex_, {});
  }

  TaggingContext& context_;
  word::Paragraphs paragraphs_;
  ScratchMaps scratch_;
  // Word collections count from 1.
  int32_t paragraphIndex_ = 1;
};

word::Paragraphs FrameParagraphs(const TaggingContext& context, int32_t shapeNumber) {
  const word::Document document(Required(context.m_document, "no Word document").Object());
  const word::Shape shape = Required(Required(document.Shapes(), "no shapes").Item(shapeNumber), "no shape");
  const word::TextFrame frame = Required(shape.TextFrame(), "no text frame");
  return Required(Required(frame.TextRange(), "no text range").Paragraphs(), "no paragraphs");
}

}  // namespace

void TagTextBoxContent(TaggingContext& context, pdf::Element textBox, std::string identifier) {
  const std::optional<int32_t> shapeNumber = TextBoxShapeNumber(identifier);
  if (!shapeNumber) return;
  Swallow(ErrorKinds::Any, "TagTextBoxContent", [&] {
    HostFrame frame;
    // The paragraphs are fetched first, so a shape without a text frame throws before any kid is
    // styled.
    TextBoxWalk(context, FrameParagraphs(context, *shapeNumber)).Walk(textBox);
  });
}

}  // namespace vlmx
