// The add-in's media dialog (IAddinMediaDialog) and the transcoder-options interface through which
// it and the media insertion share the description of one media file.
#pragma once

#include <cstdint>

#include "platform/addin/setting.h"
#include "platform/com/bstr.h"
#include "platform/com/dispatch.h"
#include "platform/com/unknown.h"

namespace addin {

/// A bitmap handle as the options hold it (HBITMAP); 0 for none.
using BitmapHandle = int64_t;

/// The description of one media file; its operations come in this order in its table.
class ITranscoderOptions : public com::IUnknown {
 public:
  static constexpr com::IID Iid = com::GuidFromText("{8D4F2B61-3A7C-4E95-B1D8-6C0A9E3F7B21}");

  /// Classifies the file: 3 needs transcoding, 4 plays in the player (SWF, MP3), 5 playable MP4.
  virtual int32_t DetermineMediaMode() = 0;
  virtual int32_t SetPaths(const char16_t* mediaPath, const char16_t* secondPath) = 0;
  virtual int32_t SetSkinName(const char16_t* name) = 0;
  /// Takes the bitmap over; a different one held before is deleted.
  virtual int32_t SetPosterBitmap(BitmapHandle bitmap) = 0;
  virtual com::Bstr GetMediaPath() = 0;
  virtual com::Bstr GetSecondPath() = 0;
  virtual com::Bstr GetSkinName() = 0;
  /// The bitmap stays the options'.
  virtual BitmapHandle GetPosterBitmap() = 0;
  virtual int32_t GetHasVideo() = 0;
  virtual uint32_t GetFixedCode() = 0;
  virtual void SetText(const char16_t* text) = 0;
  virtual const char16_t* GetText() = 0;
  virtual void SetSize(uint32_t width, uint32_t height, int32_t third) = 0;
  virtual uint32_t GetHeight() = 0;
  virtual uint32_t GetWidth() = 0;
  virtual int32_t GetLargestHeight() = 0;
  virtual int32_t GetLargestWidth() = 0;
  virtual int32_t GetExtraFlag() = 0;
  virtual void SetMode(int32_t mode) = 0;
  virtual int32_t GetMode() = 0;

 protected:
  virtual ~ITranscoderOptions() = default;
};

/// The media dialog, a child object of the add-in's Word object.
class IAddinMediaDialog : public com::IDispatch {
 public:
  static constexpr com::IID Iid = com::GuidFromText("{8D4F2B62-3A7C-4E95-B1D8-6C0A9E3F7B21}");

 protected:
  ~IAddinMediaDialog() = default;
};

namespace media_dialog {
/// Method of the Word object giving the media dialog (no arguments, VT_DISPATCH).
inline constexpr Method DialogObject{41};
/// Method: (options VT_UNKNOWN) -> an HRESULT as VT_I4; E_ABORT when the user cancelled.
inline constexpr Method Show{2};
/// Media modes as the options report them.
inline constexpr int32_t kModeUnset = 0;
inline constexpr int32_t kModeNeedsTranscoding = 3;
inline constexpr int32_t kModePlaysInPlayer = 4;
inline constexpr int32_t kModePlayableMp4 = 5;
}  // namespace media_dialog

}  // namespace addin
