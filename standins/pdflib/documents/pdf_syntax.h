// How the file writer spells strings and numbers: strings literal or hex, reals in fixed
// notation with qpdf's precision. Names and hex strings are spelt as in content streams
// (content_syntax.h). Every function appends to `out`, so a whole object is built in one buffer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace standins::pdflib {

/// Appends a string: literal with escapes, or hexadecimal when most of its bytes are not
/// printable, which keeps binary strings short.
void AppendString(std::string& out, std::string_view bytes);
void AppendInteger(std::string& out, int64_t value);
/// Appends a real with at most four decimals, trailing zeros trimmed, never an exponent; a
/// value that is not finite, which no reader takes, is written as 0.
void AppendReal(std::string& out, double value);

}  // namespace standins::pdflib
