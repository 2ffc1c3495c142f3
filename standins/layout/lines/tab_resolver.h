// Finds the tab stop that a tab at some position goes to.
#pragma once

#include "standins/layout/lines/tab_stop.h"
#include "standins/layout/paragraphs/paragraph_properties.h"

namespace standins::layout {

/// The stop that a tab starting at `position` (points from the column's start edge) goes to: the
/// next custom stop, the start indent for a hanging first line, or the next default stop after
/// the last custom one.
TabStop NextTabStop(const ParagraphProperties& properties, double position, bool firstLine);

}  // namespace standins::layout
