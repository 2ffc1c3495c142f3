#include "cli/claim_check.h"

#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <array>

namespace cli {
namespace {

/// The names of the levels, by request number 1 to 6.
constexpr std::array<const char*, 6> kLevelNames = {"1a", "1b", "2a", "2b", "3a", "3b"};

bool ClaimsPdfA(const std::string& pdfPath) {
  QPDF pdf;
  pdf.setSuppressWarnings(true);
  pdf.processFile(pdfPath.c_str());
  QPDFObjectHandle metadata = pdf.getRoot().getKey("/Metadata");
  if (!metadata.isStream()) return false;
  const std::shared_ptr<Buffer> packet = metadata.getStreamData(qpdf_dl_generalized);
  const std::string text(reinterpret_cast<const char*>(packet->getBuffer()), packet->getSize());
  return text.find("pdfaid:part") != std::string::npos;
}

}  // namespace

std::optional<std::string> DroppedClaimWarning(const std::string& pdfPath, int32_t pdfaLevel) {
  if (pdfaLevel < 1 || pdfaLevel > static_cast<int32_t>(kLevelNames.size())) return std::nullopt;
  try {
    if (ClaimsPdfA(pdfPath)) return std::nullopt;
  } catch (const std::exception&) {
    return std::nullopt;
  }
  return std::string("PDF/A-") + kLevelNames[static_cast<size_t>(pdfaLevel - 1)] +
         ": a page's transparency could not be flattened, so the PDF does not claim PDF/A";
}

}  // namespace cli
