// Structure destinations for the outline items: each item's GoTo action also names the
// paragraph element of the Word bookmark that stands nearest its destination on the same page.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "module/tagging/rework_steps/structured_destination_builder.h"
#include "platform/pdf/handles.h"

namespace vlmx {

/// How far, in points, a Word bookmark may lie from an outline item's destination and still be
/// its target.
inline constexpr float kBookmarkReach = 24.0f;

/// Outline items by the 1-based page of their destination.
using OutlineItemsByPage = std::unordered_map<int32_t, std::vector<pdf::Bookmark>>;
/// Bookmark locators by the 1-based page that Word recorded for them.
using LocatorsByPage = std::unordered_map<int32_t, std::vector<std::u16string>>;

/// Gives every outline item whose page has recorded Word bookmarks the structure destination of
/// the nearest one; a bookmark serves one item of its page at most. Reads the builder's page
/// heights, which AddStructuredDestinations has filled. An item whose action has no destination
/// is passed over; other host errors pass to the caller.
void AddBookmarkStructDestinations(StructuredDestinationBuilder* builder, int32_t pageCount);

/// Files `item` and, depth first, the items below it under the page of their destinations. An
/// item without a valid action or a destination is not filed; its items below still are.
void CollectOutlineItemsByPage(pdf::Bookmark item, OutlineItemsByPage& items);

/// Files every locator of the position map under its record's page, in the map's order.
void GroupBookmarkLocatorsByPage(const BookmarkPositions& positions, LocatorsByPage& locators);

/// The index in `locators` of the bookmark nearest to `top` (points from the page's top): the
/// first with the smallest gap below kBookmarkReach, measured from its y or its second y. -1
/// when none is that near.
int32_t NearestBookmark(const std::vector<std::u16string>& locators, const BookmarkPositions& positions,
                        float top);

}  // namespace vlmx
