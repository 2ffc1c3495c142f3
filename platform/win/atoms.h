// The process's local atom table: small numbers for names, counted per name.
#pragma once

#include <string>
#include <string_view>

#include "platform/win/types.h"

namespace win {

/// The first number of a string atom; "#n" names with n below it are integer atoms.
inline constexpr ATOM kFirstStringAtom = 0xC000;
/// The longest atom name, in characters.
inline constexpr size_t kMaxAtomName = 255;

/// Adds a name (or counts one more reference to it) and returns its atom; 0 on failure.
/// Names compare without case; "#123" is the integer atom 123 and is not stored.
ATOM AddAtomW(std::u16string_view name);

/// The atom of a name, 0 when the table does not hold it.
ATOM FindAtomW(std::u16string_view name);

/// Releases one reference; the name leaves the table with the last. 0 on success, the atom when it
/// is not in the table (the Windows convention).
ATOM DeleteAtom(ATOM atom);

/// The name of an atom as it was first added ("#n" for integer atoms); empty when unknown.
std::u16string GetAtomNameW(ATOM atom);

}  // namespace win
