/*
 * Checks which MP4 files count as directly playable, using files assembled in memory by the box
 * builder. The table of cases feeds one parameterized test, which wraps each file in a memory
 * stream and compares the answer with the expected one. Separate tests cut a good file at each
 * length before the end of its movie box, reuse one parser for two files, and ask about a closed
 * stream. Most refused files differ from a playable one in a single respect, so that the refusal
 * can be traced to it.
 */
#include <gtest/gtest.h>

#include "module/media/memory_io.h"
#include "module/media/mp4_file.h"
#include "module/media/mp4_playability.h"
#include "tests/module/media_parsers/mp4_builder.h"

namespace {

using namespace mp4_builder;

// Builds a new stream for each call, so a check starts at the first byte and nothing carries over
// between cases.
bool Playable(const std::string& file) {
  vlmx::MemoryIO stream(Bytes(file));
  return vlmx::CheckMp4Playable(stream);
}

std::string Repeat(const std::string& part, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += part;
  return out;
}

// The name becomes the suffix of the generated test's name, so it must be unique and made of
// letters, digits or underscores.
struct Mp4Case {
  const char* name;
  std::string file;
  bool playable;
};

class Mp4PlayabilityTest : public ::testing::TestWithParam<Mp4Case> {};

TEST_P(Mp4PlayabilityTest, AnswersWhetherTheFilePlaysDirectly) {
  EXPECT_EQ(Playable(GetParam().file), GetParam().playable);
}

// Varies only the frame count of a single avc1 entry whose configuration is good, so a refusal
// comes from that count.
std::string NoVideoChecks(uint16_t frameCount) {
  return FileType() +
         Movie(Track(SampleTable(SampleDescriptions({VideoEntry("avc1", AvcConfiguration(), frameCount)}))));
}

// Puts all the entries into the one stsd box of one track. An empty list gives a box with a count
// of zero.
std::string WithVideoEntries(std::initializer_list<std::string> entries) {
  return FileType() + Movie(Track(SampleTable(SampleDescriptions(entries))));
}

// A size word of 1 says that the real size follows the type as 64 bits. The header then takes 16
// bytes, which the size includes.
std::string LargeSizeBox(const std::string& type, const std::string& payload) {
  return U32(1) + type + U64(16 + payload.size()) + payload;
}

// Wraps an empty box from the inside outwards. Each level adds an 8-byte header, so a depth of 20
// gives 21 boxes and 168 bytes.
std::string NestedUserData(int depth) {
  std::string inner = Box("free", "");
  for (int i = 0; i < depth; ++i) inner = Box("udta", inner);
  return inner;
}

// Neighbouring cases pin limits from both sides: 64 and 65 tracks, 699,050 and 699,051 table
// entries. SamplesPerChunkOverflow and FixedSampleSizeTooLarge build their stbl by hand, because
// SampleTable would add a second stsc or stsz, and a duplicate table is itself a reason for
// refusal. In EmptyMediaDataBeforeMovie a size of 0 means that the box runs to the end of the
// file, so the movie is swallowed by it. FrameCount2ThenGoodEntry shows that one bad entry does
// not spoil a track that also has a good one.
INSTANTIATE_TEST_SUITE_P(
    Files, Mp4PlayabilityTest,
    ::testing::Values(
        Mp4Case{"VideoAndAudio", FileType() + Movie(VideoTrack() + AudioTrack()) + MediaData(), true},
        Mp4Case{"AudioFirst", FileType() + Movie(AudioTrack() + VideoTrack()) + MediaData(), true},
        Mp4Case{"MovieLast", FileType() + MediaData() + Movie(VideoTrack()), true},
        Mp4Case{"LargeSizeMovie", FileType() + LargeSizeBox("moov", MovieHeader() + VideoTrack()), true},
        Mp4Case{"AudioOnly", FileType() + Movie(AudioTrack()) + MediaData(), false},
        Mp4Case{"H264EntryOnly", WithVideoEntries({VideoEntry("H264", "")}) + MediaData(), false},
        Mp4Case{"h264EntryOnly", WithVideoEntries({VideoEntry("h264", "")}) + MediaData(), false},
        Mp4Case{"ConfigurationVersion2",
                WithVideoEntries({VideoEntry("avc1", AvcConfiguration(2))}) + MediaData(), false},
        Mp4Case{"Avc1WithoutConfiguration", WithVideoEntries({VideoEntry("avc1", "")}) + MediaData(), false},
        Mp4Case{"FrameCount2", NoVideoChecks(2) + MediaData(), false},
        Mp4Case{"FrameCount2ThenGoodEntry",
                WithVideoEntries({VideoEntry("avc1", AvcConfiguration(), 2),
                                  VideoEntry("avc1", AvcConfiguration())}) +
                    MediaData(),
                true},
        Mp4Case{"ReservedWordSet",
                WithVideoEntries({VideoEntry("avc1", AvcConfiguration(), 1, 7)}) + MediaData(), false},
        Mp4Case{"EmptyMediaDataBeforeMovie", FileType() + U32(0) + "mdat" + Movie(VideoTrack()), false},
        Mp4Case{"MovieLargerThanFile", FileType() + U32(4096) + "moov" + MovieHeader() + VideoTrack(), false},
        Mp4Case{"NoMovie", FileType() + MediaData(), false},
        Mp4Case{"ConfigurationOutsideEntry", FileType() + AvcConfiguration() + Movie(VideoTrack()), false},
        Mp4Case{"SixtyFourTracks", FileType() + Movie(VideoTrack() + Repeat(AudioTrack(), 63)) + MediaData(),
                true},
        Mp4Case{"SixtyFiveTracks", FileType() + Movie(VideoTrack() + Repeat(AudioTrack(), 64)) + MediaData(),
                false},
        Mp4Case{"EmptySampleDescriptions", WithVideoEntries({}) + MediaData(), false},
        Mp4Case{"TableOf699050Entries",
                FileType() +
                    Movie(Track(SampleTable(SampleDescriptions({VideoEntry("avc1", AvcConfiguration())}),
                                            Table("stss", 699'050, 4)))) +
                    MediaData(),
                true},
        Mp4Case{"TableOf699051Entries",
                FileType() +
                    Movie(Track(SampleTable(SampleDescriptions({VideoEntry("avc1", AvcConfiguration())}),
                                            Table("stss", 699'051, 4)))) +
                    MediaData(),
                false},
        Mp4Case{"SecondMovieHeader", FileType() + Movie(MovieHeader() + VideoTrack()) + MediaData(), false},
        Mp4Case{"SecondSampleSizes",
                FileType() +
                    Movie(Track(SampleTable(SampleDescriptions({VideoEntry("avc1", AvcConfiguration())}),
                                            SampleSizes(0, 1)))) +
                    MediaData(),
                false},
        Mp4Case{"SecondChunkOffsetsAs64Bit",
                FileType() +
                    Movie(Track(SampleTable(SampleDescriptions({VideoEntry("avc1", AvcConfiguration())}),
                                            Table("co64", 1, 8)))) +
                    MediaData(),
                false},
        Mp4Case{"SamplesPerChunkOverflow",
                FileType() +
                    Movie(Track(Box("stbl", SampleDescriptions({VideoEntry("avc1", AvcConfiguration())}) +
                                                FullBox("stsc", 0,
                                                        U32(2) + U32(1) + U32(0xFFFFFF) + U32(1) + U32(2) +
                                                            U32(1) + U32(1))))) +
                    MediaData(),
                false},
        Mp4Case{"FixedSampleSizeTooLarge",
                FileType() +
                    Movie(Track(Box("stbl", SampleDescriptions({VideoEntry("avc1", AvcConfiguration())}) +
                                                SampleSizes(0x1000000, 5)))) +
                    MediaData(),
                false},
        Mp4Case{"TrackHeaderOutsideTrack", FileType() + Movie(TrackHeader() + VideoTrack()) + MediaData(),
                false},
        Mp4Case{"BoxSmallerThanHeader", FileType() + U32(4) + "free" + Movie(VideoTrack()), false},
        Mp4Case{"LargeBoxSmallerThanHeader", FileType() + U32(1) + "free" + U64(8) + Movie(VideoTrack()),
                false},
        Mp4Case{"ReasonableNesting", FileType() + NestedUserData(20) + Movie(VideoTrack()) + MediaData(),
                true},
        Mp4Case{"NestingTooDeep", FileType() + NestedUserData(40) + Movie(VideoTrack()) + MediaData(), false},
        Mp4Case{"EmptyFile", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Mp4File, TruncatedFilesNeverPlay) {
  const std::string whole = FileType() + Movie(VideoTrack()) + MediaData();
  // The media data comes last, so subtracting its 72 bytes gives the end of the movie box. Cuts
  // inside the media data are left out of the loop.
  const size_t movieEnd = whole.size() - MediaData().size();
  for (size_t length = 0; length < movieEnd; ++length) {
    EXPECT_FALSE(Playable(whole.substr(0, length))) << length;
  }
  // The control: without it the loop would also pass if the file were refused for some other
  // reason.
  EXPECT_TRUE(Playable(whole));
}

// The video file goes first so that there is state to leak. If the second walk kept it, the
// configuration would still be reported and the track count would be 2 instead of 1.
TEST(Mp4File, StateIsResetBeforeEachWalk) {
  vlmx::MP4File file;
  vlmx::MemoryIO good(Bytes(FileType() + Movie(VideoTrack()) + MediaData()));
  // An assertion that stops the test, because the checks after the second walk mean nothing unless
  // the first one succeeded.
  ASSERT_TRUE(file.ParseBoxes(good, good.GetSize(), -1));
  EXPECT_TRUE(file.HasAvcConfiguration());
  vlmx::MemoryIO audio(Bytes(FileType() + Movie(AudioTrack()) + MediaData()));
  EXPECT_TRUE(file.ParseBoxes(audio, audio.GetSize(), -1));
  EXPECT_FALSE(file.HasAvcConfiguration());
  EXPECT_EQ(file.TrackCount(), 1);
}

// The bytes are those of a playable file, so the refusal can only come from the stream being
// closed.
TEST(Mp4File, ClosedStreamIsNotPlayable) {
  vlmx::MemoryIO stream(Bytes(FileType() + Movie(VideoTrack()) + MediaData()));
  stream.Close();
  EXPECT_FALSE(vlmx::CheckMp4Playable(stream));
}

}  // namespace
