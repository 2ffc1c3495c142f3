// The exported HTML cut into pieces that libtidy can read one by one, each as a document of its
// own, giving between them the tree the whole document gives.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vlmx {

/// A run of the document read as a document of its own: the elements open at the cut before it
/// are opened first, those still open at the cut after it are closed at its end.
struct HtmlPiece {
  std::string_view opening;
  std::string_view text;
  std::string_view closing;

  std::string Document() const;
};

/// Cuts `html` between complete elements directly under a section `div` of the body, into
/// pieces of about `pieceBytes`. Empty, so that the document is read whole, unless every tag
/// nests and closes in order and the body holds only the block elements of the export
/// (paragraphs, divisions, breaks and tables), whose cleaning depends on nothing outside them,
/// and unless there are at least two pieces.
std::vector<HtmlPiece> CutHtmlIntoPieces(std::string_view html, size_t pieceBytes);

}  // namespace vlmx
