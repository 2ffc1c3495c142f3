#include "cli/conversion_warnings.h"

#include <map>

#include "platform/win/text.h"
#include "standins/engine/convert/conversion_notices.h"
#include "standins/layout/fonts/font_resolver.h"

namespace cli {
namespace {

std::vector<std::string> FontWarnings() {
  std::vector<std::string> lines;
  for (const auto& substitution : standins::layout::FontResolver::Shared().Substitutions()) {
    lines.push_back("the font \"" + win::Utf16ToUtf8(substitution.requested) + "\" is not installed; \"" +
                    substitution.used + "\" draws its text");
  }
  return lines;
}

std::vector<std::string> UndrawnWarnings() {
  std::map<int32_t, int32_t> countByPage;
  for (const auto& notice : standins::engine::UndrawnNotices()) ++countByPage[notice.page];
  std::vector<std::string> lines;
  for (const auto& [page, count] : countByPage) {
    lines.push_back("page " + std::to_string(page) + ": " +
                    (count == 1 ? std::string("a chart, diagram or metafile is")
                                : std::to_string(count) + " charts, diagrams or metafiles are") +
                    " not drawn; only the frame holds the place");
  }
  return lines;
}

}  // namespace

void ForgetConversionNotices() { standins::engine::ClearConversionNotices(); }

std::vector<std::string> SubstitutionWarnings() {
  std::vector<std::string> lines = FontWarnings();
  for (std::string& line : UndrawnWarnings()) lines.push_back(std::move(line));
  return lines;
}

}  // namespace cli
