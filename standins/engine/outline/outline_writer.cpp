/*
 * Fills the PDF outline either from headings, nested by level, or from the main text's bookmarks,
 * listed flat under one titled item. Both writers return before they touch the outline when there
 * is nothing to list or the library lacks one of the three outline operations. Otherwise they
 * fetch the root, let Destinations build an action for each target and hand both to AddItem, whose
 * returned handle can be the parent of later items.
 */
#include "standins/engine/outline/outline_writer.h"

#include <algorithm>
#include <utility>

#include "platform/pdf/doc_model.h"
#include "standins/document/model/document.h"
#include "standins/document/model/objects.h"
#include "standins/document/model/story_objects.h"
#include "standins/engine/host/engine_tables.h"
#include "standins/engine/host/pdf_objects.h"
#include "standins/engine/links/destinations.h"
#include "standins/engine/pages/draw_context.h"

namespace standins::engine {
namespace {

// An empty action still makes an item: it shows its title and can hold children, but has no action
// set.
pdf::Bookmark AddItem(pdf::Bookmark parent, const std::u16string& title, pdf::Action action) {
  const std::string bytes = PdfTextBytes(title);
  const pdf::Bookmark item = Tables().Call(pdf::DocModel::AddBookmarkChild, parent, bytes.data(),
                                           static_cast<int32_t>(bytes.size()));
  if (action != pdf::Action()) Tables().Call(pdf::DocModel::SetBookmarkAction, item, action);
  return item;
}

/// Whether the library offers the outline operations; without them no outline is written.
bool OutlineOffered() {
  return Tables().Offers(pdf::DocModel::BookmarkRoot) && Tables().Offers(pdf::DocModel::AddBookmarkChild) &&
         Tables().Offers(pdf::DocModel::SetBookmarkAction);
}

}  // namespace

void WriteHeadingOutline(pdf::Document document, const Destinations& destinations,
                         const std::vector<OutlineEntry>& headings) {
  if (headings.empty() || !OutlineOffered()) return;
  const pdf::Bookmark root = Tables().Call(pdf::DocModel::BookmarkRoot, document);
  // The headings that the next one may nest under, outermost first, their levels strictly rising.
  // A heading first closes those of its own level or deeper. With levels 1, 3, 2 the 3 goes under
  // the 1, then the 2 closes the 3 and goes under the 1 as well; a skipped level gets no item of
  // its own.
  std::vector<std::pair<int32_t, pdf::Bookmark>> open;
  for (const OutlineEntry& heading : headings) {
    while (!open.empty() && open.back().first >= heading.level) open.pop_back();
    const pdf::Bookmark parent = open.empty() ? root : open.back().second;
    const pdf::Action action =
        destinations.GoTo(destinations.AtPoint(heading.layoutPage, heading.x, heading.y));
    // An untitled heading is listed as a single space, so it still takes its place as parent of
    // deeper ones.
    open.emplace_back(heading.level, AddItem(parent, heading.title.empty() ? u" " : heading.title, action));
  }
}

void WriteBookmarkOutline(const DrawContext& context, const Destinations& destinations,
                          const std::u16string& title) {
  std::vector<std::pair<int32_t, const document::Bookmark*>> visible;
  for (const auto& bookmark : context.model.Bookmarks()) {
    // Word hides bookmarks whose names begin with an underscore. The null test has to stay ahead
    // of the next line, which dereferences startHome.
    if (bookmark->name.empty() || bookmark->name.front() == u'_' || bookmark->startHome == nullptr) continue;
    // Keeps to one story, so that the positions sorted below all count within the same text.
    if (bookmark->startHome->GetStory() != &context.model.Main()) continue;
    visible.emplace_back(document::BookmarkRange(*bookmark).first, bookmark.get());
  }
  if (visible.empty() || !OutlineOffered()) return;
  // Compares positions alone; bookmarks that start at the same place keep the model's order.
  std::stable_sort(visible.begin(), visible.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  const pdf::Bookmark root = Tables().Call(pdf::DocModel::BookmarkRoot, context.objects.GetDocument());
  // The titled item leads to the first bookmark in text order, which is why it is made after the
  // sort.
  const pdf::Bookmark top =
      AddItem(root, title, destinations.GoTo(destinations.AtPosition(visible.front().first)));
  for (const auto& [position, bookmark] : visible) {
    AddItem(top, bookmark->name, destinations.GoTo(destinations.AtPosition(position)));
  }
}

}  // namespace standins::engine
