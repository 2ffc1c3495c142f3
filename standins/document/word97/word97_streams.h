// The two streams of a Word 97-2003 binary document, laid out from its content.
#pragma once

#include "standins/document/word97/word97_content.h"

namespace standins::document::word97 {

/// The "WordDocument" stream (FIB, text, pages) and the "1Table" stream (bin tables, Clx).
struct Word97Streams {
  Bytes document;
  Bytes table;
  /// The document's .docx package; no stream when empty.
  Bytes package;
};

/// Lays out `content`: the text as one uncompressed piece after the FIB, a paragraph at every
/// '\r' or 0x07, and the runs with their modifiers. When any story besides the main text has
/// characters, a closing paragraph mark follows the last story, as the format asks. Throws
/// std::invalid_argument when the runs do not cover the text exactly.
Word97Streams BuildWord97Streams(const Word97Content& content);

}  // namespace standins::document::word97
