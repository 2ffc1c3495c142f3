/*
 * Merges character formatting layer over layer and recognises marker runs. `OverlayWith` passes
 * each formatting property to a `Take` overload, which copies it only when the upper layer sets
 * it, so callers apply layers from the weakest to the strongest. The target's `edited`, `unknown`
 * and `source` stay as they were.
 */
#include "standins/document/model/character_properties.h"

namespace standins::document {
namespace {

// Tests presence, not value: a `bold` of false laid over true gives false.
template <typename T>
void Take(std::optional<T>& into, const std::optional<T>& from) {
  if (from) into = from;
}

template <typename T>
void Take(HeapOptional<T>& into, const HeapOptional<T>& from) {
  if (from) into = from;
}

void Take(FontSlot& into, const FontSlot& from) {
  // A theme reference outranks a name in the same slot, so an explicit name clears it.
  if (from.name) {
    into.name = from.name;
    into.theme.reset();
  }
  // Comes after the name step, which clears the theme; the other way round, a slot that sets both
  // would lose its theme reference.
  if (from.theme) into.theme = from.theme;
}

}  // namespace

void CharacterProperties::OverlayWith(const CharacterProperties& over) {
  Take(styleId, over.styleId);
  Take(ascii, over.ascii);
  Take(highAnsi, over.highAnsi);
  Take(eastAsia, over.eastAsia);
  Take(complex, over.complex);
  Take(sizeHalfPoints, over.sizeHalfPoints);
  Take(complexSizeHalfPoints, over.complexSizeHalfPoints);
  // Pairs of pointers, since the list holds copies and copied optionals would leave this record
  // unchanged. Switches are replaced, not flipped: true over true stays true.
  for (auto [into, from] : {std::pair{&bold, &over.bold},
                            {&complexBold, &over.complexBold},
                            {&italic, &over.italic},
                            {&complexItalic, &over.complexItalic},
                            {&strike, &over.strike},
                            {&doubleStrike, &over.doubleStrike},
                            {&outline, &over.outline},
                            {&emboss, &over.emboss},
                            {&imprint, &over.imprint},
                            {&shadow, &over.shadow},
                            {&caps, &over.caps},
                            {&smallCaps, &over.smallCaps},
                            {&hidden, &over.hidden},
                            {&webHidden, &over.webHidden},
                            {&rightToLeft, &over.rightToLeft},
                            {&complexScript, &over.complexScript},
                            {&noProof, &over.noProof}}) {
    Take(*into, *from);
  }
  Take(underline, over.underline);
  Take(underlineColor, over.underlineColor);
  Take(color, over.color);
  Take(highlight, over.highlight);
  Take(verticalAlign, over.verticalAlign);
  Take(positionHalfPoints, over.positionHalfPoints);
  Take(spacingTwips, over.spacingTwips);
  Take(scalePercent, over.scalePercent);
  Take(kernHalfPoints, over.kernHalfPoints);
  Take(language, over.language);
  Take(eastAsiaLanguage, over.eastAsiaLanguage);
  Take(bidiLanguage, over.bidiLanguage);
  Take(shading, over.shading);
  Take(border, over.border);
}

// Only an explicit name in the `ascii` slot counts, compared exactly, case included.
bool CharacterProperties::IsMarker() const { return ascii.name && *ascii.name == kMarkerFontName; }

}  // namespace standins::document
