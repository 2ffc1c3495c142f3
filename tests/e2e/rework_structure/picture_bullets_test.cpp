// A list whose bullets are pictures shows each picture as its item's label. The picture is an
// inline picture like any other (a Figure); the tab after it stays at the start of the body.
#include <gtest/gtest.h>

#include <string>

#include "standins/document/builder/docx_builder.h"
#include "tests/e2e/rework_structure/rework_run.h"

namespace rework_structure {
namespace {

namespace build = standins::document::build;

/// The list that shows a picture bullet, and the one that shows a text bullet.
constexpr int kPictureBulletList = 3;
constexpr int kTextBulletList = 1;

/// The classes left on list bodies: the one that named the picture bullet is taken off.
constexpr char kListBodyClasses[] = R"(
import sys, pikepdf
pdf = pikepdf.open(sys.argv[1])
def walk(node):
  if isinstance(node, pikepdf.Array):
    for kid in node: walk(kid)
  elif isinstance(node, pikepdf.Dictionary) and '/S' in node:
    if node.S == '/LBody' and '/C' in node: print('LBody', node.C)
    walk(node.get('/K'))
walk(pdf.Root.StructTreeRoot.K)
)";

TEST(PictureBullets, ThePictureOfEachItemBecomesItsLabel) {
  build::DocxBuilder builder;
  builder.PictureBullets()
      .Paragraph("Before the list.")
      .ListItem(kPictureBulletList, 0, "First item")
      .ListItem(kPictureBulletList, 0, "Second item")
      .Paragraph("Between the lists.")
      .ListItem(kTextBulletList, 0, "A text bullet");
  ConvertedDocument document;
  ASSERT_EQ(document.Convert(builder.Bytes()), "");
  EXPECT_EQ(document.Tree(),
            "Document\n"
            "  Sect\n"
            "    P\n      \"Before the list.\"\n"
            "    L\n"
            "      LI\n"
            "        Lbl\n          Figure\n            \"\"\n"
            "        LBody\n          \" First item\"\n"
            "      LI\n"
            "        Lbl\n          Figure\n            \"\"\n"
            "        LBody\n          \" Second item\"\n"
            "    P\n      \"Between the lists.\"\n"
            "    L\n"
            "      LI\n"
            "        Lbl\n          \"\xE2\x80\xA2 \"\n"
            "        LBody\n          \"A text bullet\"\n");
  if (ConvertedDocument::HasPikepdf()) {
    EXPECT_EQ(document.RunPikepdf(kListBodyClasses), "");
  }
}

}  // namespace
}  // namespace rework_structure
