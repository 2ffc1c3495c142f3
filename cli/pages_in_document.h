// The requested page range held against the pages that the document has.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "cli/request.h"

namespace cli {

/// The requested pages that a document of `pageCount` pages has: the range itself, or the range
/// up to the document's last page when it runs past it; nothing when it starts after it.
std::optional<PageRange> PagesInDocument(const PageRange& requested, int32_t pageCount);

/// "--pages 3-4" or "--pages 3", as the user wrote the range.
std::string PagesOptionText(const PageRange& pages);

/// "1 page", "2 pages".
std::string PageCountText(int32_t pageCount);

}  // namespace cli
