/*
 * Resolves a bookmark or text position to a laid-out point, then to a view destination on the
 * matching PDF page, which can be wrapped in a GoTo action. Each step passes a failure on as a
 * default-constructed handle, so callers can chain the calls and test the last result.
 */
#include "standins/engine/links/destinations.h"

#include "platform/pdf/doc_model.h"
#include "standins/document/model/document.h"
#include "standins/document/model/story_objects.h"
#include "standins/engine/host/engine_tables.h"
#include "standins/engine/pages/draw_context.h"
#include "standins/layout/document_layout.h"

namespace standins::engine {

pdf::Destination Destinations::AtPoint(int32_t layoutPage, double x, double y) const {
  const pdf::Page page = context_.pageMap.PdfPageOf(layoutPage);
  // Tested before the page's geometry is read, as a layout page may have no PDF page.
  if (page == pdf::Page()) return pdf::Destination();
  // Layout y grows downwards and PDF y upwards: on a page 842 high, y 100 becomes 742.
  const double height = context_.layout.Result().pages[static_cast<size_t>(layoutPage)].geometry.height;
  // The destination names the page's own user space, so a landscape page needs no turning.
  const pdf::FixedRect view{pdf::FloatToFixed(static_cast<float>(x)),
                            pdf::FloatToFixed(static_cast<float>(height - y)), 0, 0};
  // An XYZ destination uses the left and top of the view, so its other two sides stay 0.
  return Tables().Call(pdf::DocModel::NewViewDestination, document_, page, Tables().Atom("XYZ"), &view,
                       pdf::DocModel::kKeepZoom, 0);
}

pdf::Destination Destinations::AtPosition(int32_t position) const {
  const auto point = context_.layout.PointOf(layout::kMainStory, position);
  if (!point) return pdf::Destination();
  return AtPoint(point->page, point->x, point->y);
}

pdf::Destination Destinations::AtBookmark(const std::u16string& name) const {
  const document::Bookmark* bookmark = context_.model.FindBookmark(name);
  if (bookmark == nullptr || bookmark->startHome == nullptr) return pdf::Destination();
  // Positions count within their own story and AtPosition looks them up in the main one, so a
  // bookmark of another story would land at an unrelated place.
  if (bookmark->startHome->GetStory() != &context_.model.Main()) return pdf::Destination();
  return AtPosition(document::BookmarkRange(*bookmark).first);
}

pdf::Action Destinations::GoTo(pdf::Destination destination) const {
  if (destination == pdf::Destination()) return pdf::Action();
  return Tables().Call(pdf::DocModel::NewGoToAction, document_, destination, document_);
}

}  // namespace standins::engine
