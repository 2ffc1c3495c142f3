// The pieces of a long exported document parsed and cleaned by libtidy side by side, and their
// trees joined into the one document that the whole parse gives.
#pragma once

#include <tinyxml2.h>

#include <vector>

#include "module/styling/html_piece_cut.h"

namespace vlmx {

/// Parses and cleans each piece in a libtidy document of its own on worker threads, and moves
/// their trees in order into the empty `xml`: the first gives the root, head and body, each
/// later one continues the last section of the body. False when a piece fails, would read back
/// otherwise than copied, or was cleaned into another shape than the cut expects; `xml` may then
/// hold part of the tree, and the caller reads the whole document instead. An exception thrown on
/// a worker is thrown again here.
bool LoadTidyPieces(const std::vector<HtmlPiece>& pieces, tinyxml2::XMLDocument& xml);

}  // namespace vlmx
