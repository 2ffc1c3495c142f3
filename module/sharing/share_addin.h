// The add-in objects that a share step uses on its own thread, and the share's error box.
#pragma once

#include <cstdint>
#include <string>

#include "platform/addin/strings.h"
#include "platform/com/dispatch.h"
#include "platform/com/ptr.h"

namespace vlmx {

/// The add-in Word object and its string provider, made afresh on the calling thread.
struct ShareAddin {
  com::Ptr<com::IDispatch> word;
  com::Ptr<addin::IAddinStrings> strings;
};

/// Creates the add-in Word object by ProgID and asks it for its string provider; throws
/// com::Error when either is missing.
ShareAddin ConnectShareAddin();

/// The add-in text with that id; throws com::Error without a string provider.
std::u16string ShareText(const ShareAddin& addin, addin::strings::StringId id);

/// Shows the one error box of a failed share (an OK box owned by `owner`).
void ShowShareErrorBox(const ShareAddin& addin, int32_t owner);

}  // namespace vlmx
