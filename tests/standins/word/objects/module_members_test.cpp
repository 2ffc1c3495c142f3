// Members the conversion reads beyond text and shapes: built-in styles by number, linked styles,
// where endnotes go, equations, statistics, field updates, links on shapes, a span's document,
// the shapes of a header the file lacks, and how inline pictures read.
#include <gtest/gtest.h>

#include <string>

#include "../support/word_fixture.h"

namespace word_test {
namespace {

namespace build = standins::document::build;

// ComputeStatistics takes these as plain numbers: 2 is answered with the page count, 0 is refused
// with com::Error.
constexpr int32_t kStatisticPages = 2;
constexpr int32_t kStatisticWords = 0;

// Fixture that only holds the document. Nothing is opened in advance, as each test needs its own
// content: it must assign document from Open before it uses the member or the selection.
class ModuleMembersTest : public WordTest {
 protected:
  word::Document document;
};

TEST_F(ModuleMembersTest, BuiltInStylesResolveByWordsNumbersEvenWhenTheFileLacksThem) {
  document = Open(DocxBuilder().Paragraph("plain"));
  const word::Styles styles = document.Styles();
  // Built-in styles have negative numbers. Heading n is -(n + 1), so -2 is Heading 1 and -10 is
  // Heading 9.
  const std::pair<int32_t, std::u16string> cases[] = {{-1, u"Normal"},
                                                      {-2, u"Heading 1"},
                                                      {-10, u"Heading 9"},
                                                      {-66, u"Default Paragraph Font"},
                                                      {-87, u"FollowedHyperlink"}};
  for (const auto& [id, name] : cases) EXPECT_EQ(styles.Item(id).NameLocal(), name) << id;
  EXPECT_EQ(styles.Item(-66).Type(), word::WdStyleType::Character);
  // A number that stands for no style, zero included, raises an error and gives no empty style.
  EXPECT_THROW(styles.Item(-9999), com::Error);
  EXPECT_THROW(styles.Item(0), com::Error);
}

TEST_F(ModuleMembersTest, ALinkedStyleKnowsItsPartner) {
  DocxBuilder builder;
  // Each style names the other by its styleId, NoteChar without a space, while the lookups below
  // go by the w:name, "Note Char". Mixing up the two would break the link or the lookup.
  builder
      .Style(
          "<w:style w:type=\"paragraph\" w:styleId=\"Note\"><w:name w:val=\"Note\"/><w:link "
          "w:val=\"NoteChar\"/></w:style>")
      .Style(
          "<w:style w:type=\"character\" w:styleId=\"NoteChar\"><w:name w:val=\"Note Char\"/><w:link "
          "w:val=\"Note\"/></w:style>")
      .StyledParagraph("Note", {"text"});
  document = Open(builder);
  const word::Style note = document.Styles().Item(u"Note");
  EXPECT_TRUE(note.Linked());
  EXPECT_EQ(note.LinkStyle().NameLocal(), u"Note Char");
  EXPECT_EQ(document.Styles().Item(u"Note Char").LinkStyle().NameLocal(), u"Note");
  const word::Style normal = document.Styles().Item(u"Normal");
  EXPECT_FALSE(normal.Linked());
  // Asking for a partner that isn't there throws, so callers must check Linked first.
  EXPECT_THROW(normal.LinkStyle(), com::Error);
}

TEST_F(ModuleMembersTest, EndnotesStandWhereTheSettingsPutThem) {
  document = Open(DocxBuilder().Paragraph("a", build::Endnote("note")));
  EXPECT_EQ(document.Endnotes().Location(), 1) << "the end of the document unless the file says";
  document.Close();
  DocxBuilder bySection;
  // sectEnd in the settings turns the location from 1, the end of the document, to 0, the end of
  // the section.
  bySection.Settings("<w:endnotePr><w:pos w:val=\"sectEnd\"/></w:endnotePr>")
      .Paragraph("a", build::Endnote("note"));
  document = Open(bySection);
  EXPECT_EQ(document.Endnotes().Location(), 0);
}

TEST_F(ModuleMembersTest, EquationsAreFoundWhereTheSpanReachesThem) {
  document = Open(DocxBuilder().Paragraph("a", build::Equation("E=mc"), "b").Paragraph("no maths"));
  const word::OMaths all = document.Content().OMaths();
  ASSERT_EQ(all.Count(), 1);
  EXPECT_EQ(all.Item(1).Range().Text(), u"E=mc");
  // The equation takes up ordinary positions: "a" is at 0, so "E=mc" starts at 1.
  EXPECT_EQ(all.Item(1).Range().Start(), 1);
  const word::Selection selection = Selection();
  // An empty span counts as reaching the equation when it lies within it; at 0, in front of the
  // "a", it doesn't.
  selection.SetRange(3, 3);
  EXPECT_EQ(selection.OMaths().Count(), 1) << "an insertion point inside the equation";
  selection.SetRange(0, 0);
  EXPECT_EQ(selection.OMaths().Count(), 0);
  // This span lies in the second paragraph, so an equation elsewhere in the document must not be
  // counted.
  selection.SetRange(8, 12);
  EXPECT_EQ(selection.OMaths().Count(), 0);
  EXPECT_THROW(all.Item(2), com::Error);
}

TEST_F(ModuleMembersTest, StatisticsCountPagesFromTheLayout) {
  document = Open(DocxBuilder().Paragraph("one").Paragraph(build::PageBreak(), "two"));
  // The page count arrives as a variant and is converted to a 32-bit integer before it is
  // unpacked. It is then compared with ComputeStatistics, so that the two ways of asking can't
  // drift apart.
  const int32_t pages = com::FromVariant<int32_t>(
      document.Content().Information(word::WdInformation::NumberOfPagesInDocument).ConvertedTo(com::VT_I4));
  EXPECT_EQ(pages, 2);
  EXPECT_EQ(document.ComputeStatistics(kStatisticPages), pages);
  EXPECT_THROW(document.ComputeStatistics(kStatisticWords), com::Error);
}

TEST_F(ModuleMembersTest, UpdatingAFieldWritesItsResultUnlessItIsLockedOrUnknown) {
  document = Open(DocxBuilder()
                      .Paragraph("of ", build::Field(" NUMPAGES ", "99"), " pages")
                      .Paragraph(build::Field(" NUMPAGES ", "77"), build::Field(" AUTHOR ", "someone")));
  // The same collection serves the whole test, so an update must leave the fields' number and
  // order as they were.
  const word::Fields fields = document.Fields();
  EXPECT_TRUE(fields.Item(1).Update());
  // The document has a single page, so the stored 99 is replaced by 1.
  EXPECT_EQ(fields.Item(1).Result().Text(), u"1");
  EXPECT_EQ(document.Paragraphs().Item(1).Range().Fields().Count(), 1) << "the result stays inside the field";
  // A locked field reports false and keeps its stored 77, though the same code was updated just
  // above.
  fields.Item(2).SetLocked(true);
  EXPECT_FALSE(fields.Item(2).Update());
  EXPECT_EQ(fields.Item(2).Result().Text(), u"77");
  // AUTHOR isn't computed here: Update reports false and the stored result stays, neither cleared
  // nor replaced by an error.
  EXPECT_FALSE(fields.Item(3).Update());
  EXPECT_EQ(fields.Item(3).Result().Text(), u"someone");
}

TEST_F(ModuleMembersTest, AutomaticSpacingIsReadFromTheFileForEachSideAndMixedOverParagraphs) {
  DocxBuilder builder;
  // The three paragraphs cover automatic spacing on both sides, on one side beside a fixed
  // distance, and switched off explicitly with 0.
  builder.StyledParagraph("", {"both"}, "<w:spacing w:beforeAutospacing=\"1\" w:afterAutospacing=\"1\"/>")
      .StyledParagraph("", {"after only"}, "<w:spacing w:before=\"120\" w:afterAutospacing=\"1\"/>")
      .StyledParagraph("", {"neither"}, "<w:spacing w:after=\"120\" w:afterAutospacing=\"0\"/>");
  document = Open(builder);
  const word::Paragraphs paragraphs = document.Paragraphs();
  const auto format = [&](int32_t i) { return paragraphs.Item(i).Range().ParagraphFormat(); };
  EXPECT_EQ(format(1).SpaceAfterAuto(), -1);
  EXPECT_EQ(format(2).SpaceAfterAuto(), -1);
  // Each side is read by itself: the automatic space after this paragraph doesn't carry over to
  // its fixed 120 before.
  EXPECT_EQ(format(2).SpaceBeforeAuto(), 0);
  EXPECT_EQ(format(3).SpaceAfterAuto(), 0);
  // The paragraphs read -1, -1 and 0. As they differ, the span has no single value and gives
  // kUndefined.
  EXPECT_EQ(document.Range(0, paragraphs.Item(3).Range().End()).ParagraphFormat().SpaceAfterAuto(),
            word::kUndefined);
}

TEST_F(ModuleMembersTest, APicturesClickLinkIsItsHyperlink) {
  DocxBuilder builder;
  // The picture "place" floats, so it is found under Shapes. The inline shapes are therefore web,
  // plain and the VML badge, in that order.
  builder
      .Paragraph(build::LinkedClickPicture("web", "https://example.org/map"),
                 build::LinkedClickPicture("place", "#Findings", true), build::Picture("plain"),
                 build::RawInline("<w:r><w:pict><v:shape id=\"Badge\" href=\"https://example.org/badge\" "
                                  "title=\"Our badge\" style=\"width:20pt;height:20pt\"/></w:pict></w:r>"))
      .Paragraph(build::PageBreak(), build::Bookmarked("Findings", "Findings"));
  document = Open(builder);
  const word::InlineShapes inlines = document.InlineShapes();
  ASSERT_EQ(inlines.Count(), 3);
  EXPECT_EQ(inlines.Item(1).Hyperlink().Address(), u"https://example.org/map");
  EXPECT_EQ(inlines.Item(1).Hyperlink().Type(), word::MsoHyperlinkType::InlineShape);
  EXPECT_FALSE(inlines.Item(2).Hyperlink()) << "a picture without a click link has none";
  // For a VML shape the link comes from the href attribute and its tip from title.
  EXPECT_EQ(inlines.Item(3).Hyperlink().ScreenTip(), u"Our badge");
  const word::Hyperlink place = document.Shapes().Item(1).Hyperlink();
  EXPECT_EQ(place.Type(), word::MsoHyperlinkType::Shape);
  // The target "#Findings" is split: nothing stands before the #, so the address is empty, and the
  // bookmark's name without the # is the sub-address.
  EXPECT_EQ(place.Address(), u"");
  EXPECT_EQ(place.SubAddress(), u"Findings");
  place.Follow();
  EXPECT_EQ(Selection().Range().Text(), u"Findings");
}

TEST_F(ModuleMembersTest, ALinkOnAFloatingShapeGivesTheShape) {
  DocxBuilder builder;
  // The second paragraph's HYPERLINK field has a floating picture as its whole result, which makes
  // the link one of a shape and not of a range.
  builder.Paragraph("see ", build::Hyperlink("https://example.org/", "text"))
      .Paragraph(
          build::RawInline("<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText> HYPERLINK "
                           "\"https://example.org/logo\" </w:instrText></w:r><w:r><w:fldChar "
                           "w:fldCharType=\"separate\"/></w:r>"),
          build::FloatingPicture("Logo"), build::RawInline("<w:r><w:fldChar w:fldCharType=\"end\"/></w:r>"));
  document = Open(builder);
  const word::Hyperlinks links = document.Hyperlinks();
  ASSERT_EQ(links.Count(), 2);
  EXPECT_EQ(links.Item(1).Type(), word::MsoHyperlinkType::Range);
  // A link on text has no shape, and asking for it throws; check Type first.
  EXPECT_THROW(links.Item(1).Shape(), com::Error);
  EXPECT_EQ(links.Item(2).Type(), word::MsoHyperlinkType::Shape);
  EXPECT_EQ(links.Item(2).Shape().AlternativeText(), u"Logo");
}

TEST_F(ModuleMembersTest, ASpanKnowsItsDocument) {
  document = Open(DocxBuilder().Paragraph("text"));
  // Parent is compared by name, which doesn't depend on getting the very same object back.
  EXPECT_EQ(document.Content().Parent().Name(), document.Name());
  EXPECT_EQ(Selection().Parent().FullName(), document.FullName());
}

TEST_F(ModuleMembersTest, MissingHeadersAreEmptyStoriesWithoutShapes) {
  document = Open(DocxBuilder().Paragraph("no header"));
  const word::HeadersFooters headers = document.Sections().Item(1).Headers();
  const word::HeaderFooter header = headers.Item(word::WdHeaderFooterIndex::Primary);
  // The primary header exists even when the file has none. It reads as a story of its own, with
  // positions from 0 and just its closing paragraph mark.
  EXPECT_TRUE(header.Exists());
  EXPECT_EQ(header.Shapes().Count(), 0);
  EXPECT_EQ(header.Range().Text(), u"\r");
  EXPECT_EQ(header.Range().Start(), 0);
  // Reading the header must not count as a change, or merely looking at a document would leave it
  // unsaved.
  EXPECT_TRUE(document.Saved());
  // Word gives a range for a first-page header too, though the section does not show one.
  const word::HeaderFooter first = headers.Item(word::WdHeaderFooterIndex::FirstPage);
  EXPECT_FALSE(first.Exists());
  EXPECT_EQ(first.Range().Text(), u"\r");
}

TEST_F(ModuleMembersTest, TheFileSettingsGiveCompatibilityModeAndEquationFont) {
  document = Open(DocxBuilder().Paragraph("old"));
  // With no setting in the file the mode is 12 and the equation font Cambria Math; the settings
  // below replace both values.
  EXPECT_EQ(document.Get<int32_t>(u"CompatibilityMode"), 12) << "a file that names none";
  EXPECT_EQ(document.Get<std::u16string>(u"OMathFontName"), u"Cambria Math");
  document = Open(DocxBuilder()
                      .Settings("<w:compat><w:compatSetting w:name=\"compatibilityMode\" "
                                "w:uri=\"http://schemas.microsoft.com/office/word\" w:val=\"15\"/></w:compat>"
                                "<m:mathPr><m:mathFont m:val=\"STIX Two Math\"/></m:mathPr>")
                      .Paragraph("new"));
  EXPECT_EQ(document.Get<int32_t>(u"CompatibilityMode"), 15);
  EXPECT_EQ(document.Get<std::u16string>(u"OMathFontName"), u"STIX Two Math");
}

TEST_F(ModuleMembersTest, EveryShapeHasATextEffectThatOnlyWordArtAnswers) {
  document = Open(DocxBuilder().Paragraph("a", build::Picture("chart"), build::VmlShape("Art", "DRAFT")));
  // The inline picture hands out a TextEffect object too, so a filled object doesn't prove
  // WordArt. Only reading a member such as Text tells them apart.
  const com::Dispatch picture(document.InlineShapes().Item(1).Get<com::Ptr<com::IDispatch>>(u"TextEffect"));
  EXPECT_TRUE(picture);
  EXPECT_THROW(picture.Get<std::u16string>(u"Text"), com::Error);
  const com::Dispatch art(document.Shapes().Item(1).Get<com::Ptr<com::IDispatch>>(u"TextEffect"));
  EXPECT_EQ(art.Get<std::u16string>(u"Text"), u"DRAFT");
}

TEST_F(ModuleMembersTest, InlinePicturesReadAsASlashInText) {
  document = Open(DocxBuilder().Paragraph("a", build::Picture("chart"), "b"));
  // The picture takes one position and reads as a slash, so the text's indexes and the document's
  // positions stay in step: "b" is at 2.
  EXPECT_EQ(document.Content().Text(), u"a/b\r");
  EXPECT_EQ(document.InlineShapes().Item(1).Range().Text(), u"/");
  EXPECT_EQ(document.Content().Characters().Item(2).Text(), u"/");
}

/// A run whose properties hold Word 2010 text effects.
std::string RunWithEffects(const std::string& effects, const std::string& text) {
  // The effects go in as raw XML, so they must be well formed and bring the declaration of their
  // own w14 prefix.
  return "<w:r><w:rPr>" + effects + "</w:rPr><w:t>" + text + "</w:t></w:r>";
}

TEST_F(ModuleMembersTest, TextEffectsComeFromTheRunsAndDifferingRunsReadMixed) {
  // The effects are siblings without a common element of their own, so the namespace is declared
  // on each one.
  const std::string w14 = " xmlns:w14=\"http://schemas.microsoft.com/office/word/2010/wordml\"";
  document = Open(DocxBuilder().Paragraph(
      "plain ",
      build::RawInline(RunWithEffects("<w14:glow" + w14 + " w14:rad=\"63500\"/><w14:shadow" + w14 +
                                          "/><w14:textFill" + w14 + "><w14:gradFill/></w14:textFill>",
                                      "glowing"))));
  const auto effect = [](const word::Range& range, std::u16string_view object, std::u16string_view member) {
    // Numbers are read as double so that one helper serves both whole-number members such as Type
    // and measures such as Radius.
    return range.Font().Get<com::Dispatch>(object).Get<double>(member);
  };
  const word::Range plain = document.Range(0, 5);
  EXPECT_EQ(effect(plain, u"Fill", u"Type"), 1.0);
  EXPECT_EQ(effect(plain, u"TextShadow", u"Visible"), 0.0);
  EXPECT_EQ(effect(plain, u"Glow", u"Radius"), 0.0);
  EXPECT_EQ(effect(plain, u"Reflection", u"Type"), 0.0);
  EXPECT_EQ(effect(plain, u"ThreeD", u"Visible"), 0.0);
  // "plain " fills 0 to 6, so the run with effects is 6 to 13. Its glow of 63500 EMU, at 12700 to
  // the point, is 5 points; fill type 3 is a gradient and -1 means visible.
  const word::Range glowing = document.Range(6, 13);
  EXPECT_EQ(effect(glowing, u"Fill", u"Type"), 3.0);
  EXPECT_EQ(effect(glowing, u"TextShadow", u"Visible"), -1.0);
  EXPECT_EQ(effect(glowing, u"Glow", u"Radius"), 5.0);
  // This span covers both runs. Their fills are 1 and 3 and their shadows 0 and -1, so each reads
  // -2, the value for mixed.
  const word::Range both = document.Range(0, 13);
  EXPECT_EQ(effect(both, u"Fill", u"Type"), -2.0);
  EXPECT_EQ(effect(both, u"TextShadow", u"Visible"), -2.0);
}

}  // namespace
}  // namespace word_test
