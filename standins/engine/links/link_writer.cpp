/*
 * Turns the link boxes gathered while a page was drawn into PDF link annotations. Each box is
 * resolved to a target, taken from the link index or from the shape itself, and the target becomes
 * a URI action or a jump to a bookmark. The finished annotation is then tied to its structure
 * element through the page's tags.
 */
#include "standins/engine/links/link_writer.h"

#include <string>

#include "platform/pdf/annotation_flags.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/records.h"
#include "standins/engine/host/engine_tables.h"
#include "standins/engine/host/pdf_objects.h"
#include "standins/engine/links/destinations.h"
#include "standins/engine/links/link_index.h"
#include "standins/engine/pages/draw_context.h"
#include "standins/engine/pages/page_drawing.h"

namespace standins::engine {
namespace {

// Flips the box into PDF space, in the order left, top, right, bottom: on a page 842 high, a box
// at y 100 with height 20 gets top 742 and bottom 722.
pdf::FixedRect PdfRect(const layout::Rect& box, double pageHeight) {
  const auto fixed = [](double value) { return pdf::FloatToFixed(static_cast<float>(value)); };
  return {fixed(box.x), fixed(pageHeight - box.y), fixed(box.Right()), fixed(pageHeight - box.Bottom())};
}

// Works per UTF-16 unit, so a character stored as a surrogate pair gives two question marks.
std::string AsciiOf(const std::u16string& text) {
  std::string ascii;
  for (char16_t c : text) ascii += c < 0x80 ? static_cast<char>(c) : '?';
  return ascii;
}

// The new action holds just its type; the address goes into its dictionary as a byte string under
// the same key name, URI.
pdf::Action UriAction(const DrawContext& context, const std::u16string& address) {
  const pdf::Action action =
      Tables().Call(pdf::DocModel::NewAction, context.objects.GetDocument(), Tables().Atom("URI"));
  const pdf::Object dictionary = Tables().Call(pdf::DocModel::ActionDictionary, action);
  context.objects.Put(dictionary, "URI", context.objects.Bytes(AsciiOf(address)));
  return action;
}

/// A shape's address that starts with it names a bookmark.
constexpr char16_t kBookmarkMark = u'#';

// An address wins over a bookmark when a link has both. The result is a null action when the
// bookmark cannot be resolved.
pdf::Action ActionOf(const DrawContext& context, const Destinations& destinations, const LinkSpan& link) {
  if (!link.address.empty()) return UriAction(context, link.address);
  return destinations.GoTo(destinations.AtBookmark(link.bookmark));
}

}  // namespace

LinkSpan TargetOf(const DrawContext& context, const LinkPlacement& placement) {
  // A negative number marks a link that belongs to a shape, which the index does not hold.
  if (placement.link >= 0) return context.links.At(placement.link);
  LinkSpan span;
  if (placement.shapeAddress.starts_with(kBookmarkMark))
    span.bookmark = placement.shapeAddress.substr(1);
  else
    span.address = placement.shapeAddress;
  span.text = placement.shapeText;
  return span;
}

void WriteLinkAnnotations(const DrawContext& context, const Destinations& destinations, pdf::Page page,
                          double pageHeight, PageDrawing& drawing) {
  for (const LinkPlacement& placement : drawing.links) {
    if (placement.box.width <= 0 || placement.box.height <= 0) continue;
    const LinkSpan link = TargetOf(context, placement);
    const pdf::FixedRect rect = PdfRect(placement.box, pageHeight);
    const pdf::Annotation annotation =
        Tables().Call(pdf::DocModel::CreateAnnotation, page, pdf::kAfterLast, Tables().Atom("Link"), &rect);
    const pdf::AnnotationBorder noBorder;
    // Set explicitly because a PDF link without a border entry is drawn with a one-unit frame.
    Tables().Call(pdf::DocModel::SetAnnotationBorder, annotation, &noBorder);
    Tables().Call(pdf::DocModel::SetAnnotationFlags, annotation, pdf::annotation_flags::Print);
    const pdf::Action action = ActionOf(context, destinations, link);
    // A link whose bookmark leads nowhere keeps its annotation, contents and tag, but gets no
    // action.
    if (action != pdf::Action()) Tables().Call(pdf::DocModel::SetAnnotationAction, annotation, action);
    // The address stands in when the link shows no text, as with a picture.
    const std::string contents = PdfTextBytes(link.text.empty() ? link.address : link.text);
    Tables().Call(pdf::DocModel::SetAnnotationContents, annotation, contents.data(),
                  static_cast<int32_t>(contents.size()));
    drawing.tags.AddObjectReference(placement.element,
                                    Tables().Call(pdf::DocModel::AnnotationDictionary, annotation));
  }
}

}  // namespace standins::engine
