/*
 * Puts a note icon into the PDF for each comment anchored in the main story.
 * WriteCommentAnnotations walks the model's comments; WriteComment finds the anchor's point in the
 * layout, turns it into a rectangle on the PDF page, creates the annotation there and then fills
 * in its text, flags, appearance and author. A comment whose anchor has no point or no PDF page is
 * skipped silently, so the pages have to exist before this runs.
 */
#include "standins/engine/comments/comment_writer.h"

#include <string>

#include "platform/pdf/annotation_flags.h"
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

// Joins the paragraphs with newlines, but only once there is some text, so empty paragraphs at the
// start leave no blank lines. A comment without content gives an empty string.
std::u16string CommentText(const document::Comment& comment) {
  std::u16string text;
  if (comment.content == nullptr) return text;
  document::ForEachParagraph(*comment.content, [&](const document::Paragraph& paragraph) {
    if (!text.empty()) text += u'\n';
    for (char16_t c : paragraph.Text()) {
      // Control characters are dropped, apart from the tab.
      if (c >= 0x20 || c == u'\t') text += c;
    }
  });
  return text;
}

/// A pale yellow square with a fold, drawn in the icon's own space.
constexpr char kNoteIcon[] =
    "1 0.95 0.6 rg 0.5 0.45 0.2 RG 1 w\n0.5 0.5 15 15 re B\n3 11 m 13 11 l 3 7.5 m 13 7.5 l 3 4 m 9 4 l S\n";

/// The normal appearance that PDF/A asks of every annotation that shows on the page.
void GiveNoteAppearance(const PdfObjects& objects, pdf::Annotation note) {
  const pdf::Object form = objects.Dictionary();
  objects.Put(form, "Type", objects.Name("XObject"));
  objects.Put(form, "Subtype", objects.Name("Form"));
  // The box has to match the 16-point space in which kNoteIcon's coordinates are written.
  objects.Put(form, "BBox", objects.Numbers({0, 0, kIconSize, kIconSize}));
  const pdf::Object appearance = objects.Dictionary();
  objects.Put(appearance, "N", objects.Stream(kNoteIcon, form, "FlateDecode"));
  objects.Put(Tables().Call(pdf::DocModel::AnnotationDictionary, note), "AP", appearance);
}

// The start mark wins; the reference mark is looked up only when there is no start paragraph. With
// neither, the result is -1, which WriteComment takes as no place.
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
  // The position is looked up in the main story below, so a comment anchored in another story is
  // left out here.
  if (home == nullptr || home->GetStory() != &context.model.Main()) return;
  const int32_t place = PlaceOf(comment);
  const auto point = place >= 0 ? context.layout.PointOf(layout::kMainStory, place) : std::nullopt;
  if (!point) return;
  const pdf::Page page = context.pageMap.PdfPageOf(point->page);
  // Pages outside the converted span have a null handle in the page map, and their comments are
  // passed over.
  if (page == pdf::Page()) return;
  // The layout's y runs down from the top and the PDF's runs up from the bottom: on a page 792
  // points high, y 100 puts the icon's top at 692 and its bottom at 676.
  const double height = context.layout.Result().pages[static_cast<size_t>(point->page)].geometry.height;
  const auto fixed = [](double value) { return pdf::FloatToFixed(static_cast<float>(value)); };
  const pdf::FixedRect rect{fixed(point->x), fixed(height - point->y), fixed(point->x + kIconSize),
                            fixed(height - point->y - kIconSize)};
  const pdf::Annotation note =
      Tables().Call(pdf::DocModel::CreateAnnotation, page, pdf::kAfterLast, Tables().Atom("Text"), &rect);
  const std::string contents = PdfTextBytes(CommentText(comment));
  Tables().Call(pdf::DocModel::SetAnnotationContents, note, contents.data(),
                static_cast<int32_t>(contents.size()));
  // A note prints as its icon and keeps its size and direction, as readers show notes.
  Tables().Call(
      pdf::DocModel::SetAnnotationFlags, note,
      pdf::annotation_flags::Print | pdf::annotation_flags::NoZoom | pdf::annotation_flags::NoRotate);
  GiveNoteAppearance(context.objects, note);
  const std::string author = PdfTextBytes(comment.author);
  Tables().Call(pdf::DocModel::SetAnnotationTitle, note, author.data(), static_cast<int32_t>(author.size()));
}

}  // namespace

void WriteCommentAnnotations(const DrawContext& context) {
  for (const auto& comment : context.model.CommentList()) WriteComment(context, *comment);
}

}  // namespace standins::engine
