/*
 * Fits a requested page range to a document's length and words ranges and counts for messages.
 */
#include "cli/pages_in_document.h"

#include <algorithm>

namespace cli {

// Of 5 pages, a request for 3-9 gives 3-5 and one for 6-9 gives nothing.
std::optional<PageRange> PagesInDocument(const PageRange& requested, int32_t pageCount) {
  if (requested.first > pageCount) return std::nullopt;
  return PageRange{requested.first, std::min(requested.last, pageCount)};
}

std::string PagesOptionText(const PageRange& pages) {
  std::string text = "--pages " + std::to_string(pages.first);
  if (pages.last != pages.first) text += "-" + std::to_string(pages.last);
  return text;
}

std::string PageCountText(int32_t pageCount) {
  return std::to_string(pageCount) + (pageCount == 1 ? " page" : " pages");
}

}  // namespace cli
