// CMediaInserter: puts a media player control at Word's selection for a clip that the add-in's
// media dialog describes.
#pragma once

#include <cstdint>
#include <string>

#include "platform/addin/media_dialog.h"
#include "platform/addin/strings.h"
#include "platform/com/dispatch_client.h"
#include "platform/com/ptr.h"

namespace vlmx {

class CTranscoderOptionsInfo;

/// One insertion; made, used once and destroyed by the export.
class CMediaInserter {
 public:
  CMediaInserter() = default;
  ~CMediaInserter();
  CMediaInserter(const CMediaInserter&) = delete;
  CMediaInserter& operator=(const CMediaInserter&) = delete;

  /// The whole insertion at the active document's selection. Every failure ends it where it is,
  /// with the message the step shows; nothing is thrown.
  void InsertMediaObject(com::IDispatch* application);

 private:
  void Run(com::IDispatch* application);
  com::HRESULT CreateAddinObjects();
  com::HRESULT CheckPlayerControl();
  void CreateTranscoderOptions();
  com::HRESULT ShowMediaDialog();
  com::HRESULT ReadTranscoderOptions();
  com::HRESULT ResolvePlayerPaths();
  void WritePosterBitmap();
  void BuildPlayerUrl();
  com::HRESULT InsertPlayerControl();
  void ConfigurePlayer();
  void ShowMessageById(addin::strings::StringId text, uint32_t flags);
  void SendInsertMediaEvent();
  void CleanUp();

  com::Dispatch applicationInfo_;
  com::Dispatch addinWord_;
  com::Dispatch strings_;
  com::Dispatch mediaDialog_;
  com::Dispatch settings_;
  com::Dispatch statusDialog_;
  com::Dispatch player_;
  com::Dispatch application_;
  com::Dispatch document_;
  com::Dispatch shape_;
  com::Dispatch window_;
  com::Dispatch selection_;
  CTranscoderOptionsInfo* options_ = nullptr;
  int32_t mediaMode_ = 0;
  std::u16string skinPath_;
  std::u16string playerPath_;
  std::u16string mediaPath_;
  std::u16string playerFileName_;
  std::u16string posterPath_;
  std::u16string playerUrl_;
  std::u16string skinFileName_;
  std::u16string extension_;
  bool removeMedia_ = false;
  bool controlMissing_ = false;
  int32_t horizontalDpi_ = 0;
  int32_t verticalDpi_ = 0;
  uint32_t mediaHeight_ = 0;
  uint32_t mediaWidth_ = 0;
  float controlWidth_ = 0;
  float controlHeight_ = 0;
  addin::BitmapHandle posterBitmap_ = 0;
};

}  // namespace vlmx
