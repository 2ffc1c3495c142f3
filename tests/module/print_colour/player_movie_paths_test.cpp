// The files a player control's movie address names.
#include "module/capture/player_movie_paths.h"

#include <gtest/gtest.h>

namespace {

// These tests split a player control's movie address into the player before the question mark and
// the clip and skin named in the query.
TEST(PlayerMoviePathsTest, TheAddressGivesPlayerClipAndSkinWithEscapesUndone) {
  // The query must be split at its ampersands before escapes are undone; otherwise the %26 in
  // a%26b.flv would turn into a separator and cut the clip's name.
  const vlmx::PlayerMoviePaths paths =
      vlmx::SplitPlayerMovie(u"file:///C:/p/player.swf?source=C:/m/a%26b.flv&skin=C:/p/s.swf");
  EXPECT_TRUE(paths.usable);
  EXPECT_TRUE(paths.hasQuery);
  EXPECT_EQ(paths.player, u"C:/p/player.swf");
  EXPECT_EQ(paths.media, u"C:/m/a&b.flv");
  EXPECT_EQ(paths.skin, u"C:/p/s.swf");
}

TEST(PlayerMoviePathsTest, AQueryWithoutValuesIsUnusableAndAPlainAddressIsThePlayer) {
  // The query has a word but no "=" and value, so it names no clip.
  EXPECT_FALSE(vlmx::SplitPlayerMovie(u"player.swf?autoplay").usable);
  const vlmx::PlayerMoviePaths plain = vlmx::SplitPlayerMovie(u"file:///C:\\a.swf");
  EXPECT_TRUE(plain.usable);
  EXPECT_FALSE(plain.hasQuery);
  EXPECT_EQ(plain.player, u"C:\\a.swf");
  EXPECT_TRUE(plain.media.empty());
  const vlmx::PlayerMoviePaths noSkin = vlmx::SplitPlayerMovie(u"p.swf?source=v.flv");
  EXPECT_EQ(noSkin.media, u"v.flv");
  EXPECT_TRUE(noSkin.skin.empty());
}

}  // namespace
