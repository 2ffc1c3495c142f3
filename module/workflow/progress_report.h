// ReportProgressToAddin: every progress report of a conversion, and the only news of a cancel.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/com/dispatch.h"

namespace vlmx {

/// Reports `percent` more points of progress with a status text to the add-in's status object
/// (may be null); true when the user cancelled or no report could be made. `flag` is the
/// request's progress flag (setting 0x4f), `reset` its reset-progress byte. A status object that
/// does not answer its cancelled flag throws com::Error.
bool ReportProgressToAddin(int32_t step, float percent, std::u16string_view text, com::IDispatch* status,
                           bool flag, bool reset);

}  // namespace vlmx
