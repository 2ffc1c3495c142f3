// The player and 3D controls among a document's embedded objects: which class an object is, and
// taking its control's interface into its media record.
#pragma once

#include <string_view>

#include "platform/word/forward.h"

namespace vlmx {

struct MediaAnnotParams;

/// A player control's class names its ProgID (a version suffix may follow).
bool IsPlayerControlClass(std::u16string_view classType);
/// The 3D control's class, exactly (case matters).
bool Is3DControlClass(std::u16string_view classType);

/// Takes the player interface of the object into the record; kind 3 when it answers. A refusal
/// other than E_NOINTERFACE throws com::Error.
void ReadPlayerControl(MediaAnnotParams& record, const word::OLEFormat& format);

/// Takes the 3D control's interface into the record (errors are swallowed); kind 2 when it answers.
void Read3DControl(MediaAnnotParams& record, const word::OLEFormat& format);

}  // namespace vlmx
