// "Layout" attribute objects of inline elements and the direct values put into them.
#pragma once

#include <cstdint>

#include "platform/pdf/fixed.h"
#include "platform/pdf/handles.h"

namespace vlmx {

/// A new attribute object owned by "Layout", in the request's document (StructWrite 31).
pdf::Object NewLayoutAttribute();

/// Adds an attribute object to an element (StructWrite 14).
void AddAttributeToElement(pdf::Element element, pdf::Object attribute);

/// Puts a direct name under a key of a dictionary, in the request's PdfObj document.
void PutName(pdf::Object dictionary, const char* key, const char* name);

/// Puts a direct integer under a key of a dictionary.
void PutInteger(pdf::Object dictionary, const char* key, int32_t value);

/// A direct array of 16.16 numbers, in their order.
pdf::Object NewFixedArray(const pdf::Fixed* values, int32_t count);

}  // namespace vlmx
