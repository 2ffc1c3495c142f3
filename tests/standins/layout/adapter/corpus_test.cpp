/*
 * Runs the reader and the layout together over real documents from a shared folder, and over a
 * large report generated on the spot. Each document is opened, bound to a layout and asked for its
 * page count, and paragraphs are then looked up by their position in the main story. Further tests
 * send documents through a save and reopen, and type into a finished layout to see that it is
 * updated and not rebuilt. A test whose folder or tool is absent is skipped and does not fail.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/support/thread_clock.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <sstream>

#include "standins/document/edit/editor.h"
#include "standins/document/model/document.h"
#include "standins/document/model/paragraph.h"
#include "standins/layout/adapter/document_reader.h"
#include "standins/layout/adapter/layout_binding.h"
#include "tests/support/shared_folder.h"

namespace {

using namespace standins;
namespace fs = std::filesystem;
using Clock = vlmx_test::ThreadClock;

// VLMX_SHARED_DIR is a macro that must be defined when this test is compiled.
fs::path SharedDir() { return fs::path(VLMX_SHARED_DIR); }

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Every paragraph of the main story with text lands on a page.
void ExpectEveryParagraphPlaced(const document::Document& doc, layout::DocumentLayout& layout,
                                const fs::path& file) {
  const document::Story& main = doc.Main();
  int32_t missing = 0;
  for (int32_t i = 0; i < main.ParagraphCount(); ++i) {
    const document::Paragraph& paragraph = *main.ParagraphAt(i);
    // A paragraph is looked up by its start position, so empty paragraphs count too. Misses are
    // added up to give one failure per file instead of one per paragraph.
    if (!layout.PageOf(layout::kMainStory, main.StartOf(paragraph))) ++missing;
  }
  EXPECT_EQ(missing, 0) << file;
}

TEST(Corpus, EveryDocumentLaysOutWithEveryParagraphOnAPage) {
  const fs::path folder = SharedDir() / "corpus" / "documents";
  if (!fs::exists(folder)) GTEST_SKIP() << test_support::kSharedFolderMissing;
  int files = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() != ".docx") continue;
    std::unique_ptr<document::Document> doc;
    try {
      doc = document::Document::OpenFile(entry.path());
    } catch (const std::exception&) {
      continue;  // refused by the reader: not the layout's to judge
    }
    layout::LayoutBinding binding(*doc);
    EXPECT_GE(binding.Layout().PageCount(), 1) << entry.path();
    ExpectEveryParagraphPlaced(*doc, binding.Layout(), entry.path());
    ++files;
  }
  // Without this check a folder holding no readable .docx would pass, since the loop would have
  // tested nothing.
  EXPECT_GT(files, 0);
}

// A saved copy reads back with the same text and lays out on the same number of pages.
TEST(Corpus, SavedCopiesReopenWithTheSameTextAndPages) {
  const fs::path folder = SharedDir() / "corpus" / "documents";
  if (!fs::exists(folder)) GTEST_SKIP() << test_support::kSharedFolderMissing;
  int files = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() != ".docx") continue;
    // There is no try block here: a document that cannot be opened fails this test, while the test
    // above passes over it.
    std::unique_ptr<document::Document> original = document::Document::OpenFile(entry.path());
    layout::LayoutBinding originalLayout(*original);
    // The copy goes through bytes in memory, so nothing is written into the shared folder.
    const std::unique_ptr<document::Document> copy = document::Document::Open(original->SaveToBytes());
    layout::LayoutBinding copyLayout(*copy);
    EXPECT_EQ(copy->Main().Text(), original->Main().Text()) << entry.path();
    EXPECT_EQ(copyLayout.Layout().PageCount(), originalLayout.Layout().PageCount()) << entry.path();
    ++files;
  }
  // The count is exact, so adding or removing a .docx in the corpus folder means changing this
  // number too.
  EXPECT_EQ(files, 50);
}

TEST(Corpus, HostileDocumentsThatOpenLayOut) {
  const fs::path folder = SharedDir() / "corpus" / "hostile";
  if (!fs::exists(folder)) GTEST_SKIP() << test_support::kSharedFolderMissing;
  // Files are taken whatever their extension. One that the reader refuses with an exception is
  // passed over; one that opens must give at least one page.
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::unique_ptr<document::Document> doc;
    try {
      doc = document::Document::OpenFile(entry.path());
    } catch (const std::exception&) {
      continue;
    }
    layout::LayoutBinding binding(*doc);
    EXPECT_GE(binding.Layout().PageCount(), 1) << entry.path();
  }
}

std::shared_ptr<const document::CharacterProperties> MarkerFont() {
  auto properties = std::make_shared<document::CharacterProperties>();
  // Only the ascii font name is set; the other properties keep their defaults.
  properties->ascii.name = u"DOVovadA";
  return properties;
}

// The report of a thousand chapters: laid out once, then a marker typed before the text of
// every paragraph without a second layout.
TEST(Corpus, LargeReportTakesMarkersBeforeEveryParagraphWithoutLayingOutAgain) {
  const fs::path tool = SharedDir() / "tools" / "make-report";
  if (!fs::exists(tool)) GTEST_SKIP() << test_support::kSharedFolderMissing;
  // The process id in the name keeps test runs going on at the same time from writing to the same
  // file.
  const fs::path out =
      fs::temp_directory_path() / ("vlmx_layout_report-" + std::to_string(::getpid()) + ".docx");
  std::ostringstream command;
  // The quotes keep a path with spaces together as one shell argument, and the redirection keeps
  // the tool's output out of the test log.
  command << std::quoted(tool.string(), '\'') << " 1000 " << std::quoted(out.string(), '\'')
          << " > /dev/null 2>&1";
  if (std::system(command.str().c_str()) != 0 || !fs::exists(out))
    GTEST_SKIP() << "the report tool did not run";
  auto doc = document::Document::OpenFile(out);
  layout::LayoutBinding binding(*doc);
  layout::DocumentLayout& layout = binding.Layout();
  auto start = Clock::now();
  const int32_t pages = layout.PageCount();
  const double layoutSeconds = SecondsSince(start);
  const document::Story& main = doc->Main();
  std::vector<int32_t> starts;
  // All starts are recorded before the first edit, because the loop below relies on positions in
  // the unedited text.
  for (int32_t i = 0; i < main.ParagraphCount(); ++i) starts.push_back(main.StartOf(*main.ParagraphAt(i)));
  const auto first = layout.PointOf(layout::kMainStory, starts.back());
  document::Editor editor(*doc);
  start = Clock::now();
  // Going from last to first keeps the recorded starts valid, since an insertion moves only what
  // follows it. With starts 0, 10 and 20, typing three units at 20 leaves 10 and 0 where they
  // were; the other way round, 10 would already have become 13. Testing before the decrement ends
  // the unsigned loop at zero.
  for (size_t i = starts.size(); i-- > 0;) {
    // Paragraphs whose mark is a Row mark take no marker.
    if (main.Locate(starts[i]).paragraph->mark == document::ParagraphMark::Row) continue;
    editor.InsertText(doc->Main(), starts[i], u"12F", MarkerFont());
  }
  // Asking for the page count inside the timed stretch makes any layout work put off by the edits
  // count towards markerSeconds.
  layout.PageCount();
  const double markerSeconds = SecondsSince(start);
  std::printf("report: %d pages, %zu paragraphs; layout %.3f s; markers %.3f s\n", pages, starts.size(),
              layoutSeconds, markerSeconds);
  // The count must still be 1 after all the insertions: the edits were absorbed without a second
  // full layout.
  EXPECT_EQ(layout.LayoutCount(), 1);
  EXPECT_EQ(layout.PageCount(), pages);
  ExpectEveryParagraphPlaced(*doc, layout, out);
  EXPECT_TRUE(first);
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__)
  // The time limit holds only in builds with NDEBUG and without the address sanitizer, as slower
  // builds would miss it for reasons unrelated to the layout.
  EXPECT_LT(markerSeconds, 1.0);
#endif
  fs::remove(out);
}

}  // namespace
