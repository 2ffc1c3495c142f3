// Colour words of CSS values, normalised to an "rgb(" text for the host's style store.
#pragma once

#include <string>

namespace vlmx {

/// Normalises a colour word in place: a "#" colour, "transparent" and any text holding "rgb" or
/// "hsl" stay; every other word becomes "rgb(R, G, B)" with its named colour's channels times 255
/// printed with six decimals, black for a word that is not a colour keyword.
void ParseCssColor(std::string& text);

}  // namespace vlmx
