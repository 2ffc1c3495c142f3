// The document outline, built from the outline-entry list of the marking pass.
#pragma once

#include <cstdint>

#include "platform/pdf/handles.h"

namespace vlmx {

class CConversionContext;

/// Refills the outline-entry list and counts each entry's direct children (the entries one level
/// deeper before the next entry at its level or above). False when the list could not be filled.
bool CollectOutlineEntries();

/// Writes the outline of the context's PDF document from the list and empties the list, also
/// after a host error, which ends the pass and is swallowed. With bookmark mode 1 each new
/// top-level bookmark is placed among its siblings by page, then top to bottom, then left to
/// right.
void WriteBookmarks(CConversionContext& context);

/// Writes the entry at `cursor` under `parent` (the root for none), advances the cursor and
/// writes the entry's children after it.
void WriteOutlineChild(CConversionContext& context, pdf::Bookmark parent, std::size_t& cursor);

}  // namespace vlmx
