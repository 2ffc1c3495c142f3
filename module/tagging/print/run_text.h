// The texts of a printed run that the paragraph tagger tests: its raw bytes as 16-bit units,
// its Unicode text, its font's name, and whether it is a marker run or complex-script text.
#pragma once

#include <cstdint>
#include <string>

#include "platform/pdf/handles.h"

namespace vlmx {

/// The run's bytes in a zero-filled buffer of one 16-bit unit per byte, into which the bytes are
/// copied from the start: a one-byte run is one character, longer runs pair their bytes up.
std::u16string RawRunText(pdf::ContentObject text, int32_t run);

/// The font name atom of a run (first field of its font information).
pdf::Atom RunFontName(pdf::ContentObject text, int32_t run);

/// Whether the run is in the zero-width marker font.
bool IsMarkerRun(pdf::ContentObject text, int32_t run);

/// Whether the run's Unicode text holds Arabic, Hebrew or Thai. A host error while decoding
/// counts as not complex.
bool IsComplexScriptRun(pdf::ContentObject text, int32_t run);

/// Whether a character lies in the Arabic, Hebrew or Thai block.
bool IsComplexScriptCharacter(char16_t c);

/// Whether the text is a single space (the "ignoring case" of a space changes nothing).
inline bool IsSingleSpace(const std::u16string& text) { return text == u" "; }

}  // namespace vlmx
