// Font: the character formatting of a span, of a Find's criteria or of a style.
#pragma once

#include <cstdint>
#include <string>

#include "platform/com/dispatch_client.h"
#include "platform/word/constants.h"
#include "platform/word/forward.h"

namespace word {

/// Character formatting. Tristate properties read -1, 0 or kUndefined when mixed; colours have
/// red in the low byte and read kAutomaticColor for automatic.
class Font : public com::Dispatch {
 public:
  using Dispatch::Dispatch;

  // A plain string, so there is no separate value here for text in several fonts.
  std::u16string Name() const { return Get<std::u16string>(u"Name"); }
  // This setter is const, like the others, because it writes to the object behind the wrapper and
  // leaves the wrapper as it was. A const Font therefore does not protect the formatting from
  // change.
  void SetName(std::u16string_view name) const { Put(u"Name", name); }
  // A property apart from Name. Neither setter here touches the other, so a caller that wants one
  // font for both sets both.
  std::u16string NameBi() const { return Get<std::u16string>(u"NameBi"); }
  void SetNameBi(std::u16string_view name) const { Put(u"NameBi", name); }
  double Size() const { return Get<double>(u"Size"); }
  // Narrowed to float before the put, so some sizes shift slightly: 10.5 goes through exactly, but
  // 10.1 is sent as about 10.1000004. Compare sizes with a tolerance after a round trip.
  void SetSize(double points) const { Put(u"Size", static_cast<float>(points)); }
  double SizeBi() const { return Get<double>(u"SizeBi"); }
  // Set apart from Size and narrowed in the same way.
  void SetSizeBi(double points) const { Put(u"SizeBi", static_cast<float>(points)); }
  // Kept as an integer so that a mixed span stays distinct from on and off. A test for nonzero
  // counts mixed as bold; compare with -1 to ask whether the whole span is.
  int32_t Bold() const { return Get<int32_t>(u"Bold"); }
  void SetBold(int32_t value) const { Put(u"Bold", value); }
  int32_t Italic() const { return Get<int32_t>(u"Italic"); }
  void SetItalic(int32_t value) const { Put(u"Italic", value); }
  // A kind of line, not a tristate like its neighbours, so -1 does not stand for on.
  WdUnderline Underline() const { return Get<WdUnderline>(u"Underline"); }
  void SetUnderline(WdUnderline value) const { Put(u"Underline", value); }
  // Uses the same colour form as Color.
  int32_t UnderlineColor() const { return Get<int32_t>(u"UnderlineColor"); }
  void SetUnderlineColor(int32_t value) const { Put(u"UnderlineColor", value); }
  int32_t Superscript() const { return Get<int32_t>(u"Superscript"); }
  void SetSuperscript(int32_t value) const { Put(u"Superscript", value); }
  int32_t Subscript() const { return Get<int32_t>(u"Subscript"); }
  void SetSubscript(int32_t value) const { Put(u"Subscript", value); }
  int32_t StrikeThrough() const { return Get<int32_t>(u"StrikeThrough"); }
  void SetStrikeThrough(int32_t value) const { Put(u"StrikeThrough", value); }
  int32_t DoubleStrikeThrough() const { return Get<int32_t>(u"DoubleStrikeThrough"); }
  void SetDoubleStrikeThrough(int32_t value) const { Put(u"DoubleStrikeThrough", value); }
  int32_t Outline() const { return Get<int32_t>(u"Outline"); }
  void SetOutline(int32_t value) const { Put(u"Outline", value); }
  int32_t Emboss() const { return Get<int32_t>(u"Emboss"); }
  void SetEmboss(int32_t value) const { Put(u"Emboss", value); }
  int32_t Engrave() const { return Get<int32_t>(u"Engrave"); }
  void SetEngrave(int32_t value) const { Put(u"Engrave", value); }
  int32_t Shadow() const { return Get<int32_t>(u"Shadow"); }
  void SetShadow(int32_t value) const { Put(u"Shadow", value); }
  int32_t Hidden() const { return Get<int32_t>(u"Hidden"); }
  void SetHidden(int32_t value) const { Put(u"Hidden", value); }
  int32_t SmallCaps() const { return Get<int32_t>(u"SmallCaps"); }
  int32_t AllCaps() const { return Get<int32_t>(u"AllCaps"); }
  // In points, as a double; the setter narrows it to float as SetSize does.
  double Spacing() const { return Get<double>(u"Spacing"); }
  void SetSpacing(double points) const { Put(u"Spacing", static_cast<float>(points)); }
  int32_t Position() const { return Get<int32_t>(u"Position"); }
  int32_t Scaling() const { return Get<int32_t>(u"Scaling"); }
  int32_t Color() const { return Get<int32_t>(u"Color"); }
  // The low byte is red, the reverse of the usual RRGGBB notation: pure red is 0x0000FF, or 255,
  // while 0xFF0000 gives blue. Swap the outer bytes of a web colour before passing it.
  void SetColor(int32_t value) const { Put(u"Color", value); }
  /// Clears the direct formatting.
  void Reset() const { Call(u"Reset"); }
  /// A copy that is not tied to any text.
  word::Font Duplicate() const { return Get<word::Font>(u"Duplicate"); }
};

}  // namespace word
