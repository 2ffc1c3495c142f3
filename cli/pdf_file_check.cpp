/*
 * Checks a PDF before and after it is secured by opening it with qpdf and sorting the outcome into
 * opened, password needed or damaged.
 */
#include "cli/pdf_file_check.h"

// Must be defined before the first qpdf header, which reads it.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>

#include <filesystem>

#include "cli/output_checks.h"

namespace cli {
namespace {

enum class Opening { kOpened, kNeedsPassword, kDamaged };

// The encrypted flag is written only when the file opens.
Opening TryOpen(const std::string& path, const std::string& password, bool* encrypted = nullptr) {
  try {
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.processFile(path.c_str(), password.c_str());
    if (encrypted != nullptr) *encrypted = pdf.isEncrypted();
    return Opening::kOpened;
  } catch (const QPDFExc& error) {
    return error.getErrorCode() == qpdf_e_password ? Opening::kNeedsPassword : Opening::kDamaged;
  } catch (const std::exception&) {
    return Opening::kDamaged;
  }
}

}  // namespace

std::optional<std::string> RefuseToSecure(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return "no such file";
  // Comes before the open, which could wait forever on a pipe.
  if (auto refused = RefuseNonFile(path, "it")) return refused;
  bool encrypted = false;
  switch (TryOpen(path, "", &encrypted)) {
    case Opening::kNeedsPassword:
      return "the PDF is already encrypted; remove its security before securing it again";
    case Opening::kDamaged:
      return "the file is damaged or not a PDF";
    case Opening::kOpened:
      break;
  }
  // A PDF with only an owner password opens with the empty one, so opening alone does not show
  // that it is unencrypted.
  if (encrypted) return "the PDF is already encrypted; remove its security before securing it again";
  return std::nullopt;
}

bool IsSecured(const std::string& path, const std::string& password, bool needsPassword) {
  bool encrypted = false;
  if (TryOpen(path, password, &encrypted) != Opening::kOpened || !encrypted) return false;
  // The second open must fail for want of a password; a damaged result does not count.
  return !needsPassword || TryOpen(path, "") == Opening::kNeedsPassword;
}

}  // namespace cli
