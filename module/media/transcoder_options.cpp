/*
 * Decides how a media file will play and at what pixel size. The second path's ending picks one of
 * three classifiers, while the SWF and MP4 probes open the file at the media path, so SetPaths
 * must come before DetermineMediaMode.
 */
#include "module/media/transcoder_options.h"

#include "module/media/mp4_playability.h"
#include "module/media/swf_header.h"

namespace vlmx {
namespace {

constexpr size_t kSuffixLength = 4;
constexpr uint32_t kSwfDefaultHeight = 240;
constexpr uint32_t kSwfDefaultWidth = 340;
constexpr uint32_t kMp3Height = 49;
constexpr uint32_t kMp3Width = 442;

// Changes A to Z only and does not depend on the locale.
char16_t AsciiLower(char16_t c) {
  return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

}  // namespace

std::u16string MediaTypeSuffix(std::u16string_view path) {
  // A path of four characters or fewer is taken whole, and "clip.MP3" gives ".mp3".
  std::u16string suffix(path.substr(path.size() > kSuffixLength ? path.size() - kSuffixLength : 0));
  for (char16_t& c : suffix) c = AsciiLower(c);
  return suffix;
}

MediaMode TranscoderOptions::DetermineMediaMode() {
  // Set first because ClassifyOther returns without touching the mode when the file is not a
  // playable MP4.
  mode_ = MediaMode::kNeedsTranscoding;
  const std::u16string type = MediaTypeSuffix(secondPath_);
  if (type == u".swf") {
    ClassifySwf();
  } else if (type == u".mp3") {
    ClassifyMp3();
  } else {
    ClassifyOther();
  }
  return mode_;
}

void TranscoderOptions::SetPaths(std::u16string_view mediaPath, std::u16string_view secondPath) {
  mediaPath_ = mediaPath;
  secondPath_ = secondPath;
}

void TranscoderOptions::SetSize(uint32_t width, uint32_t height, int32_t third) {
  width_ = width;
  height_ = height;
  thirdSize_ = third;
}

void TranscoderOptions::SetLargestSize(int32_t width, int32_t height) {
  largestWidth_ = width;
  largestHeight_ = height;
}

void TranscoderOptions::ClassifySwf() {
  SwfFrameSize size;
  const bool read = ReadSwfHeader(mediaPath_, opener_, size) == SwfHeaderStatus::kRead;
  // Each side falls back on its own: a header with width 500 and height 0 gives 500 by 240.
  height_ = read && size.height != 0 ? size.height : kSwfDefaultHeight;
  width_ = read && size.width != 0 ? size.width : kSwfDefaultWidth;
  extraFlag_ = 0;
  hasVideo_ = 1;
  mode_ = MediaMode::kPlaysInPlayer;
}

void TranscoderOptions::ClassifyMp3() {
  height_ = kMp3Height;
  width_ = kMp3Width;
  extraFlag_ = 0;
  hasVideo_ = 0;
  mode_ = MediaMode::kPlaysInPlayer;
}

void TranscoderOptions::ClassifyOther() {
  if (!IsDirectlyPlayableMp4(mediaPath_, opener_)) return;
  hasVideo_ = 1;
  mode_ = MediaMode::kPlayableMp4;
}

}  // namespace vlmx
