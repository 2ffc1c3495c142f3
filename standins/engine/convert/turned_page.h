// A landscape page of a print, drawn turned on a portrait sheet as a printer driver hands it
// over: the sheet's media box is portrait, the page carries /Rotate 90, and the drawing is turned
// by one matrix so that the page shows upright.
#pragma once

#include <string>

#include "platform/pdf/fixed.h"
#include "platform/pdf/handles.h"

namespace standins::engine {

class PdfObjects;

/// Whether a page of `width` by `height` points prints turned.
bool PrintsTurned(double width, double height);

/// The content of a turned page of landscape `height`: the drawing inside a matrix that maps
/// the landscape page onto the portrait sheet.
std::string TurnedContent(const std::string& drawing, double height);

/// Makes the page a portrait sheet of the landscape size shown turned by 90 degrees.
void TurnPageBox(const PdfObjects& objects, pdf::Page page, double width, double height);

/// A rectangle of the landscape page (PDF user space, page height `height`) on the turned sheet.
pdf::FixedRect TurnedRect(const pdf::FixedRect& landscape, double height);

/// Turns the rectangles of every annotation of a turned page of landscape `height` onto its sheet.
void TurnAnnotationRects(pdf::Page page, double height);

}  // namespace standins::engine
