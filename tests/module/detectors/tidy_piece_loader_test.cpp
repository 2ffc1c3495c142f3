// A long export read in pieces side by side gives, byte for byte, the document the whole parse
// gives; what the cut cannot vouch for is read whole.
#include "module/styling/tidy_piece_loader.h"

#include <tinyxml2.h>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include "module/styling/html_piece_cut.h"
#include "module/styling/ordered_workers.h"
#include "module/styling/table_style_provider.h"
#include "module/styling/tidy_run.h"
#include "platform/win/paths.h"

namespace detectors_test {
namespace {

/// Small enough that every top-level element starts a piece.
constexpr size_t kTinyPieces = 1;

std::string Printed(const tinyxml2::XMLDocument& xml) {
  tinyxml2::XMLPrinter printer;
  xml.Print(&printer);
  return printer.CStr();
}

/// The document the whole parse gives, printed.
std::string WholeTree(const std::string& html) {
  vlmx::TidyRun tidy;
  tinyxml2::XMLDocument xml(true, tinyxml2::PRESERVE_WHITESPACE);
  if (!tidy.SetOptions() || !tidy.Parse(html) || !tidy.Clean() || !tidy.ReadInto(xml)) return "failed";
  return Printed(xml);
}

/// The document the pieces give, printed; "whole" when the cut refuses, "failed" when the join does.
std::string PieceTree(const std::string& html, size_t pieceBytes = kTinyPieces) {
  const std::vector<vlmx::HtmlPiece> pieces = vlmx::CutHtmlIntoPieces(html, pieceBytes);
  if (pieces.empty()) return "whole";
  tinyxml2::XMLDocument xml(true, tinyxml2::PRESERVE_WHITESPACE);
  return vlmx::LoadTidyPieces(pieces, xml) ? Printed(xml) : "failed";
}

constexpr const char* kHead =
    "<html>\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n"
    "<style>\np.MsoNormal {margin:0in;}\n</style>\n</head>\n<body lang=\"EN-US\">\n";

std::string Export(const std::string& sections) { return kHead + sections + "</body>\n</html>\n"; }

std::string Section(int number, const std::string& content) {
  return "<div class=\"WordSection" + std::to_string(number) + "\">\n" + content + "</div>\n";
}

constexpr const char* kBreak = "<br clear=\"all\" style='page-break-before:always'>\n";

const std::string kTable =
    "<table class=\"MsoTableGrid\" border=\"1\" cellspacing=\"0\" cellpadding=\"0\" "
    "style='border-collapse:collapse;border:none'>\n<thead>\n <tr>\n  <td width=\"96\" valign=\"top\" "
    "style='width:72.0pt;border:solid windowtext 0.5pt'>\n<p class=\"MsoNormal\">Head</p>\n  </td>\n"
    " </tr>\n</thead>\n <tr>\n  <td width=\"96\" valign=\"middle\" rowspan=\"2\">\n<p "
    "class=\"MsoNormal\"></p>\n"
    "<table class=\"MsoTableGrid\" border=\"0\">\n <tr>\n  <td width=\"48\" valign=\"top\">\n"
    "<p class=\"MsoNormal\">a &amp; b &lt;c&gt;</p>\n  </td>\n </tr>\n</table>\n  </td>\n </tr>\n</table>\n";

TEST(TidyPieceLoader, GivesTheWholeParsesDocument) {
  const std::string cases[] = {
      // Sections with breaks between them, empty paragraphs that cleaning drops, centred and
      // nested tables, a head row.
      Export(Section(1, "<p class=\"MsoNormal\">One</p>\n<p class=\"MsoNormal\"></p>\n" + kTable +
                            "<div align=\"center\">\n" + kTable + "</div>\n") +
             kBreak + Section(2, kTable + "<p class=\"MsoNormal\">Two \xE2\x82\xAC</p>\n" + kTable) + kBreak +
             Section(3, "<p class=\"MsoNormal\"></p>\n")),
      // A section with one element only, which must not be merged into the division around it.
      Export(Section(1, "<p>x</p>\n<div align=\"center\">\n" + kTable + "</div>\n<p>y</p>\n")),
      // Upper-case names and a comment between the elements.
      Export(Section(1, "<P>x</P>\n<!-- note <table> -->\n<TABLE><TR><TD>y</TD></TR></TABLE>\n<p>z</p>\n")),
  };
  for (const std::string& html : cases) {
    const std::string whole = WholeTree(html);
    ASSERT_NE(whole, "failed");
    EXPECT_EQ(PieceTree(html), whole) << html;
    EXPECT_GT(vlmx::CutHtmlIntoPieces(html, kTinyPieces).size(), 2u);
  }
}

TEST(TidyPieceLoader, CutsOnlyWhatItCanVouchFor) {
  const struct {
    const char* why;
    std::string html;
  } cases[] = {
      {"an end tag left out", Export(Section(1, "<p>a\n<p>b</p>\n<p>c</p>\n"))},
      {"end tags out of order",
       Export(Section(1, "<p>a</p>\n<table><tr><td>b</tr></td></table>\n<p>c</p>\n"))},
      {"inline markup", Export(Section(1, "<p>a</p>\n<p><span>b</span></p>\n<p>c</p>\n"))},
      {"a style in the body", Export(Section(1, "<p>a</p>\n<style>p {}</style>\n<p>c</p>\n"))},
      {"a bare angle bracket", Export(Section(1, "<p>a</p>\n<p>1 < 2</p>\n<p>c</p>\n"))},
      {"an unclosed value", Export(Section(1, "<p>a</p>\n<p class=\"x>b</p>\n<p>c</p>\n"))},
      {"a quote in a bare value", Export(Section(1, "<p title=it's>a</p>\n<p>b</p>\n<p title='c'>c</p>\n"))},
      {"a line end in a value", Export(Section(1, "<p>a</p>\n<p title=\"b\n\">b</p>\n<p>c</p>\n"))},
      {"no html element", "<body>" + Section(1, "<p>a</p>\n<p>b</p>\n") + "</body>"},
      {"text after the document", Export(Section(1, "<p>a</p>\n<p>b</p>\n")) + "x"},
  };
  for (const auto& [why, html] : cases) EXPECT_EQ(PieceTree(html), "whole") << why;
  EXPECT_EQ(PieceTree(Export(Section(1, "<p>a</p>\n<p>b</p>\n")), 1 << 20), "whole") << "one piece only";
}

TEST(TidyPieceLoader, RefusesAPieceThatWouldReadBackOtherwiseThanCopied) {
  // A value-less attribute is printed as name="name"; the whole document then takes the printed way.
  const std::string html =
      Export(Section(1, "<p>a</p>\n<table><tr><td nowrap>b</td></tr></table>\n<p>c</p>\n"));
  EXPECT_EQ(PieceTree(html), "failed");
}

/// The document the table step reads back from a file, printed; "failed" when it fails.
std::string LoadedTree(const std::string& html) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "tidy_piece_loader_test.html";
  std::ofstream(file, std::ios::binary) << html;
  tinyxml2::XMLDocument xml(true, tinyxml2::PRESERVE_WHITESPACE);
  const int32_t loaded =
      vlmx::CTableStyleProvider::LoadCleanTablesHtml(win::FromNativePath(file.string()), xml);
  std::filesystem::remove(file);
  return loaded == 0 ? Printed(xml) : "failed";
}

/// An export long enough to be read in pieces: sections of paragraphs and tables.
std::string LongExport(const std::string& odd) {
  std::string sections;
  for (int number = 1; number <= 8; ++number) {
    std::string content;
    for (int i = 0; i < 120; ++i)
      content +=
          "<p class=\"MsoNormal\">" + std::string(300, 'a' + static_cast<char>(i % 26)) + "</p>\n" + kTable;
    if (number == 5) content += odd;
    sections += (number > 1 ? kBreak : "") + Section(number, content);
  }
  return Export(sections);
}

TEST(TidyPieceLoader, TheTableStepReadsALongFileInPiecesOrWholeAsTheWholeParseDoes) {
  const std::string cases[] = {
      LongExport(""),
      LongExport("<table><tr><td nowrap>printed</td></tr></table>\n"),  // read back the printed way
      LongExport("<p><span>inline</span></p>\n"),                       // not cut at all
  };
  for (const std::string& html : cases) {
    ASSERT_GT(html.size(), 512u * 1024u);
    const std::string whole = WholeTree(html);
    ASSERT_NE(whole, "failed");
    EXPECT_EQ(LoadedTree(html), whole);
  }
  EXPECT_GT(vlmx::CutHtmlIntoPieces(LongExport(""), 96 * 1024).size(), 4u);
}

TEST(OrderedWorkers, RunsEveryIndexOnceAndNeverFarAheadOfTheCaller) {
  constexpr size_t kCount = 200;
  constexpr size_t kWindow = 3;
  std::vector<std::atomic<int>> runs(kCount);
  std::atomic<size_t> finished = 0;
  std::atomic<bool> ranAhead = false;
  vlmx::OrderedWorkers workers(kCount, 4, kWindow, [&](size_t index) {
    if (index >= finished + kWindow) ranAhead = true;
    ++runs[index];
  });
  for (size_t i = 0; i < kCount; ++i) {
    workers.WaitFor(i);
    EXPECT_EQ(runs[i], 1) << i;
    finished = i + 1;
    workers.Finished(i);
  }
  EXPECT_FALSE(ranAhead);
}

}  // namespace
}  // namespace detectors_test
