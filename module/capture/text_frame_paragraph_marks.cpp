/*
 * Goes through the document's floating shapes and ends a linked frame's text with a paragraph mark
 * when the frame it flows into lies more than one place higher in z-order.
 */
#include "module/capture/text_frame_paragraph_marks.h"

#include <optional>
#include <string>

#include "module/include/errors/swallow.h"
#include "module/marking/doc_prep_context.h"
#include "platform/word/all.h"

namespace vlmx {

namespace {

constexpr char16_t kCarriageReturn = u'\r';

bool HasText(const word::Shape& shape) {
  return SwallowOr(ErrorKinds::Com, "AppendParagraphMarkToTextFrames", false,
                   [&] { return shape.TextFrame().HasText(); });
}

/// The frame the shape's text flows on into; empty when it is not linked or Word fails.
std::optional<word::TextFrame> NextLinkedFrame(const word::Shape& shape) {
  std::optional<word::TextFrame> next;
  Swallow(ErrorKinds::Com, "AppendParagraphMarkToTextFrames", [&] { next = shape.TextFrame().Next(); });
  // A null frame from Word becomes an empty optional, so the caller has one test for "not linked".
  if (next && !*next) next.reset();
  return next;
}

void EndWithParagraphMark(const word::Shape& shape) {
  const word::Range text = shape.TextFrame().TextRange();
  const std::u16string content = text.Text();
  // Empty text gets no mark, and back() must not be called on it.
  if (!content.empty() && content.back() != kCarriageReturn) text.InsertParagraphAfter();
}

}  // namespace

void AppendParagraphMarkToTextFrames(DocPrepContext& context) {
  const word::Shapes shapes = word::Document(context.document).Shapes();
  for (int32_t i = 1, n = shapes.Count(); i <= n; ++i) {
    const word::Shape shape = shapes.Item(i);
    if (!HasText(shape)) continue;
    const std::optional<word::TextFrame> next = NextLinkedFrame(shape);
    if (!next) continue;
    // For a shape at position 3, a next frame at 4 or below changes nothing; one at 5 leads to the
    // mark.
    if (next->Parent().ZOrderPosition() > shape.ZOrderPosition() + 1) EndWithParagraphMark(shape);
  }
}

}  // namespace vlmx
