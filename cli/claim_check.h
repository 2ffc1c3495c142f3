// Whether the PDF written still makes the PDF/A or PDF/UA claim the user asked for.
#pragma once

#include <optional>
#include <string>

namespace cli {

/// A warning when `pdfaLevel` (1 to 6) was asked for but the PDF at `pdfPath` does not claim
/// PDF/A: the conversion keeps the file when it cannot keep the claim (a page whose transparency
/// could not be flattened). Nothing when the claim stands or none was asked for.
std::optional<std::string> DroppedClaimWarning(const std::string& pdfPath, int32_t pdfaLevel);

/// A warning when PDF/UA was asked for but the PDF at `pdfPath` came out untagged and without
/// the claim: the print road gives up tags for what a tagged print cannot follow (tracked
/// changes, protection, two pages on a sheet) once the user agrees.
std::optional<std::string> DroppedPdfuaClaimWarning(const std::string& pdfPath, bool pdfua);

}  // namespace cli
