// The patcher on small documents made here: how the stories, revisions, hidden text and text
// boxes are coloured, which files are refused, and damaged tables.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "module/capture/doc_patch_error.h"
#include "module/capture/packed_color.h"
#include "platform/com/storage/structured_storage.h"
#include "tests/module/doc_binary/doc_builder.h"
#include "tests/module/doc_binary/doc_inspector.h"
#include "tests/module/doc_binary/patch_harness.h"

namespace {

using namespace doc_test;
namespace fs = std::filesystem;
namespace message = vlmx::doc_patch_message;

const Bytes kDeleted = {0x00, 0x08, 0x01};    // sprmCFRMarkDel
const Bytes kInserted = {0x01, 0x08, 0x01};   // sprmCFRMarkIns
const Bytes kHiddenOff = {0x3C, 0x08, 0x00};  // sprmCFVanish, even with operand 0

// The colour of story colour id n counted from a story's first colour.
uint32_t StoryColour(uint32_t first, uint32_t steps) {
  for (uint32_t i = 0; i < steps; ++i) vlmx::StepStoryColor(first, 4);
  return first;
}

Bytes FileBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

class Patcher : public ::testing::Test {
 protected:
  void SetUp() override {
    static std::atomic<int> counter{0};
    file_ = fs::temp_directory_path() /
            ("vlmx-doc-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".doc");
  }
  void TearDown() override { fs::remove(file_); }

  std::string PatchDoc(const DocSpec& spec, const vlmx::DocPatchOptions& options = StandardOptions()) {
    WriteDocFile(file_, BuildDoc(spec), spec.tableOne);
    return Patch(file_, patcher_, options);
  }

  DocInspector Reopen(bool tableOne = false) {
    com::Ptr<com::IStorage> root;
    EXPECT_EQ(com::StgOpenStorage(win::FromNativePath(file_.string()).c_str(), nullptr,
                                  com::STGM_READ | com::STGM_SHARE_EXCLUSIVE, nullptr, 0, root.Out()),
              com::S_OK);
    return DocInspector(StreamBytes(*root, u"WordDocument"),
                        StreamBytes(*root, tableOne ? u"1Table" : u"0Table"));
  }

  // The colours of the runs in file order (0 for a run without sprmCCv).
  std::vector<uint32_t> RunColours(bool tableOne = false) {
    std::vector<uint32_t> colours;
    for (const CharRun& run : Reopen(tableOne).Runs()) colours.push_back(run.Colour().value_or(0));
    return colours;
  }

  fs::path file_;
  vlmx::CDocBinaryPatcher patcher_;
};

TEST(StepStoryColor, WalksTheChannelsRedFirst) {
  const struct {
    uint32_t from, to;
  } steps[] = {
      {vlmx::PackColor(0, 0, 0), vlmx::PackColor(3, 0, 0)},
      {vlmx::PackColor(3, 0, 0), vlmx::PackColor(7, 0, 0)},
      {vlmx::PackColor(255, 0, 0), vlmx::PackColor(0, 3, 0)},
      {vlmx::PackColor(255, 255, 9), vlmx::PackColor(0, 0, 13)},
      {vlmx::PackColor(255, 255, 255), vlmx::PackColor(0, 0, 255)},
  };
  for (const auto& step : steps) {
    uint32_t colour = step.from;
    vlmx::StepStoryColor(colour, 4);
    EXPECT_EQ(colour, step.to) << std::hex << step.from;
  }
  // The boundary ids of the element tables: id 2500 is (119, 151, 0), id 3001 (43, 183, 0).
  EXPECT_EQ(StoryColour(vlmx::PackColor(3, 0, 0), 2499), vlmx::PackColor(119, 151, 0));
  EXPECT_EQ(StoryColour(vlmx::PackColor(3, 0, 0), 3000), vlmx::PackColor(43, 183, 0));
}

TEST_F(Patcher, ColoursEachStoryFromItsOwnFirstColourAndLeavesTheOthers) {
  DocSpec spec;
  spec.stories[0] = Paragraphs(3);
  spec.stories[1] = Paragraphs(2);  // footnotes
  spec.stories[2] = Paragraphs(1);  // headers: never coloured
  spec.stories[5] = Paragraphs(1);  // endnotes
  ASSERT_EQ(PatchDoc(spec), "");
  const uint32_t main = kStoryColours[0], notes = kStoryColours[1], endnotes = kStoryColours[5];
  EXPECT_EQ(RunColours(), (std::vector<uint32_t>{main, StoryColour(main, 1), StoryColour(main, 2), notes,
                                                 StoryColour(notes, 1), 0, endnotes}));
  EXPECT_EQ(patcher_.GetMainStoryColor(), StoryColour(main, 3));
  const DocInspector after = Reopen();
  EXPECT_EQ(after.Runs()[5].grpprl, Bytes{}) << "a header run keeps its properties unchanged";
  EXPECT_EQ(after.Runs()[0].grpprl, (Bytes{0x42, 0x2A, 0x00, 0x70, 0x68, 3, 0, 0, 0}));
}

TEST_F(Patcher, CutsARunAtEachParagraphEndItSpans) {
  DocSpec spec;
  spec.stories[0] = Paragraphs(3);
  spec.runs = {{4, {0x35, 0x08, 0x01}}, {5, {}}};  // bold over the first paragraph and a half
  ASSERT_EQ(PatchDoc(spec), "");
  const std::vector<CharRun> runs = Reopen().Runs();
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[1].fcStart, runs[0].fcEnd);
  EXPECT_EQ(runs[0].grpprl.size(), 12u);
  EXPECT_EQ(Bytes(runs[1].grpprl.begin(), runs[1].grpprl.begin() + 3), (Bytes{0x35, 0x08, 0x01}));
  const uint32_t main = kStoryColours[0];
  EXPECT_EQ(RunColours(),
            (std::vector<uint32_t>{main, StoryColour(main, 1), StoryColour(main, 1), StoryColour(main, 2)}));
}

// A run that is invisible in the printout takes no colour; when it holds the paragraph mark, the
// paragraph takes no id of its own either.
TEST_F(Patcher, GivesNoIdsToInvisibleRunsAndParagraphs) {
  const uint32_t c0 = kStoryColours[0], c1 = StoryColour(c0, 1), c2 = StoryColour(c0, 2);
  const struct {
    const char* name;
    Bytes mark;
    uint8_t deletedSel, printHidden;
    std::vector<uint32_t> colours;
    uint32_t next;
  } cases[] = {
      {"deleted mark", kDeleted, 1, 1, {c0, 0, c0, c0}, c1},
      {"deleted mark, inserted invisible", kDeleted, 0, 1, {c0, c0, c1, c1}, c2},
      {"inserted mark", kInserted, 0, 1, {c0, 0, c0, c0}, c1},
      {"hidden mark", kHiddenOff, 1, 0, {c0, c0, c0, c0}, c1},
      {"hidden mark, hidden printed", kHiddenOff, 1, 1, {c0, c0, c1, c1}, c2},
  };
  for (const auto& c : cases) {
    DocSpec spec;
    spec.stories[0] = u"ab\rcd\r";
    spec.runs = {{1, {}}, {2, c.mark}, {2, {}}, {1, {}}};  // "a", "b" and the mark, "cd", the mark
    vlmx::DocPatchOptions options = StandardOptions();
    options.deletedSel = c.deletedSel;
    options.printHidden = c.printHidden;
    ASSERT_EQ(PatchDoc(spec, options), "") << c.name;
    EXPECT_EQ(RunColours(), c.colours) << c.name;
    EXPECT_EQ(patcher_.GetMainStoryColor(), c.next) << c.name;
  }
}

TEST_F(Patcher, WrapsTheMainStoryAfterItsLastId) {
  DocSpec spec;
  spec.stories[0] = Paragraphs(2501, u"");
  ASSERT_EQ(PatchDoc(spec), "");
  const std::vector<uint32_t> colours = RunColours();
  ASSERT_EQ(colours.size(), 2501u);
  EXPECT_EQ(colours[2499], kStoryLimits[0]);
  EXPECT_EQ(colours[2500], kStoryColours[0]);
  EXPECT_EQ(patcher_.GetMainStoryColor(), StoryColour(kStoryColours[0], 1));
}

// Box 0 comes first in the text but its shape comes second in the drawing: its paragraphs wait
// and then take the ids after box 1's. Each box's closing paragraph takes none, nor does the
// story's last mark, which no shape shows.
TEST_F(Patcher, NumbersTextBoxesInShapeOrder) {
  DocSpec spec;
  spec.stories[0] = Paragraphs(1);
  spec.stories[6] = u"a\rb\r\rc\rd\r\r\r";
  spec.textBoxStarts = {0, 5, 10};
  spec.shapeBoxes = {1, 0};
  ASSERT_EQ(PatchDoc(spec), "");
  const uint32_t box = kStoryColours[6];
  const std::vector<uint32_t> colours = RunColours();
  EXPECT_EQ(colours, (std::vector<uint32_t>{kStoryColours[0], StoryColour(box, 2), StoryColour(box, 3), 0,
                                            box, StoryColour(box, 1), 0, 0}));
  EXPECT_EQ(patcher_.Tables().boxByShape, (std::vector<uint32_t>{1, 0}));

  spec.shapeBoxes = {0, 0};  // two shapes showing one box
  EXPECT_EQ(PatchDoc(spec), message::kTextboxParse);
  spec.shapeBoxes = {};
  spec.textBoxStarts = {};  // text-box text without the tables: nothing there is coloured
  ASSERT_EQ(PatchDoc(spec), "");
  EXPECT_EQ(RunColours(), (std::vector<uint32_t>{kStoryColours[0], 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(Patcher, ClearsTheColoursOfListLevels) {
  const Bytes colours = {0x42, 0x2A, 0x05, 0x70, 0x68, 1, 2, 3, 0, 0x35, 0x08, 0x01};
  DocSpec spec;
  spec.stories[0] = Paragraphs(1);
  spec.lists = {ListRecord(true), ListRecord(true)};
  spec.levels = ListLevel({0x0A, 0x26, 0x01}, colours);
  const Bytes plain = ListLevel({}, {0x35, 0x08, 0x01});
  spec.levels.insert(spec.levels.end(), plain.begin(), plain.end());
  ASSERT_EQ(PatchDoc(spec), "");
  const Bytes table = Reopen().Table();
  const Bytes cleared = ListLevel({0x0A, 0x26, 0x01}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0x35, 0x08, 0x01});
  EXPECT_NE(std::search(table.begin(), table.end(), cleared.begin(), cleared.end()), table.end());
  EXPECT_NE(std::search(table.begin(), table.end(), plain.begin(), plain.end()), table.end());

  spec.levels = ListLevel({}, {0x03, 0x24, 0x01});  // a paragraph modifier among the character ones
  spec.lists = {ListRecord(true)};
  EXPECT_EQ(PatchDoc(spec), message::kCorruptList);
  spec.lists = {ListRecord(false)};  // nine levels, but the data holds one
  spec.levels = plain;
  EXPECT_EQ(PatchDoc(spec), message::kCorruptList);
}

TEST_F(Patcher, RefusesOlderAndEncryptedFilesWithoutChangingThem) {
  const struct {
    uint16_t ident;
    bool encrypted;
    const char* expected;
  } cases[] = {{0xA5DC, false, message::kWord95}, {0xA5EC, true, message::kPasswordProtected}};
  for (const auto& c : cases) {
    DocSpec spec;
    spec.stories[0] = Paragraphs(2);
    spec.ident = c.ident;
    spec.encrypted = c.encrypted;
    WriteDocFile(file_, BuildDoc(spec));
    const Bytes before = FileBytes(file_);
    EXPECT_EQ(Patch(file_, patcher_), c.expected);
    EXPECT_EQ(FileBytes(file_), before);
  }
  EXPECT_EQ(Patch(file_.string() + ".missing", patcher_), message::kFileOpen);
}

TEST_F(Patcher, ReadsTheTableStreamTheFlagNames) {
  DocSpec spec;
  spec.stories[0] = Paragraphs(2);
  spec.tableOne = true;
  ASSERT_EQ(PatchDoc(spec), "");
  EXPECT_EQ(RunColours(true), (std::vector<uint32_t>{kStoryColours[0], StoryColour(kStoryColours[0], 1)}));
  WriteDocFile(file_, BuildDoc(spec), false);  // the flag names "1Table", the file has "0Table"
  EXPECT_EQ(Patch(file_, patcher_), message::kStreamOpen);
}

TEST_F(Patcher, FailsWhenAColouredRunsPropertiesWouldNotFitTheirLength) {
  DocSpec spec;
  spec.stories[0] = Paragraphs(1);
  spec.stories[2] = Paragraphs(1);
  Bytes longProperties;
  for (int i = 0; i < 82; ++i) longProperties.insert(longProperties.end(), {0x35, 0x08, 0x01});  // 246 bytes
  spec.runs = {{3, longProperties}, {3, longProperties}};
  ASSERT_EQ(PatchDoc(spec), "") << "246 bytes and the colour fill 255";
  longProperties.insert(longProperties.end(), {0x35, 0x08, 0x01});
  spec.runs = {{3, {}}, {3, longProperties}};
  ASSERT_EQ(PatchDoc(spec), "") << "a header run is not coloured";
  spec.runs = {{3, longProperties}, {3, {}}};
  EXPECT_EQ(PatchDoc(spec), message::kNotHandled);
}

// Offsets and sizes in the FIB come from the file: bad ones give a message, never a wild read.
TEST_F(Patcher, TellsDamagedTablesApart) {
  DocSpec spec;
  spec.stories[0] = Paragraphs(3);
  const struct {
    uint32_t field, value;
    const char* expected;
  } cases[] = {
      {0xFE, 0, message::kStreamRead},            // a character bin table shorter than 4 bytes
      {0xFE, 0xFFFFFFF4u, message::kStreamRead},  // one larger than the table stream
      {0x102, 0xFFFFFF00u, message::kStreamRead},
      {0x1A2, 0xFFFFFFF0u, message::kStreamRead},  // the piece table past the stream
      {0x4C, 100, message::kStreamRead},           // a main text longer than the pieces
      {0x2E2, 0xFFFF0000u, message::kStreamRead},  // a list table past the stream
      {0x25E, 2, message::kStreamRead},            // a text-box table shorter than 4 bytes
  };
  for (const auto& c : cases) {
    DocStreams doc = BuildDoc(spec);
    for (int i = 0; i < 4; ++i) doc.document[c.field + i] = static_cast<uint8_t>(c.value >> (8 * i));
    WriteDocFile(file_, doc);
    EXPECT_EQ(Patch(file_, patcher_), c.expected) << std::hex << c.field;
  }
}

// A copy cut short anywhere fails with a message or opens and patches; nothing else.
TEST_F(Patcher, FailsCleanlyOnTruncatedCopies) {
  DocSpec spec;
  spec.stories[0] = Paragraphs(30);
  spec.stories[6] = u"a\r\r\r";
  spec.textBoxStarts = {0, 2};
  spec.shapeBoxes = {0};
  WriteDocFile(file_, BuildDoc(spec));
  const Bytes whole = FileBytes(file_);
  for (size_t cut = 0; cut < whole.size(); cut += 97) {
    std::ofstream(file_, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(whole.data()), static_cast<std::streamsize>(cut));
    EXPECT_NE(Patch(file_, patcher_), "") << cut;
  }
  DocStreams doc = BuildDoc(spec);
  for (size_t cut = 0; cut < doc.document.size(); cut += 61) {
    DocStreams cutDoc = doc;
    cutDoc.document.resize(cut);
    WriteDocFile(file_, cutDoc);
    EXPECT_NE(Patch(file_, patcher_), "") << "document stream cut at " << cut;
  }
}

}  // namespace

namespace {

// Rewrites the seeds of the doc_tables fuzz target from documents made by the builder:
//   test_doc_binary --gtest_also_run_disabled_tests --gtest_filter='*WritesFuzzSeeds'
TEST(DocTablesFuzzSeeds, DISABLED_WritesFuzzSeeds) {
  const fs::path folder = fs::path(VLMX_SOURCE_DIR) / "fuzz" / "seeds" / "doc_tables";
  fs::create_directories(folder);
  DocSpec plain;
  plain.stories[0] = Paragraphs(4);
  plain.stories[1] = Paragraphs(1);
  plain.runs = {{5, {0x35, 0x08, 0x01}}, {7, {0x00, 0x08, 0x01}}, {3, {}}};
  DocSpec boxes;
  boxes.stories[0] = Paragraphs(1);
  boxes.stories[6] = u"a\rb\r\rc\rd\r\r\r";
  boxes.textBoxStarts = {0, 5, 10};
  boxes.shapeBoxes = {1, 0};
  DocSpec lists;
  lists.stories[0] = Paragraphs(2);
  lists.lists = {ListRecord(true)};
  lists.levels = ListLevel({0x0A, 0x26, 0x01}, {0x42, 0x2A, 0x05, 0x70, 0x68, 1, 2, 3, 0});
  const std::pair<const char*, DocSpec*> seeds[] = {
      {"plain", &plain}, {"text_boxes", &boxes}, {"lists", &lists}};
  for (const auto& [name, spec] : seeds) {
    const DocStreams doc = BuildDoc(*spec);
    Bytes input(4);
    const uint32_t size = static_cast<uint32_t>(doc.document.size());
    std::memcpy(input.data(), &size, 4);
    input.insert(input.end(), doc.document.begin(), doc.document.end());
    input.insert(input.end(), doc.table.begin(), doc.table.end());
    std::ofstream(folder / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.size()));
  }
}

}  // namespace
