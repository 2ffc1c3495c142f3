// The marker classes that the dynamic-view styling leaves for the fix-up passes are no part of the
// file: what the passes did not take off is taken off at their end.
#pragma once

#include "platform/pdf/handles.h"

namespace vlmx {

/// Takes the marker class "TBNotRasterized" off every "TextBox" element of the tree under `root`
/// that still carries it: the reading-order pass takes it only off the text boxes of the pages it
/// orders. Every error ends it quietly.
void DropTransientTextBoxClasses(pdf::Element root);

}  // namespace vlmx
