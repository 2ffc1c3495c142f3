// The marked content of a structure element and the text it shows.
#pragma once

#include <string>
#include <vector>

#include "platform/pdf/handles.h"

namespace vlmx {

/// Appends the marked-content containers of an element and of its element kids, in order. A
/// host error skips only the kid that raised it.
void CollectMarkedContent(pdf::Element element, std::vector<pdf::ContentObject>* out);

/// Appends the text of every run of every text object in the element's marked content, with
/// nothing between them. A run whose text cannot be read adds nothing; a host error ends the
/// walk and keeps what was appended.
void GetStructElemText(pdf::Element element, std::u16string* out);

}  // namespace vlmx
