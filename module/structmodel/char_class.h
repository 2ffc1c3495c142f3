// Character classes of wide text, as the structure queries test them.
#pragma once

namespace vlmx {

/// Whether a UTF-16 unit is white space.
bool IsWideSpace(char16_t c);

/// Whether a UTF-16 unit is a lower-case letter.
bool IsWideLower(char16_t c);

}  // namespace vlmx
