// The fit type of the view destinations the module writes, from the link-view setting.
#pragma once

#include <cstdint>

#include "platform/pdf/handles.h"

namespace vlmx {

/// The atom of the fit type of a link-view setting: 1 "Fit", 2 "FitH", 3 "FitV", 4 "FitB",
/// any other value "XYZ".
pdf::Atom DestinationFitAtom(int32_t linkView);

}  // namespace vlmx
