// Whole conversions through the command line: a cancel by Ctrl-C, and the warnings of what was
// substituted or stands in the way of PDF/UA.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "standins/document/builder/docx_builder.h"
#include "tests/cli/run_vellumix.h"
#include "tests/support/media_bytes.h"
#include "tests/support/shared_folder.h"

namespace {

namespace fs = std::filesystem;
namespace build = standins::document::build;
using cli_test::Outcome;
using cli_test::RunVellumix;

// Reads the file as raw bytes. A file that cannot be opened gives an empty string rather than an
// error, so a caller that needs the file to exist must check that separately.
std::string Contents(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

/// The smallest well-formed U3D file: its file header block alone, version 0, no declarations.
const std::string kSmallestU3d = std::string("U3D\0", 4) + std::string("\x18\0\0\0", 4) +
                                 std::string(4, '\0') + std::string(8, '\0') + std::string("\x24\0\0\0", 4) +
                                 std::string("\x24\0\0\0\0\0\0\0", 8) + std::string("\x6a\0\0\0", 4);

// Counts the places where the part begins. The search resumes one character after each hit, so
// overlapping hits count: "aa" is found twice in "aaa". The tests use it with "\n" to count lines
// and with "%" to count the figures in one drawing of the bar.
size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Runs real conversions in a folder of its own. Write always stores to document.docx and Convert
// always writes document.pdf, so a second call within a test replaces the files of the first. A
// test that loops over cases must remove the old PDF itself if a leftover one could be mistaken
// for a result.
class Conversion : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("vellumix-outcome-" + std::to_string(::getpid()));
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  std::string Write(const build::DocxBuilder& builder) {
    const fs::path path = folder / "document.docx";
    std::ofstream(path, std::ios::binary) << builder.Bytes();
    return path.string();
  }
  Outcome Convert(const std::string& source, const std::string& options,
                  const std::string& environment = "") {
    // The paths stand in single quotes for the shell, so they must not contain one themselves. The
    // options are passed unquoted, so that one string can hold several. The environment settings,
    // such as the point of interruption, go to RunVellumix separately.
    return RunVellumix("convert '" + source + "' -o '" + Output() + "' " + options, environment);
  }
  std::string Output() const { return (folder / "document.pdf").string(); }

  fs::path folder;
};

TEST_F(Conversion, CtrlCCancelsThroughTheModuleAndLeavesNoPdfAndTheDocumentAsItWas) {
  const std::string source =
      Write(build::DocxBuilder()
                .Heading(1, "Cancelled")
                .Paragraph("A paragraph with ", build::Hyperlink("https://example.org", "a link"))
                .Paragraph("A note", build::Footnote("The note.")));
  // Taken before the first run, because the document is compared byte for byte after each cancel.
  const std::string before = Contents(source);
  // One cancel near the start and one past the middle, so that both an early and a late stop have
  // to clean up after themselves.
  for (const std::string percent : {"1", "60"}) {
    const Outcome outcome = Convert(source, "", "VELLUMIX_INTERRUPT_AT=" + percent);
    // 130 is the shell's convention for a program ended by Ctrl-C: 128 plus 2, the number of
    // SIGINT.
    EXPECT_EQ(outcome.status, 130) << percent << ": " << outcome.errors;
    EXPECT_NE(outcome.errors.find("cancelled"), std::string::npos) << outcome.errors;
    EXPECT_FALSE(fs::exists(Output())) << percent;
    EXPECT_EQ(Contents(source), before) << percent;
  }
  // The same document converts when nobody interrupts.
  EXPECT_EQ(Convert(source, "").status, 0);
  // Without this check the loop would also pass for a document that never yields a PDF at all.
  EXPECT_TRUE(fs::exists(Output()));
}

// The save reports no progress, so there is nothing to stop at: the save is finished and said so,
// and the PDF it replaces stays whole until the new one is.
TEST_F(Conversion, CtrlCDuringTheSaveFinishesItAndSaysSo) {
  const std::string source = Write(build::DocxBuilder().Heading(1, "Saved").Paragraph("Body."));
  // Puts a file that is no PDF at the output path, so that the %PDF- header found afterwards
  // proves it was replaced.
  std::ofstream(Output()) << "an older PDF";
  const Outcome outcome = Convert(source, "", "VELLUMIX_INTERRUPT_AT=save");
  EXPECT_EQ(outcome.status, 0) << outcome.errors;
  // The exact text is compared: the interrupt yields this one notice, with neither a cancel
  // message nor a warning beside it.
  EXPECT_EQ(outcome.errors, "vellumix: finishing the save; the PDF is complete in a moment\n");
  EXPECT_TRUE(Contents(Output()).starts_with("%PDF-"));
  // The header alone would also fit a file cut short. qpdf reads the structure and exits with 0
  // only when it finds neither errors nor warnings.
  EXPECT_EQ(std::system(("qpdf --check '" + Output() + "' >/dev/null").c_str()), 0);
}

// On a terminal each drawing of the bar holds one figure, the conversion's, and names the stages
// that report nothing of their own.
TEST_F(Conversion, TheProgressBarShowsOneFigureAndTheSave) {
  if (std::system("command -v script >/dev/null 2>&1") != 0) GTEST_SKIP() << "script (util-linux) is missing";
  const std::string source = Write(build::DocxBuilder()
                                       .Heading(1, "Progress")
                                       .Paragraph("A note", build::Footnote("The note."))
                                       .Paragraph("An end", build::Endnote("The end note.")));
  // The path is made absolute before it is nested inside the command that script runs.
  const std::string binary = fs::absolute(cli_test::VellumixBinary()).string();
  // script gives the command a pseudo-terminal, which the bar needs in order to be drawn. With -e
  // it hands on the command's exit status, with -q it leaves out its own messages, and its
  // transcript goes to /dev/null. RunCaptured returns what was shown in the errors field.
  const Outcome shown = cli_test::RunCaptured("script -qec \"'" + binary + "' convert '" + source + "' -o '" +
                                              Output() + "'\" /dev/null </dev/null");
  EXPECT_EQ(shown.status, 0) << shown.errors;
  size_t drawings = 0;
  std::istringstream pieces(shown.errors);
  // The bar is redrawn by returning to the start of the line, so splitting at '\r' gives one piece
  // for each drawing. Pieces without " [" are other output and are skipped.
  for (std::string piece; std::getline(pieces, piece, '\r');) {
    if (piece.find(" [") == std::string::npos) continue;
    ++drawings;
    EXPECT_EQ(Count(piece, "%"), 1u) << piece;
    EXPECT_EQ(piece.find("percent"), std::string::npos) << piece;
  }
  // At least four drawings must have been seen. Otherwise the checks in the loop could pass
  // because no piece ever looked like a bar.
  EXPECT_GT(drawings, 3u) << shown.errors;
  EXPECT_NE(shown.errors.find("Marking notes "), std::string::npos) << shown.errors;
  EXPECT_NE(shown.errors.find("100% Finishing the PDF"), std::string::npos) << shown.errors;
  EXPECT_NE(shown.errors.find("100% Saving the PDF"), std::string::npos) << shown.errors;
}

// pdfinfo's page count of a PDF, or -1.
int32_t PdfPageCount(const std::string& pdf) {
  // Messages from pdfinfo are dropped, because a missing PDF is an expected case here: it prints
  // no page line then, and the result stays -1.
  const std::string command = "pdfinfo '" + pdf + "' 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return -1;
  // Changes only when a line begins with "Pages:" followed by a number. A line such as "Page
  // size:" fails to match at its fifth character and leaves the value alone.
  int32_t pages = -1;
  char line[512];
  while (std::fgets(line, sizeof line, pipe) != nullptr) std::sscanf(line, "Pages: %d", &pages);
  pclose(pipe);
  return pages;
}

TEST_F(Conversion, APageRangeIsHeldAgainstThePagesOfTheDocument) {
  // Two page breaks make three pages, which the ranges below are measured against.
  const std::string source = Write(build::DocxBuilder()
                                       .Paragraph("Page one")
                                       .Paragraph(build::PageBreak(), "Page two")
                                       .Paragraph(build::PageBreak(), "Page three"));
  struct Case {
    std::string pages;
    int status;
    int32_t pdfPages;  // -1: no PDF
    std::string message;
  };
  // A range that reaches past the end is cut: 2-9 becomes 2-3, so the PDF has 2 pages and the
  // status stays 0 with a warning. A range that starts past the end, like 4-5 or 7, leaves nothing
  // to convert and counts as wrong usage, status 2 and no PDF.
  const Case cases[] = {
      {"2-3", 0, 2, ""},
      {"3", 0, 1, ""},
      {"2-9", 0, 2,
       "warning: " + source + ": --pages 2-9: the document has 3 pages, so only --pages 2-3 are converted"},
      {"4-5", 2, -1, source + ": --pages 4-5: the document has only 3 pages, so nothing was converted"},
      {"7", 2, -1, "--pages 7: the document has only 3 pages"},
  };
  for (const Case& c : cases) {
    // Drops the PDF of the case before. Otherwise the two pages left by 2-9 would be counted for
    // 4-5, where -1 is expected.
    fs::remove(Output());
    const Outcome outcome = Convert(source, "--pages " + c.pages);
    EXPECT_EQ(outcome.status, c.status) << c.pages << ": " << outcome.errors;
    EXPECT_EQ(PdfPageCount(Output()), c.pdfPages) << c.pages;
    if (c.message.empty()) {
      // A range that fits must pass in silence.
      EXPECT_EQ(outcome.errors, "") << c.pages;
    } else {
      EXPECT_NE(outcome.errors.find(c.message), std::string::npos) << c.pages << ": " << outcome.errors;
      EXPECT_EQ(Count(outcome.errors, "\n"), 1u) << outcome.errors;
    }
  }
}

/// A legacy text form field without a help text.
constexpr char kTextField[] =
    "<w:r><w:fldChar w:fldCharType=\"begin\"><w:ffData><w:name w:val=\"Name\"/><w:enabled/>"
    "<w:textInput/></w:ffData></w:fldChar></w:r><w:r><w:instrText> FORMTEXT </w:instrText></w:r>"
    "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r><w:r><w:t>     </w:t></w:r>"
    "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r>";

// Both routes' warnings are read from the finished PDF, so they tell what it holds, and only that.
TEST_F(Conversion, PdfUaWarnsOfWhatOnlyTheAuthorCanMendOnEitherRoute) {
  // Each expected warning has its cause here: no title is set, the picture after the page break
  // has an empty description, a heading of level 3 follows one of level 1, and the form field
  // carries no help text.
  const std::string source = Write(build::DocxBuilder()
                                       .Heading(1, "First")
                                       .Paragraph("Text")
                                       .Paragraph(build::PageBreak(), build::Picture(""))
                                       .Heading(3, "Too deep")
                                       .Paragraph("Body.")
                                       .Paragraph("Name: ", build::RawInline(kTextField)));
  for (const std::string route : {"engine", "print"}) {
    const Outcome outcome = Convert(source, "--pdfua --route " + route);
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    // As many warnings as lines means that nothing but warnings was printed, given one warning to
    // a line.
    EXPECT_EQ(Count(outcome.errors, "warning"), Count(outcome.errors, "\n")) << outcome.errors;
    for (const std::string expected :
         {"PDF/UA: the document has no title", "PDF/UA: page 2: a picture has no description",
          "PDF/UA: page 2: a heading of level 3 follows one of level 1",
          "PDF/UA: a form field has no tooltip"})
      EXPECT_EQ(Count(outcome.errors, expected), 1u) << route << ": " << outcome.errors;
    EXPECT_EQ(outcome.errors.find("answered yes"), std::string::npos) << route << ": " << outcome.errors;
  }
}

// A 3D or media control is a figure too, but not a picture: the warning says what it plays.
TEST_F(Conversion, AControlWithoutDescriptionIsNamedByWhatItPlays) {
  // The title keeps the missing-title warning away, so what is left to report is the control that
  // is inserted below.
  const std::string source =
      Write(build::DocxBuilder().Title("Controls").Heading(1, "Media").Paragraph("Text"));
  const fs::path model = folder / "part.u3d";
  const fs::path clip = folder / "clip.mp4";
  std::ofstream(model, std::ios::binary) << kSmallestU3d;
  std::ofstream(clip, std::ios::binary) << test_support::PlayableMp4();
  struct Case {
    std::string command;
    std::string kind;
  };
  const Case cases[] = {{"insert-3d '" + source + "' '" + model.string() + "'", "a 3D model"},
                        {"insert-media '" + source + "' '" + clip.string() + "'", "a media clip"}};
  // Both cases write to this one path, so the second control replaces the document of the first
  // and never joins it.
  const std::string withControl = (folder / "with-control.docx").string();
  for (const Case& c : cases) {
    const Outcome inserted = RunVellumix(c.command + " -o '" + withControl + "'");
    // Stops the test here, because the conversions below need the document that this command
    // makes.
    ASSERT_EQ(inserted.status, 0) << c.command << ": " << inserted.errors;
    for (const std::string route : {"engine", "print"}) {
      const Outcome outcome = Convert(withControl, "--pdfua --route " + route);
      EXPECT_EQ(outcome.status, 0) << outcome.errors;
      EXPECT_NE(outcome.errors.find("PDF/UA: page 1: " + c.kind + " has no description"), std::string::npos)
          << route << ": " << outcome.errors;
      // The control must not be reported a second time, or instead, as a picture.
      EXPECT_EQ(outcome.errors.find("picture"), std::string::npos) << route << ": " << outcome.errors;
    }
  }
}

TEST_F(Conversion, AnAccessibleDocumentGetsNoPdfUaWarning) {
  // The counterpart to the warnings above: a title, a described picture, and headings that go from
  // level 1 to 2 without a gap.
  const std::string source = Write(build::DocxBuilder()
                                       .Title("A titled report")
                                       .Heading(1, "First")
                                       .Paragraph(build::Picture("A chart of the sales"))
                                       .Heading(2, "Second")
                                       .Paragraph("Body."));
  const Outcome outcome = Convert(source, "--pdfua");
  EXPECT_EQ(outcome.status, 0) << outcome.errors;
  EXPECT_EQ(outcome.errors.find("PDF/UA"), std::string::npos) << outcome.errors;
}

// The face that fontconfig matches for a pattern, e.g. "sans-serif:lang=zh-cn": the first family,
// which the warning names, and the PostScript name, which the PDF's font carries.
struct MatchedFace {
  std::string family;
  std::string postScriptName;
};

// Asks fontconfig for the face it would choose on this machine, so the expected names are not
// fixed in the test. The format prints two lines without a final line break, for example "DejaVu
// Sans" and then "DejaVuSans", which are split at the first break. Output without a break is
// returned as the family with an empty PostScript name.
MatchedFace MatchFace(const std::string& pattern) {
  const Outcome matched =
      cli_test::RunCaptured("fc-match -f '%{family[0]}\\n%{postscriptname}' '" + pattern + "'");
  const std::string& text = matched.errors;
  const size_t split = text.find('\n');
  if (split == std::string::npos) return {text, ""};
  return {text.substr(0, split), text.substr(split + 1)};
}

// A missing family is drawn by an installed one of its own kind, and the warning names the face
// that really drew the text, which is the one in the PDF.
TEST_F(Conversion, AFontThatIsNotInstalledIsNamedWithTheFaceOfItsKindThatDrewIt) {
  struct Case {
    std::string family;
    std::string text;
    std::string kind;  // a fontconfig pattern for the kind
  };
  // The kind is to be told from the family's name for the Latin rows: "Serif" in the name asks for
  // a serif face, the others for a sans-serif one. The Chinese and Japanese rows add a language to
  // the pattern, so that the matched face is one meant for that script.
  const Case cases[] = {
      {"Comic Sans MS", "Drawn with another face.", "sans-serif"},
      {"Quirkwood Grotesk", "Drawn with another face.", "sans-serif"},
      {"Quirkwood Old Style Serif", "Drawn with another face.", "serif"},
      {"SimSun", "\u4e2d\u6587\u7684\u5b57", "sans-serif:lang=zh-cn"},
      {"MS Mincho", "\u65e5\u672c\u8a9e\u306e\u30c6\u30ad\u30b9\u30c8", "sans-serif:lang=ja"},
  };
  for (const Case& c : cases) {
    const MatchedFace drawnBy = MatchFace(c.kind);
    ASSERT_FALSE(drawnBy.family.empty()) << c.kind;
    // An empty name would reduce the search in the pdffonts listing to "+ " and say nothing about
    // the face.
    ASSERT_FALSE(drawnBy.postScriptName.empty()) << c.kind;
    const std::string source = Write(build::DocxBuilder().Paragraph(build::InFont(c.family, c.text)));
    for (const std::string route : {"engine", "print"}) {
      const Outcome outcome = Convert(source, "--route " + route);
      EXPECT_EQ(outcome.status, 0) << outcome.errors;
      // Whole-text comparison: one warning for the font and nothing else, worded alike on both
      // routes.
      EXPECT_EQ(outcome.errors, "vellumix: warning: " + source + ": the font \"" + c.family +
                                    "\" is not installed; \"" + drawnBy.family + "\" draws its text\n")
          << route;
      const Outcome fonts = cli_test::RunCaptured("pdffonts '" + Output() + "'");
      // A subset font is listed as six letters, a plus sign and its PostScript name. The "+" in
      // front and the space behind pin the whole name, so "DejaVuSans" is not found in
      // "ABCDEF+DejaVuSans-Bold".
      EXPECT_NE(fonts.errors.find("+" + drawnBy.postScriptName + " "), std::string::npos)
          << c.family << " on the " << route << " route: " << fonts.errors;
    }
  }
}

/// A chart part whose one plot is of a kind that is not drawn: a radar chart.
constexpr char kRadarChart[] =
    "<c:chartSpace xmlns:c=\"http://schemas.openxmlformats.org/drawingml/2006/chart\"><c:chart><c:plotArea>"
    "<c:radarChart><c:ser><c:idx val=\"0\"/><c:val><c:numLit><c:ptCount val=\"1\"/><c:pt "
    "idx=\"0\"><c:v>1</c:v>"
    "</c:pt></c:numLit></c:val></c:ser></c:radarChart></c:plotArea></c:chart></c:chartSpace>";

TEST_F(Conversion, AChartThatIsNotDrawnIsNamedWithItsPage) {
  // Drawing sizes are given in English Metric Units, 914400 to the inch, so the chart is 2743200
  // wide and 1828800 high.
  constexpr int64_t kInch = 914400;
  const std::string chart =
      Write(build::DocxBuilder().Paragraph(build::InlineChart(kRadarChart, "Radar", 3 * kInch, 2 * kInch)));
  const Outcome outcome = Convert(chart, "");
  // A chart that cannot be drawn costs a warning, not the conversion.
  EXPECT_EQ(outcome.status, 0) << outcome.errors;
  EXPECT_NE(outcome.errors.find("warning: " + chart + ": page 1: a chart is not drawn"), std::string::npos)
      << outcome.errors;
}

}  // namespace
