// Rendering the area of a transparent object on the scratch page into a new opaque image.
#pragma once

#include <cstdint>
#include <string>

#include "platform/pdf/handles.h"
#include "platform/pdf/page_edit_write.h"

namespace vlmx {

struct FlattenContext;
struct Affine;

/// The image showing the scratch page under the object's box, clipped to it; none on failure.
/// `toPage` maps the space of the content holding the object (a form's) to the page's.
pdf::ContentObject RenderAreaToImage(FlattenContext& context, pdf::ContentObject object, pdf::Content scratch,
                                     const Affine& toPage);

/// The filter for an image of the blending space (Flate when forced); false for no filter.
bool MakeFilterRecord(const FlattenContext& context, const pdf::ImageAttributes& attributes, bool forceFlate,
                      pdf::ImageFilter& filter);

/// An Indexed space over the blending space when the pixels use at most 256 colours, the pixels
/// then replaced by one index byte each; the null object otherwise.
pdf::Object ReduceToIndexed(const FlattenContext& context, std::string& pixels);

}  // namespace vlmx
