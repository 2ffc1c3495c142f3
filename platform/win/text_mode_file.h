// Files opened as the C runtime of Windows opens them: in text mode (no 'b' in the mode) a line end
// is CR LF on disk and LF in the program.
#pragma once

#include <cstdio>
#include <string>

namespace win {

/// Opens a Linux file with a C runtime mode ("r", "ab", "w+t", ...); a mode without 'b' translates
/// line ends. Null with errno set on failure.
FILE* OpenWithLineEnds(const std::string& nativePath, const std::string& mode);

}  // namespace win
