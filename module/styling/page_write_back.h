// Writing a page's changed content back after the styling has split its marked content.
#pragma once

#include <cstdint>

#include "platform/pdf/handles.h"
#include "platform/pdf/page_edit_content.h"

namespace vlmx {

/// The client value with which the styling writes page content back.
inline constexpr pdf::ContentClientId kStylingContentClient = 0x53544C59;

/// Acquires page `pageNumber` (0-based) of a document, writes its content back, tells the page
/// and releases it. Opens no frame: a host error goes to the caller's.
void WritePageContentBack(pdf::Document document, int32_t pageNumber);

}  // namespace vlmx
