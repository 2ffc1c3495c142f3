// Word's encodings of values: tristate booleans, lengths in points, colours.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/word/constants.h"

namespace standins::word {

/// Word's long boolean: -1 for true.
constexpr int32_t Tristate(bool value) { return value ? ::word::kTrue : ::word::kFalse; }
/// The tristate of values that may differ: kUndefined when they do or when none is known.
constexpr int32_t Tristate(std::optional<bool> value) {
  return value ? Tristate(*value) : ::word::kUndefined;
}

inline constexpr double kTwipsPerPoint = 20.0;
inline constexpr double kEmuPerPoint = 12700.0;

constexpr double PointsFromTwips(int32_t twips) { return twips / kTwipsPerPoint; }
constexpr int32_t TwipsFromPoints(double points) {
  return static_cast<int32_t>(points * kTwipsPerPoint + (points < 0 ? -0.5 : 0.5));
}
constexpr double PointsFromEmu(int64_t emu) { return static_cast<double>(emu) / kEmuPerPoint; }

/// Word's colour value (red in the low byte) of a 0xRRGGBB colour.
constexpr int32_t WordColorOf(uint32_t rgb) {
  return static_cast<int32_t>(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
}
/// The 0xRRGGBB colour of Word's colour value.
constexpr uint32_t RgbOfWordColor(int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  return ((bits & 0xFF) << 16) | (bits & 0xFF00) | ((bits >> 16) & 0xFF);
}

}  // namespace standins::word
