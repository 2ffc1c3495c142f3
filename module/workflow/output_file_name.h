// Where the PDF of a conversion is written: g_strFinalPdfPath.
#pragma once

#include <string>

namespace vlmx {

/// Decides the output path (unless the caller already put one into g_strFinalPdfPath), stores
/// it there and returns it; empty when the user cancelled. With `sendUsageEvent` the share,
/// review or sign flow reports the answer as a usage event.
std::u16string GetFinalPDFFileName(bool sendUsageEvent);

/// The path the add-in returns for an automatically built path, asking about an existing file.
std::u16string CheckFileExists(const std::u16string& path);

}  // namespace vlmx
