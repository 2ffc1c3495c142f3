// Where a Word selection's page comes from and how large it is, for placing it on a PDF page.
#pragma once

#include <cstdint>

#include "platform/com/dispatch.h"
#include "platform/com/ptr.h"

namespace vlmx {

/// Whether the selection's paper must be mapped onto Letter: false for the standard paper sizes
/// and for a page of about 6.5 by 5 inches in either orientation, true for every other size.
/// The landscape query's failure passes to the caller.
bool IsSelectionPaperSizeNonStandard(com::Ptr<com::IDispatch> selection);

/// The page height against which the selection's vertical positions are flipped; 792 when it
/// cannot be had.
int32_t GetStoryTypeReference(com::Ptr<com::IDispatch> selection);

/// The page width of the selection's first section; 612 when it cannot be had.
int32_t GetSelectionPageWidth(com::Ptr<com::IDispatch> selection);

}  // namespace vlmx
