// Progress of the structure rework, which is also where a cancel is noticed.
#pragma once

#include <string_view>

namespace vlmx {

/// Reports `percent` points of progress with a status text through the request's progress sink;
/// true when the user cancelled (or no report could be made, which ends the pass the same way).
bool ReportReworkProgress(float percent, std::u16string_view text = {});

}  // namespace vlmx
