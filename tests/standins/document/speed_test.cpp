// Typing a marker run before the text of every paragraph of a large report is cheap and leaves the
// layout alone.
#include <gtest/gtest.h>

#include "tests/support/thread_clock.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "standins/document/edit/editor.h"
#include "tests/standins/document/test_support.h"
#include "tests/support/shared_folder.h"

namespace standins::document {
namespace {

namespace fs = std::filesystem;

#if defined(__SANITIZE_ADDRESS__)
constexpr double kBudgetSeconds = 20.0;
#else
constexpr double kBudgetSeconds = 1.0;
#endif

TEST(Speed, AMarkerBeforeEveryParagraphOfAThousandChapters) {
  const fs::path tool = fs::path(VLMX_SHARED_DIR) / "tools" / "make-report";
  if (!fs::exists(tool)) GTEST_SKIP() << test_support::kSharedFolderMissing;
  const fs::path report = fs::path(::testing::TempDir()) / "vlmx-report-1000.docx";
  const std::string command = "python3 '" + tool.string() + "' 1000 '" + report.string() + "' > /dev/null";
  if (std::system(command.c_str()) != 0) GTEST_SKIP() << "the report tool did not run";
  auto document = Document::OpenFile(report);
  Story& main = document->Main();
  auto marker = std::make_shared<CharacterProperties>();
  marker->ascii.name = kMarkerFontName;
  const std::shared_ptr<const CharacterProperties> properties = marker;
  const uint64_t layout = document->LayoutCount();
  Editor editor(*document);
  int32_t typed = 0;
  const auto start = vlmx_test::ThreadClock::now();
  for (Paragraph* paragraph = main.ParagraphAt(0); paragraph; paragraph = main.Next(*paragraph)) {
    if (paragraph->mark == ParagraphMark::Row) continue;
    editor.InsertText(main, main.StartOf(*paragraph), u"B", properties);
    ++typed;
  }
  const double seconds = std::chrono::duration<double>(vlmx_test::ThreadClock::now() - start).count();
  std::cout << "typed " << typed << " markers in " << seconds * 1000 << " ms\n";
  RecordProperty("marker_milliseconds", std::to_string(seconds * 1000));
  EXPECT_GT(typed, 10000);
  EXPECT_LT(seconds, kBudgetSeconds);
  EXPECT_EQ(document->LayoutCount(), layout);
  fs::remove(report);
}

}  // namespace
}  // namespace standins::document
