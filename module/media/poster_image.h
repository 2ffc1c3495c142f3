// The poster of a media or 3D annotation as an image XObject and an image element.
#pragma once

#include "module/media/rgb_samples.h"
#include "platform/pdf/fixed.h"
#include "platform/pdf/handles.h"

namespace vlmx {

/// An image XObject of RGB samples in a document: an indirect stream without a filter, with
/// /Subtype /Image, /ColorSpace /DeviceRGB, /BitsPerComponent 8, /Width and /Height.
pdf::Object NewPosterXObject(pdf::ObjDocument document, const RgbSamples& samples);

/// An image element over a poster's samples with the matrix [a 0 0 d 0 0]; the caller releases it.
pdf::ContentObject NewPosterImage(pdf::ObjDocument document, const RgbSamples& samples, float a, float d);

}  // namespace vlmx
