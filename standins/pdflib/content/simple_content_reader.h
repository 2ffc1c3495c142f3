// A reader of the content that this library's writers make, byte by byte, without qpdf's
// tokenizer: plain numbers, names without escapes, strings without escapes, words, text-show
// arrays and property lists. It reads those tokens exactly as qpdf's tokenizer does, and stops at
// the first byte whose reading it leaves to that tokenizer.
#pragma once

#include <string_view>

#include "standins/pdflib/content/operator_list.h"

namespace standins::pdflib {

/// Reads `data` into `list`; false, with `list` partly filled, at anything it does not read
/// (comments, escapes, inline images, null, nested arrays, odd hex strings and the like).
bool ReadSimpleContent(std::string_view data, OperatorList& list);

}  // namespace standins::pdflib
