// One document with a bit of everything a conversion handles, for the fault sweep.
#pragma once

#include <string>

namespace faults {

/// A .docx package with headings, a table of contents, a text box, a floating picture, notes, a
/// comment, a list, a table that crosses a page break, a header with a watermark and links.
std::string EverythingDocument();

}  // namespace faults
