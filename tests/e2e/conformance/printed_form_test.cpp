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

/// A one-paragraph form, a check box before "Accept the terms", converted through the command
/// line into its own folder, which goes with the object.
class ConvertedCheckBoxForm {
 public:
  explicit ConvertedCheckBoxForm(const std::string& name)
      : folder_(fs::temp_directory_path() / ("vlmx-" + name + "-" + std::to_string(::getpid()))) {
    fs::create_directories(folder_);
    const fs::path source = folder_ / "form.docx";
    std::ofstream(source, std::ios::binary)
        << build::DocxBuilder().Paragraph(CheckBox("Agree"), "Accept the terms").Bytes();
    converted_ =
        Shell(Quoted(VellumixBinary()) + " convert " + Quoted(source.string()) + " -o " + Quoted(Pdf()));
  }
  ~ConvertedCheckBoxForm() { fs::remove_all(folder_); }
  ConvertedCheckBoxForm(const ConvertedCheckBoxForm&) = delete;
  ConvertedCheckBoxForm& operator=(const ConvertedCheckBoxForm&) = delete;

  const CommandResult& Run() const { return converted_; }
  std::string Pdf() const { return (folder_ / "form.pdf").string(); }

 private:
  fs::path folder_;
  CommandResult converted_;
};

TEST(PrintedForm, ACheckBoxLiesBesideTheTextAfterIt) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf or lxml is missing";
  const ConvertedCheckBoxForm form("form");
  ASSERT_EQ(form.Run().status, 0) << form.Run().output;
  const std::string pdf = form.Pdf();

  const std::string rect =
      Python(pdf,
             "for a in pdf.pages[0].obj.get('/Annots', []):\n"
             "  if a.get('/FT') == '/Btn': print(' '.join('%.4f' % float(v) for v in a.Rect))\n")
          .output;
  double left = 0, bottom = 0, right = 0, top = 0;
  ASSERT_EQ(std::sscanf(rect.c_str(), "%lf %lf %lf %lf", &left, &bottom, &right, &top), 4) << rect;
  const double next = WordLeft(pdf, "Accept");
  ASSERT_GE(next, 0);
  EXPECT_GT(right - left, 5) << "the box has the side of a box: " << rect;
  EXPECT_LE(right, next + kFixedPointSlack) << "the widget " << rect << " covers text starting at " << next;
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
  const ConvertedCheckBoxForm form("form-square");
  ASSERT_EQ(form.Run().status, 0) << form.Run().output;
  const std::string pdf = form.Pdf();

  const std::string found = SquaresAndWidgets(pdf);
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
}

}  // namespace
}  // namespace conformance
