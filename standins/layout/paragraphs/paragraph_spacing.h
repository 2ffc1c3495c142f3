// The space between two paragraphs that follow each other in one story, as their spacing,
// contextual spacing and "auto" spacing ask; the body's flow and every stack of a cell, text
// box, header, footer or note share it.
#pragma once

#include <cstdint>

#include "standins/layout/paragraphs/paragraph_properties.h"

namespace standins::layout {

/// The spacing that the paragraph placed last leaves for the next.
struct SpacingState {
  double after = 0;
  bool contextual = false;
  int32_t style = -1;
  bool automatic = false;  ///< The space after was "auto".
  int32_t list = 0;

  /// What a paragraph with `properties` leaves below it.
  static SpacingState After(const ParagraphProperties& properties);
};

/// The two spaces that meet between paragraphs: what is left of the one before's space after,
/// and of the next one's space before. Their sum is the gap.
struct SpaceParts {
  double after = 0;
  double before = 0;
};

/// Space after the paragraph before and space before the next add up, except between paragraphs
/// of one style that ask for contextual spacing. Automatic spaces meet as HTML margins do: the
/// larger one stands, and between two items of one list neither does.
SpaceParts SpaceBetween(const SpacingState& previous, const ParagraphProperties& next);

}  // namespace standins::layout
