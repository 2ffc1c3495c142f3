// Number format codes of chart labels (c:numFmt's formatCode, a cache's c:formatCode): decimals,
// thousands separators, percentages, scaling by thousands, currency and literal text, with a
// section for negative numbers and one for zero.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace standins::engine {

/// Whether the code leaves the number as it is ("General", "@" or none).
bool IsGeneralFormat(std::string_view code);

/// `value` as `code` formats it; none for a general code or one the chart does not format
/// (dates and times), which shows the number as it stands.
std::optional<std::string> FormatNumber(double value, std::string_view code);

}  // namespace standins::engine
