/*
 * Turns styles into property values and back, and applies them to text as style ids written
 * through the document's editor. StyleNamed resolves a value to a style of the model, the form
 * that both apply functions take. These two hand over to each other by style type: a paragraph
 * style ends in FormatParagraph, any other in Format.
 */
#include "standins/word/styles/style_values.h"

#include "platform/com/value_conversion.h"
#include "platform/win/text.h"
#include "standins/document/model/document.h"
#include "standins/document/model/paragraph.h"
#include "standins/document/model/story.h"
#include "standins/document/model/style.h"
#include "standins/word/core/errors.h"
#include "standins/word/document/document_state.h"
#include "standins/word/styles/styles.h"

namespace standins::word {

com::Variant StyleVariant(const std::shared_ptr<DocumentState>& document, const document::Style& style) {
  com::Ptr<com::IDispatch> object = com::Make<Style>(document, style);
  return com::Variant(object.Get());
}

const document::Style& StyleNamed(DocumentState& document, const com::Variant& value) {
  if (value.vt == com::VT_DISPATCH || value.vt == (com::VT_DISPATCH | com::VT_BYREF)) {
    // TryAs gives null for an object of another class, which then fails as a type mismatch instead
    // of being read as a name.
    com::Ptr<Style> style = com::FromVariant<com::Ptr<com::IDispatch>>(value).TryAs<Style>();
    if (!style) Fail(com::DISP_E_TYPEMISMATCH, "the value is not a Style");
    return style->Model();
  }
  const std::u16string name = com::FromVariant<std::u16string>(value);
  const document::Style* style = document.Model().Styles().ByName(name);
  if (style == nullptr) NoSuchMember("no style named \"" + win::Utf16ToUtf8(name) + "\"");
  return *style;
}

void ApplyParagraphStyle(DocumentState& document, document::Paragraph& paragraph,
                         const document::Style& style) {
  if (style.type != document::StyleType::Paragraph) {
    document::Story& story = *paragraph.GetStory();
    const int32_t start = story.StartOf(paragraph);
    // The - 1 leaves out the paragraph mark: a paragraph at 10 with length 6 has [10, 15)
    // formatted.
    ApplyStyle(document, story, start, start + paragraph.Length() - 1, style);
    return;
  }
  const std::u16string id = style.id;
  document.Editor().FormatParagraph(paragraph, [&id](document::ParagraphProperties& p) { p.styleId = id; });
}

void ApplyStyle(DocumentState& document, document::Story& story, int32_t start, int32_t end,
                const document::Style& style) {
  if (style.type == document::StyleType::Paragraph) {
    const document::Location at = story.Locate(start);
    for (document::Paragraph* paragraph = at.paragraph; paragraph != nullptr;
         paragraph = story.Next(*paragraph)) {
      // max keeps a collapsed span from styling nothing: with start and end both 10 and a
      // paragraph starting at 10, the limit is 11, so that paragraph is styled.
      if (story.StartOf(*paragraph) >= std::max(end, start + 1)) break;
      ApplyParagraphStyle(document, *paragraph, style);
    }
    return;
  }
  const std::u16string id = style.id;
  document.Editor().Format(story, start, end, [&id](document::CharacterProperties& p) { p.styleId = id; });
}

}  // namespace standins::word
