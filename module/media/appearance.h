// The normal appearance of a 3D or rich-media annotation: a form XObject made from a content
// that holds the poster (and, for rich media, a frame and the play icon).
#pragma once

#include "platform/pdf/fixed.h"
#include "platform/pdf/handles.h"

namespace vlmx {

/// The form XObject of a content in a document, with /BBox [left bottom right top] of a box and
/// a /Matrix, as a form element placed at the box's lower-left corner; the form's XObject.
pdf::Object MakeAppearanceForm(pdf::Content content, pdf::ObjDocument document, const pdf::FixedRect& box,
                               const pdf::FixedMatrix& matrix);

/// Puts /F 68 and /AP /N = form into an annotation dictionary, copying the form into `document`
/// when it lies in another. False, with nothing written, when the dictionary is none or the form
/// is no stream.
bool InstallAppearance(pdf::Object annotDict, pdf::Object form, pdf::ObjDocument document);

}  // namespace vlmx
