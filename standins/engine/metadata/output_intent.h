// The output intent of a file that claims a standard: for PDF/A the sRGB space its colours are
// meant in, for PDF/X the registered printing condition the file is made for.
#pragma once

#include <cstdint>

namespace standins::engine {

class PdfObjects;

/// Writes the output intent of a PDF/A (conformance 1..6) or PDF/X (7, 8) file; with PDF/X also
/// each page's trim box, which that standard requires.
void WriteOutputIntent(const PdfObjects& objects, int32_t conformance);

}  // namespace standins::engine
