// The page window of the structure pass: which Word pages the PDF pages being reworked are.
#pragma once

#include <cstdint>

#include "platform/com/hresult.h"

namespace vlmx {

class TaggingContext;

/// The next pair of the request's page ranges as 1-based pages, advancing `cursor` by 2; with no
/// further pair (or no page ranges) the whole document, first 1 and last -1. Returns S_OK.
com::HRESULT NextPageRange(TaggingContext& context, int32_t* first, int32_t* last, int32_t* cursor);

/// Starts a page window: resets the per-window counters and lists, takes Word's page count as
/// the last page when `last` is -1, and moves the Word cursor to the window's first page. A
/// missing Word object throws com::Error(E_POINTER). Returns S_OK.
com::HRESULT StartPageRange(TaggingContext& context, int32_t first, int32_t last);

}  // namespace vlmx
