// The files that a player control's movie URL and a linked media file name, and the poster
// bitmap that the insertion writes for the control.
#include <gtest/gtest.h>

#include "module/media/bitmap_file.h"
#include "module/media/bitmap_writer.h"
#include "module/media/embedded_players.h"
#include "module/media/player_url.h"
#include "platform/win/bitmaps.h"
#include "platform/win/paths.h"
#include "platform/win/text.h"
#include "tests/module/media_annotations/media_conversion.h"

namespace media_test {
namespace {

namespace fs = std::filesystem;

// Inputs and expected values both go through this conversion, so the tests can compare paths as
// exact strings.
std::u16string Windows(const fs::path& path) { return win::FromNativePath(path.string()); }

// Each file holds a single byte, so the tests depend on which files exist and not on their
// content. The "gone" names are never written.
class PlayerFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"ClipStage.swf", "a&b.flv", "k=1.swf", "movie.swf"})
      WriteFile(folder / name, "x");
  }
  Folder folder;
};

// '&' and '=' separate the parts of a query. Taken as they stand, "a&b.flv" would end after the
// "a", so the round trip holds only while the builder and the reader treat these signs alike.
TEST_F(PlayerFilesTest, TheInsertionsUrlGivesBackItsFilesWhateverTheyHoldOfTheQuerysSigns) {
  const std::u16string player = Windows(folder / "ClipStage.swf");
  const std::u16string clip = Windows(folder / "a&b.flv");
  const std::u16string skin = Windows(folder / "k=1.swf");
  const vlmx::PlayerFiles files = vlmx::PlayerFilesOfUrl(vlmx::BuildPlayerUrlFor(player, clip, skin));
  EXPECT_EQ(files.player, player);
  EXPECT_EQ(files.media, clip);
  EXPECT_EQ(files.skin, skin);
}

TEST_F(PlayerFilesTest, AMissingFileEmptiesWhatItWouldHavePlayed) {
  const std::u16string player = Windows(folder / "ClipStage.swf");
  // The expected columns are player, media and skin. A missing clip empties the player but its own
  // name is still reported, whereas a missing skin leaves player and clip untouched. In the last
  // row the player is kept although the fixture writes no such file, while "gone.swf" without a
  // query is emptied.
  const struct {
    std::u16string url;
    std::u16string player, media, skin;
  } cases[] = {
      // No clip: nothing plays.
      {vlmx::BuildPlayerUrlFor(player, Windows(folder / "gone.flv"), u""), u"", Windows(folder / "gone.flv"),
       u""},
      // A missing skin is only dropped.
      {vlmx::BuildPlayerUrlFor(player, Windows(folder / "a&b.flv"), Windows(folder / "gone.swf")), player,
       Windows(folder / "a&b.flv"), u""},
      // A movie that plays itself, and one that is gone.
      {vlmx::BuildPlayerUrlFor(Windows(folder / "movie.swf")), Windows(folder / "movie.swf"), u"", u""},
      {vlmx::BuildPlayerUrlFor(Windows(folder / "gone.swf")), u"", u"", u""},
      // A query without '=' names no clip; the player stays as written.
      {u"file:///C:\\p\\ClipStage.swf?source", u"C:\\p\\ClipStage.swf", u"", u""},
  };
  for (const auto& expected : cases) {
    const vlmx::PlayerFiles files = vlmx::PlayerFilesOfUrl(expected.url);
    EXPECT_EQ(files.player, expected.player) << win::Utf16ToUtf8(expected.url);
    EXPECT_EQ(files.media, expected.media) << win::Utf16ToUtf8(expected.url);
    EXPECT_EQ(files.skin, expected.skin) << win::Utf16ToUtf8(expected.url);
  }
}

TEST_F(PlayerFilesTest, ALinkedMovieOfAnyLetterCasePlaysItself) {
  // On a file system that tells case apart this is a second file beside "movie.swf", so the exact
  // name exists and only the extension's case is put to the test.
  WriteFile(folder / "MOVIE.SWF", "x");
  const vlmx::PlayerFiles files = vlmx::PlayerFilesOfLinkedFile(Windows(folder / "MOVIE.SWF"));
  EXPECT_EQ(files.player, Windows(folder / "MOVIE.SWF"));
  EXPECT_TRUE(files.media.empty());
  EXPECT_TRUE(vlmx::PlayerFilesOfLinkedFile(Windows(folder / "gone.swf")).player.empty());
}

TEST_F(PlayerFilesTest, ThePosterBitmapIsWrittenAsABmpFileThatReadsBackPixelForPixel) {
  win::DibBits bits;
  bits.width = 3;
  bits.height = 2;
  // Three pixels of three bytes are 9, padded to the next multiple of four: 12 bytes a row and 24
  // for both rows.
  bits.bytesPerRow = 12;
  // The source is top-down, so its first pixel, starting with 1, belongs to the top row.
  bits.bottomUp = false;
  bits.rows = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 10, 11, 12, 13, 14, 15, 16, 17, 18, 0, 0, 0};
  const win::HBITMAP bitmap = win::CreateDibSection(bits);
  ASSERT_NE(bitmap, 0);
  ASSERT_TRUE(vlmx::SaveBitmapAsBmp(Windows(folder / "poster.bmp"), bitmap));
  const std::string file = ReadFile(folder / "poster.bmp");
  const std::optional<vlmx::LoadedBitmap> read =
      vlmx::ReadBitmapFile({reinterpret_cast<const uint8_t*>(file.data()), file.size()});
  // An empty result must stop the test here, because the next line dereferences it.
  ASSERT_TRUE(read.has_value());
  const vlmx::DibSection& section = read->Section();
  EXPECT_EQ(section.width, 3);
  EXPECT_EQ(section.height, 2);
  // The two offsets below hold only for bottom-up rows, hence an assertion that ends the test.
  ASSERT_TRUE(section.bottomUp);
  // The file holds the bottom row first.
  EXPECT_EQ(section.bits[0], 10);
  // One row of 12 bytes further on lies the source's top row, which begins with 1.
  EXPECT_EQ(section.bits[12], 1);
  // A handle that was not created here has to make the save report failure.
  EXPECT_FALSE(vlmx::SaveBitmapAsBmp(Windows(folder / "none.bmp"), bitmap + 1));
  win::DeleteObject(bitmap);
}

}  // namespace
}  // namespace media_test
