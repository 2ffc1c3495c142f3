// Automation dates (days since 30 December 1899) as calendar time and as text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/com/variant.h"

namespace com {

/// A calendar date and time of day, to the second.
struct CivilTime {
  int32_t year = 1899;
  int32_t month = 12;
  int32_t day = 30;
  int32_t hour = 0;
  int32_t minute = 0;
  int32_t second = 0;

  friend bool operator==(const CivilTime&, const CivilTime&) = default;
};

/// The earliest and latest dates automation allows: 1 January 100 and 31 December 9999.
inline constexpr DATE kMinDate = -657434.0;
inline constexpr DATE kMaxDate = 2958465.999988426;

/// The calendar time of a date, rounded to the second; nullopt outside the allowed range.
std::optional<CivilTime> DateToCivil(DATE date);
/// The date of a calendar time; nullopt for an invalid or out-of-range one.
std::optional<DATE> CivilToDate(const CivilTime& time);

/// "YYYY-MM-DD HH:MM:SS"; without the time at midnight and without the date on day 0.
std::u16string FormatDate(DATE date);
/// Reads "YYYY-MM-DD", "M/D/YYYY", either followed by "HH:MM[:SS]" (with "AM"/"PM" after the
/// second form, and "T" allowed before the time of the first), or a time alone.
std::optional<DATE> ParseDate(std::u16string_view text);

}  // namespace com
