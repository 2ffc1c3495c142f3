// The catalog entries that mark the print route's output as a tagged PDF.
#pragma once

#include <ctime>
#include <string>

namespace vlmx {

/// "D:YYYYMMDDHHMMSS" of a local time, without a time zone.
std::string MarkedPdfDate(const std::tm& localTime);

/// PieceInfo (MarkedPDF with LastModified), LastModified and MarkInfo (Marked, and
/// LetterspaceFlags 0 outside PDF/A) in the catalog; nothing when tagging is off.
void WriteMarkInfoAndPieceInfo();

}  // namespace vlmx
