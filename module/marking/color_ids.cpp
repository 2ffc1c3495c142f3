#include "module/marking/color_ids.h"

namespace vlmx {

namespace {

constexpr int32_t kLevels = 65;
constexpr int32_t kTopLevel = kLevels - 1;
constexpr int32_t kChannelMax = 255;

int32_t LevelValue(int32_t level) { return level * kChannelMax / kTopLevel; }

}  // namespace

int32_t ColorFromIndex(int32_t n) {
  if (n < 1) return 0;
  const int32_t red = LevelValue(n % kLevels);
  const int32_t green = LevelValue((n / kLevels) % kLevels);
  const int32_t blue = LevelValue((n / (kLevels * kLevels)) % kLevels);
  return red | (green << 8) | (blue << 16);
}

}  // namespace vlmx
