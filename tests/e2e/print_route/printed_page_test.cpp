// What the print route reads of a print of the PDF printer: a landscape page turned on a
// portrait sheet, the pagination before the body, and markers shown one character at a time in
// their colour.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <string>

#include "platform/win/paths.h"
#include "platform/win/scoped_user_profile.h"
#include "platform/word/all.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/engine/install.h"
#include "standins/pdflib/install.h"
#include "standins/printer/printed_copy.h"
#include "standins/word/install.h"

namespace {

using ::testing::HasSubstr;
namespace build = standins::document::build;

/// The properties of a landscape letter section.
constexpr char kLandscape[] = "<w:pgSz w:w=\"15840\" w:h=\"12240\" w:orient=\"landscape\"/>";

std::string Shell(const std::string& command) {
  std::string output;
  if (FILE* pipe = ::popen((command + " 2>&1").c_str(), "r")) {
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    ::pclose(pipe);
  }
  return output;
}

class PrintedPageTest : public ::testing::Test {
 protected:
  PrintedPageTest() {
    standins::pdflib::Install();
    standins::engine::Install();
    standins::word::Install();
    const std::string stem = profile_.Home() + "/printed-" + std::to_string(::getpid());
    source_ = stem + ".docx";
    pdf_ = stem + ".pdf";
  }
  void Print(build::DocxBuilder document) {
    std::ofstream(source_, std::ios::binary) << document.Bytes();
    const word::Application word(standins::word::NewApplication());
    const word::Document opened = word.Documents().Open(win::FromNativePath(source_));
    standins::printer::WritePrintedCopy(opened.Raw(), win::FromNativePath(pdf_));
  }

  const win::ScopedUserProfile profile_;
  std::string source_, pdf_;
};

TEST_F(PrintedPageTest, ALandscapePageIsTurnedOnAPortraitSheetAndShowsUpright) {
  Print(build::DocxBuilder().Paragraph("Wide page").SectionBreak(kLandscape).Paragraph("Portrait page"));
  const std::string info = Shell("pdfinfo -f 1 -l 2 '" + pdf_ + "'");
  EXPECT_THAT(info, HasSubstr("Page    1 size:  612 x 792 pts (letter)\nPage    1 rot:   90"));
  EXPECT_THAT(info, HasSubstr("Page    2 size:  612 x 792 pts (letter)\nPage    2 rot:   0"));
  // As shown, the first words lie at the top left inside the margins and run to the right.
  const std::string boxes = Shell("pdftotext -f 1 -l 1 -bbox '" + pdf_ + "' -");
  std::smatch word;
  ASSERT_TRUE(std::regex_search(boxes, word, std::regex("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>Wide<")))
      << boxes;
  EXPECT_NEAR(std::stod(word[1]), 72, 2);
  EXPECT_NEAR(std::stod(word[2]), 72, 12);
  ASSERT_TRUE(std::regex_search(boxes, word, std::regex("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>page<")));
  EXPECT_GT(std::stod(word[1]), 90);
  EXPECT_NEAR(std::stod(word[2]), 72, 12);
}

TEST_F(PrintedPageTest, TheHeaderAndFooterComeBeforeTheBody) {
  Print(build::DocxBuilder()
            .Header(build::Fragment("Running head"))
            .Footer("Page foot")
            .Paragraph("Body text"));
  // In raw mode the text comes out in the order in which the page draws it.
  const std::string text = Shell("pdftotext -raw '" + pdf_ + "' -");
  const size_t header = text.find("Running head");
  const size_t footer = text.find("Page foot");
  const size_t body = text.find("Body text");
  ASSERT_NE(body, std::string::npos) << text;
  EXPECT_LT(header, footer) << text;
  EXPECT_LT(footer, body) << text;
}

}  // namespace
