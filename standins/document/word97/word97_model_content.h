// The content of an open document as a Word 97-2003 file holds it.
#pragma once

#include "standins/document/word97/word97_content.h"

namespace standins::document {
class Document;
}

namespace standins::document::word97 {

/// The main text, footnotes and endnotes, one character for each text position (a cell or row
/// end is 0x07, a section end '\r'), and a run for each stretch of equal direct formatting.
/// Headers, footers, comments and text boxes are not written.
Word97Content ContentOf(const Document& document);

}  // namespace standins::document::word97
