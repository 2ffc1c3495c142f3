// The pictures that the rasterisation attaches are named rc1, rc2, ... for the whole process: a
// second conversion goes on counting, so its names never repeat the first one's.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "module/include/last_error.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"
#include "tests/e2e/tagged_route/tagged_route.h"

namespace tagged_route {
namespace {

namespace build = standins::document::build;

/// A paragraph that starts with a check box, which the styling cuts out and rasterises.
std::string CheckBoxDocument() {
  const std::string box =
      "<w:r><w:fldChar w:fldCharType=\"begin\"><w:ffData><w:name w:val=\"Agree\"/><w:enabled/>"
      "<w:checkBox><w:sizeAuto/><w:default w:val=\"1\"/></w:checkBox></w:ffData></w:fldChar></w:r>"
      "<w:r><w:instrText xml:space=\"preserve\"> FORMCHECKBOX </w:instrText></w:r>"
      "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r>";
  return build::DocxBuilder().Header("Form").Paragraph(build::RawInline(box), " I agree").Bytes();
}

/// The names of the files associated with structure elements, in tree order, one a line.
const std::string kAlternateNames = ForEachElement(
    "def visit(node):\n"
    "  files = node.get('/AF')\n"
    "  if files is None: return\n"
    "  for f in (files if isinstance(files, pikepdf.Array) else [files]): print(str(f.get('/UF', "
    "f.get('/F'))))\n");

TEST(AlternateNames, ASecondConversionGoesOnCountingTheNames) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  std::string names[2];
  for (std::string& named : names) {
    TaggedRoute route;
    ASSERT_EQ(route.Convert(CheckBoxDocument()), vlmx::last_error::Success);
    named = Python(route.Pdf(), kAlternateNames).output;
  }
  ASSERT_THAT(names[0], ::testing::MatchesRegex("rc[0-9]+\\.svg\n")) << names[0];
  ASSERT_THAT(names[1], ::testing::MatchesRegex("rc[0-9]+\\.svg\n")) << names[1];
  EXPECT_EQ(std::stoi(names[1].substr(2)), std::stoi(names[0].substr(2)) + 1);
}

}  // namespace
}  // namespace tagged_route
