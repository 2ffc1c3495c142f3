// Selection: the one insertion point or selected span of a window.
#pragma once

#include "platform/word/text_span.h"

namespace word {

/// The window's selection. It follows Select, GoTo and Follow across stories; a font set on it
/// while it is collapsed applies to the next TypeText only.
class Selection : public TextSpan {
 public:
  using TextSpan::TextSpan;

  /// A copy of the selected span, as a Range.
  word::Range Range() const;
  /// Types `text` over the selection; the selection ends collapsed after it.
  void TypeText(std::u16string_view text) const { Call(u"TypeText", text); }
  void TypeParagraph() const { Call(u"TypeParagraph"); }
  /// Moves to the start of `unit` (a story, a line); returns the positions moved.
  int32_t HomeKey(WdUnits unit = WdUnits::Line, WdMovementType extend = WdMovementType::Move) const {
    return Call<int32_t>(u"HomeKey", unit, extend);
  }
  int32_t EndKey(WdUnits unit = WdUnits::Line, WdMovementType extend = WdMovementType::Move) const {
    return Call<int32_t>(u"EndKey", unit, extend);
  }
  int32_t MoveLeft(WdUnits unit = WdUnits::Character, int32_t count = 1,
                   WdMovementType extend = WdMovementType::Move) const {
    return Call<int32_t>(u"MoveLeft", unit, count, extend);
  }
  int32_t MoveRight(WdUnits unit = WdUnits::Character, int32_t count = 1,
                    WdMovementType extend = WdMovementType::Move) const {
    return Call<int32_t>(u"MoveRight", unit, count, extend);
  }
  int32_t MoveDown(WdUnits unit = WdUnits::Line, int32_t count = 1,
                   WdMovementType extend = WdMovementType::Move) const {
    return Call<int32_t>(u"MoveDown", unit, count, extend);
  }
  int32_t MoveUp(WdUnits unit = WdUnits::Line, int32_t count = 1,
                 WdMovementType extend = WdMovementType::Move) const {
    return Call<int32_t>(u"MoveUp", unit, count, extend);
  }
  /// Moves the selection to a target and returns its range; fails when there is none.
  word::Range GoTo(WdGoToItem what, std::optional<WdGoToDirection> which = std::nullopt,
                   std::optional<int32_t> count = std::nullopt,
                   std::optional<std::u16string> name = std::nullopt) const;
};

}  // namespace word
