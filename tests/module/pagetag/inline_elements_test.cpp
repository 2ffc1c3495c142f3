// Page tagging through the real engine: marker runs typed as the marking types them become
// inline elements that hold exactly the words between them, at the place of the words, and no
// marker run stays on the page.
#include <gtest/gtest.h>

#include "module/include/hft_table.h"
#include "module/structmodel/struct_atoms.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/pend_support.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"
#include "tests/module/pagetag/engine_page_tagging.h"

namespace pagetag_test {
namespace {

namespace build = standins::document::build;

// Builds short documents in memory, converts them and compares the resulting structure tree, the
// order of an element's kids, layout attributes and the count of leftover markers. Marker sets a
// code in the marker font, and the tests put the same code before and after some words to enclose
// them. A test fills the conversion's sources first, then calls Convert, and asks for elements
// only once that has succeeded. Tree joins an element's own text into one string, so the place of
// a kid between the words shows only in KidSequence. NumbersAt turns attribute values into plain
// vectors for comparison.
build::Fragment Marker(const std::string& code) { return build::InFont("DOVovadA", code); }

// Gives a lone number and an array the same shape, so both kinds of attribute compare as vectors.
// A value that is not an Array is read as one real: a BaselineShift of 4 comes back as {4.0f},
// while a colour array comes back with one entry per component.
std::vector<float> NumbersAt(pdf::Object dictionary, const char* key) {
  const pdf::Object value = vlmx::CallHost(pdf::PdfObj::DictGet, dictionary, vlmx::MakeAtom(key));
  std::vector<float> numbers;
  if (vlmx::CallHost(pdf::PdfObj::Type, value) != pdf::ObjectType::Array) {
    numbers.push_back(vlmx::CallHost(pdf::PdfObj::RealValue, value));
    return numbers;
  }
  // An empty array passes through here without a turn and yields an empty vector, so a caller has
  // to check the size before it indexes the result.
  for (int32_t i = 0; i < vlmx::CallHost(pdf::PdfObj::ArrayLength, value); ++i)
    numbers.push_back(
        vlmx::CallHost(pdf::PdfObj::RealValue, vlmx::CallHost(pdf::PdfObj::ArrayGet, value, i)));
  return numbers;
}

TEST(PageTagging, FormattingMarkersMakeInlineElementsThatHoldExactlyTheirWords) {
  TaggedConversion conversion;
  // The number in a "T" marker picks the style name, so "0T" below takes entry 0, and the element
  // is called "Emphasis". The list has to be filled before Convert runs.
  conversion.sources.styleNames = {u"Emphasis"};
  // The blanks are typed outside the marker pairs, so they belong to the paragraph. Once "under"
  // has moved into its element, "Plain " and " then " meet, which is why the expected P text has
  // two blanks in a row wherever an element was taken out.
  const std::string docx = build::DocxBuilder()
                               .Paragraph("Plain ", Marker("U"), "under", Marker("U"), " then ", Marker("P"),
                                          "sup", Marker("P"), " and ", Marker("S"), "struck", Marker("S"),
                                          " also ", Marker("0T"), "styled", Marker("0T"), " end")
                               .Bytes();
  ASSERT_TRUE(conversion.Convert(docx));
  EXPECT_EQ(conversion.Tree(),
            "Sect\n"
            "  P \"Plain  then  and  also  end\"\n"
            "    Underline \"under\"\n"
            "    Superscript \"sup\"\n"
            "    Strikeout \"struck\"\n"
            "    Emphasis \"styled\"\n");
  // Each element stands between the words it came between.
  EXPECT_EQ(conversion.KidSequence(conversion.FindElement("P")),
            "MC Underline MC Superscript MC Strikeout MC Emphasis MC");
  // Tree lists elements and their text, so marker runs left on the page are counted separately.
  // Four pairs were typed, eight runs in all, and none may remain.
  EXPECT_EQ(conversion.MarkerRunsLeft(), 0);
}

// Three kinds of attribute are covered: a decoration with a colour taken from the marker's number,
// a baseline shift in either direction, and an element without layout values of its own.
TEST(PageTagging, InlineElementsGetTheirLayoutAttributes) {
  TaggedConversion conversion;
  // The closing marker repeats the number of the opening one, "12U" on both sides. That number
  // becomes the colour of the underline, while "P", "R" and "S" are typed without one.
  const std::string docx =
      build::DocxBuilder()
          .Paragraph(Marker("12U"), "coloured", Marker("12U"), " ", Marker("P"), "up", Marker("P"), " ",
                     Marker("R"), "down", Marker("R"), " ", Marker("S"), "gone", Marker("S"))
          .Bytes();
  ASSERT_TRUE(conversion.Convert(docx));
  const pdf::Object underline = conversion.FirstAttribute(conversion.FindElement("Underline"));
  EXPECT_EQ(vlmx::AtomText(vlmx::CallHost(
                pdf::PdfObj::NameAtom,
                vlmx::CallHost(pdf::PdfObj::DictGet, underline, vlmx::MakeAtom("TextDecorationType")))),
            std::string("Underline"));
  const std::vector<float> color = NumbersAt(underline, "TextDecorationColor");
  // The size is asserted rather than expected because the next lines index the vector, and a
  // missing or scalar colour would leave fewer than three entries.
  ASSERT_EQ(color.size(), 3u);
  EXPECT_FLOAT_EQ(color[0], 0.0f);
  // The number 12 ends up in the third component: 12 / 255 is about 0.047, with the first
  // component 0. The tolerance of 0.0001 is far below one colour step of 1 / 255, about 0.0039, so
  // a value off by one would still fail.
  EXPECT_NEAR(color[2], 12.0f / 255.0f, 1e-4);
  // The sign carries the direction: a superscript is raised by 4 and a subscript lowered by the
  // same amount. Swapping the two codes would show up here even if both elements existed.
  EXPECT_EQ(NumbersAt(conversion.FirstAttribute(conversion.FindElement("Superscript")), "BaselineShift"),
            std::vector<float>{4.0f});
  EXPECT_EQ(NumbersAt(conversion.FirstAttribute(conversion.FindElement("Subscript")), "BaselineShift"),
            std::vector<float>{-4.0f});
  // A strikeout's attribute object has its owner and nothing else.
  const pdf::Object strikeout = conversion.FirstAttribute(conversion.FindElement("Strikeout"));
  EXPECT_EQ(vlmx::CallHost(pdf::PdfObj::DictKeyCount, strikeout), 1);
}

// The text after an inline element stays in its item body or cell, not in the whole list or
// table, and the element keeps its place before a later link of the paragraph.
TEST(PageTagging, TextAfterAnInlineElementStaysInItsItemBodyAndCell) {
  TaggedConversion conversion;
  // The table is written as raw markup, so its marker runs name the font themselves instead of
  // going through Marker. The xml:space attribute keeps the blanks of "a " and " b"; the cell's
  // expected text "a  b" depends on both of them.
  const std::string docx =
      build::DocxBuilder()
          .ListItem(1, 0, "item ", Marker("U"), "under", Marker("U"), " rest")
          .RawBlock(
              "<w:tbl><w:tr><w:tc><w:p><w:r><w:t xml:space=\"preserve\">a </w:t></w:r>"
              "<w:r><w:rPr><w:rFonts w:ascii=\"DOVovadA\" w:hAnsi=\"DOVovadA\"/></w:rPr><w:t>S</w:t></w:r>"
              "<w:r><w:t>x</w:t></w:r>"
              "<w:r><w:rPr><w:rFonts w:ascii=\"DOVovadA\" w:hAnsi=\"DOVovadA\"/></w:rPr><w:t>S</w:t></w:r>"
              "<w:r><w:t xml:space=\"preserve\"> b</w:t></w:r></w:p></w:tc>"
              "<w:tc><w:p><w:r><w:t>c</w:t></w:r></w:p></w:tc></w:tr></w:tbl>")
          .Bytes();
  ASSERT_TRUE(conversion.Convert(docx));
  // The indentation carries the point of this test: " rest" must be part of LBody and " b" part of
  // the cell's P. Text that slipped out to L or Table would appear on another line. The bytes in
  // Lbl are the UTF-8 form of a bullet. The last P, with a single blank, follows the table and
  // holds none of the typed words.
  EXPECT_EQ(conversion.Tree(),
            "Sect\n"
            "  L\n"
            "    LI\n"
            "      Lbl \"\xE2\x80\xA2 \"\n"
            "      LBody \"item  rest\"\n"
            "        Underline \"under\"\n"
            "  Table\n"
            "    TR\n"
            "      TD\n"
            "        P \"a  b\"\n"
            "          Strikeout \"x\"\n"
            "      TD\n"
            "        P \"c\"\n"
            "  P \" \"\n");
  EXPECT_EQ(conversion.KidSequence(conversion.FindElement("LBody")), "MC Underline MC");
  // The tree has three P elements, and the expected sequence belongs to the one in the first cell,
  // which comes first in tree order. The P elements for "c" and for the closing blank have no
  // Strikeout.
  EXPECT_EQ(conversion.KidSequence(conversion.FindElement("P")), "MC Strikeout MC");
  EXPECT_EQ(conversion.MarkerRunsLeft(), 0);
}

// Two mechanisms add kids to the same paragraph here, the marker pair and the hyperlink, and the
// result has to follow the order of the words whichever of them adds its element first.
TEST(PageTagging, AnInlineElementStandsBeforeALaterLinkOfItsParagraph) {
  TaggedConversion conversion;
  const std::string docx = build::DocxBuilder()
                               .Paragraph("see ", Marker("P"), "two", Marker("P"), " then ",
                                          build::Hyperlink("https://example.org/", "link"), " after")
                               .Bytes();
  ASSERT_TRUE(conversion.Convert(docx));
  EXPECT_EQ(conversion.Tree(),
            "Sect\n"
            "  P \"see  then  after\"\n"
            "    Superscript \"two\"\n"
            "    Link \"link\" OBJR\n");
  // The three MC entries are "see ", " then " and " after". The tree above would look the same if
  // the Superscript stood after " then ", so this sequence is what fixes its place.
  EXPECT_EQ(conversion.KidSequence(conversion.FindElement("P")), "MC Superscript MC Link MC");
}

// The "A" pair encloses the whole ruby and the nested "E" pair its base; what remains inside "A"
// is the reading. The base is typed first, yet RT is expected before RB, so the order of the kids
// is not the order of typing here.
TEST(PageTagging, RubyMarkersMakeRubyWithTextAndBase) {
  TaggedConversion conversion;
  const std::string docx = build::DocxBuilder()
                               .Paragraph("before ", Marker("A"), Marker("E"), "base", Marker("E"), "reading",
                                          Marker("A"), " after")
                               .Bytes();
  ASSERT_TRUE(conversion.Convert(docx));
  EXPECT_EQ(conversion.Tree(),
            "Sect\n"
            "  P \"before  after\"\n"
            "    Ruby\n"
            "      RT \"reading\"\n"
            "      RB \"base\"\n");
  EXPECT_EQ(conversion.MarkerRunsLeft(), 0);
}

// Marker runs whose code matches nothing are only removed; the same letters in another font are
// text; a lower-case code acts as the upper-case one.
TEST(PageTagging, MarkerRunsAreRemovedWhateverTheirCode) {
  TaggedConversion conversion;
  // "UU" and "Q" match no code, "7" is a number without a code, and "B" and "F" lack the number
  // they need. Had "UU" or one of the others opened an element, it would show in the tree. The
  // Arial "U" joins "a" to give "aU", and the two "u" markers enclose "b".
  const std::string docx =
      build::DocxBuilder()
          .Paragraph("a", Marker("UU"), Marker("Q"), Marker("7"), Marker("B"), Marker("F"),
                     build::InFont("Arial", "U"), Marker("u"), "b", Marker("u"))
          .Bytes();
  ASSERT_TRUE(conversion.Convert(docx));
  EXPECT_EQ(conversion.Tree(),
            "Sect\n"
            "  P \"aU\"\n"
            "    Underline \"b\"\n");
  EXPECT_EQ(conversion.MarkerRunsLeft(), 0);
  // A "B" without a number must not record a box, not even one for element 0.
  EXPECT_TRUE(conversion.sources.elementBoxes.empty());
}

// The page break puts the marker on the second page. The recorded pair is therefore the number
// from "3B" and page index 1, counted from zero; a mix-up of the two values or a count from one
// would fail.
TEST(PageTagging, ElementBoxMarkersRecordTheirElementAndPage) {
  TaggedConversion conversion;
  const std::string docx =
      build::DocxBuilder().Paragraph("zero").Paragraph(build::PageBreak(), Marker("3B"), "one").Bytes();
  ASSERT_TRUE(conversion.Convert(docx));
  ASSERT_EQ(conversion.sources.elementBoxes.size(), 1u);
  EXPECT_EQ(conversion.sources.elementBoxes[0], (std::pair<int32_t, int32_t>{3, 1}));
}

}  // namespace
}  // namespace pagetag_test
