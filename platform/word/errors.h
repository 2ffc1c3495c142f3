// The codes of the errors that Word raises, as its object model reports them.
#pragma once

#include "platform/com/hresult.h"

namespace word::errors {

/// "The requested member of the collection does not exist": an absent index, name or story.
inline constexpr com::HRESULT NoSuchMember = com::MakeHresult(0x800A1735u);
/// "Command failed": a call that cannot be carried out where the span stands.
inline constexpr com::HRESULT CommandFailed = com::MakeHresult(0x800A1066u);

}  // namespace word::errors
