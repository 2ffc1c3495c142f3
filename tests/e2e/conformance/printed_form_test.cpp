// The form fields of a converted document: a check box keeps room in its line, so its widget lies
// beside the text that follows it, not over it, and exactly over the square the page draws.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "standins/document/builder/docx_builder.h"
#include "tests/e2e/conformance/vellumix_run.h"

namespace conformance {
namespace {

namespace fs = std::filesystem;
namespace build = standins::document::build;

/// What rounding to the library's fixed-point numbers may move an edge by.
constexpr double kFixedPointSlack = 0.01;

build::Fragment CheckBox(const std::string& name) {
  return build::RawInline(
      "<w:r><w:fldChar w:fldCharType=\"begin\"><w:ffData><w:name w:val=\"" + name +
      "\"/><w:enabled/><w:checkBox><w:sizeAuto/><w:default w:val=\"0\"/></w:checkBox></w:ffData>"
      "</w:fldChar></w:r><w:r><w:instrText xml:space=\"preserve\"> FORMCHECKBOX </w:instrText></w:r>"
      "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r>");
}

/// The left edge of the first word `word` that pdftotext finds on page 1.
double WordLeft(const std::string& pdf, const std::string& word) {
  const std::string boxes = Shell("pdftotext -f 1 -l 1 -bbox " + Quoted(pdf) + " -").output;
  std::smatch match;
  const std::regex line("<word xMin=\"([0-9.]+)\"[^>]*>" + word + "</word>");
  return std::regex_search(boxes, match, line) ? std::stod(match[1]) : -1;
}

TEST(PrintedForm, ACheckBoxLiesBesideTheTextAfterIt) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf or lxml is missing";
  const fs::path folder = fs::temp_directory_path() / ("vlmx-form-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const fs::path source = folder / "form.docx";
  const fs::path pdf = folder / "form.pdf";
  std::ofstream(source, std::ios::binary)
      << build::DocxBuilder().Paragraph(CheckBox("Agree"), "Accept the terms").Bytes();
  const CommandResult converted =
      Shell(Quoted(VellumixBinary()) + " convert " + Quoted(source.string()) + " -o " + Quoted(pdf.string()));
  ASSERT_EQ(converted.status, 0) << converted.output;

  const std::string rect =
      Python(pdf.string(),
             "for a in pdf.pages[0].obj.get('/Annots', []):\n"
             "  if a.get('/FT') == '/Btn': print(' '.join('%.4f' % float(v) for v in a.Rect))\n")
          .output;
  double left = 0, bottom = 0, right = 0, top = 0;
  ASSERT_EQ(std::sscanf(rect.c_str(), "%lf %lf %lf %lf", &left, &bottom, &right, &top), 4) << rect;
  const double next = WordLeft(pdf.string(), "Accept");
  ASSERT_GE(next, 0);
  EXPECT_GT(right - left, 5) << "the box has the side of a box: " << rect;
  EXPECT_LE(right, next + kFixedPointSlack) << "the widget " << rect << " covers text starting at " << next;
  fs::remove_all(folder);
}

/// The page's stroked rectangles ("square x y width height") and check box widgets ("widget ...").
std::string SquaresAndWidgets(const std::string& pdf) {
  return Python(pdf,
                "page = pdf.pages[0]\n"
                "ops = pikepdf.parse_content_stream(page)\n"
                "for (operands, op), (_, after) in zip(ops, ops[1:]):\n"
                "  if str(op) == 're' and str(after) == 'S':\n"
                "    print('square', ' '.join('%.4f' % float(v) for v in operands))\n"
                "for a in page.obj.get('/Annots', []):\n"
                "  if a.get('/FT') == '/Btn':\n"
                "    r = pikepdf.Rectangle(a.Rect)\n"
                "    print('widget', '%.4f %.4f %.4f %.4f' % (r.llx, r.lly, r.width, r.height))\n")
      .output;
}

TEST(PrintedForm, TheWidgetLiesExactlyOverTheSquareThePageDraws) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf or lxml is missing";
  const fs::path folder = fs::temp_directory_path() / ("vlmx-form-square-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const fs::path source = folder / "form.docx";
  const fs::path pdf = folder / "form.pdf";
  std::ofstream(source, std::ios::binary)
      << build::DocxBuilder().Paragraph(CheckBox("Agree"), "Accept the terms").Bytes();
  const CommandResult converted =
      Shell(Quoted(VellumixBinary()) + " convert " + Quoted(source.string()) + " -o " + Quoted(pdf.string()));
  ASSERT_EQ(converted.status, 0) << converted.output;

  const std::string found = SquaresAndWidgets(pdf.string());
  double square[4] = {}, widget[4] = {};
  ASSERT_EQ(std::sscanf(found.c_str(), "square %lf %lf %lf %lf\nwidget %lf %lf %lf %lf", &square[0],
                        &square[1], &square[2], &square[3], &widget[0], &widget[1], &widget[2], &widget[3]),
            8)
      << "one square, then its widget: " << found;
  // The square's outline lies inside the widget's box, as the widget's own box does.
  constexpr double kOutlineInset = 0.25;
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(square[i], widget[i] + kOutlineInset, kFixedPointSlack) << found;
    EXPECT_NEAR(square[i + 2], widget[i + 2] - 2 * kOutlineInset, kFixedPointSlack) << found;
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace conformance
