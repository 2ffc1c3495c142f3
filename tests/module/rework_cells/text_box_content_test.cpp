// The content walk of a text box: nothing happens without a shape number, and a shape Word does
// not know ends it quietly.
#include "module/tagging/rework_steps/text_box_content.h"
#include "tests/module/rework_steps/rework_fixture.h"

namespace rework_test {
namespace {

class TextBoxContent : public ReworkTest {
 protected:
  void SetUp() override {
    ReworkTest::SetUp();
    tagging = &Open(DocxBuilder().Paragraph("x"));
    textBox = Add("TextBox");
    Add("P", textBox);
  }

  vlmx::TaggingContext* tagging = nullptr;
  pdf::Element textBox;
};

TEST_F(TextBoxContent, AnIdentifierWithoutANumberLeavesTheTextBoxAlone) {
  for (const char* identifier : {"", "TBD", "inTB", "inTB99999999999"})
    vlmx::TagTextBoxContent(*tagging, textBox, identifier);
  EXPECT_EQ(Tree(textBox), "TextBox\n  P\n");
  EXPECT_TRUE(recorder.Reports().empty()) << "no error is raised, none swallowed";
}

TEST_F(TextBoxContent, AShapeNumberWordDoesNotKnowEndsTheWalkQuietly) {
  vlmx::TagTextBoxContent(*tagging, textBox, "inTB5");
  IgnoreSwallowedErrors();
  EXPECT_EQ(Tree(textBox), "TextBox\n  P\n");
}

}  // namespace
}  // namespace rework_test
