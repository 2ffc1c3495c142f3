// The description of one media file that the media insertion and the add-in's media dialog
// share: paths, skin, pixel size, the largest size that fits the page, and how the file plays.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vlmx {

class MediaFileOpener;

/// How a media file will play.
enum class MediaMode : int32_t {
  kUnset = 0,             // only ever set through SetMode
  kNeedsTranscoding = 3,  // none of the cases below
  kPlaysInPlayer = 4,     // an SWF movie or MP3 audio
  kPlayableMp4 = 5,       // an MP4 file that plays without transcoding
};

/// The data and the classification behind the transcoder-options object; the COM face over it
/// keeps the reference count, the poster bitmap and the text.
class TranscoderOptions {
 public:
  /// The code returned unchanged to the dialog.
  static constexpr uint32_t kFixedCode = 0x00040003;

  /// The opener reaches the media file for the SWF and MP4 probes.
  explicit TranscoderOptions(MediaFileOpener& opener) : opener_(opener) {}

  /// Classifies the media file by the type of the second path and, for SWF and MP4 files, by the
  /// media path's content; sets the size, the flags and the mode, and returns the mode.
  MediaMode DetermineMediaMode();

  /// Copies both paths; the second path's last four characters decide the file type.
  void SetPaths(std::u16string_view mediaPath, std::u16string_view secondPath);
  void SetSkinName(std::u16string_view name) { skinName_ = name; }
  void SetSize(uint32_t width, uint32_t height, int32_t third);
  void SetLargestSize(int32_t width, int32_t height);
  void SetMode(MediaMode mode) { mode_ = mode; }

  const std::u16string& MediaPath() const { return mediaPath_; }
  const std::u16string& SecondPath() const { return secondPath_; }
  const std::u16string& SkinName() const { return skinName_; }
  uint32_t Height() const { return height_; }
  uint32_t Width() const { return width_; }
  int32_t LargestHeight() const { return largestHeight_; }
  int32_t LargestWidth() const { return largestWidth_; }
  int32_t HasVideo() const { return hasVideo_; }
  int32_t ExtraFlag() const { return extraFlag_; }
  MediaMode Mode() const { return mode_; }
  uint32_t FixedCode() const { return kFixedCode; }

 private:
  void ClassifySwf();
  void ClassifyMp3();
  void ClassifyOther();

  MediaFileOpener& opener_;
  uint32_t height_ = 240;
  uint32_t width_ = 320;
  MediaMode mode_ = MediaMode::kNeedsTranscoding;
  int32_t extraFlag_ = 0;
  int32_t hasVideo_ = 1;
  std::u16string skinName_;
  std::u16string mediaPath_;
  std::u16string secondPath_;
  int32_t largestWidth_ = 500;
  int32_t largestHeight_ = 400;
  int32_t thirdSize_ = 0;  // kept from SetSize; nothing reads it
};

/// The last four characters of a path in ASCII lower case (the whole path when shorter).
std::u16string MediaTypeSuffix(std::u16string_view path);

}  // namespace vlmx
