/*
 * Collects what the font resolver and the engine recorded during a conversion and words it as
 * warning lines, fonts before undrawn objects. The records are shared by the whole process, so the
 * notices are cleared before a conversion and read after it.
 */
#include "cli/conversion_warnings.h"

#include <map>
#include <utility>

#include "platform/win/text.h"
#include "standins/engine/convert/conversion_notices.h"
#include "standins/layout/fonts/font_resolver.h"

namespace cli {
namespace {

/// "\"A\"", "\"A\" and \"B\"", "\"A\", \"B\" and \"C\"".
std::string FamiliesText(const std::vector<std::string>& families) {
  std::string text;
  for (size_t i = 0; i < families.size(); ++i) {
    // The last name is joined with "and", those between with a comma: of three families, index 1
    // gets ", " and index 2 gets " and ".
    if (i > 0) text += i + 1 == families.size() ? " and " : ", ";
    text += "\"" + families[i] + "\"";
  }
  return text;
}

std::vector<std::string> FontWarnings() {
  std::vector<std::string> lines;
  for (const auto& substitution : standins::layout::FontResolver::Shared().Substitutions()) {
    lines.push_back("the font \"" + win::Utf16ToUtf8(substitution.requested) + "\" is not installed; " +
                    FamiliesText(substitution.drawnBy) +
                    (substitution.drawnBy.size() == 1 ? " draws" : " draw") + " its text");
  }
  return lines;
}

// The verb is part of the text so that it agrees with the count; any kind other than Chart is
// worded as a diagram.
std::string Described(standins::engine::UndrawnKind kind, int32_t count) {
  const bool chart = kind == standins::engine::UndrawnKind::Chart;
  if (count == 1) return chart ? "a chart is" : "a diagram is";
  return std::to_string(count) + (chart ? " charts are" : " diagrams are");
}

std::vector<std::string> UndrawnWarnings() {
  // Notices are counted per page and kind, and the ordered map sorts the lines by page whatever
  // order they came in. Two charts on page 3 give one line, "page 3: 2 charts are not drawn; ...".
  std::map<std::pair<int32_t, standins::engine::UndrawnKind>, int32_t> counts;
  for (const auto& notice : standins::engine::UndrawnNotices()) ++counts[{notice.page, notice.kind}];
  std::vector<std::string> lines;
  for (const auto& [where, count] : counts) {
    lines.push_back("page " + std::to_string(where.first) + ": " + Described(where.second, count) +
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
