// Messages, questions and texts shown through the add-in.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/addin/strings.h"
#include "platform/com/dispatch.h"

namespace vlmx {

/// Shows a message through the add-in's Word object (created for this one message when the
/// objects are released) and returns the button chosen (addin::message_box codes). Without
/// the add-in, the message goes to the module's own fallback. A failing add-in call throws.
int32_t ShowAddinMessageBox(intptr_t owner, std::u16string_view text, std::u16string_view caption,
                            uint32_t type);

/// The add-in's text of a number; throws com::Error(E_POINTER) without a string provider.
std::u16string GetAddinString(com::IDispatch* strings, addin::strings::StringId id);

/// Shows text `id` with the standard caption (3361), using the request's string provider.
int32_t ShowAddinMessage(intptr_t owner, addin::strings::StringId id, uint32_t type);

/// Shows a message without the add-in: the system's message box (which here writes it to
/// standard error and takes its default button), and a log line with the answer.
int32_t FallbackMessageBox(intptr_t owner, std::u16string_view text, std::u16string_view caption,
                           uint32_t type);

}  // namespace vlmx
