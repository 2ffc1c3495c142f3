// PDF dates: "D:YYYYMMDDHHmmSS" with a zone suffix, the one form every date in the PDF takes.
#pragma once

#include <cstddef>
#include <string>

namespace pdf {
struct HostDate;
}

namespace vlmx {

/// The longest text FormatPdfDate makes, without its terminator.
inline constexpr std::size_t kMaxPdfDateLength = 27;

/// The PDF date of a host date record: "Z" for UTC, "+HH'mm'" or "-HH'mm'" for another zone,
/// and no suffix for a zone more than 23.5 hours west (the host's mark of an unknown zone).
std::string FormatPdfDate(const pdf::HostDate& date);

/// FormatPdfDate into a caller's buffer of `size` bytes, cut to fit and always terminated.
void FormatPdfDate(const pdf::HostDate& date, char* buffer, std::size_t size);

/// "D:YYYYMMDDHHmmSS" without a zone: the form of the source file's modification time.
std::string FormatPdfDateWithoutZone(int year, int month, int day, int hour, int minute, int second);

}  // namespace vlmx
