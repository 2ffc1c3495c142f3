// Text objects of the extra services (BaseExtra): UTF-16 text behind a handle.
#pragma once

#include <string>

#include "platform/pdf/handles.h"

namespace standins::pdflib {

/// A new text object holding `text`.
pdf::HostText NewHostText(std::u16string text);
/// The text of a handle; raises kBadArgument for an unknown or destroyed one.
std::u16string& HostTextOf(pdf::HostText text);
void DestroyHostText(pdf::HostText text);
/// The text as UTF-8, kept with the text object until it changes or is destroyed.
const char* Utf8Of(pdf::HostText text);

/// The bytes of a PDF text string: ASCII as it is, anything else as UTF-16BE with a mark.
std::string ToPdfTextString(const std::u16string& text);
/// The text of a PDF text string (UTF-16BE with a mark, UTF-8 with a mark, or single bytes).
std::u16string FromPdfTextString(const std::string& bytes);

}  // namespace standins::pdflib
