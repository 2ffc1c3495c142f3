// The patcher on real Word 97-2003 files: each is patched on a temporary copy and reopened.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "module/capture/doc_patch_error.h"
#include "platform/com/storage/structured_storage.h"
#include "tests/module/doc_binary/doc_inspector.h"
#include "tests/module/doc_binary/patch_harness.h"
#include "tests/support/shared_folder.h"

namespace {

using namespace doc_test;
namespace fs = std::filesystem;
namespace message = vlmx::doc_patch_message;

// Paragraph ids run from 1 to 2500 and then start over: 2499 marks before a position give 2500,
// and 2500 marks give 1 again.
constexpr uint32_t kMainStoryIds = 2500;
// A coloured run's property list grows by exactly this much, which is how the test tells coloured
// runs from untouched ones.
constexpr size_t kAddedBytes = 9;

fs::path CorpusFolder() { return fs::path(VLMX_SHARED_DIR) / "corpus" / "word97"; }

struct Streams {
  std::map<std::u16string, Bytes> all;
};

// Gives an empty map when the file cannot be opened as a storage, so callers have to check for
// that. Only streams at the top level are read; what lies inside a sub-storage is not compared.
Streams ReadAllStreams(const fs::path& file) {
  com::Ptr<com::IStorage> root;
  Streams streams;
  if (com::StgOpenStorage(win::FromNativePath(file.string()).c_str(), nullptr,
                          com::STGM_READ | com::STGM_SHARE_EXCLUSIVE, nullptr, 0, root.Out()) != com::S_OK) {
    return streams;
  }
  com::Ptr<com::IEnumSTATSTG> elements;
  root->EnumElements(0, nullptr, 0, elements.Out());
  com::STATSTG element;
  uint32_t fetched = 0;
  while (elements->Next(1, &element, &fetched) == com::S_OK) {
    if (element.type == com::STGTY_STREAM)
      streams.all[element.name] = StreamBytes(*root, element.name.c_str());
  }
  return streams;
}

// Bit 0x0200 of the flags word at 0x0A tells which of the two table streams belongs to the
// document.
std::u16string TableName(const Bytes& document) {
  return (U16(document, 0x0A) & 0x0200) ? u"1Table" : u"0Table";
}

class CorpusPatch : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    // The skip leaves SetUp before copy_ is set. TearDown still runs then, and removing an empty
    // path does nothing.
    if (!fs::exists(CorpusFolder())) GTEST_SKIP() << test_support::kSharedFolderMissing;
    // The process id keeps test processes running side by side from sharing a copy.
    copy_ = fs::temp_directory_path() / ("vlmx-patch-" + std::to_string(::getpid()) + "-" + GetParam());
    fs::copy_file(CorpusFolder() / GetParam(), copy_, fs::copy_options::overwrite_existing);
    // The copy takes over the permissions of its source, which may be read-only, and the patcher
    // has to write to it.
    fs::permissions(copy_, fs::perms::owner_read | fs::perms::owner_write);
  }
  void TearDown() override { fs::remove(copy_); }

  fs::path copy_;
};

// The main text's runs carry the id of their paragraph, counted from the paragraph marks of the
// text; every run keeps its own properties, with the colour added in the coloured stories only.
void ExpectRunsColoured(const DocInspector& before, const DocInspector& after,
                        vlmx::CDocBinaryPatcher& patcher) {
  std::map<uint32_t, CharRun> oldRuns;
  for (CharRun& run : before.Runs()) oldRuns[run.fcStart] = run;
  const uint32_t mainEnd = after.StoryCount(0);
  const std::u16string mainText = after.Text(0, mainEnd);
  const auto paragraphsBefore = [&](uint32_t cp) {
    return std::count_if(mainText.begin(), mainText.begin() + cp,
                         [](char16_t c) { return c == u'\r' || c == 7; });
  };
  size_t mainRuns = 0;
  for (const CharRun& run : after.Runs()) {
    // Patching may split a run, so a new run is compared with the old one that covers its start.
    // With old runs at 100 and 300, a new run at 200 finds 300 and steps back to 100. The check
    // before the step keeps it from leaving the map.
    auto old = oldRuns.upper_bound(run.fcStart);
    ASSERT_NE(old, oldRuns.begin());
    --old;
    const std::optional<uint32_t> cp = after.CpOfFc(run.fcStart);
    const bool coloured = run.grpprl.size() == old->second.grpprl.size() + kAddedBytes;
    // This also protects the next line: std::equal reads as many bytes of the new list as the old
    // one has, so the new one must not be shorter.
    ASSERT_TRUE(coloured || run.grpprl == old->second.grpprl) << "run at " << run.fcStart;
    EXPECT_TRUE(std::equal(old->second.grpprl.begin(), old->second.grpprl.end(), run.grpprl.begin()));
    if (!cp || *cp >= mainEnd) continue;
    ASSERT_TRUE(coloured) << "main-text run at cp " << *cp;
    // The paragraph's own mark lies at or after cp and is not counted, so the first paragraph has
    // 0 marks before it and gets id 1.
    const uint32_t id = static_cast<uint32_t>(paragraphsBefore(*cp)) % kMainStoryIds + 1;
    EXPECT_EQ(run.Colour(), MainStoryColour(id)) << "cp " << *cp;
    ++mainRuns;
  }
  EXPECT_GT(mainRuns, 0u);
  // After the last mark the patcher already stands at the next id: three paragraphs use 1 to 3 and
  // leave the colour of 4.
  const uint32_t paragraphs = static_cast<uint32_t>(paragraphsBefore(mainEnd));
  EXPECT_EQ(patcher.GetMainStoryColor(), MainStoryColour(paragraphs % kMainStoryIds + 1));
}

TEST_P(CorpusPatch, PatchesTheCopyOrTellsWhyNot) {
  // Read before patching, because the copy is changed in place and this is all that is left to
  // compare with.
  const Streams original = ReadAllStreams(copy_);
  ASSERT_FALSE(original.all.empty());
  const Bytes& document = original.all.at(u"WordDocument");
  vlmx::CDocBinaryPatcher patcher;
  const std::string failure = Patch(copy_, patcher);
  if (U16(document, 0) == 0xA5DC) {
    EXPECT_EQ(failure, message::kWord95);
  } else if (U16(document, 0x0A) & 0x0100) {
    EXPECT_EQ(failure, message::kPasswordProtected);
  } else {
    ASSERT_EQ(failure, "");
  }
  const Streams patched = ReadAllStreams(copy_);
  const std::u16string table = TableName(document);
  if (!failure.empty()) {
    EXPECT_EQ(patched.all, original.all) << "a refused file is left as it was";
    return;
  }
  ASSERT_EQ(patched.all.size(), original.all.size());
  for (const auto& [name, bytes] : original.all) {
    if (name != u"WordDocument" && name != table) {
      EXPECT_EQ(patched.all.at(name), bytes);
    }
  }
  const DocInspector before(document, original.all.at(table));
  const DocInspector after(patched.all.at(u"WordDocument"), patched.all.at(table));
  // The FIB points at a bin table appended to the table stream, over pages appended to the
  // padded "WordDocument" stream; nothing else in the FIB changed.
  const uint64_t padded = (document.size() + 511) / 512 * 512;
  // A document of 1000 bytes is padded to 1024; if it ends at 1536 after patching, one page of 512
  // was added.
  const uint64_t pages = (after.Document().size() - padded) / 512;
  EXPECT_EQ(after.Fib(0xFA), before.Table().size());
  // A bin table over n pages holds n + 1 positions and n page numbers of four bytes each, 8n + 4
  // in all: 12 for one page. The page count further down turns this around.
  EXPECT_EQ(after.Fib(0xFE), 8 * pages + 4);
  EXPECT_EQ(after.Table().size(), before.Table().size() + 8 * pages + 4);
  Bytes fibBefore(document.begin(), document.end()),
      fibAfter(after.Document().begin(), after.Document().begin() + document.size());
  // The eight bytes at 0xFA are the bin table's offset and length, the two values that have to
  // change. With them blanked on both sides, the whole of the old stream has to be the same, text
  // included.
  std::fill_n(fibBefore.begin() + 0xFA, 8, 0);
  std::fill_n(fibAfter.begin() + 0xFA, 8, 0);
  EXPECT_EQ(fibAfter, fibBefore);
  EXPECT_EQ(patcher.Tables().chpxBins.PageCount(), (before.Fib(0xFE) - 4) / 8);
  ExpectRunsColoured(before, after, patcher);
}

std::vector<std::string> CorpusFiles() {
  std::vector<std::string> files;
  // Without the folder one made-up name keeps the suite from being empty; SetUp then skips it
  // before touching any file.
  if (!fs::exists(CorpusFolder())) return {"absent.doc"};
  for (const auto& entry : fs::directory_iterator(CorpusFolder()))
    files.push_back(entry.path().filename().string());
  // A directory is listed in no fixed order, and sorting keeps the order of the tests the same
  // from run to run.
  std::sort(files.begin(), files.end());
  return files;
}

// Test names may hold only letters, digits and underscores, and have to be unique: "a-b.doc" and
// "a_b.doc" would both become a_b_doc and clash.
std::string TestName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name;
  for (char c : info.param) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Word97, CorpusPatch, ::testing::ValuesIn(CorpusFiles()), TestName);

}  // namespace
