// List-level fonts before the colour pass: a level with its own colour loses it, keeps its name.
#include "module/capture/list_level_fonts.h"

#include "tests/module/print_colour/print_colour_fixture.h"

namespace print_colour_test {
namespace {

class ListLevelFontsTest : public PrintColourTest {};

TEST_F(ListLevelFontsTest, ALevelWithItsOwnColourIsResetButKeepsItsFontName) {
  vlmx::DocPrepContext& prep = Open(DocxBuilder().ListItem(2, 0, "Numbered").Paragraph("Body"));
  const word::ListTemplates templates = document.ListTemplates();
  ASSERT_GE(templates.Count(), 1);
  const word::ListLevels levels = templates.Item(1).ListLevels();
  const word::Font first = levels.Item(1).Font();
  first.SetColor(0x0000FF);
  first.SetName(u"Courier New");
  vlmx::ResetListLevelFonts(prep);
  EXPECT_EQ(first.Color(), word::kUndefined);
  EXPECT_EQ(first.Name(), u"Courier New");
  EXPECT_EQ(levels.Item(2).Font().Color(), word::kUndefined) << "a level without a colour stays as it was";
}

}  // namespace
}  // namespace print_colour_test
