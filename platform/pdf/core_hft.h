// CoreHFT: exception frames, errors, atoms and the lookup of the other tables.
#pragma once

#include "platform/pdf/handles.h"
#include "platform/pdf/hft.h"
#include "platform/pdf/host_error.h"
#include "platform/pdf/operation.h"

namespace pdf::CoreHFT {

/// The version word of the core table.
inline constexpr TableVersion kVersion = 0x00050000;

/// Raises a host error with a code; never returns.
inline constexpr Operation<void(ErrorCode)> RaiseError{Table::Core, 1};
/// Pushes an exception frame (first argument unused, pass null) with the handler that takes the
/// errors raised until the frame is popped.
inline constexpr Operation<void(void*, ErrorHandler)> PushExceptionFrame{Table::Core, 2};
/// Pops the innermost exception frame.
inline constexpr Operation<void()> PopExceptionFrame{Table::Core, 3};
/// The code of the last error raised on this thread (0 when none). Our slot.
inline constexpr Operation<ErrorCode()> LastErrorCode{Table::Core, 4};
/// The atom of a NUL-terminated name: equal texts give equal atoms.
inline constexpr Operation<Atom(const char*)> AtomFromString{Table::Core, 5};
/// The text of the last error raised on this thread ("" when none). Our slot.
inline constexpr Operation<const char*()> LastErrorMessage{Table::Core, 6};
/// The NUL-terminated text of an atom, owned by the library; null for an atom it never made.
inline constexpr Operation<const char*(Atom)> AtomText{Table::Core, 7};
/// A named table at a version: name atom and requested version word; null when absent.
inline constexpr Operation<Hft(Atom, TableVersion)> GetTable{Table::Core, 10};

}  // namespace pdf::CoreHFT
