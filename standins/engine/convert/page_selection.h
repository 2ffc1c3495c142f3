// Which laid-out pages a conversion draws: a simple page range, the pages of Word's selection,
// or every page.
#pragma once

#include <cstdint>
#include <optional>

#include "standins/engine/source/document_source.h"

namespace com {
struct VARIANT;
}  // namespace com

namespace standins::engine {

/// Pages first to last, 0-based and inclusive.
struct PageSpan {
  int32_t first = 0;
  int32_t last = -1;
  bool Holds(int32_t page) const { return page >= first && page <= last; }
  int32_t Count() const { return last >= first ? last - first + 1 : 0; }
};

/// The range of a VT_ARRAY|VT_I4 value of two 0-based page numbers; none for any other value.
std::optional<PageSpan> RangeOf(const com::VARIANT& value);

/// The pages to draw out of `pageCount`: the range when one is given, else the selection's pages
/// when `selection` is given, else all; clamped to the document.
PageSpan SelectPages(int32_t pageCount, const std::optional<PageSpan>& range,
                     const std::optional<PageSpan>& selection);

}  // namespace standins::engine
