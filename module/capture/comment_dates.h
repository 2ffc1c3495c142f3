// The dates of comment annotations: Word's dates and the local time as PDF date texts, with
// the zone written as the annotations have it.
#pragma once

#include <cstdint>
#include <string>

namespace vlmx {

/// The zone suffix of a bias in minutes (UTC = local time + bias): "+HH'mm'" for a zone ahead of
/// UTC, "-HH'mm'" otherwise, so that UTC itself reads -00'00'.
std::string CommentZoneText(int32_t biasMinutes);

/// A calendar time, to the second.
struct CommentTime {
  int32_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

/// The calendar time of a Word date (days since 30 December 1899, the fraction the time).
CommentTime FromOleDate(double days);

/// "D:" YYYYMMDDHHmmSS and the zone text, at most 29 characters.
std::string CommentDateText(const CommentTime& time, const std::string& zone);

/// Word's empty date falls in 1899.
inline constexpr int32_t kEmptyDateYear = 1899;

}  // namespace vlmx
