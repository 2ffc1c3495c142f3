// The security part of a conversion's options (ISecurityOptions), filled from the request.
#pragma once

#include "cli/security_arguments.h"
#include "platform/addin/conversion_options.h"
#include "platform/com/ptr.h"

namespace cli {

/// The passwords and permissions of a conversion, with a 128-bit key.
com::Ptr<addin::ISecurityOptions> BuildSecurityOptions(const SecurityRequest& request);

}  // namespace cli
