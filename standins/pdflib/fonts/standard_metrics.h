// Widths for the standard fonts that files name without widths (Helvetica, Times, Courier),
// from the metric-compatible Liberation fonts, read through the Windows-1252 encoding.
#pragma once

#include <string>

namespace standins::pdflib {

struct FontMetrics;

/// Fills the widths, ascent and descent of a standard font; false when the name is none of
/// them or no compatible font file is installed.
bool FillStandardMetrics(const std::string& baseName, FontMetrics& metrics);

}  // namespace standins::pdflib
