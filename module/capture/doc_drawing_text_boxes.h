// The drawing data (OfficeArtContent) of a document: which text box each drawing shape shows.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace vlmx {

/// For every shape that carries a text id (lTxid), in drawing order through the main document's
/// drawing and then the headers' drawing, the 0-based index of the text box it shows. Records
/// that run past the data end the walk.
std::vector<uint32_t> ReadDrawingTextBoxes(std::span<const uint8_t> drawing);

}  // namespace vlmx
