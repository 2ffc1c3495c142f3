/*
 * Translates automation dates, which are doubles counting days, to and from CivilTime and text.
 * Calendar arithmetic runs on whole days since 1970 and is shifted by kUnixEpochOffset, while
 * SplitDate and CivilToDate treat the time of day separately because of its sign rule before day
 * 0. ParseDate fills a CivilTime through a Reader and leaves nearly all range checks to
 * CivilToDate, so the reading functions accept values such as month 13.
 */
#include "platform/com/date.h"

#include <cmath>
#include <cstdio>

namespace com {
namespace {

constexpr int64_t kSecondsPerDay = 86400;
// Days from 1 January 1970 back to day 0 of automation dates.
constexpr int64_t kUnixEpochOffset = 25569;

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  // Years are counted from March, which puts the leap day last; January and February therefore
  // belong to the year before.
  y -= m <= 2;
  // An era is 400 years or 146097 days. Subtracting 399 makes the division round down for negative
  // years.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1 January 1970, y is 1969, era 4, yoe 369, doy 306 and doe 135080, so 584388 + 135080 -
  // 719468 gives 0.
  return era * 146097 + doe - 719468;
}

CivilTime CivilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // The corrections take out leap days before dividing. On the last day of an era, doe 146096
  // becomes 145999 and gives year 399, where a plain division by 365 would give 400.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  CivilTime time;
  time.day = static_cast<int32_t>(doy - (153 * mp + 2) / 5 + 1);
  // mp counts months from March, so 10 and 11 are January and February, which the next line moves
  // to the following year.
  time.month = static_cast<int32_t>(mp < 10 ? mp + 3 : mp - 9);
  time.year = static_cast<int32_t>(yoe + era * 400 + (time.month <= 2));
  return time;
}

bool IsLeap(int32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must be 1 to 12, as it indexes the table; IsValid tests it before calling.
int32_t DaysInMonth(int32_t year, int32_t month) {
  constexpr int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

bool IsValid(const CivilTime& t) {
  return t.year >= 100 && t.year <= 9999 && t.month >= 1 && t.month <= 12 && t.day >= 1 &&
         t.day <= DaysInMonth(t.year, t.month) && t.hour >= 0 && t.hour < 24 && t.minute >= 0 &&
         t.minute < 60 && t.second >= 0 && t.second < 60;
}

// Splits a date into whole days and seconds of the day, rounded to the second. The fraction
// counts forward from its day even for dates before day 0: -1.25 is 29 December 1899, 06:00.
void SplitDate(DATE date, int64_t* days, int64_t* seconds) {
  double whole = std::trunc(date);
  // Rounding absorbs binary error, as a time like 08:00 has no exact fraction of a day.
  int64_t secs = std::llround(std::fabs(date - whole) * kSecondsPerDay);
  if (secs == kSecondsPerDay) {
    secs = 0;
    whole += whole < 0 ? -1 : 1;
  }
  *days = static_cast<int64_t>(whole);
  *seconds = secs;
}

std::u16string Ascii(const char* text) {
  return std::u16string(text, text + std::char_traits<char>::length(text));
}

// A small cursor over ASCII text.
class Reader {
 public:
  explicit Reader(std::u16string_view text) : text_(text) {}

  bool AtEnd() const { return pos_ == text_.size(); }
  void SkipSpaces() {
    while (!AtEnd() && text_[pos_] == u' ') ++pos_;
  }
  bool Take(char16_t c) {
    if (AtEnd() || text_[pos_] != c) return false;
    ++pos_;
    return true;
  }
  // Reads at most maxDigits digits and leaves the rest, so "20245" with a limit of 4 gives 2024
  // and a later step fails on the "5".
  std::optional<int32_t> Number(size_t maxDigits) {
    int32_t value = 0;
    size_t digits = 0;
    while (!AtEnd() && digits < maxDigits && text_[pos_] >= u'0' && text_[pos_] <= u'9') {
      value = value * 10 + (text_[pos_++] - u'0');
      ++digits;
    }
    return digits == 0 ? std::nullopt : std::optional<int32_t>(value);
  }
  bool TakeWord(std::u16string_view word) {
    if (text_.size() - pos_ < word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i) {
      if ((text_[pos_ + i] | 0x20) != (word[i] | 0x20)) return false;
    }
    pos_ += word.size();
    return true;
  }
  // True when the text starts with a time: a colon comes before any slash and no dash precedes it.
  // "10:30" passes, while "5/1/2024 10:30" and "2024-05-01 10:30" do not.
  bool NextIsTimeSeparator() const { return FindBefore(u':', u'/') && !FindBefore(u'-', u':'); }

 private:
  // Whether `wanted` occurs ahead before any `stop`.
  bool FindBefore(char16_t wanted, char16_t stop) const {
    for (size_t i = pos_; i < text_.size(); ++i) {
      if (text_[i] == wanted) return true;
      if (text_[i] == stop) return false;
    }
    return false;
  }

  std::u16string_view text_;
  size_t pos_ = 0;
};

bool ReadIsoDate(Reader& in, CivilTime& t) {
  const auto y = in.Number(4);
  if (!y || !in.Take(u'-')) return false;
  const auto m = in.Number(2);
  if (!m || !in.Take(u'-')) return false;
  const auto d = in.Number(2);
  if (!d) return false;
  // Assigned only when all parts were read, so a failed attempt leaves t as it was.
  t.year = *y, t.month = *m, t.day = *d;
  return true;
}

bool ReadUsDate(Reader& in, CivilTime& t) {
  const auto m = in.Number(2);
  if (!m || !in.Take(u'/')) return false;
  const auto d = in.Number(2);
  if (!d || !in.Take(u'/')) return false;
  const auto y = in.Number(4);
  if (!y) return false;
  t.year = *y, t.month = *m, t.day = *d;
  return true;
}

bool ReadMeridiem(Reader& in, CivilTime& t) {
  in.SkipSpaces();
  const bool pm = in.TakeWord(u"PM");
  // A missing marker is no error; the hour then stays on the 24-hour clock.
  if (!pm && !in.TakeWord(u"AM")) return true;
  if (t.hour < 1 || t.hour > 12) return false;
  // 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes 13.
  t.hour = t.hour % 12 + (pm ? 12 : 0);
  return true;
}

bool ReadTime(Reader& in, CivilTime& t, bool allowMeridiem) {
  const auto h = in.Number(2);
  if (!h || !in.Take(u':')) return false;
  const auto m = in.Number(2);
  if (!m) return false;
  t.hour = *h, t.minute = *m, t.second = 0;
  if (in.Take(u':')) {
    const auto s = in.Number(2);
    if (!s) return false;
    t.second = *s;
  }
  return !allowMeridiem || ReadMeridiem(in, t);
}

}  // namespace

std::optional<CivilTime> DateToCivil(DATE date) {
  // The extra half second admits values just above kMaxDate that still round to its last second;
  // those that round into year 10000 are refused below. NaN fails the negated test.
  if (!(date >= kMinDate && date <= kMaxDate + 0.5 / kSecondsPerDay)) return std::nullopt;
  int64_t days = 0;
  int64_t seconds = 0;
  SplitDate(date, &days, &seconds);
  CivilTime time = CivilFromDays(days - kUnixEpochOffset);
  time.hour = static_cast<int32_t>(seconds / 3600);
  time.minute = static_cast<int32_t>(seconds / 60 % 60);
  time.second = static_cast<int32_t>(seconds % 60);
  if (time.year > 9999) return std::nullopt;
  return time;
}

std::optional<DATE> CivilToDate(const CivilTime& time) {
  if (!IsValid(time)) return std::nullopt;
  const int64_t days = DaysFromCivil(time.year, time.month, time.day) + kUnixEpochOffset;
  const double fraction = (time.hour * 3600.0 + time.minute * 60.0 + time.second) / kSecondsPerDay;
  // Before day 0 the fraction is subtracted, so 29 December 1899, 06:00 is -1 - 0.25 = -1.25,
  // which SplitDate reads back.
  return static_cast<double>(days) + (days < 0 ? -fraction : fraction);
}

std::u16string FormatDate(DATE date) {
  const auto t = DateToCivil(date);
  if (!t) return std::u16string();
  char text[32];
  const bool dayZero = std::fabs(date) < 1.0;
  const bool midnight = t->hour == 0 && t->minute == 0 && t->second == 0;
  // Tested before midnight, so that 0.0 prints as "00:00:00" and not as a date.
  if (dayZero) {
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", t->hour, t->minute, t->second);
  } else if (midnight) {
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", t->year, t->month, t->day);
  } else {
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t->year, t->month, t->day, t->hour,
                  t->minute, t->second);
  }
  return Ascii(text);
}

std::optional<DATE> ParseDate(std::u16string_view text) {
  Reader in(text);
  in.SkipSpaces();
  // The defaults are day 0, so a time alone gives just its fraction: "06:00" is 0.25.
  CivilTime t;
  if (in.NextIsTimeSeparator()) {
    if (!ReadTime(in, t, true)) return std::nullopt;
  } else {
    // A failed ISO attempt may already have consumed digits, so it runs on a copy and the US form
    // starts from the same place.
    Reader probe = in;
    const bool iso = ReadIsoDate(probe, t);
    if (!iso && !ReadUsDate(in, t)) return std::nullopt;
    if (iso) in = probe;
    const bool separated = in.Take(u' ') || (iso && in.Take(u'T'));
    in.SkipSpaces();
    if (separated && !in.AtEnd() && !ReadTime(in, t, !iso)) return std::nullopt;
  }
  in.SkipSpaces();
  if (!in.AtEnd()) return std::nullopt;
  return CivilToDate(t);
}

}  // namespace com
