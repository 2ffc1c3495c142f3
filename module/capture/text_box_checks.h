// Text boxes plain enough to be tagged as text, and the style records of those that are.
#pragma once

#include <cstdint>
#include <string>

#include "platform/com/hresult.h"
#include "platform/word/forward.h"

namespace vlmx {

class TaggingContext;

/// Whether the text box has no graphic effect and its text is horizontal, unbordered, without a
/// table and without text effects. Any Word error answers false.
bool IsTextBoxTaggable(const word::Shape& shape, const word::TextFrame& frame, bool hasText);

/// Selects the text box, measures it against its page or its anchor's table cell and files its
/// TextBoxStyleRecord under `textBoxBase`. The result of reading the selection, or E_FAIL.
com::HRESULT ReadAnchorLocator(TaggingContext& context, std::u16string_view textBoxBase,
                               const word::Shape& shape, bool borderAdded);

/// The numbers of a paragraph locator, read as far as the text follows the locator's form.
struct LocatorNumbers {
  int32_t paragraph = 0;
  int32_t list = 0;
  int32_t cell = -1;
  int32_t table = -1;
};

/// Reads P, L, C and T of an identifier ("P%ldL%ldC%ldT%ld" when it holds an L, else
/// "P%ldC%ldT%ld"), stopping at the first character that does not fit.
LocatorNumbers ParseLocatorNumbers(std::u16string_view identifier);

}  // namespace vlmx
