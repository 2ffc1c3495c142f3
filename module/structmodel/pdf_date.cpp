/*
 * Builds PDF date strings: the record form is the zoneless form plus the suffix from ZoneSuffix,
 * and the buffer form is a cut copy of the record form.
 */
#include "module/structmodel/pdf_date.h"

#include <cstdlib>
#include <cstring>

#include <fmt/format.h>

#include "platform/pdf/records.h"

namespace vlmx {

namespace {

/// Zones further west than this (23.5 hours) carry no suffix: the host's "zone unknown".
constexpr int kWestmostZoneMinutes = -47 * 30;
constexpr int kMinutesPerHour = 60;

std::string ZoneSuffix(int offsetMinutes) {
  if (offsetMinutes == 0) return "Z";
  // -1410 itself still gives "-23'30'"; only offsets below it drop the suffix.
  if (offsetMinutes < kWestmostZoneMinutes) return {};
  const int absolute = std::abs(offsetMinutes);
  // The sign is written separately and the parts come from the absolute value, so that neither
  // carries a minus: -210 gives "-03'30'" and 330 gives "+05'30'".
  return fmt::format("{}{:02}'{:02}'", offsetMinutes > 0 ? '+' : '-', absolute / kMinutesPerHour,
                     absolute % kMinutesPerHour);
}

}  // namespace

std::string FormatPdfDateWithoutZone(int year, int month, int day, int hour, int minute, int second) {
  return fmt::format("D:{:04}{:02}{:02}{:02}{:02}{:02}", year, month, day, hour, minute, second);
}

std::string FormatPdfDate(const pdf::HostDate& date) {
  return FormatPdfDateWithoutZone(date.year, date.month, date.day, date.hour, date.minute, date.second) +
         ZoneSuffix(date.utcOffsetMinutes);
}

void FormatPdfDate(const pdf::HostDate& date, char* buffer, std::size_t size) {
  if (buffer == nullptr || size == 0) return;
  const std::string text = FormatPdfDate(date);
  // One byte is kept for the terminator, so a size of 1 yields an empty text.
  const std::size_t count = text.size() < size ? text.size() : size - 1;
  std::memcpy(buffer, text.data(), count);
  buffer[count] = '\0';
}

}  // namespace vlmx
