#include "module/capture/comment_dates.h"

#include <chrono>
#include <cmath>
#include <cstdlib>

#include "fmt/format.h"

namespace vlmx {

namespace {

constexpr std::chrono::sys_days kOleEpoch{std::chrono::year{1899} / 12 / 30};
constexpr int64_t kSecondsPerDay = 86400;
constexpr int32_t kMinutesPerHour = 60;
constexpr size_t kMaxDateText = 29;

}  // namespace

std::string CommentZoneText(int32_t biasMinutes) {
  const int32_t offset = std::abs(biasMinutes);
  return fmt::format("{}{:02}'{:02}'", biasMinutes < 0 ? '+' : '-', offset / kMinutesPerHour,
                     offset % kMinutesPerHour);
}

CommentTime FromOleDate(double days) {
  const auto seconds = static_cast<int64_t>(std::llround(days * static_cast<double>(kSecondsPerDay)));
  int64_t whole = seconds / kSecondsPerDay;
  int64_t rest = seconds % kSecondsPerDay;
  if (rest < 0) {
    rest += kSecondsPerDay;
    --whole;
  }
  const std::chrono::year_month_day date{kOleEpoch + std::chrono::days{whole}};
  CommentTime time;
  time.year = static_cast<int32_t>(date.year());
  time.month = static_cast<int32_t>(static_cast<unsigned>(date.month()));
  time.day = static_cast<int32_t>(static_cast<unsigned>(date.day()));
  time.hour = static_cast<int32_t>(rest / 3600);
  time.minute = static_cast<int32_t>(rest / 60 % 60);
  time.second = static_cast<int32_t>(rest % 60);
  return time;
}

std::string CommentDateText(const CommentTime& time, const std::string& zone) {
  std::string text = fmt::format("D:{:04}{:02}{:02}{:02}{:02}{:02}{}", time.year, time.month, time.day,
                                 time.hour, time.minute, time.second, zone);
  if (text.size() > kMaxDateText) text.resize(kMaxDateText);
  return text;
}

}  // namespace vlmx
