// Where decoded content can be cut into pieces that each read on their own, so that the pieces of
// one long stream can be tokenized side by side.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace standins::pdflib {

/// Offsets just after line ends that lie outside every string, comment, array and dictionary, at
/// least `pieceBytes` apart, so that the stream falls into at most `pieces` pieces: each piece
/// reads as the same operators and operands as it does within the whole. None when the content
/// holds an inline image, whose data the scan cannot follow, or a bracket that closes nothing.
std::vector<size_t> ContentCuts(std::string_view data, size_t pieceBytes, size_t pieces);

}  // namespace standins::pdflib
