// The list-level fonts before the colour pass: a level font with its own colour would print
// its label in that colour instead of the paragraph's colour id.
#pragma once

namespace vlmx {

class DocPrepContext;

/// Resets the font of every list level that has an explicit colour, keeping its font name.
/// Word's failures, other than reading a colour and restoring a name, throw com::Error.
void ResetListLevelFonts(DocPrepContext& context);

}  // namespace vlmx
