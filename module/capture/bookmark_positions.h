// Where each Word bookmark starts, keyed by the locator of its first paragraph, for the
// structure destinations of the PDF's outline.
#pragma once

#include <string>
#include <unordered_map>

#include "module/capture/scan_records.h"
#include "platform/com/hresult.h"
#include "platform/word/forward.h"

namespace vlmx {

class TaggingContext;

/// Bookmark positions by locator.
using BookmarkPositionMap = std::unordered_map<std::u16string, BookmarkPosition>;

/// Records every bookmark of the document into `positions` when the Word-bookmarks option is on.
/// A bookmark that cannot be read gets no record; E_FAIL when the collection itself fails.
com::HRESULT CollectBookmarks(const word::Document& document, bool wordBookmarksOption,
                              BookmarkPositionMap& positions);

/// The position of one bookmark's range; Word errors pass to the caller.
BookmarkPosition ReadBookmarkPosition(const word::Bookmark& bookmark);

}  // namespace vlmx
