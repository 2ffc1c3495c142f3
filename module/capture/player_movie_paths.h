// The files a player control's movie address names: the player, and the clip and skin it is
// given as query values.
#pragma once

#include <string>
#include <string_view>

namespace vlmx {

/// The files of a movie address, their escapes undone.
struct PlayerMoviePaths {
  std::u16string player;
  std::u16string media;   ///< Empty when the player is the clip itself.
  std::u16string skin;    ///< May be empty.
  bool usable = true;     ///< False for a query without any "=".
  bool hasQuery = false;  ///< The address names a clip: it must exist too.
};

/// Splits "file:///player?source=clip&skin=skin": the "file:///" start goes, the player is
/// the text before "?", the clip the first value and the skin the text after the second "=";
/// the parameter names are not looked at.
PlayerMoviePaths SplitPlayerMovie(std::u16string movie);

}  // namespace vlmx
