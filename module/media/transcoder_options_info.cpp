/*
 * Puts a reference-counted COM face over TranscoderOptions. Paths, sizes and mode pass through to
 * that object, while the poster bitmap and the text are owned here. Null strings for the paths and
 * the skin name become empty ones.
 */
#include "module/media/transcoder_options_info.h"

#include "module/media/bitmap_handles.h"
#include "platform/com/error.h"

namespace vlmx {

// options_ keeps a reference to opener_, so opener_ must stay declared ahead of it to be built
// first and destroyed last.
CTranscoderOptionsInfo::CTranscoderOptionsInfo() : options_(opener_), text_(std::u16string_view()) {}

CTranscoderOptionsInfo::~CTranscoderOptionsInfo() {
  if (poster_ != 0) DeleteBitmap(poster_);
}

com::HRESULT CTranscoderOptionsInfo::QueryInterface(const com::IID& iid, void** object) {
  if (object == nullptr) return com::E_POINTER;
  if (iid != com::IUnknown::Iid && iid != addin::ITranscoderOptions::Iid) {
    *object = nullptr;
    return com::E_NOINTERFACE;
  }
  *object = static_cast<addin::ITranscoderOptions*>(this);
  AddRef();
  return com::S_OK;
}

uint32_t CTranscoderOptionsInfo::Release() {
  const uint32_t left = --references_;
  if (left == 0) delete this;
  return left;
}

int32_t CTranscoderOptionsInfo::SetPaths(const char16_t* mediaPath, const char16_t* secondPath) {
  options_.SetPaths(mediaPath != nullptr ? mediaPath : u"", secondPath != nullptr ? secondPath : u"");
  return 1;
}

int32_t CTranscoderOptionsInfo::SetSkinName(const char16_t* name) {
  options_.SetSkinName(name != nullptr ? name : u"");
  return 1;
}

int32_t CTranscoderOptionsInfo::SetPosterBitmap(addin::BitmapHandle bitmap) {
  // Setting the same handle again must not delete the bitmap still in use.
  if (bitmap == poster_) return 1;
  if (poster_ != 0) DeleteBitmap(poster_);
  poster_ = bitmap;
  return 1;
}

void CTranscoderOptionsInfo::SetText(const char16_t* text) {
  // The caller may pass back the pointer from GetText, which replacing text_ would free.
  if (text != nullptr && text == text_.Get()) return;
  text_ = com::Bstr(text != nullptr ? std::u16string_view(text) : std::u16string_view());
  if (text != nullptr && text_.Get() == nullptr) throw com::Error(com::E_OUTOFMEMORY, "SetText");
}

}  // namespace vlmx
