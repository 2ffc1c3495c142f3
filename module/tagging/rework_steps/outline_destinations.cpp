/*
 * Matches outline items with Word bookmarks page by page and adds a structure destination to the
 * actions of items whose bookmark has an element. AddBookmarkStructDestinations first files the
 * whole outline and the bookmark locators under page numbers, then gives each page its own
 * PageOutline, which holds the locators not yet used there. Items are linked in the order in which
 * they were filed, so an earlier item has the first choice of a bookmark.
 */
#include "module/tagging/rework_steps/outline_destinations.h"

#include <algorithm>
#include <cmath>

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/tagging/rework/structure_edits.h"
#include "module/tagging/rework_steps/structure_destination.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/fixed.h"
#include "platform/pdf/pend_support.h"

namespace vlmx {

namespace {

/// The destination of an item's action; none when the action is not valid or has none.
pdf::Destination DestinationOf(pdf::Action action) {
  if (action.IsNone() || !CallHost(pdf::DocModel::ActionIsValid, action)) return {};
  const pdf::Destination target = CallHost(pdf::DocModel::ActionDestination, action);
  if (IsNullObject(pdf::Object(target.Value()))) return {};
  return target;
}

pdf::Action ActionOf(pdf::Bookmark item) { return CallHost(pdf::DocModel::BookmarkAction, item); }

bool IsNullItem(pdf::Bookmark item) { return IsNullObject(pdf::Object(item.Value())); }

void FileItem(pdf::Bookmark item, OutlineItemsByPage& items) {
  const pdf::Destination target = DestinationOf(ActionOf(item));
  if (target.IsNone()) return;
  int32_t pageIndex = -1;
  CallHost(pdf::DocModel::DestinationTarget, target, &pageIndex, nullptr, nullptr, nullptr);
  // Page index 0 is filed under 1. If the index stays at -1, the item lands under 0, which the
  // page loop, starting at 1, does not look up.
  items[pageIndex + 1].push_back(item);
}

// With a y of 100 and a second y of 130, a top of 125 has the gap 5, measured from the second.
float Gap(const BookmarkPosition& position, float top) {
  return std::min(std::fabs(position.y - top), std::fabs(position.secondY - top));
}

/// The top of a destination, in points down from the page's top.
float DestinationTop(pdf::Destination target, float pageHeight) {
  pdf::FixedRect rect;
  CallHost(pdf::DocModel::DestinationTarget, target, nullptr, nullptr, &rect, nullptr);
  // The page's y axis points up: a top of 720 on a page 792 high becomes 72.
  return pageHeight - CallHost(pdf::PendSupport::FixedToFloat, rect.top);
}

/// The outline items and Word bookmarks of one page.
class PageOutline {
 public:
  PageOutline(StructuredDestinationBuilder& builder, float height, std::vector<std::u16string> locators)
      : builder_(builder), height_(height), locators_(std::move(locators)) {}

  void Link(pdf::Bookmark item) {
    const pdf::Action action = ActionOf(item);
    const pdf::Destination target = DestinationOf(action);
    if (target.IsNone()) return;
    const int32_t best =
        NearestBookmark(locators_, *builder_.bookmarkPositions, DestinationTop(target, height_));
    if (best < 0) return;
    const auto taken = locators_.begin() + best;
    const auto found = builder_.bookmarkElements->find(*taken);
    // The element is looked up before the erase, which invalidates `taken`. The locator is used up
    // even when no element belongs to it.
    const pdf::Element element = found == builder_.bookmarkElements->end() ? pdf::Element() : found->second;
    locators_.erase(taken);
    if (!IsNullObject(element)) AddStructureDestination(builder_.pdfDocument, action, element);
  }

 private:
  StructuredDestinationBuilder& builder_;
  float height_;
  std::vector<std::u16string> locators_;
};

}  // namespace

int32_t NearestBookmark(const std::vector<std::u16string>& locators, const BookmarkPositions& positions,
                        float top) {
  int32_t best = -1;
  float bestGap = kBookmarkReach;
  for (size_t i = 0; i < locators.size(); ++i) {
    const auto found = positions.find(locators[i]);
    if (found == positions.end()) continue;
    const float gap = Gap(found->second, top);
    // Strictly smaller: a gap of exactly 24 is out of reach, and gaps of 30, 10 and 10 return
    // index 1, the first of the equal ones.
    if (gap < bestGap) best = static_cast<int32_t>(i), bestGap = gap;
  }
  return best;
}

void CollectOutlineItemsByPage(pdf::Bookmark item, OutlineItemsByPage& items) {
  HostFrame frame;
  if (IsNullItem(item)) return;
  FileItem(item, items);
  if (!CallHost(pdf::DocModel::BookmarkHasChildren, item)) return;
  for (pdf::Bookmark kid = CallHost(pdf::DocModel::FirstChildBookmark, item); !IsNullItem(kid);
       kid = CallHost(pdf::DocModel::NextBookmark, kid))
    CollectOutlineItemsByPage(kid, items);
}

void GroupBookmarkLocatorsByPage(const BookmarkPositions& positions, LocatorsByPage& locators) {
  for (const auto& [locator, position] : positions) locators[position.page].push_back(locator);
}

void AddBookmarkStructDestinations(StructuredDestinationBuilder* builder, int32_t pageCount) {
  if (builder == nullptr) return;
  HostFrame frame;
  OutlineItemsByPage items;
  CollectOutlineItemsByPage(CallHost(pdf::DocModel::BookmarkRoot, builder->pdfDocument), items);
  LocatorsByPage locators;
  GroupBookmarkLocatorsByPage(*builder->bookmarkPositions, locators);
  for (int32_t page = 1; page <= pageCount; ++page) {
    const auto pageItems = items.find(page);
    const auto pageLocators = locators.find(page);
    // Heights are keyed by the 0-based page, items and locators by the 1-based one; a page lacking
    // one of the three is skipped.
    const auto height = builder->m_pageHeights.find(page - 1);
    if (pageItems == items.end() || pageLocators == locators.end() || height == builder->m_pageHeights.end())
      continue;
    PageOutline outline(*builder, height->second, pageLocators->second);
    for (const pdf::Bookmark item : pageItems->second) outline.Link(item);
  }
}

}  // namespace vlmx
