// Printing artifacts: text runs of a printed page that no paragraph, shape, header or footer
// claims go into an artifact of their own, one per source text object.
#pragma once

#include <cstdint>

#include "platform/pdf/handles.h"

namespace vlmx {

struct PageTagRecord;

/// Copies run `runIndex` of `source` (with its clip) into the printing artifact of that text
/// object, which is made, and appended to the rebuilt page, when the source changes; with
/// `withType` the new artifact says "Type" "Printing". Sets the record's printing flag.
void TagPrintingArtifactRun(PageTagRecord& record, pdf::ContentObject source, int32_t runIndex,
                            bool withType);

}  // namespace vlmx
