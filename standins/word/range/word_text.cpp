/*
 * Reads a span's text from the story and then overwrites, in place, the object character of those
 * inline shapes that Word shows as a slash. Each replacement is one unit for one unit, so offsets
 * into the result still match positions in the story.
 */
#include "standins/word/range/word_text.h"

#include "platform/word/constants.h"
#include "standins/document/model/paragraph.h"
#include "standins/document/model/shape.h"
#include "standins/document/model/story.h"
#include "standins/word/shapes/shapes.h"

namespace standins::word {
namespace {

constexpr char16_t kShapeSlash = u'/';

/// Whether an inline shape keeps the object character: embedded objects and linked pictures.
bool KeepsObjectCharacter(const document::Shape& shape) {
  const auto type = static_cast<::word::WdInlineShapeType>(InlineShapeTypeOf(shape));
  return type == ::word::WdInlineShapeType::EmbeddedOleObject ||
         type == ::word::WdInlineShapeType::LinkedPicture;
}

/// Puts "/" in `text` (which starts at `start`) for each inline shape of the paragraph that reads so.
void MarkShapesOf(const document::Story& story, const document::Paragraph& paragraph, int32_t start,
                  std::u16string& text) {
  int32_t position = story.StartOf(paragraph);
  for (const document::Inline& item : paragraph.items) {
    // Index of the item in the span's text, negative when the item begins before the span. With
    // the span at 12, a shape at 14 is index 2.
    const int32_t at = position - start;
    position += item.Length();
    if (item.kind != document::InlineKind::Shape || at < 0 || at >= static_cast<int32_t>(text.size()))
      continue;
    const auto* shape = dynamic_cast<const document::Shape*>(item.object);
    if (shape != nullptr && shape->isInline && !KeepsObjectCharacter(*shape))
      text[static_cast<size_t>(at)] = kShapeSlash;
  }
}

}  // namespace

std::u16string WordText(const document::Story& story, int32_t start, int32_t end) {
  std::u16string text = story.Text(start, end);
  // Without an object character there is nothing to replace, and the walk over the paragraphs is
  // skipped.
  if (text.find(document::kInlineShapeChar) == std::u16string::npos) return text;
  for (const document::Paragraph* paragraph = story.Locate(start).paragraph;
       paragraph != nullptr && story.StartOf(*paragraph) < end; paragraph = story.Next(*paragraph))
    MarkShapesOf(story, *paragraph, start, text);
  return text;
}

}  // namespace standins::word
