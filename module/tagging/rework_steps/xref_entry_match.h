// Which recorded cross-reference a link annotation of a page stands for.
#pragma once

#include <cstdint>
#include <vector>

#include "module/capture/scan_records.h"

namespace vlmx {

/// How far, in points, an entry may lie above or below a link and still be its entry.
inline constexpr float kXRefEntrySlack = 3.0f;

/// The vertical span of a link annotation in Word's measure: points down from the page's top.
struct LinkSpan {
  float top = 0.0f;
  float bottom = 0.0f;
};

/// The entry of the link annotation at `annotationIndex` among `annotationCount` annotations of
/// the page. When the page has as many entries as annotations they pair by index; otherwise the
/// first entry whose y lies within the span, or less than kXRefEntrySlack from one of its ends,
/// is taken. Null when none fits.
const XRefEntry* MatchXRefEntry(const std::vector<XRefEntry>& entries, int32_t annotationCount,
                                int32_t annotationIndex, LinkSpan span);

}  // namespace vlmx
