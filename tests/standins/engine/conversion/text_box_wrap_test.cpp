// A floating VML box keeps the paragraph's text off it as its w10:wrap asks: above and below
// it, beside it, or not at all.
#include <gtest/gtest.h>

#include <string>

#include "engine_fixture.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"

namespace engine_test {
namespace {

namespace build = standins::document::build;

/// A box 468 points wide and 100 high at the top left of the text area, wrapped as `wrap`.
std::string AddressBox(const std::string& wrap) {
  return "<w:r><w:pict><v:rect id=\"box\" fillcolor=\"red\" stroked=\"f\" "
         "style=\"position:absolute;margin-left:0;margin-top:0;mso-position-horizontal-relative:margin;"
         "mso-position-vertical-relative:margin;width:468pt;height:100pt;z-index:2\">" +
         wrap + "</v:rect></w:pict></w:r>";
}

/// How far from the page's top the word "Title" starts, in whole points.
int TitleTop(const std::string& wrap) {
  const std::string docx =
      build::DocxBuilder().Paragraph(build::RawInline(AddressBox(wrap)), "Title under the box").Bytes();
  const std::string path = ConvertTaggedToFile(docx, "text-box-wrap.pdf");
  const std::string box =
      Run("pdftotext -bbox " + path + " - | grep '>Title<' | sed 's/.*yMin=\"\\([0-9.]*\\)\".*/\\1/'").output;
  return box.empty() ? -1 : static_cast<int>(std::stod(box));
}

TEST(EngineTextBoxWrap, TextKeepsOffABoxThatWraps) {
  const struct {
    const char* name;
    const char* wrap;
    bool below;
  } cases[] = {
      {"top and bottom", "<w10:wrap type=\"topAndBottom\"/>", true},
      {"square, the box as wide as the text", "<w10:wrap type=\"square\"/>", true},
      {"no wrap: drawn over the text", "<w10:wrap type=\"none\"/>", false},
      {"no wrap element", "", false},
  };
  for (const auto& box : cases) {
    SCOPED_TRACE(box.name);
    const int top = TitleTop(box.wrap);
    ASSERT_GT(top, 0);
    EXPECT_EQ(top >= 172, box.below) << top;
  }
}

}  // namespace
}  // namespace engine_test
