// Captions of tables and figures: found above or below their object, by style and number field.
#include "module/tagging/rework_steps/captions.h"

#include "standins/document/builder/fragment.h"
#include "tests/module/rework_steps/rework_fixture.h"

namespace rework_test {
namespace {

using standins::document::build::Fragment;
using standins::document::build::SimpleField;
using vlmx::CaptionMap;
using vlmx::CaptionPosition;
using vlmx::DetectCaption;

// The id is what paragraphs refer to, the name what Word shows. Passing them separately lets the
// fixture define a style whose name, "Captions", merely begins like the real one.
std::string ParagraphStyle(const std::string& id, const std::string& name) {
  return "<w:style w:type=\"paragraph\" w:styleId=\"" + id + "\"><w:name w:val=\"" + name + "\"/></w:style>";
}

// The label is plain text and the number a SEQ field, so Numbered("Table") makes a caption with a
// real number field, unlike the paragraph that only says "No number".
std::vector<Fragment> Numbered(const std::string& label) {
  return {Fragment(label + " "), SimpleField("SEQ " + label, "1")};
}

// Two sides are set up independently: a Word document with fixed paragraphs and a tag tree that
// each test builds by hand. Nothing links them but the cursor, so a test has to place it on the
// Word paragraph that matches the element it passes to DetectCaption.
class CaptionsTest : public ReworkTest {
 protected:
  // The table with its single cell takes two paragraph numbers, 3 for the cell and 4 for the end
  // of the row, which is why the caption below it is number 5. The tests use these numbers
  // directly, so a paragraph inserted here shifts them.
  void SetUp() override {
    ReworkTest::SetUp();
    UseDynamicView();
    tagging = &Open(DocxBuilder()
                        .Style(ParagraphStyle("Caption", "Caption"))
                        .Style(ParagraphStyle("LongerCaption", "Captions"))
                        .StyledParagraph("Caption", Numbered("Table"))         // 1
                        .Paragraph("")                                         // 2
                        .Table({{"cell"}})                                     // 3
                        .StyledParagraph("Caption", Numbered("Table"))         // 5, after the row end
                        .StyledParagraph("Caption", {Fragment("No number")})   // 6
                        .StyledParagraph("", Numbered("Figure"))               // 7
                        .StyledParagraph("LongerCaption", Numbered("Figure"))  // 8
                        .Paragraph("text"));                                   // 9
    section = Add("Sect");
  }

  /// Puts the Word cursor on a paragraph (1-based).
  void CursorOn(int32_t index) {
    tagging->m_currentParagraph = com::Dispatch(document.Paragraphs().Item(index).Object());
  }

  /// Appends a section-level element of a type.
  pdf::Element Met(const char* type) {
    // The element joins both the tree and the list of top-level elements, in call order, so tests
    // must call this in document order.
    const pdf::Element element = Add(type, section);
    tagging->m_topLevelElements.push_back(element);
    return element;
  }

  /// Appends a section-level paragraph that is not white space: it holds a link.
  pdf::Element MetParagraph() {
    const pdf::Element paragraph = Met("P");
    Add("Link", paragraph);
    return paragraph;
  }

  // Points to the context that Open returns a reference to; it is not owned here.
  vlmx::TaggingContext* tagging = nullptr;
  pdf::Element section;
  // Keyed by the table or figure, not by the caption.
  CaptionMap captions;
};

// Guards the numbering, so that a change to the document fails here and not only as a puzzling
// result in a caption test. The last two checks follow the way back from the cell: first the empty
// paragraph, then the caption.
TEST_F(CaptionsTest, TheParagraphsOfTheFixtureAreWhereTheTestsExpectThem) {
  EXPECT_EQ(document.Paragraphs().Item(3).Range().Text(), u"cell\r\a");
  EXPECT_EQ(document.Paragraphs().Item(5).Range().Text().substr(0, 6), u"Table ");
  EXPECT_EQ(document.Paragraphs().Item(9).Range().Text(), u"text\r");
  EXPECT_EQ(document.Paragraphs().Item(3).Previous().Range().Text(), u"\r");
  EXPECT_EQ(document.Paragraphs().Item(3).Previous().Previous().Range().Text().substr(0, 6), u"Table ");
}

TEST_F(CaptionsTest, ACaptionAboveATableIsFoundPastWhiteSpaceWhenTheTableIsMet) {
  const pdf::Element caption = MetParagraph();
  Met("P");  // the empty paragraph
  const pdf::Element table = Met("Table");
  // The cursor stands in the cell, as it does when a table is met. From there paragraph 2 is empty
  // and paragraph 1 is the caption, matching the two P elements before the table.
  CursorOn(3);

  DetectCaption(*tagging, table, section, captions);

  EXPECT_EQ(TypeOf(caption), "Caption");
  ASSERT_EQ(captions.count(table), 1u);
  EXPECT_EQ(captions[table].caption, caption);
  EXPECT_EQ(captions[table].position, CaptionPosition::BeforeObject);
  EXPECT_EQ(tagging->m_captionPending, 0);
}

TEST_F(CaptionsTest, ACaptionBelowATableIsFoundWhenItsParagraphIsMet) {
  const pdf::Element text = MetParagraph();
  const pdf::Element table = Met("Table");
  CursorOn(3);  // the Word paragraph before the cursor holds no field
  DetectCaption(*tagging, table, section, captions);
  EXPECT_EQ(TypeOf(text), "P");
  // Nothing was found above, so the table is left waiting for a caption below it. The next call,
  // made with a paragraph, settles this: it records the caption as AfterObject and sets the flag
  // back to 0.
  EXPECT_EQ(tagging->m_captionPending, 1);

  const pdf::Element caption = MetParagraph();
  CursorOn(5);
  DetectCaption(*tagging, caption, section, captions);

  EXPECT_EQ(TypeOf(caption), "Caption");
  ASSERT_EQ(captions.count(table), 1u);
  EXPECT_EQ(captions[table].caption, caption);
  EXPECT_EQ(captions[table].position, CaptionPosition::AfterObject);
  EXPECT_EQ(tagging->m_captionPending, 0);
}

TEST_F(CaptionsTest, OnlyAFieldInTheExactStyleMakesACaption) {
  struct NotCaption {
    const char* name;
    int32_t paragraph;
  };
  // Gives a caption something to belong to; without a table an empty map would say little about
  // the paragraphs.
  Met("Table");
  // Each paragraph misses a different condition: 6 has the style but no field, 7 the field but no
  // style, 8 the field in a style named "Captions", and 9 neither.
  for (const NotCaption& paragraph : {NotCaption{"no field", 6}, NotCaption{"number in another style", 7},
                                      NotCaption{"longer name", 8}, NotCaption{"other style", 9}}) {
    const pdf::Element element = MetParagraph();
    CursorOn(paragraph.paragraph);
    DetectCaption(*tagging, element, section, captions);
    EXPECT_EQ(TypeOf(element), "P") << paragraph.name;
  }
  EXPECT_TRUE(captions.empty());
}

TEST_F(CaptionsTest, TheFirstCaptionOfAnObjectStays) {
  const pdf::Element first = MetParagraph();
  Met("P");  // the empty paragraph
  const pdf::Element table = Met("Table");
  CursorOn(3);
  DetectCaption(*tagging, table, section, captions);
  const pdf::Element second = MetParagraph();
  CursorOn(5);
  DetectCaption(*tagging, second, section, captions);

  // The second paragraph still becomes a Caption element, but the record of the table keeps the
  // first one.
  EXPECT_EQ(TypeOf(second), "Caption");
  EXPECT_EQ(captions[table].caption, first);
}

TEST_F(CaptionsTest, ACaptionAfterAFigureInACellGoesToTheFirstPartOfTheTable) {
  const pdf::Element table = Met("Table");
  Met("Table");
  tagging->m_figureInTableCell = 1;
  // With index 0 the record goes to the first Table element, although the second stands nearer to
  // the caption.
  tagging->m_tableStackIndex = 0;
  const pdf::Element caption = MetParagraph();
  CursorOn(5);
  DetectCaption(*tagging, caption, section, captions);
  ASSERT_EQ(captions.count(table), 1u);
  EXPECT_EQ(captions[table].position, CaptionPosition::AfterObject);
}

TEST_F(CaptionsTest, WithoutATableStartAFigureInACellGetsNoRecord) {
  Met("Table");
  tagging->m_figureInTableCell = 1;
  // An index of -1 means that no table start is known. The paragraph is still retagged as a
  // caption, but there is no object to record it for.
  tagging->m_tableStackIndex = -1;
  const pdf::Element caption = MetParagraph();
  CursorOn(5);
  DetectCaption(*tagging, caption, section, captions);
  EXPECT_EQ(TypeOf(caption), "Caption");
  EXPECT_TRUE(captions.empty());
}

// The empty paragraph 2 plays the paragraph of the picture. From the cursor on 3 the search has to
// step over it to reach the caption in paragraph 1.
TEST_F(CaptionsTest, AFigureLooksAboveThePictureParagraph) {
  const pdf::Element caption = MetParagraph();
  Met("P");  // the paragraph that holds the picture
  const pdf::Element figure = Met("Figure");
  CursorOn(3);  // stands after the picture paragraph, two after the caption
  DetectCaption(*tagging, figure, section, captions);
  EXPECT_EQ(TypeOf(caption), "Caption");
  EXPECT_EQ(captions[figure].position, CaptionPosition::BeforeObject);
}

}  // namespace
}  // namespace rework_test
