// Sections under the tree root with their language and their text columns.
#include <gtest/gtest.h>

#include "module/include/hft_table.h"
#include "module/marking/doc_prep_context.h"
#include "module/structmodel/section.h"
#include "module/structmodel/section_language.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"
#include "tests/module/print_tree/print_tree_fixture.h"
#include "tests/module/print_tree/tree_dump.h"

namespace print_tree_test {
namespace {

using vlmx::CallHost;

// A Windows language id holds the language in its low ten bits and the region above them: 0x0807
// is language 7 with region 2, which gives DE-CH, while 0x0407 has region 1 and gives DE alone. An
// unlisted region drops only the region part, as in 0x2809; an unlisted language gives an empty
// tag.
TEST(SectionLanguageTag, FollowsTheLanguageAndRegionTables) {
  const std::pair<int32_t, std::string> cases[] = {
      {0x0409, "EN-US"}, {0x0807, "DE-CH"}, {0x0407, "DE"}, {0x080A, "ES-MX"}, {0x0C0A, "ES"},
      {0x0416, "PT-BR"}, {0x0816, "PT"},    {0x0406, "DA"}, {0x0810, "IT-CH"}, {0x2809, "EN"},
      {0x0400, ""},      {0x0417, ""},      {0x0428, ""},   {0x042B, ""},      {vlmx::kWordUndefined, ""},
  };
  for (const auto& [id, tag] : cases) EXPECT_EQ(vlmx::SectionLanguageTag(id), tag) << std::hex << id;
}

/// What the objects-tree build does for each Word section.
void BuildSections(vlmx::DocPrepContext& prep, const word::Document& document, pdf::Document pdf) {
  pdf::Element root;
  if (!CallHost(pdf::StructRead::Root, pdf, &root)) CallHost(pdf::StructWrite::CreateRoot, pdf, &root);
  const word::Sections sections = document.Sections();
  // Word collections count from 1, so Word's section i ends up at index i - 1 of the sections
  // vector.
  for (int32_t i = 1; i <= sections.Count(); ++i) {
    prep.sections.push_back(std::make_unique<vlmx::CSection>());
    // The vector holds pointers, so this reference stays good when the vector grows.
    vlmx::CSection& object = *prep.sections.back();
    CallHost(pdf::StructWrite::InsertRootKid, root, object.m_element, pdf::kInsertLast);
    object.SetLanguage(sections.Item(i));
    vlmx::WriteSectionColumnAttributes(object, sections.Item(i));
  }
}

TEST_F(PrintTreeTest, SectionsGetTheirLanguageAndColumns) {
  // The first section's text and marks are Swiss German; the rest is in the default language.
  const std::string swiss = R"(<w:rPr><w:lang w:val="de-CH"/></w:rPr>)";
  Open(DocxBuilder()
           .RawBlock("<w:p><w:pPr>" + swiss + "</w:pPr><w:r>" + swiss +
                     "<w:t>Erster Abschnitt</w:t></w:r></w:p>")
           .RawBlock("<w:p><w:pPr>" + swiss + "<w:sectPr/></w:pPr></w:p>")
           .Paragraph("Second section in three columns")
           .SectionBreak(R"(<w:cols w:num="3" w:space="720" w:equalWidth="1"/>)")
           .Paragraph("Third"));
  // Gives the whole second section a single language; a section with more than one gets no Lang
  // entry.
  document.Sections().Item(2).Range().SetLanguageID(0x0409);
  BuildSections(*request->docPrep, document, Pdf());
  const std::string tree = DumpTree(Pdf());
  // The line break right after the language is part of the check: a section with one column must
  // get no Layout attributes.
  EXPECT_NE(tree.find("Sect Lang=(DE-CH)\n"), std::string::npos) << tree;
  // The space of 720 twips is 36 points. Three columns of 132 and two gaps of 36 fill a text width
  // of 468 points, and three columns have only two gaps between them.
  EXPECT_NE(
      tree.find("Sect Lang=(EN-US) Layout{ColumnCount=3 ColumnWidths=[132 132 132] ColumnGap=[36 36]}\n"),
      std::string::npos)
      << tree;
  EXPECT_EQ(request->docPrep->sections[0]->m_columnCount, 1);
  EXPECT_EQ(request->docPrep->sections[1]->m_columnCount, 3);
  EXPECT_TRUE(request->docPrep->hasColumns);
}

// Two paragraphs of one section in different languages leave no common language to write, and a
// single column needs no attributes, so the section's line stays bare.
TEST_F(PrintTreeTest, MixedLanguagesAndOneColumnWriteNothing) {
  Open(DocxBuilder().Paragraph("one").Paragraph("two"));
  const word::Paragraphs paragraphs = document.Paragraphs();
  paragraphs.Item(1).Range().SetLanguageID(0x0409);
  paragraphs.Item(2).Range().SetLanguageID(0x040C);
  BuildSections(*request->docPrep, document, Pdf());
  EXPECT_EQ(DumpTree(Pdf()), "Sect\n");
  EXPECT_FALSE(request->docPrep->hasColumns);
}

}  // namespace
}  // namespace print_tree_test
