/*
 * Checks a request against the rules of PDF/A first and PDF/UA second, and returns the first
 * conflict as a message that names the options to drop. Later conflicts show up only once the
 * earlier one is resolved.
 */
#include "cli/conformance_refusals.h"

namespace cli {
namespace {

/// PDF/A levels as the request numbers them: 1a, 1b, 2a, 2b, 3a, 3b.
int32_t PdfaPart(int32_t level) { return (level + 1) / 2; }
// Odd numbers are the "a" levels: level 3 gives part (3 + 1) / 2 = 2 and so "PDF/A-2a", level 4
// "PDF/A-2b".
bool IsLevelA(int32_t level) { return level % 2 == 1; }

std::string LevelName(int32_t level) {
  return "PDF/A-" + std::to_string(PdfaPart(level)) + (IsLevelA(level) ? "a" : "b");
}

std::optional<std::string> RefusePdfa(const ConvertRequest& request) {
  const int32_t level = request.pdfaLevel;
  if (level == 0) return std::nullopt;
  if (request.security.Any())
    return "PDF/A forbids encryption; drop --pdfa or the password and permission options";
  // Parts 1 and 2 are refused; levels 5 and 6 give part 3, which may carry the attachment.
  if (request.attachSource && PdfaPart(level) < 3)
    return LevelName(level) +
           " may not embed the Word document; use --pdfa 3a or 3b, or drop --attach-source";
  if (!request.tags && IsLevelA(level))
    return LevelName(level) + " needs a tagged PDF; drop --no-tags or choose level b";
  return std::nullopt;
}

std::optional<std::string> RefusePdfua(const ConvertRequest& request) {
  if (!request.pdfua) return std::nullopt;
  if (!request.tags) return "PDF/UA needs a tagged PDF; drop --no-tags or --pdfua";
  // Other security settings pass here, as only the accessibility permission conflicts with PDF/UA.
  if (!request.security.allowAccessibility)
    return "PDF/UA forbids keeping the text from assistive technology; drop --no-accessibility or --pdfua";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> RefuseCombination(const ConvertRequest& request) {
  if (auto refused = RefusePdfa(request)) return refused;
  return RefusePdfua(request);
}

}  // namespace cli
