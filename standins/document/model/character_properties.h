// Character formatting of a run, as written directly or by a style.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "standins/document/model/border.h"
#include "standins/document/model/color.h"
#include "standins/document/model/heap_optional.h"
#include "standins/document/model/raw_xml.h"
#include "standins/document/model/raw_xml_list.h"

namespace standins::document {

/// A font slot: a name, or a theme font ("minorHAnsi", "majorEastAsia", ...).
struct FontSlot {
  HeapOptional<std::u16string> name;
  HeapOptional<std::string> theme;
  bool operator==(const FontSlot&) const = default;
};

enum class VerticalAlign : uint8_t { Baseline, Superscript, Subscript };

/// The font name that marks zero-width marker runs; such runs never change the layout.
inline constexpr char16_t kMarkerFontName[] = u"DOVovadA";

/// Character properties; an empty optional means "not set here", so a style or default decides.
/// Strings and colours sit on the heap and the small fields are grouped by size, so that a record of a
/// run that sets little stays small: a long document holds tens of thousands of them.
struct CharacterProperties {
  HeapOptional<std::u16string> styleId;
  FontSlot ascii, highAnsi, eastAsia, complex;
  std::optional<int32_t> sizeHalfPoints, complexSizeHalfPoints;
  std::optional<int32_t> positionHalfPoints, spacingTwips, scalePercent, kernHalfPoints;
  std::optional<bool> bold, complexBold, italic, complexItalic;
  std::optional<bool> strike, doubleStrike, outline, emboss, imprint, shadow;
  std::optional<bool> caps, smallCaps, hidden, webHidden, rightToLeft, complexScript, noProof;
  std::optional<VerticalAlign> verticalAlign;
  bool edited = false;                  ///< whether `source` no longer matches the record
  HeapOptional<std::string> underline;  ///< "single", "double", "words", "none", ...
  HeapOptional<Color> underlineColor;
  HeapOptional<Color> color;
  HeapOptional<std::string> highlight;  ///< "yellow", "none", ...
  HeapOptional<std::string> language, eastAsiaLanguage, bidiLanguage;
  HeapOptional<Shading> shading;
  HeapOptional<Border> border;
  /// Children of the run properties that the model does not read; saving writes them back.
  RawXmlList unknown;
  /// The element as read; saving writes it back unchanged unless `edited`.
  RawXml source;

  /// Sets every property that `over` sets.
  void OverlayWith(const CharacterProperties& over);
  /// Whether this formats a marker run.
  bool IsMarker() const;
};

}  // namespace standins::document
