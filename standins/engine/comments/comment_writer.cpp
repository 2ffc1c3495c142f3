#include "standins/engine/comments/comment_writer.h"

#include <string>

#include "platform/pdf/doc_model.h"
#include "platform/pdf/positions.h"
#include "standins/document/model/block_walk.h"
#include "standins/document/model/document.h"
#include "standins/document/model/objects.h"
#include "standins/document/model/story_objects.h"
#include "standins/engine/host/engine_tables.h"
#include "standins/engine/host/pdf_objects.h"
#include "standins/engine/pages/draw_context.h"
#include "standins/layout/document_layout.h"

namespace standins::engine {
namespace {

/// The size of a comment's icon, in points.
constexpr double kIconSize = 16;

std::u16string CommentText(const document::Comment& comment) {
  std::u16string text;
  if (comment.content == nullptr) return text;
  document::ForEachParagraph(*comment.content, [&](const document::Paragraph& paragraph) {
    if (!text.empty()) text += u'\n';
    for (char16_t c : paragraph.Text()) {
      if (c >= 0x20 || c == u'\t') text += c;
    }
  });
  return text;
}

int32_t PlaceOf(const document::Comment& comment) {
  if (comment.startHome != nullptr)
    return document::PositionOf(*comment.startHome, &comment, document::InlineKind::CommentStart);
  if (comment.referenceHome != nullptr) {
    return document::PositionOf(*comment.referenceHome, &comment, document::InlineKind::CommentReference);
  }
  return -1;
}

void WriteComment(const DrawContext& context, const document::Comment& comment) {
  const document::Paragraph* home = comment.startHome != nullptr ? comment.startHome : comment.referenceHome;
  if (home == nullptr || home->GetStory() != &context.model.Main()) return;
  const int32_t place = PlaceOf(comment);
  const auto point = place >= 0 ? context.layout.PointOf(layout::kMainStory, place) : std::nullopt;
  if (!point) return;
  const pdf::Page page = context.pageMap.PdfPageOf(point->page);
  if (page == pdf::Page()) return;
  const double height = context.layout.Result().pages[static_cast<size_t>(point->page)].geometry.height;
  const auto fixed = [](double value) { return pdf::FloatToFixed(static_cast<float>(value)); };
  const pdf::FixedRect rect{fixed(point->x), fixed(height - point->y), fixed(point->x + kIconSize),
                            fixed(height - point->y - kIconSize)};
  const pdf::Annotation note =
      Tables().Call(pdf::DocModel::CreateAnnotation, page, pdf::kAfterLast, Tables().Atom("Text"), &rect);
  const std::string contents = PdfTextBytes(CommentText(comment));
  Tables().Call(pdf::DocModel::SetAnnotationContents, note, contents.data(),
                static_cast<int32_t>(contents.size()));
  const std::string author = PdfTextBytes(comment.author);
  Tables().Call(pdf::DocModel::SetAnnotationTitle, note, author.data(), static_cast<int32_t>(author.size()));
}

}  // namespace

void WriteCommentAnnotations(const DrawContext& context) {
  for (const auto& comment : context.model.CommentList()) WriteComment(context, *comment);
}

}  // namespace standins::engine
