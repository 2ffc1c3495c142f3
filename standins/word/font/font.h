// Font: Word's character formatting object over a FontTarget.
#pragma once

#include <memory>

#include "platform/com/dispatch_object.h"
#include "standins/word/font/font_properties.h"
#include "standins/word/font/font_target.h"

namespace standins::word {

/// Word's Font. Reads are the common value of the runs covered (undefined when they differ);
/// writes change them all.
class Font : public com::DispatchObject<Font> {
 public:
  /// `owner` keeps alive what the target refers to.
  Font(std::shared_ptr<FontTarget> target, com::Ptr<com::IDispatch> owner);
  static const com::MemberTable& Members();

  FontValue Read(const FontProperty& property);
  void Write(const FontProperty& property, const FontValue& value);
  /// Every property that reads one value, for copying onto other text.
  document::CharacterProperties Snapshot();

  void Reset();
  com::Ptr<com::IDispatch> Duplicate();
  /// The drawing effects of the text (see TextEffects).
  com::Ptr<com::IDispatch> Fill();
  com::Ptr<com::IDispatch> TextShadow();
  com::Ptr<com::IDispatch> Reflection();
  com::Ptr<com::IDispatch> ThreeD();
  com::Ptr<com::IDispatch> Glow();
  FontTarget& Target() { return *target_; }

 private:
  std::shared_ptr<FontTarget> target_;
  com::Ptr<com::IDispatch> owner_;
};

/// A Font object over `target`.
com::Ptr<com::IDispatch> NewFont(std::shared_ptr<FontTarget> target, com::Ptr<com::IDispatch> owner);
/// Copies the formatting of a Font object (any that `font` names) onto `target`.
void CopyFont(const com::Ptr<com::IDispatch>& font, FontTarget& target);

}  // namespace standins::word
