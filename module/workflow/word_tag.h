// The tag by which the add-in knows the Word it runs in.
#pragma once

#include <string>

#include "platform/com/dispatch.h"
#include "platform/com/ptr.h"

namespace vlmx {

/// "w" followed by Word's `Version` ("w16.0"); a failing read throws com::Error.
std::u16string WordTag(const com::Ptr<com::IDispatch>& wordApp);

}  // namespace vlmx
