#include "module/marking/color_ids.h"

namespace vlmx {

namespace {

constexpr int32_t kChannelMax = 255;
constexpr int32_t kGridStep = 4;
constexpr int32_t kFirstGridValue = 3;

int32_t Red(int32_t id) { return id & 0xFF; }
int32_t Green(int32_t id) { return (id >> 8) & 0xFF; }
int32_t Blue(int32_t id) { return (id >> 16) & 0xFF; }

/// The grid value after c, or -1 when c is the last one.
int32_t StepChannel(int32_t c) {
  if (c + kGridStep > kChannelMax) return -1;
  return c == 0 ? kFirstGridValue : c + kGridStep;
}

int32_t GridPosition(int32_t c) { return (c + 1) >> 2; }

}  // namespace

int32_t NextGridColor(int32_t id) {
  const int32_t r = Red(id), g = Green(id), b = Blue(id);
  if (const int32_t next = StepChannel(r); next >= 0) return PackColor(next, g, b);
  if (const int32_t next = StepChannel(g); next >= 0) return PackColor(0, next, b);
  if (const int32_t next = StepChannel(b); next >= 0) return PackColor(0, 0, next);
  return PackColor(0, 0, b);
}

int32_t IndexFromColor(int32_t id) {
  const int32_t r = GridPosition(Red(id)), g = GridPosition(Green(id)), b = GridPosition(Blue(id));
  if (r == 0 && g == 0 && b == 0) return 0;
  return r + kGridLevels * g + kGridLevels * kGridLevels * b;
}

// A loop of n steps, as the ids are handed out; it runs only for small indices.
int32_t ColorFromIndex(int32_t n) {
  int32_t id = 0;
  for (int32_t i = 0; i < n; ++i) id = NextGridColor(id);
  return id;
}

int32_t SnapChannelToGrid(double component) {
  const auto v = static_cast<int32_t>(component * 255.0);
  if (v == 0) return 0;
  switch (v % kGridStep) {
    case 0:
      return v - 1;
    case 1:
      return v + 2;
    case 2:
      return v + 1;
    default:
      return v;
  }
}

}  // namespace vlmx
