// The caller's options object of one conversion, filled from the request.
#pragma once

#include "cli/request.h"
#include "platform/addin/conversion_options.h"
#include "platform/com/ptr.h"

namespace cli {

/// The options of a silent conversion to the request's output (action 0).
com::Ptr<addin::IConversionOptions> BuildConversionOptions(const ConvertRequest& request);

}  // namespace cli
