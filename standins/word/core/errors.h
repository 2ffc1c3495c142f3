// How Word's objects fail: the codes that Word raises, with a message that says why.
#pragma once

#include <string_view>

#include "platform/com/error.h"
#include "platform/com/hresult.h"
#include "platform/word/errors.h"

namespace standins::word {

/// "The requested member of the collection does not exist": an absent index, name or story.
inline constexpr com::HRESULT kNoSuchMember = ::word::errors::NoSuchMember;
/// "Command failed": a call that cannot be carried out where the span stands.
inline constexpr com::HRESULT kCommandFailed = ::word::errors::CommandFailed;
/// "Object has been deleted": a call on a closed document or a removed object.
inline constexpr com::HRESULT kObjectDeleted = com::MakeHresult(0x800A16C1u);
/// "Value out of range": an argument outside what the member takes.
inline constexpr com::HRESULT kValueOutOfRange = com::MakeHresult(0x800A17DDu);
/// "Cannot access individual rows because the table has vertically merged cells."
inline constexpr com::HRESULT kMergedCells = com::MakeHresult(0x800A1767u);
/// The file could not be opened.
inline constexpr com::HRESULT kFileOpenFailed = com::MakeHresult(0x800A1436u);

/// Fails the call with `code`.
[[noreturn]] inline void Fail(com::HRESULT code, std::string_view why) { throw com::Error(code, why); }
/// Fails for a missing member of a collection.
[[noreturn]] inline void NoSuchMember(std::string_view what) { Fail(kNoSuchMember, what); }

}  // namespace standins::word
