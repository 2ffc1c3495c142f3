/*
 * Reopens the written PDF with qpdf and looks for the claim that was asked for, giving a warning
 * text when it is gone. Both checks answer nothing when no claim was requested or the file cannot
 * be read.
 */
#include "cli/claim_check.h"

// Must stand before the qpdf headers, which read it; at 4 they leave out PointerHolder and use
// std::shared_ptr.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <array>

namespace cli {
namespace {

/// The names of the levels, by request number 1 to 6.
constexpr std::array<const char*, 6> kLevelNames = {"1a", "1b", "2a", "2b", "3a", "3b"};

void OpenQuietly(QPDF& pdf, const std::string& pdfPath) {
  pdf.setSuppressWarnings(true);
  pdf.processFile(pdfPath.c_str());
}

/// Whether the catalog's XMP packet names `property` ("pdfaid:part", "pdfuaid:part").
bool XmpNames(QPDF& pdf, const std::string& property) {
  QPDFObjectHandle metadata = pdf.getRoot().getKey("/Metadata");
  if (!metadata.isStream()) return false;
  // The stream is decoded first, as a compressed packet would not contain the name as plain text.
  const std::shared_ptr<Buffer> packet = metadata.getStreamData(qpdf_dl_generalized);
  const std::string text(reinterpret_cast<const char*>(packet->getBuffer()), packet->getSize());
  return text.find(property) != std::string::npos;
}

bool IsMarked(QPDF& pdf) {
  QPDFObjectHandle marked = pdf.getRoot().getKey("/MarkInfo").getKey("/Marked");
  return marked.isBool() && marked.getBoolValue();
}

}  // namespace

std::optional<std::string> DroppedClaimWarning(const std::string& pdfPath, int32_t pdfaLevel) {
  // Guards the table lookup below, and lets 0 mean that no level was asked for.
  if (pdfaLevel < 1 || pdfaLevel > static_cast<int32_t>(kLevelNames.size())) return std::nullopt;
  try {
    QPDF pdf;
    OpenQuietly(pdf, pdfPath);
    if (XmpNames(pdf, "pdfaid:part")) return std::nullopt;
  } catch (const std::exception&) {
    return std::nullopt;
  }
  // Requests count from 1 and the table from 0: level 3 reads index 2, "2a".
  return std::string("PDF/A-") + kLevelNames[static_cast<size_t>(pdfaLevel - 1)] +
         ": a page's transparency could not be flattened, so the PDF does not claim PDF/A";
}

std::optional<std::string> DroppedPdfuaClaimWarning(const std::string& pdfPath, bool pdfua) {
  if (!pdfua) return std::nullopt;
  try {
    QPDF pdf;
    OpenQuietly(pdf, pdfPath);
    // Either sign is enough to stay silent; the warning needs both the claim and the tag mark to
    // be absent.
    if (XmpNames(pdf, "pdfuaid:part") || IsMarked(pdf)) return std::nullopt;
  } catch (const std::exception&) {
    return std::nullopt;
  }
  return std::string("PDF/UA: the PDF has no tags, so it does not claim PDF/UA");
}

}  // namespace cli
