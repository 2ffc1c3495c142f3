// What other readers make of the engine's files: qpdf finds them sound, pdftotext reads the text,
// the fonts are embedded subsets with ToUnicode, and a page renders.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/engine/exports.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"

namespace engine_test {
namespace {

namespace build = standins::document::build;

// Holds one of each thing that the text, font and rendering tests below look at, so a changed word
// here can break the list of expected strings in the first of them.
std::string ReportDocument() {
  return build::DocxBuilder()
      .Header("Running head")
      .Footer("Page footer")
      .Heading(1, "Quarterly report")
      .Paragraph("Sales grew in ", build::Bold("every"), " region", build::Footnote("Audited figures."), ".")
      .Table({{"Region", "Sales"}, {"North", "12"}, {"South", "9"}}, 1)
      .ListItem(1, 0, "first point")
      .ListItem(1, 0, "second point")
      .Paragraph("Read ", build::Hyperlink("https://example.org/", "the appendix"), " for more.")
      .Bytes();
}

TEST(EngineOutput, QpdfFindsTheFileSoundAndPdftotextReadsItsText) {
  GapWatch watch;
  const Conversion conversion = Convert(ReportDocument(), TaggedOptions());
  ASSERT_EQ(conversion.status, engine::kConvertSucceeded);
  const std::string path = SaveAndClose(conversion.document, "report.pdf");
  const CommandResult check = engine_test::Run("qpdf --check '" + path + "'");
  // qpdf ends with 2 on errors and 3 on warnings, so a zero rules out both.
  EXPECT_EQ(check.status, 0) << check.output;
  EXPECT_NE(check.output.find("No syntax or stream encoding errors"), std::string::npos) << check.output;
  const CommandResult text = engine_test::Run("pdftotext -layout '" + path + "' -");
  // Each string must come out on one line to be found. "Sales grew in every region" runs across
  // the bold word, so it also checks that no space is lost or added where runs meet; it stops at
  // "region" because the footnote's mark comes next.
  for (const char* expected : {"Running head", "Quarterly report", "Sales grew in every region", "North",
                               "12", "first point", "the appendix", "Audited figures.", "Page footer"}) {
    EXPECT_NE(text.output.find(expected), std::string::npos) << expected << "\n" << text.output;
  }
  EXPECT_TRUE(watch.gaps.empty()) << watch.gaps.front();
}

TEST(EngineOutput, FontsAreEmbeddedSubsetsWithToUnicodeAndTheMarkerFontIsOurs) {
  const Conversion conversion = Convert(ReportDocument(), TaggedOptions());
  ASSERT_EQ(conversion.status, engine::kConvertSucceeded);
  const std::string path = SaveAndClose(conversion.document, "fonts.pdf");
  const CommandResult fonts = engine_test::Run("pdffonts '" + path + "'");
  ASSERT_EQ(fonts.status, 0) << fonts.output;
  size_t subsetLines = 0;
  for (size_t at = fonts.output.find("CID TrueType"); at != std::string::npos;
       at = fonts.output.find("CID TrueType", at + 1)) {
    // The line is cut from the font type onwards, which leaves out the name. The three columns
    // stand side by side, so a single "no" among them breaks the match.
    const std::string line = fonts.output.substr(at, fonts.output.find('\n', at) - at);
    EXPECT_NE(line.find("yes yes yes"), std::string::npos) << line;  // embedded, subset, ToUnicode
    ++subsetLines;
  }
  // The loop checks nothing if no line names this font type, so the count is what makes such an
  // output fail.
  EXPECT_GE(subsetLines, 2u) << fonts.output;
  // Searched for anywhere in the output, since a subset's name is listed with a tag and a plus
  // sign in front of it.
  EXPECT_NE(fonts.output.find("DOVovadA"), std::string::npos) << fonts.output;
}

TEST(EngineOutput, APageRendersWithItsText) {
  const Conversion conversion = Convert(ReportDocument(), TaggedOptions());
  ASSERT_EQ(conversion.status, engine::kConvertSucceeded);
  const std::string path = SaveAndClose(conversion.document, "render.pdf");
  // pdftoppm adds the page number and the extension to the name it is given, so "-page" becomes
  // "-page-1.png". The number is padded to the digits of the page count, so the name looked for
  // below holds while the report stays under ten pages.
  const CommandResult render =
      engine_test::Run("pdftoppm -r 50 -png -f 1 -l 1 '" + path + "' '" + path + "-page'");
  EXPECT_EQ(render.status, 0) << render.output;
  const CommandResult listing = engine_test::Run("ls '" + path + "-page-1.png'");
  EXPECT_EQ(listing.status, 0) << listing.output;
}

}  // namespace
}  // namespace engine_test

namespace engine_test {
namespace {

TEST(EngineOutput, PdfAFilesNameTheirColourSpaceAndPdfXFilesTheirPrintingCondition) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  struct Case {
    int32_t conformance;
    const char* expected;
  };
  // The expected text is the intent's kind, its condition, whether a colour profile is embedded
  // and whether the page has a TrimBox. The PDF/A row embeds its profile; the PDF/X row only names
  // its printing condition but has the box; 0 gives no intent.
  const Case cases[] = {
      {2, "/GTS_PDFA1 sRGB IEC61966-2.1 True False\n"},
      {8, "/GTS_PDFX FOGRA39 False True\n"},
      {0, "none\n"},
  };
  const std::string docx = standins::document::build::DocxBuilder().Paragraph("text").Bytes();
  for (const Case& c : cases) {
    engine::EngineOptions options = TaggedOptions();
    options.conformance = c.conformance;
    // The flag has to go with the number: 2 lies within 1 to 6 and sets it, while 8 and 0 leave it
    // at 0.
    options.pdfA = c.conformance >= 1 && c.conformance <= 6 ? 1 : 0;
    const Conversion conversion = Convert(docx, options);
    ASSERT_EQ(conversion.status, engine::kConvertSucceeded);
    const std::string path = SaveAndClose(conversion.document, "intent.pdf");
    // The test for the key comes first because reading the first intent of a file without one
    // would raise an error instead of printing "none".
    const CommandResult intent = Python(
        path,
        "if '/OutputIntents' not in pdf.Root: print('none')\n"
        "else:\n"
        "  i = pdf.Root.OutputIntents[0]\n"
        "  print(i.S, i.OutputConditionIdentifier, '/DestOutputProfile' in i, '/TrimBox' in pdf.pages[0])");
    EXPECT_EQ(intent.output, c.expected) << c.conformance;
  }
}

}  // namespace
}  // namespace engine_test
