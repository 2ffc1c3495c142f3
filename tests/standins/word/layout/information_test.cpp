// Information from the layout, in every story, and typing markers without laying out again.
#include <gtest/gtest.h>

#include <ctime>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "../support/word_fixture.h"
#include "standins/layout/document_layout.h"
#include "standins/word/document/document.h"
#include "tests/support/shared_folder.h"

namespace word_test {
namespace {

/// Processor time spent by the calling thread, in seconds.
double ThreadSeconds() {
  // This clock stands still while the thread waits, and only the difference between two readings
  // has a meaning. Two seconds and 500000000 nanoseconds give 2.5.
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

using standins::document::build::PageBreak;

constexpr char16_t kMarkerFont[] = u"DOVovadA";

// Fits only the kinds that give whole numbers. Positions on the page are read as double in the
// test below.
int32_t IntegerInformation(const word::TextSpan& span, word::WdInformation kind) {
  return com::FromVariant<int32_t>(span.Information(kind));
}

/// The layout behind a document, to count how often it is laid out.
standins::layout::DocumentLayout& LayoutOf(const word::Document& document) {
  // Goes behind the interface to the concrete class, so it works only for documents of this
  // implementation. The reference leads into the document's state and is used while the document
  // is open.
  auto* object = dynamic_cast<standins::word::Document*>(document.Raw());
  return object->State().Layout();
}

/// Types one marker run before the text of a paragraph, as the marking passes do.
void TypeMarkerBefore(const word::Selection& selection, const word::Paragraph& paragraph,
                      std::u16string_view text) {
  // Must be read anew for each paragraph, because every marker typed earlier has moved the text
  // behind it.
  const int32_t start = paragraph.Range().Start();
  selection.SetRange(start, start);
  // For an empty selection this is the character that follows it. If that is a mark, the paragraph
  // has no text and gets no marker.
  const std::u16string next = selection.Characters().First().Text();
  if (next.empty() || next.front() == u'\r') return;  // a paragraph, cell or row mark
  word::Font font = selection.Font();
  font.SetName(kMarkerFont);
  // The Bi properties hold the font and size for right-to-left text, so both sets are given the
  // same values.
  font.SetNameBi(kMarkerFont);
  font.SetSize(1.0);
  font.SetSizeBi(1.0);
  // An insertion point takes on the format of the text around it. Without these resets a marker in
  // a bold heading would be bold too.
  font.SetBold(0);
  font.SetItalic(0);
  font.SetSpacing(0.0);
  font.SetColor(word::kAutomaticColor);
  selection.TypeText(text);
  // Read back after the typing, when the insertion point stands behind the marker. The failure is
  // recorded without ending the walk.
  if (selection.Font().Name() != kMarkerFont) ADD_FAILURE() << "the marker lost its font";
}

class InformationTest : public WordTest {};

TEST_F(InformationTest, PagesAndPlacesComeFromTheLayoutInEveryStory) {
  DocxBuilder builder;
  builder.Paragraph("Top of page one").Paragraph(PageBreak(), "Top of page two").Header("Header text");
  word::Document document = Open(builder);
  EXPECT_EQ(IntegerInformation(document.Content(), word::WdInformation::NumberOfPagesInDocument), 2);

  word::Range first = document.Paragraphs().First().Range();
  EXPECT_EQ(first.PageNumber(), 1);
  const double left =
      com::FromVariant<double>(first.Information(word::WdInformation::HorizontalPositionRelativeToPage));
  const double top =
      com::FromVariant<double>(first.Information(word::WdInformation::VerticalPositionRelativeToPage));
  EXPECT_NEAR(left, 72.0, 3.0);  // one-inch margins
  EXPECT_NEAR(top, 72.0, 3.0);

  word::Range second = document.Paragraphs().Item(2).Range();
  // Collapsing a copy leaves the second range whole for the check that follows.
  word::Range start = second.Duplicate();
  start.Collapse(word::WdCollapseDirection::Start);
  EXPECT_EQ(start.PageNumber(), 1);  // the break itself stands at the end of page one
  // The paragraph begins with the break on page one and ends on page two. The whole range reports
  // the page of its end, its collapsed start the page before.
  EXPECT_EQ(second.PageNumber(), 2);

  word::Range header = document.Sections().First().Headers().Item(word::WdHeaderFooterIndex::Primary).Range();
  EXPECT_EQ(header.StoryType(), word::WdStoryType::PrimaryHeader);
  EXPECT_EQ(header.PageNumber(), 1);
  // Vertical positions grow down the page, so the header's must be smaller than that of the first
  // body line.
  EXPECT_LT(com::FromVariant<double>(header.Information(word::WdInformation::VerticalPositionRelativeToPage)),
            top);
  EXPECT_TRUE(document.Sections().First().Headers().Item(word::WdHeaderFooterIndex::Primary).Exists());
}

TEST_F(InformationTest, AMarkerBeforeEveryParagraphOfAReportMovesNothing) {
  const std::filesystem::path tool = std::filesystem::path(VLMX_SHARED_DIR) / "tools" / "make-report";
  if (!std::filesystem::exists(tool)) GTEST_SKIP() << test_support::kSharedFolderMissing;
  const std::filesystem::path report = std::filesystem::temp_directory_path() / "vlmx-word-report-1000.docx";
  // A non-zero exit status of the tool ends the test here, before a missing or partial report is
  // opened.
  ASSERT_EQ(std::system((tool.string() + " 1000 " + report.string()).c_str()), 0);
  word::Document document = application.Documents().Open(win::FromNativePath(report.string()));
  standins::layout::DocumentLayout& layout = LayoutOf(document);
  // The page count is asked first, so that a layout still due is done before the layouts are
  // counted. Any later rise then comes from the typing.
  const int32_t pages = layout.PageCount();
  const int32_t layouts = layout.LayoutCount();
  word::Paragraphs paragraphs = document.Paragraphs();
  const int32_t count = paragraphs.Count();
  std::vector<int32_t> pagesBefore;
  // Samples paragraphs 1, 98, 195 and so on. The markers add no paragraphs, so the same numbers
  // name the same paragraphs afterwards.
  for (int32_t i = 1; i <= count; i += 97) pagesBefore.push_back(paragraphs.Item(i).Range().PageNumber());

  word::Selection selection = Selection();
  // Time on this thread's processor, so that other work on the machine does not count.
  const double began = ThreadSeconds();
  int32_t walked = 0;
  // Follows Next while text is being inserted and stops at an empty handle. The comparison of
  // walked with count shows that the typing made it neither skip nor repeat a paragraph.
  for (word::Paragraph paragraph = paragraphs.First(); paragraph; paragraph = paragraph.Next()) {
    TypeMarkerBefore(selection, paragraph, u"12B");
    ++walked;
  }
  // Taken before the checks, so the page queries below are not part of the measured time.
  const double seconds = ThreadSeconds() - began;
  RecordProperty("marker_seconds", std::to_string(seconds));
  std::printf("walked %d paragraphs, typing markers, in %.3f s\n", walked, seconds);

  EXPECT_EQ(walked, count);
  // The same number of layouts means that no marker caused the document to be laid out again. The
  // pages compared below show that the layout kept still gives the same answers.
  EXPECT_EQ(layout.LayoutCount(), layouts);
  EXPECT_EQ(layout.PageCount(), pages);
  std::vector<int32_t> pagesAfter;
  for (int32_t i = 1; i <= count; i += 97) pagesAfter.push_back(paragraphs.Item(i).Range().PageNumber());
  EXPECT_EQ(pagesAfter, pagesBefore);
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__)
  // Unoptimised and address-sanitizer builds run much slower, so there the time is only recorded
  // and printed.
  EXPECT_LT(seconds, 1.0);  // the target of a release build
#endif
  document.Close(word::WdSaveOptions::DoNotSave);
  std::filesystem::remove(report);
}

}  // namespace
}  // namespace word_test
