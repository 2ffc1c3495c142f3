// The settings of the transparency flattening: resolutions and compressions by kind of area.
#pragma once

#include <array>
#include <cstdint>

namespace vlmx {

/// Called after each page with the percentage done and the context; false cancels.
using FlattenProgress = int32_t (*)(double percent, void* context);

/// The ten settings words, in the add-in's record order, and the progress callback.
struct FlattenSettings {
  static constexpr size_t kColourResolution = 0;
  static constexpr size_t kColourCompression = 1;
  static constexpr size_t kColourQuality = 2;
  static constexpr size_t kColourTileSize = 3;
  static constexpr size_t kGreyResolution = 4;
  static constexpr size_t kGreyCompression = 5;
  static constexpr size_t kGreyQuality = 6;
  static constexpr size_t kGreyTileSize = 7;
  static constexpr size_t kOneBitResolution = 8;
  static constexpr size_t kOneBitCompression = 9;

  std::array<int32_t, 10> values{225, 2, 2, 256, 225, 2, 2, 256, 1800, 6};
  FlattenProgress progress = nullptr;
  void* progressContext = nullptr;
};

/// Copies the ten settings words (not the callback and its context).
void CopySettingsRecord(const FlattenSettings& source, FlattenSettings& target);

}  // namespace vlmx
