// The walk in step with Word: each element gets its own Word paragraph's style as its type and
// its formatting as Layout attributes, and what a page break cut is one element again.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/rework/structure_tree_creation.h"
#include "module/tagging/tagging_context.h"
#include "platform/com/error_observer.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/struct_read.h"
#include "standins/document/builder/docx_builder.h"
#include "tests/module/rework/reworked_conversion.h"

namespace {

using standins::document::build::DocxBuilder;
using ::testing::HasSubstr;
using ::testing::Not;
using namespace rework_test;

// Puts the space before each word but the first, so Words("a", 3) gives "a a a" with no space at
// either end, and a count of 0 gives an empty string. The tests use it to make paragraphs long
// enough to cross a page end.
std::string Words(const std::string& word, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += (i == 0 ? "" : " ") + word;
  return text;
}

/// A paragraph style with a name of its own and the formatting given as w:pPr content.
std::string NamedStyle(const std::string& id, const std::string& name, const std::string& properties) {
  return "<w:style w:type=\"paragraph\" w:styleId=\"" + id + "\"><w:name w:val=\"" + name +
         "\"/><w:basedOn w:val=\"Normal\"/><w:pPr>" + properties + "</w:pPr></w:style>";
}

/// Converts with detailed tagging on and runs the structure pass; fails on any swallowed error.
class StyledWalk : public ::testing::Test {
 protected:
  // The order matters. The setting belongs to the conversion context, so it is set after Convert
  // and before the pass. The pass changes the tree in place, so the text of the old tree has to be
  // taken first.
  void Rework(const std::string& docx) {
    ASSERT_TRUE(conversion_.Convert(docx));
    vlmx::g_pConversionContext->settings.setting0x56 = 1;
    before_ = conversion_.Tree();
    // Must exist before the pass starts. The pass can return S_OK although an error was swallowed
    // on the way, and only the recorded reports show that.
    const com::ErrorRecorder errors;
    EXPECT_EQ(vlmx::CreateStructureTree(conversion_.Context(), conversion_.Pdf()), com::S_OK);
    for (const com::ErrorReport& report : errors.Reports())
      ADD_FAILURE() << report.place << ": " << report.message;
    tree_ = conversion_.Tree();
  }

  // Opens a host frame of its own, so tests can call it without having one.
  pdf::Atom RoleOf(const char* type) {
    vlmx::HostFrame frame;
    return vlmx::CallHost(pdf::StructRead::RoleMapLookup, conversion_.Context().m_roleMap,
                          vlmx::MakeAtom(type));
  }

  ReworkedConversion conversion_;
  std::string before_;
  std::string tree_;
};

TEST_F(StyledWalk, JoinsAParagraphThatAPageBreakCut) {
  Rework(DocxBuilder().Paragraph("first").Paragraph(Words("gamma", 900)).Paragraph("last").Bytes());
  // Shows how the engine tagged the long paragraph before the pass. It is fatal because the count
  // below says nothing about joining if the paragraph was never there as a P.
  ASSERT_THAT(before_, HasSubstr("P \"gamma")) << before_;
  // One element each for "first", the long paragraph and "last". If the second part had stayed
  // separate, the count would be 4.
  EXPECT_EQ(conversion_.Count("Normal"), 3) << "the paragraph's two parts are one element";
  EXPECT_THAT(tree_, HasSubstr("  Normal \"last\"\n"));
  EXPECT_EQ(RoleOf("Normal"), vlmx::GetPAtom());
  EXPECT_FALSE(conversion_.Context().m_currentParagraph) << "the walk consumed every Word paragraph";
}

TEST_F(StyledWalk, JoinsAListItemThatAPageBreakCutAndTheRestOfItsList) {
  DocxBuilder builder;
  // The filler moves the list down the page, so that the 300-word fourth item runs over the page
  // end and items 5 to 7 follow the break.
  builder.Paragraph(Words("filler", 300));
  for (int i = 1; i <= 3; ++i) builder.ListItem(2, 0, "item " + std::to_string(i));
  builder.ListItem(2, 0, Words("delta", 300));
  for (int i = 5; i <= 7; ++i) builder.ListItem(2, 0, "item " + std::to_string(i));
  builder.Paragraph("after");
  Rework(builder.Bytes());
  ASSERT_THAT(before_, HasSubstr("LBody \"delta")) << before_;
  // The rest of the list after the break must join the first part: 3 short items, the cut one and
  // 3 more give 7 items in a single list. A part left over would raise the count of L, and an
  // unjoined item that of LI.
  EXPECT_EQ(conversion_.Count("L"), 1) << before_ << "\n" << tree_;
  EXPECT_EQ(conversion_.Count("LI"), 7) << tree_;
  EXPECT_EQ(conversion_.Count("LBody"), 7) << tree_;
  EXPECT_FALSE(conversion_.Context().m_currentParagraph);
}

TEST_F(StyledWalk, TypesEachParagraphByItsOwnStyleWithItsLayout) {
  DocxBuilder builder;
  builder.Style(NamedStyle("Centred", "Centred Note", "<w:jc w:val=\"center\"/><w:ind w:left=\"720\"/>"));
  builder.Style(NamedStyle("Spaced", "Spaced Body", "<w:spacing w:before=\"240\" w:after=\"120\"/>"));
  // The two styles alternate, so a walk that is one Word paragraph off gives the wrong style to
  // every paragraph after that point.
  for (int i = 0; i < 6; ++i) {
    builder.StyledParagraph("Centred", {"centred " + std::to_string(i)});
    // Only the paragraph with index 3 is long enough to be cut. Its text has no number, which is
    // why the loop below leaves index 3 out and the count of six covers it instead.
    builder.StyledParagraph("Spaced", {i == 3 ? Words("spaced", 700) : "spaced " + std::to_string(i)});
  }
  Rework(builder.Bytes());
  for (int i = 0; i < 6; ++i) {
    EXPECT_THAT(tree_, HasSubstr("Centred Note \"centred " + std::to_string(i) + "\"")) << tree_;
    if (i != 3) {
      EXPECT_THAT(tree_, HasSubstr("Spaced Body \"spaced " + std::to_string(i) + "\""));
    }
  }
  EXPECT_EQ(conversion_.Count("Spaced Body"), 6) << "the cut paragraph is one element again";
  EXPECT_EQ(RoleOf("Centred Note"), vlmx::GetPAtom());
  EXPECT_EQ(RoleOf("Spaced Body"), vlmx::GetPAtom());

  vlmx::HostFrame frame;
  const pdf::Object layout =
      vlmx::CallHost(pdf::StructRead::AttributeObjectAt, conversion_.Find("Centred Note"), 0);
  EXPECT_EQ(
      vlmx::CallHost(pdf::PdfObj::NameAtom, vlmx::CallHost(pdf::PdfObj::DictGetByKey, layout, "TextAlign")),
      vlmx::MakeAtom("Center"));
  // The indent of 720 is in twentieths of a point, so 36 points. The PDF value is 16.16 fixed
  // point, which makes it 36 * 65536 = 2359296.
  EXPECT_EQ(vlmx::CallHost(pdf::PdfObj::FixedValue,
                           vlmx::CallHost(pdf::PdfObj::DictGetByKey, layout, "StartIndent")),
            36 * 65536);
  // This style sets no spacing, and a property that isn't set must not be written as an attribute.
  EXPECT_FALSE(vlmx::CallHost(pdf::PdfObj::DictHas, layout, vlmx::MakeAtom("SpaceBefore")));
  const pdf::Object spaced =
      vlmx::CallHost(pdf::StructRead::AttributeObjectAt, conversion_.Find("Spaced Body"), 0);
  // Spacing of 240 twentieths is 12 points, or 786432 in 16.16 fixed point.
  EXPECT_EQ(vlmx::CallHost(pdf::PdfObj::FixedValue,
                           vlmx::CallHost(pdf::PdfObj::DictGetByKey, spaced, "SpaceBefore")),
            12 * 65536);
}

TEST_F(StyledWalk, MakesOneTableOfAThreePageTableAndStaysInStepAfterIt) {
  std::vector<std::vector<std::string>> rows;
  for (int i = 1; i <= 120; ++i) rows.push_back({"row " + std::to_string(i), "value"});
  DocxBuilder builder;
  builder.Style(NamedStyle("Centred", "Centred Note", "<w:jc w:val=\"center\"/>"));
  builder.Style(NamedStyle("Spaced", "Spaced Body", "<w:spacing w:before=\"240\"/>"));
  builder.StyledParagraph("Centred", {"before"}).Table(rows).StyledParagraph("Spaced", {"after"});
  builder.StyledParagraph("Centred", {"end"});
  ASSERT_TRUE(conversion_.Convert(builder.Bytes()));
  // Has to stand between Convert and the pass, because the pass joins the parts and the three
  // tables are gone afterwards. Without this check, the count of one below could hold for a table
  // that was never cut.
  ASSERT_GE(conversion_.Count("Table"), 3) << "the engine cuts the table at each page";
  vlmx::g_pConversionContext->settings.setting0x56 = 1;
  const com::ErrorRecorder errors;
  EXPECT_EQ(vlmx::CreateStructureTree(conversion_.Context(), conversion_.Pdf()), com::S_OK);
  for (const com::ErrorReport& report : errors.Reports())
    ADD_FAILURE() << report.place << ": " << report.message;
  EXPECT_EQ(conversion_.Count("Table"), 1);
  EXPECT_EQ(conversion_.Count("TR"), 120) << "Word's number of rows";
  const std::string tree = conversion_.Tree();
  // The paragraphs around the table use alternating styles. If the walk took too few or too many
  // Word paragraphs for the 240 cells, "after" and "end" would carry the wrong type.
  EXPECT_THAT(tree, HasSubstr("  Centred Note \"before\"\n"));
  EXPECT_THAT(tree, HasSubstr("  Spaced Body \"after\"\n")) << "in step with Word after the table";
  EXPECT_THAT(tree, HasSubstr("  Centred Note \"end\"\n"));
}

}  // namespace
