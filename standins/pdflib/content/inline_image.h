// Inline images as the library keeps and writes them: BI, the image's dictionary, ID, its data
// and EI. qpdf ends the data at the first "EI" that a delimiter follows, unless one of the ten
// tokens after that "EI" looks like binary data, as the data of a second image close behind
// does; then it goes on to a later "EI". The text made here reads back as itself: its data holds
// no "EI" that could end it early, and an image kept always has enough entries that ten plain
// tokens stand between one image's EI and the next image's data.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "standins/pdflib/content/content_operand.h"

namespace standins::pdflib {

/// The text of an inline image from the operands of its ID (its dictionary's keys and values)
/// and the data that qpdf's tokenizer read after ID. Data that holds an "EI" that could end it is
/// written as hexadecimal, under an ASCIIHex filter put before the image's own filters. None when
/// the image cannot be drawn: its dictionary does not read as names and their values, or lacks
/// the width, the height, or both the bits per component and the image-mask flag.
std::optional<std::string> InlineImageText(std::span<const ContentOperand> operands, std::string_view data);

}  // namespace standins::pdflib
