/*
 * Tests how the frame size is read from SWF headers and how the transcoder options choose a mode,
 * size and video flag for a file. Headers are packed bit by bit and go either straight to the
 * parser or, through the in-memory opener, to the options. The options tests follow one order: put
 * files into the opener, set the paths, determine the mode, then read the results. Because the
 * options keep values between calls, several tests first run another file or set a size to tell
 * fresh values from old ones.
 */
#include <gtest/gtest.h>

#include "module/media/swf_header.h"
#include "module/media/transcoder_options.h"
#include "tests/module/media_parsers/memory_opener.h"
#include "tests/module/media_parsers/mp4_builder.h"

namespace {

using media_testing::MemoryOpener;
using vlmx::MediaMode;

/// Packs an SWF header: signature, version, length, then the rectangle with N-bit fields.
std::vector<uint8_t> SwfHeader(const char* signature, int bits, int32_t xMin, int32_t xMax, int32_t yMin,
                               int32_t yMax) {
  // Version 10 and a length of zero fill the eight bytes before the rectangle, which therefore
  // starts at byte 8.
  std::vector<uint8_t> bytes = {static_cast<uint8_t>(signature[0]),
                                static_cast<uint8_t>(signature[1]),
                                static_cast<uint8_t>(signature[2]),
                                10,
                                0,
                                0,
                                0,
                                0};
  std::vector<bool> stream;
  // Appends the low count bits, highest first. A negative field arrives as two's complement, so
  // cutting it to N bits keeps its sign: -20 in 15 bits is 0x7FEC.
  auto put = [&](uint32_t value, int count) {
    for (int i = count - 1; i >= 0; --i) stream.push_back((value >> i) & 1u);
  };
  // The width of the fields is itself stored in 5 bits, so bits can be at most 31.
  put(static_cast<uint32_t>(bits), 5);
  for (int32_t field : {xMin, xMax, yMin, yMax}) put(static_cast<uint32_t>(field), bits);
  // Packs eight bits to a byte and fills the last byte with zeros. With N = 15 there are 5 + 4 *
  // 15 = 65 bits, so nine bytes, the last holding one bit of data.
  for (size_t i = 0; i < stream.size(); i += 8) {
    uint8_t byte = 0;
    for (size_t k = 0; k < 8; ++k)
      byte = static_cast<uint8_t>(byte << 1 | (i + k < stream.size() && stream[i + k]));
    bytes.push_back(byte);
  }
  // Only ever lengthens: the widest rectangle has 5 + 4 * 31 = 129 bits, or 17 bytes, and with the
  // 8 before it makes exactly 25.
  bytes.resize(std::max<size_t>(bytes.size(), 25), 0);
  return bytes;
}

struct SwfCase {
  const char* name;
  std::vector<uint8_t> bytes;
  vlmx::SwfHeaderStatus status;
  uint32_t width;
  uint32_t height;
};

class SwfHeaderTest : public ::testing::TestWithParam<SwfCase> {};

// The size is compared for failures too: a header that is not read must leave width and height at
// zero.
TEST_P(SwfHeaderTest, ReadsTheFrameSize) {
  vlmx::SwfFrameSize size;
  EXPECT_EQ(vlmx::ParseSwfHeader(GetParam().bytes, size), GetParam().status);
  EXPECT_EQ(size.width, GetParam().width);
  EXPECT_EQ(size.height, GetParam().height);
  EXPECT_EQ(size.third, 0u);
}

// Coordinates are in twentieths of a pixel, so 11000 by 8000 gives 550 by 400. NegativeMinimum
// spans 200 - (-20) = 220, which is 11 pixels. WidestFields spans 2^31 - 1, and the division drops
// the remainder to give 107374182. A maximum below the minimum gives 0 for that side only. A bare
// signature counts as read, but with a size of zero.
INSTANTIATE_TEST_SUITE_P(Headers, SwfHeaderTest,
                         ::testing::Values(
                             // Byte 8 is 0x78: N = 15.
                             SwfCase{"Uncompressed", SwfHeader("FWS", 15, 0, 11000, 0, 8000),
                                     vlmx::SwfHeaderStatus::kRead, 550, 400},
                             SwfCase{"NegativeMinimum", SwfHeader("FWS", 15, -20, 200, 0, 20),
                                     vlmx::SwfHeaderStatus::kRead, 11, 1},
                             SwfCase{"WidestFields", SwfHeader("FWS", 31, -(1 << 30), (1 << 30) - 1, 0, 2000),
                                     vlmx::SwfHeaderStatus::kRead, 107374182, 100},
                             SwfCase{"MaximumBelowMinimum", SwfHeader("FWS", 15, 2000, 0, 0, 2000),
                                     vlmx::SwfHeaderStatus::kRead, 0, 100},
                             SwfCase{"Compressed", SwfHeader("CWS", 15, 0, 11000, 0, 8000),
                                     vlmx::SwfHeaderStatus::kCompressed, 0, 0},
                             SwfCase{"NoSignature", SwfHeader("FWX", 15, 0, 11000, 0, 8000),
                                     vlmx::SwfHeaderStatus::kNoSignature, 0, 0},
                             SwfCase{"SignatureOnly", {'F', 'W', 'S'}, vlmx::SwfHeaderStatus::kRead, 0, 0},
                             SwfCase{"Empty", {}, vlmx::SwfHeaderStatus::kNoSignature, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The opener holds no files, so it returns null for the path.
TEST(SwfHeader, UnknownFileIsNotOpened) {
  MemoryOpener opener;
  vlmx::SwfFrameSize size;
  EXPECT_EQ(vlmx::ReadSwfHeader(u"C:\\none.swf", opener, size), vlmx::SwfHeaderStatus::kNotOpened);
}

class TranscoderOptionsTest : public ::testing::Test {
 protected:
  // Must be declared before options, which is constructed from it. Tests add files after that
  // construction, and the options see them.
  MemoryOpener opener;
  vlmx::TranscoderOptions options{opener};
};

TEST_F(TranscoderOptionsTest, StartsWithTheDefaults) {
  EXPECT_EQ(options.Height(), 240u);
  EXPECT_EQ(options.Width(), 320u);
  EXPECT_EQ(options.Mode(), MediaMode::kNeedsTranscoding);
  EXPECT_EQ(options.HasVideo(), 1);
  EXPECT_EQ(options.ExtraFlag(), 0);
  EXPECT_EQ(options.LargestWidth(), 500);
  EXPECT_EQ(options.LargestHeight(), 400);
  EXPECT_EQ(options.FixedCode(), 0x00040003u);
}

// The two paths play different parts: the first names the file that is read, the second decides
// the type by its suffix, whatever its case. The count shows that the file is opened just once.
TEST_F(TranscoderOptionsTest, SwfSizeComesFromTheMediaPath) {
  opener.files[u"C:\\movie.bin"] = SwfHeader("FWS", 15, 0, 11000, 0, 8000);
  options.SetPaths(u"C:\\movie.bin", u"C:\\Original.SWF");
  EXPECT_EQ(options.DetermineMediaMode(), MediaMode::kPlaysInPlayer);
  EXPECT_EQ(options.Width(), 550u);
  EXPECT_EQ(options.Height(), 400u);
  EXPECT_EQ(options.HasVideo(), 1);
  EXPECT_EQ(opener.opened[u"C:\\movie.bin"], 1);
}

TEST_F(TranscoderOptionsTest, UnreadableSwfGetsTheDefaultSize) {
  opener.files[u"C:\\c.swf"] = SwfHeader("CWS", 15, 0, 11000, 0, 8000);
  opener.files[u"C:\\short.swf"] = {'F', 'W', 'S', 9};
  for (const char16_t* path : {u"C:\\c.swf", u"C:\\short.swf", u"C:\\missing.swf"}) {
    // Wipes the result of the previous pass; otherwise 340 by 240 could be left over from the path
    // before.
    options.SetSize(1, 1, 0);
    options.SetPaths(path, path);
    EXPECT_EQ(options.DetermineMediaMode(), MediaMode::kPlaysInPlayer);
    EXPECT_EQ(options.Width(), 340u);
    EXPECT_EQ(options.Height(), 240u);
  }
}

// The media path is not in the opener, and the empty count shows that nobody even asked for it.
TEST_F(TranscoderOptionsTest, Mp3HasAFixedSizeAndNoVideoWithoutReadingTheFile) {
  options.SetPaths(u"C:\\song.bin", u"C:\\song.mp3");
  EXPECT_EQ(options.DetermineMediaMode(), MediaMode::kPlaysInPlayer);
  EXPECT_EQ(options.Width(), 442u);
  EXPECT_EQ(options.Height(), 49u);
  EXPECT_EQ(options.HasVideo(), 0);
  EXPECT_TRUE(opener.opened.empty());
}

TEST_F(TranscoderOptionsTest, PlayableMp4GetsItsOwnMode) {
  using namespace mp4_builder;
  opener.files[u"C:\\clip.mp4"] = Bytes(FileType() + Movie(VideoTrack()) + MediaData());
  // The MP3 run turns the video flag off, so the 1 expected below must have been set by the MP4
  // run.
  options.SetPaths(u"C:\\song.mp3", u"C:\\song.mp3");
  options.DetermineMediaMode();
  options.SetPaths(u"C:\\clip.mp4", u"C:\\clip.mp4");
  EXPECT_EQ(options.DetermineMediaMode(), MediaMode::kPlayableMp4);
  EXPECT_EQ(options.HasVideo(), 1);
}

TEST_F(TranscoderOptionsTest, Mp4ThatNeedsTranscodingKeepsModeAndFlags) {
  using namespace mp4_builder;
  opener.files[u"C:\\audio.mp4"] = Bytes(FileType() + Movie(AudioTrack()) + MediaData());
  options.SetPaths(u"C:\\song.mp3", u"C:\\song.mp3");
  options.DetermineMediaMode();
  // Moves the mode away from its default, which is also kNeedsTranscoding. The video flag of 0 and
  // the width of 442 are still those of the MP3.
  options.SetMode(MediaMode::kUnset);
  options.SetPaths(u"C:\\audio.mp4", u"C:\\audio.mp4");
  EXPECT_EQ(options.DetermineMediaMode(), MediaMode::kNeedsTranscoding);
  EXPECT_EQ(options.HasVideo(), 0);
  EXPECT_EQ(options.Width(), 442u);
}

// A text shorter than four characters comes back whole, without a dot being required.
TEST(MediaTypeSuffix, LastFourCharactersInLowerCase) {
  EXPECT_EQ(vlmx::MediaTypeSuffix(u"C:\\A.SWF"), u".swf");
  EXPECT_EQ(vlmx::MediaTypeSuffix(u"mp3"), u"mp3");
  EXPECT_EQ(vlmx::MediaTypeSuffix(u""), u"");
}

}  // namespace
