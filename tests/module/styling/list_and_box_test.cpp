// List items and text boxes styled by the styler's own steps, on elements of converted
// documents.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/styling/dynamic_view_styler.h"
#include "module/tagging/tagging_context.h"
#include "platform/pdf/ft_doc_creation_private.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"
#include "platform/word/all.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"
#include "tests/module/styling/styled_conversion.h"

namespace {

namespace build = standins::document::build;
using build::DocxBuilder;
using styling_test::StyledConversion;
using ::testing::HasSubstr;
using ::testing::Not;

/// Word's automatic colour.
constexpr int32_t kAutomatic = static_cast<int32_t>(0xFF000000);

// The running head is there for the engine, which reports its decoration counts only for documents
// with a header.
DocxBuilder WithHeader() {
  DocxBuilder builder;
  builder.Header("Running head");
  return builder;
}

// Makes a paragraph an item on the first level of list 1, as raw WordprocessingML. Extra
// properties go behind the numbering, and the text is not escaped, so it must be free of markup
// characters.
std::string ListParagraph(const std::string& properties, const std::string& text) {
  return "<w:p><w:pPr><w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"1\"/></w:numPr>" + properties +
         "</w:pPr><w:r><w:t>" + text + "</w:t></w:r></w:p>";
}

std::string TypeName(pdf::Element element) {
  return vlmx::AtomText(vlmx::CallHost(pdf::StructRead::Type, element));
}

// Calls the styler's element step directly on one list body, with the Word paragraph that belongs
// to it, and checks where the results land: the alignment on the item, and the indentation state
// in the styler.
TEST(ListStyling, AListItemTakesItsParagraphsAlignment) {
  StyledConversion styled(
      WithHeader().RawBlock(ListParagraph("<w:jc w:val=\"center\"/>", "centred item")).Bytes());
  vlmx::TaggingContext& context = styled.Conversion().Context();
  ASSERT_NE(context.m_styler, nullptr);
  const pdf::Element body = styled.Conversion().Find("LBody");
  // The handle is checked before use, so a conversion that makes no list body ends the test here
  // instead of passing a null element to the styler.
  ASSERT_FALSE(body.IsNone());
  // Word counts paragraphs from 1, and the list item is the first paragraph of the document body;
  // the header is a separate story.
  word::Paragraph paragraph = word::Document(context.m_document.Object()).Paragraphs().Item(1);
  uint8_t continueFlag = 1;
  int32_t counter = 0;
  context.m_styler->StyleElement(body, paragraph, continueFlag, counter, {}, {});
  // The item's new style holds the alignment; the body, a list paragraph, is styled with no flags.
  EXPECT_THAT(styled.Tree(), HasSubstr("    LI {} <text-align=center>\n"
                                       "      Lbl \"\u2022 \" {size 11, weight normal}\n"
                                       "      LBody \"centred item\" {size 11, weight normal}\n"));
  EXPECT_NE(context.m_styler->listIndentState, nullptr) << "the first item starts the indentation state";
  EXPECT_TRUE(context.m_styler->listItemQueue.empty()) << "the first item gets no level";
}

/// Three items under one list, with level classes as the list styling gives them.
class NestingByLevel : public ::testing::Test {
 protected:
  // Converts a plain paragraph just to get a live document and its styler. The list is then built
  // by hand below that paragraph's element, so the tests decide its items and levels themselves.
  void SetUp() override {
    styled_ = std::make_unique<StyledConversion>(WithHeader().Paragraph("Text").Bytes());
    styler_ = styled_->Conversion().Context().m_styler.get();
    ASSERT_NE(styler_, nullptr);
    // The frame is made after the conversion and stays for the whole test, since the helpers and
    // the nesting step call the library directly.
    frame_ = std::make_unique<vlmx::HostFrame>();
    list_ = Add("L", styled_->Conversion().Find("P"));
  }

  // Creates an element in the converted document and puts it behind the kids its parent already
  // has. The order of the calls is therefore the order of the items in the list.
  pdf::Element Add(const char* type, pdf::Element parent) {
    pdf::Element element;
    vlmx::CallHost(pdf::FTDocCreationPrivate::CreateElement, styled_->Conversion().Pdf(), &element,
                   vlmx::MakeAtom(type), 1);
    vlmx::CallHost(pdf::StructWrite::InsertKid, parent, element, 0x7FFFFFFE);
    return element;
  }

  // The name is stored as the item's alternative text, from which Shape reads it back, so an item
  // can be recognised wherever the nesting moves it.
  pdf::Element AddItem(const std::string& name, int32_t level) {
    const pdf::Element item = Add("LI", list_);
    vlmx::CallHost(pdf::StructWrite::SetAltText, item, name.c_str(), static_cast<int32_t>(name.size()));
    Add("LBody", item);
    // Level 0 leaves the item without a class, and level 2 gives it ListLevel2.
    if (level != 0)
      vlmx::CallHost(pdf::StructWrite::AddClass, item,
                     vlmx::MakeAtom(("ListLevel" + std::to_string(level)).c_str()));
    return item;
  }

  /// The items below an element, as "name(kids)".
  std::string Shape(pdf::Element element) {
    // Walks the tree depth first. Lists and bodies are passed through without a trace, so the
    // result shows how items lie within items and not which element carries the inner list. A
    // blank follows each item, also the last one in a bracket.
    std::string text;
    for (int32_t i = 0; i < vlmx::KidCountOf(element); ++i) {
      const vlmx::StructKid kid = vlmx::ReadStructKid(element, i);
      // Kids that are not elements, such as marked content, have no type or name to read.
      if (!kid.IsElement()) continue;
      const std::string type = TypeName(kid.element);
      const std::string inner = Shape(kid.element);
      if (type == "LI") {
        // The buffer starts as zeros and holds 16 bytes, so a name of up to 15 bytes stays
        // terminated. The names in these tests have one letter.
        char name[16] = {};
        vlmx::CallHost(pdf::StructRead::AltTextBytes, kid.element, name, static_cast<int32_t>(sizeof name));
        text += std::string(name) + (inner.empty() ? "" : "(" + inner + ")") + " ";
      } else {
        // The items found further down are handed up to the nearest item above them.
        text += inner;
      }
    }
    return text;
  }

  std::unique_ptr<StyledConversion> styled_;
  vlmx::CDynamicViewStyler* styler_ = nullptr;
  std::unique_ptr<vlmx::HostFrame> frame_;
  pdf::Element list_;
};

TEST_F(NestingByLevel, ItemsNestByTheirLevelClasses) {
  // One item in the queue is enough to nest the whole list: B, C and D are left out of the queue
  // and are still handled.
  styler_->listItemQueue.push_back(AddItem("A", 1));
  AddItem("B", 2);
  AddItem("C", 2);
  AddItem("D", 1);
  styler_->NestListsByLevel();
  // B and C have level 2 and move below A, the level 1 item before them. D is back at level 1 and
  // stays beside A.
  EXPECT_EQ(Shape(list_), "A(B C ) D ");
}

TEST_F(NestingByLevel, AnItemThatIsAlreadyInItsListStaysInPlace) {
  // B has the same level as A, and C has no level class. Neither gives a reason to move, so the
  // list keeps its shape.
  styler_->listItemQueue.push_back(AddItem("A", 1));
  AddItem("B", 1);
  AddItem("C", 0);
  styler_->NestListsByLevel();
  EXPECT_EQ(Shape(list_), "A B C ");
}

/// A text box element of a converted document, styled by the structure pass from its Word text
/// box, and a paragraph that the pass gave no box styles, to style by hand.
class TextBoxStyling : public ::testing::Test {
 protected:
  // The text box is anchored in "Before", so the document has a paragraph outside the box to style
  // by hand and one inside it. The first P is the outer one.
  void SetUp() override {
    styled_ = std::make_unique<StyledConversion>(
        WithHeader().Paragraph("Before", build::TextBox("Boxed text")).Paragraph("After").Bytes());
    box_ = styled_->Conversion().Find("TextBox");
    plain_ = styled_->Conversion().Find("P", 0);
    // The tests use both elements without further checks, so a missing one fails here and the test
    // body is skipped.
    ASSERT_FALSE(box_.IsNone() || plain_.IsNone());
  }

  vlmx::TaggingContext& Context() { return styled_->Conversion().Context(); }

  /// The line of the styled tree that starts with `start` after its indent.
  std::string LineOf(const std::string& start) const {
    // Takes the first place where the text occurs, so the start must be distinct enough to name
    // one line. A text that is not found gives an empty line, on which the content checks of the
    // callers fail.
    const std::string tree = styled_->Tree();
    const size_t at = tree.find(start);
    if (at == std::string::npos) return "";
    return tree.substr(at, tree.find('\n', at) - at);
  }

  std::unique_ptr<StyledConversion> styled_;
  pdf::Element box_;
  pdf::Element plain_;
};

TEST_F(TextBoxStyling, TheStructurePassGivesTheBoxItsWordStylesAndKeepsItAsText) {
  ASSERT_EQ(Context().m_mapTextBoxStyles.count("P1TB1bA"), 1u)
      << "the capture records the text box under its key";
  // The builder's text box: white fill, no visible outline, Word's default insets.
  EXPECT_THAT(LineOf("TextBox"),
              HasSubstr("{size 11, weight normal} [TBNotRasterized] <background-color=rgb(255,255,255) "
                        "padding-left=7.2 padding-top=3.6 padding-right=7.2 padding-bottom=3.6 "
                        "border-left-style=solid border-left-color=rgb(0,0,0) border-left-width=0"));
  EXPECT_THAT(LineOf("TextBox"), HasSubstr("width=23.529411 word-wrap=break-word>"));
  // The structure pass has already entered the box here, which is why the tests that style another
  // element find the box first in the list.
  EXPECT_THAT(Context().m_textBoxExclusions, ::testing::ElementsAre(box_));
}

TEST_F(TextBoxStyling, ARecordGivesItsBoxAndAnAutomaticFillNoColour) {
  // A record made by hand under its own key, so that the values differ from those of the builder's
  // box and can be told apart in the tree.
  vlmx::TextBoxStyleRecord record;
  record.widthPercent = 40.0f;
  // The red part is in the lowest byte and the blue part in the third, as in Word's colour values:
  // 0x00FF0000 comes out as rgb(0,0,255).
  record.borderColor = 0x00FF0000;
  record.borderWeight = 0.75f;
  // This dash style is written as a dashed border on the sides.
  record.borderDashStyle = 4;
  record.fillColor = kAutomatic;
  record.marginLeft = 7.2f;
  record.marginTop = 3.6f;
  record.marginRight = 7.2f;
  record.marginBottom = 3.6f;
  record.sectionNumber = 1;
  Context().m_mapTextBoxStyles.emplace("made", record);
  EXPECT_EQ(Context().m_styler->StyleTextBox(plain_, "made"), com::S_OK);
  const std::string line = LineOf("P \"Before\"");
  // The alignment from the structure pass is still in front, so the box styles are added to what
  // the element has. The width and the paddings appear with the record's numbers.
  EXPECT_THAT(line, HasSubstr("{size 11, weight normal} [TBNotRasterized] <text-align=left padding-left=7.2 "
                              "padding-top=3.6 padding-right=7.2 padding-bottom=3.6 border-left-style=dashed "
                              "border-left-color=rgb(0,0,255) border-left-width=0.75"));
  EXPECT_THAT(line, HasSubstr("border-bottom-width=0.75 width=40 word-wrap=break-word>"));
  EXPECT_THAT(line, Not(HasSubstr("background-color"))) << "an automatic fill is no colour";
  // The styled paragraph is entered behind the box that the pass put there.
  EXPECT_THAT(Context().m_textBoxExclusions, ::testing::ElementsAre(box_, plain_));
}

TEST_F(TextBoxStyling, AnElementWithoutWordStylesIsLeftAlone) {
  const std::string before = LineOf("P \"Before\"");
  // A key without a record is no error: the call returns S_OK, adds no style or class and does not
  // enter the element in the exclusions.
  EXPECT_EQ(Context().m_styler->StyleTextBox(plain_, "P9TB9"), com::S_OK);
  EXPECT_EQ(LineOf("P \"Before\""), before);
  EXPECT_THAT(Context().m_textBoxExclusions, ::testing::ElementsAre(box_));
}

TEST_F(TextBoxStyling, AFloatingBoxIsABlockAndAnInlineOneAlignsLikeItsParagraph) {
  vlmx::InlineShapeMap shapes;
  vlmx::WordShapeRecord floating;
  // A range start of -1 stands for a shape outside the text flow and leads to display=block. The
  // start of 5 below is a place in the text and leads to inline-block.
  floating.rangeStart = -1;
  vlmx::WordShapeRecord inlined;
  inlined.rangeStart = 5;
  // Alignment 1 is Word's centred paragraph and becomes text-align=center on the inline shape's
  // element.
  inlined.paragraphAlignment = 1;
  shapes.emplace("floating", floating);
  shapes.emplace("inline", inlined);
  // The second P is the paragraph inside the text box, so the two shapes are tried on different
  // elements.
  const pdf::Element text = styled_->Conversion().Find("P", 1);
  Context().m_styler->SetTextBoxDisplay(shapes, "floating", plain_);
  Context().m_styler->SetTextBoxDisplay(shapes, "inline", text);
  Context().m_styler->SetTextBoxDisplay(shapes, "", text);
  // The floating shape leaves the paragraph's own left alignment as it was and adds the display
  // style alone.
  EXPECT_EQ(LineOf("P \"Before\""), "P \"Before\" {size 11, weight normal} <text-align=left display=block>");
  EXPECT_EQ(LineOf("P \"Boxed text\""),
            "P \"Boxed text\" {size 11, weight normal} <text-align=center display=inline-block>");
}

}  // namespace
