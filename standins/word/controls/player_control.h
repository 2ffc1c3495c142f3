// The media player control: it keeps the movie URL it was given, its poster picture and its
// background colour. Nothing here plays anything.
#pragma once

#include <cstdint>
#include <string>

#include "platform/com/dispatch_object.h"
#include "platform/controls/player_control.h"
#include "standins/word/controls/control_site.h"

namespace standins::word {

class PlayerControl : public com::DispatchObject<PlayerControl, controls::IGlintPlayer> {
 public:
  static constexpr com::CLSID kClassId = com::GuidFromText("{3C1B7A41-8E52-4F19-B6D3-7A2E5C9D0F61}");
  /// Version 10.0: upper 16 bits the major version.
  static constexpr int32_t kVersion = 0x000A0000;

  explicit PlayerControl(ControlSite site = {}, ControlProperties properties = {kClassId, {}});
  static const com::MemberTable& Members();

  int32_t GlintVersion() { return kVersion; }
  /// The poster file. The control keeps the picture's bytes with its properties, so that a
  /// document opened where that file is gone shows it again from a file of the control's own.
  std::u16string Base() { return Value(controls::player::Base); }
  void SetBase(std::u16string path);
  std::u16string Movie() { return Value(controls::player::Movie); }
  void LoadMovie(int32_t layer, std::u16string url);
  int32_t BackgroundColor();
  void SetBackgroundColor(int32_t color);

 private:
  std::u16string Value(std::u16string_view name) const;
  void RestorePoster();
  void Set(std::u16string_view name, std::u16string value);

  ControlSite site_;
  ControlProperties properties_;
};

}  // namespace standins::word
