// PageTagRecord: the page of the printed PDF that the page tagging is working on.
#pragma once

#include <cstdint>

#include "platform/pdf/handles.h"

namespace vlmx {

/// The record of the page being tagged; the preparation context points to it meanwhile.
struct PageTagRecord {
  int32_t pageIndex = 0;   ///< 0-based.
  pdf::Page page;          ///< The host's page.
  pdf::Content content;    ///< The page's content, where "TagSuspect" containers are appended.
  int16_t rotation = 0;    ///< Non-zero when the page is rotated.
  int32_t pageHeight = 0;  ///< Points.
  int32_t pageWidth = 0;   ///< Points.
};

}  // namespace vlmx
