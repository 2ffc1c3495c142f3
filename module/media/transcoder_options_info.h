// CTranscoderOptionsInfo: the COM object through which the media insertion and the add-in's media
// dialog share one media file's description.
#pragma once

#include "module/media/host_file_opener.h"
#include "module/media/transcoder_options.h"
#include "platform/addin/media_dialog.h"
#include "platform/com/bstr.h"

namespace vlmx {

/// Reference-counted (not atomically: one thread), made with a count of 1; the last Release
/// deletes it, its poster bitmap and its text.
class CTranscoderOptionsInfo final : public addin::ITranscoderOptions {
 public:
  CTranscoderOptionsInfo();
  CTranscoderOptionsInfo(const CTranscoderOptionsInfo&) = delete;
  CTranscoderOptionsInfo& operator=(const CTranscoderOptionsInfo&) = delete;

  com::HRESULT QueryInterface(const com::IID& iid, void** object) override;
  uint32_t AddRef() override { return ++references_; }
  uint32_t Release() override;

  int32_t DetermineMediaMode() override { return static_cast<int32_t>(options_.DetermineMediaMode()); }
  int32_t SetPaths(const char16_t* mediaPath, const char16_t* secondPath) override;
  int32_t SetSkinName(const char16_t* name) override;
  int32_t SetPosterBitmap(addin::BitmapHandle bitmap) override;
  com::Bstr GetMediaPath() override { return com::Bstr(options_.MediaPath()); }
  com::Bstr GetSecondPath() override { return com::Bstr(options_.SecondPath()); }
  com::Bstr GetSkinName() override { return com::Bstr(options_.SkinName()); }
  addin::BitmapHandle GetPosterBitmap() override { return poster_; }
  int32_t GetHasVideo() override { return options_.HasVideo(); }
  uint32_t GetFixedCode() override { return options_.FixedCode(); }
  void SetText(const char16_t* text) override;
  const char16_t* GetText() override { return text_.Get(); }
  void SetSize(uint32_t width, uint32_t height, int32_t third) override {
    options_.SetSize(width, height, third);
  }
  uint32_t GetHeight() override { return options_.Height(); }
  uint32_t GetWidth() override { return options_.Width(); }
  int32_t GetLargestHeight() override { return options_.LargestHeight(); }
  int32_t GetLargestWidth() override { return options_.LargestWidth(); }
  int32_t GetExtraFlag() override { return options_.ExtraFlag(); }
  void SetMode(int32_t mode) override { options_.SetMode(static_cast<MediaMode>(mode)); }
  int32_t GetMode() override { return static_cast<int32_t>(options_.Mode()); }

  /// The largest size in pixels that fits the document's text area on the screen.
  void SetLargestSize(int32_t width, int32_t height) { options_.SetLargestSize(width, height); }

 private:
  ~CTranscoderOptionsInfo() override;

  uint32_t references_ = 1;
  HostFileOpener opener_;
  TranscoderOptions options_;
  addin::BitmapHandle poster_ = 0;
  com::Bstr text_;
};

}  // namespace vlmx
