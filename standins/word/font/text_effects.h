// The drawing effects of text (fill, shadow, reflection, 3-D, glow) as the runs' properties
// state them, and the objects Font hands out for them.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/com/dispatch_object.h"

namespace standins::document {
struct CharacterProperties;
}

namespace standins::word {

/// The effects common to some runs; each is mixed (-2, 9999999 for the glow) when runs differ.
struct TextEffects {
  int32_t fillType = 1;            ///< MsoFillType: solid unless the run gives another fill
  int32_t shadow = 0, threeD = 0;  ///< tristates
  int32_t reflection = 0;          ///< 0 none, 1 some
  double glowRadius = 0.0;         ///< points
};

/// The effects of runs, combined, from the runs' own properties (effects of styles are not read).
TextEffects TextEffectsOf(const std::vector<document::CharacterProperties>& runs);

/// The fill of text: its type only.
class TextFillFormat : public com::DispatchObject<TextFillFormat> {
 public:
  explicit TextFillFormat(int32_t type) : type_(type) {}
  static const com::MemberTable& Members();
  int32_t Type() { return type_; }

 private:
  int32_t type_;
};

}  // namespace standins::word
