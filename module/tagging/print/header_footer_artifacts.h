// Header and footer artifacts of a printed page: runs and graphics in the top or bottom margin
// band go into one "Pagination" artifact per band and page, inside the document's
// "HeaderFooter" optional-content group, so that a viewer can hide them.
#pragma once

#include <cstdint>

#include "platform/pdf/handles.h"

namespace vlmx {

struct PageTagRecord;
struct TextRunInfo;

/// Whether the last run placed in a header or footer came from a clipped text object; kept for
/// the process, shared by both bands.
extern bool g_lastHeaderFooterRunClipped;

/// Copies run `runIndex` of `source`, with the source's clip, into the header or footer holder
/// when the run lies in that band; false when it lies in neither, or when the rest of this text
/// object already belongs to a printing artifact.
bool TagHeaderFooterRun(PageTagRecord& record, pdf::ContentObject source, int32_t runIndex,
                        const TextRunInfo& run);

/// Moves a non-text element of the top or bottom band into the header or footer artifact,
/// after the band's open holder (later runs start a new one); false outside both bands.
bool TagHeaderFooterElement(PageTagRecord& record, pdf::ContentObject element);

}  // namespace vlmx
