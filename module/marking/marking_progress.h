// How the marking passes talk to the add-in's progress window: the cancel poll after each
// element and the status line.
#pragma once

#include <string>
#include <string_view>

#include "module/include/conversion_context.h"

namespace vlmx::marking {

/// Asks the add-in whether the user cancelled (one progress unit, no bar movement, no text); on a cancel sets
/// g_nLastError to -2 and returns true.
bool PollCancel(const CConversionContext& context);

/// Reports progress as PollCancel does, for passes that go on whatever the user answers.
void ReportProgressOnly(const CConversionContext& context);

/// Reports `percent` of progress with an empty text; on a cancel sets g_nLastError to -2 and
/// returns true.
bool ReportPercent(const CConversionContext& context, float percent);

/// Shows a status line in the progress window; a missing progress sink throws com::Error.
void ShowStatusText(const CConversionContext& context, std::u16string_view text);

/// The add-in's text of an id, empty when it has none; a missing string provider throws
/// com::Error.
std::u16string AddinText(const CConversionContext& context, int32_t id);

}  // namespace vlmx::marking
