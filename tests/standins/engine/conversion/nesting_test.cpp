// Sub-lists and links in every story, as tag-tree dumps and as other readers see them.
#include <gtest/gtest.h>

#include <sstream>

#include "engine_fixture.h"
#include "platform/engine/exports.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"

namespace engine_test {
namespace {

namespace build = standins::document::build;

/// The tree without the labels' text, which depends on the numbering.
std::string TreeWithoutLabels(const std::string& docx, bool withReferences = false,
                              RecordingListener* listener = nullptr) {
  // Stands before Convert and is read after SaveAndClose, so that both steps lie within its
  // lifetime.
  GapWatch watch;
  const Conversion conversion = Convert(docx, TaggedOptions(), listener);
  EXPECT_EQ(conversion.status, engine::kConvertSucceeded);
  // An ASSERT cannot be used in a function that returns a value. The empty tree returned instead
  // matches no expected text, so the caller's own check fails as well.
  if (conversion.status != engine::kConvertSucceeded) return {};
  std::string tree = TagTree(conversion.document, withReferences);
  SaveAndClose(conversion.document, "nesting.pdf");
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(watch.gaps.empty()) << watch.gaps.front();
  for (size_t at = tree.find("Lbl \""); at != std::string::npos; at = tree.find("Lbl \"", at + 1)) {
    // Erases from behind "Lbl" up to the line's end and keeps the newline. For a line Lbl "1."
    // found at 0 the newline is at 8, so 8 - 0 - 3 = 5 characters go, the space and the quoted
    // text. The erased label no longer matches the search, which goes on from the next character.
    tree.erase(at + 3, tree.find('\n', at) - at - 3);
  }
  return tree;
}

TEST(EngineLists, ASubListStandsInItsParentListRightAfterTheParentItem) {
  // The levels run 0, 1, 2, 1, 0, so the list both deepens and comes back: "one.b" must rejoin the
  // L that holds "one.a" instead of opening another, "two" must return to the outermost L, and
  // "after" must end the list.
  const std::string docx = build::DocxBuilder()
                               .ListItem(2, 0, "one")
                               .ListItem(2, 1, "one.a")
                               .ListItem(2, 2, "one.a.i")
                               .ListItem(2, 1, "one.b")
                               .ListItem(2, 0, "two")
                               .Paragraph("after")
                               .Bytes();
  EXPECT_EQ(TreeWithoutLabels(docx),
            "Sect\n"
            "  L\n"
            "    LI\n"
            "      Lbl\n"
            "      LBody \"one\"\n"
            "    L\n"
            "      LI\n"
            "        Lbl\n"
            "        LBody \"one.a\"\n"
            "      L\n"
            "        LI\n"
            "          Lbl\n"
            "          LBody \"one.a.i\"\n"
            "      LI\n"
            "        Lbl\n"
            "        LBody \"one.b\"\n"
            "    LI\n"
            "      Lbl\n"
            "      LBody \"two\"\n"
            "  P \"after\"\n");
}

TEST(EngineLists, AListThatStartsDeeperKeepsItsShallowerItemsInItsOutermostList) {
  // The first item is at level 1 with nothing at level 0 before it. No extra L stands for the
  // skipped level, and the level 0 item that follows becomes a sibling LI in the same L.
  const std::string docx = build::DocxBuilder().ListItem(1, 1, "inner").ListItem(1, 0, "outer").Bytes();
  EXPECT_EQ(TreeWithoutLabels(docx),
            "Sect\n"
            "  L\n"
            "    LI\n"
            "      Lbl\n"
            "      LBody \"inner\"\n"
            "    LI\n"
            "      Lbl\n"
            "      LBody \"outer\"\n");
}

TEST(EngineLists, NestedItemsAreDrawnFurtherIn) {
  GapWatch watch;
  const std::string docx = build::DocxBuilder()
                               .ListItem(2, 0, "Outerword")
                               .ListItem(2, 1, "Innerword")
                               .ListItem(2, 2, "Deepword")
                               .Bytes();
  const Conversion conversion = Convert(docx, TaggedOptions());
  ASSERT_EQ(conversion.status, engine::kConvertSucceeded);
  const std::string path = SaveAndClose(conversion.document, "indent.pdf");
  // With -bbox pdftotext writes each word on a line of its own with its edges in points. A
  // pipeline's status is its last command's, so zero means that grep found at least one of the
  // words; the size check below makes sure of all three.
  const CommandResult words =
      engine_test::Run("pdftotext -bbox " + path + " - | grep -E 'Outerword|Innerword|Deepword'");
  ASSERT_EQ(words.status, 0) << words.output;
  std::istringstream lines(words.output);
  std::vector<double> left;
  for (std::string line; std::getline(lines, line);) {
    const size_t at = line.find("xMin=\"");
    ASSERT_NE(at, std::string::npos) << line;
    // Six is the length of xMin=" and stod stops by itself at the closing quote.
    left.push_back(std::stod(line.substr(at + 6)));
  }
  ASSERT_EQ(left.size(), 3u) << words.output;
  // The values stand in the order in which pdftotext lists the words, which has to be that of the
  // items. Each level must start more than 10 points right of the one before: with the outer word
  // at 90, the inner one must lie beyond 100.
  EXPECT_LT(left[0] + 10, left[1]);
  EXPECT_LT(left[1] + 10, left[2]);
}

/// A HYPERLINK field typed as a simple field, in any part.
std::string LinkXml(const std::string& address, const std::string& text) {
  // The address stands in the field's instruction, so the link needs no entry in the part's
  // relationships and can be patched into footnotes as well as the body. Both strings go into the
  // XML as they are, so a caller must pass them already escaped, an ampersand as &amp;.
  return "<w:fldSimple w:instr=\"HYPERLINK &quot;" + address + "&quot;\"><w:r><w:t>" + text +
         "</w:t></w:r></w:fldSimple>";
}

TEST(EngineLinks, LinksInNotesAndTextBoxesAreLinkKidsOfTheirParagraphs) {
  // NOTELINK and BOXLINK are placeholders. The patches below replace the whole runs around them
  // with link fields, so the searched strings must match the builder's XML to the letter,
  // including the space before NOTELINK.
  std::string docx = build::DocxBuilder()
                         .Paragraph("body", build::Footnote("NOTELINK"))
                         .Paragraph("box anchor", build::TextBox("BOXLINK"))
                         .Bytes();
  docx = PatchPart(
      docx, "word/footnotes.xml", "<w:r><w:t xml:space=\"preserve\"> NOTELINK</w:t></w:r>",
      "<w:r><w:t xml:space=\"preserve\">see </w:t></w:r>" + LinkXml("https://example.org/n", "noted"));
  docx = PatchPart(docx, "word/document.xml", "<w:r><w:t xml:space=\"preserve\">BOXLINK</w:t></w:r>",
                   LinkXml("https://example.org/b", "boxed"));
  RecordingListener listener;
  const std::string tree = TreeWithoutLabels(docx, /*withReferences=*/true, &listener);
  EXPECT_NE(tree.find("  TextBox\n    Figure\n    P\n      Link \"boxed\" OBJR\n"), std::string::npos)
      << tree;
  // The note's own number is the layout's to show; the link follows it in the note's paragraph.
  EXPECT_NE(tree.find("  Footnote\n    P \""), std::string::npos) << tree;
  EXPECT_NE(tree.find("see \"\n      Link \"noted\" OBJR\n"), std::string::npos) << tree;
  // As in the picture test below, where 1-1 is the second container of its page, the numbers count
  // from zero, so 5-5 is the sixth. Content added ahead of the note's link would shift them.
  EXPECT_NE(std::find(listener.calls.begin(), listener.calls.end(), "link:noted@5-5"), listener.calls.end());
}

// Where one link ends and the next begins inside one run of text, each takes only its own text,
// and the text after the last goes back to the paragraph.
TEST(EngineLinks, AdjacentLinksInOneRunTakeOnlyTheirOwnText) {
  // The two fields follow each other with no run between them, so no text of the paragraph
  // separates the first link's end from the second one's start.
  const std::string docx =
      build::DocxBuilder()
          .RawBlock("<w:p><w:r><w:t xml:space=\"preserve\">see </w:t></w:r>" +
                    LinkXml("https://example.org/1", "first") + LinkXml("https://example.org/2", "second") +
                    "<w:r><w:t xml:space=\"preserve\"> and after</w:t></w:r></w:p>")
          .Bytes();
  const std::string tree = TreeWithoutLabels(docx, /*withReferences=*/true);
  // The dump joins the paragraph's own text ahead of its kids, so "see " and " and after" meet
  // with two spaces between them.
  EXPECT_NE(tree.find("P \"see  and after\"\n    Link \"first\" OBJR\n    Link \"second\" OBJR\n"),
            std::string::npos)
      << tree;
}

// A note's own mark (w:footnoteRef) names no note: the layout finds it through the note's text.
TEST(EngineNotes, ANoteShowsTheNumberOfItsReference) {
  const std::string docx = build::DocxBuilder().Paragraph("body", build::Footnote("text")).Bytes();
  // The 1 after "body" is the reference and the 1 before "text" is the note's own mark, and they
  // have to agree. Both stay visible because the helper strips the text of Lbl lines only.
  EXPECT_EQ(TreeWithoutLabels(docx),
            "Sect\n"
            "  P \"body1\"\n"
            "  Footnote\n"
            "    P \"1 text\"\n");
}

// Endnotes close the body on the last page: each is one Endnote element, never loose paragraphs.
TEST(EngineNotes, EndnotesAfterTheTextAreEndnoteElements) {
  const std::string docx =
      build::DocxBuilder().Paragraph("body", build::Endnote("first"), build::Endnote("second")).Bytes();
  // The text "bodyiii" is not a third note: it is "body" followed by the two reference marks "i"
  // and "ii".
  EXPECT_EQ(TreeWithoutLabels(docx),
            "Sect\n"
            "  P \"bodyiii\"\n"
            "  Endnote\n"
            "    P \"i first\"\n"
            "  Endnote\n"
            "    P \"ii second\"\n");
}

TEST(EngineLinks, AHeaderLinkGetsItsAnnotationAndALinkElementAtTheEndOfTheSection) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  std::string docx = build::DocxBuilder().Header("HEADERLINK").Paragraph("one").Bytes();
  docx = PatchPart(docx, "word/header1.xml", "<w:r><w:t xml:space=\"preserve\">HEADERLINK</w:t></w:r>",
                   LinkXml("https://example.org/h", "home"));
  GapWatch watch;
  const Conversion conversion = Convert(docx, TaggedOptions());
  ASSERT_EQ(conversion.status, engine::kConvertSucceeded);
  // The header's word "home" appears nowhere in the tree: the Link holds only the reference to its
  // annotation, and it comes after the body's paragraph.
  EXPECT_EQ(TagTree(conversion.document, /*withReferences=*/true),
            "Sect\n"
            "  P \"one\"\n"
            "  Link OBJR\n");
  const std::string path = SaveAndClose(conversion.document, "header-link.pdf");
  // Rect[1] is the annotation's lower edge, measured from the bottom of the page. Above 700 on a
  // page 792 points high, it lies in the top 92 points, where the header is.
  const CommandResult annotations = Python(path,
                                           "for a in pdf.pages[0].Annots:\n"
                                           "  print(a.A.URI, a.Contents, a.Rect[1] > 700)");
  EXPECT_EQ(annotations.output, "https://example.org/h home True\n");
  EXPECT_TRUE(watch.gaps.empty()) << watch.gaps.front();
}

}  // namespace
}  // namespace engine_test

namespace engine_test {
namespace {

/// A picture whose click link (to https://example.org/pic) is put on the properties that `from`
/// names: the drawing's or the picture's own.
std::string LinkedPictureDocx(const std::string& from, const std::string& to) {
  std::string docx = build::DocxBuilder().Paragraph("a ", build::Picture("Linked picture"), " b").Bytes();
  docx = PatchPart(docx, "word/document.xml", from, to);
  // The a:hlinkClick element carries only an id, and its address is looked up in the relationships
  // of the part, so an entry with the same id has to be added there too.
  return PatchPart(docx, "word/_rels/document.xml.rels", "</Relationships>",
                   "<Relationship Id=\"rIdPic\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                   "relationships/hyperlink\" Target=\"https://example.org/pic\" TargetMode=\"External\"/>"
                   "</Relationships>");
}

TEST(EngineLinks, AHyperlinkedPictureHoldsALinkWithItsAnnotation) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  // Either place must give the same tree, listener call and annotation. Each replacement turns a
  // self-closed element into one with a child and so brings the closing tag along. The second
  // pattern reaches on into pic:cNvPicPr, which ties the match to the picture's own properties.
  const struct {
    const char* where;
    std::string docx;
  } cases[] = {
      {"on the drawing",
       LinkedPictureDocx("descr=\"Linked picture\"/>",
                         "descr=\"Linked picture\"><a:hlinkClick r:id=\"rIdPic\"/></wp:docPr>")},
      {"on the picture alone",
       LinkedPictureDocx("name=\"image\"/><pic:cNvPicPr/>",
                         "name=\"image\"><a:hlinkClick r:id=\"rIdPic\"/></pic:cNvPr><pic:cNvPicPr/>")},
  };
  for (const auto& linked : cases) {
    SCOPED_TRACE(linked.where);
    GapWatch watch;
    // A new listener for each case, so that the calls of the first cannot satisfy the search in
    // the second.
    RecordingListener listener;
    const Conversion conversion = Convert(linked.docx, TaggedOptions(), &listener);
    ASSERT_EQ(conversion.status, engine::kConvertSucceeded);
    EXPECT_EQ(TagTree(conversion.document, /*withReferences=*/true),
              "Sect\n"
              "  P \"a  b\"\n"
              "    InlineShape [alt: Linked picture]\n"
              "      Link OBJR\n");
    // The picture's container is the second of the page, after the text before it.
    EXPECT_NE(std::find(listener.calls.begin(), listener.calls.end(), "link:Linked picture@1-1"),
              listener.calls.end())
        << testing::PrintToString(listener.calls);
    const std::string path = SaveAndClose(conversion.document, "shape-link.pdf");
    const CommandResult annotations =
        Python(path, "for a in pdf.pages[0].Annots:\n  print(a.A.URI, a.Contents)");
    // A picture has no words to serve as the link's text, so its alternative text is used, both
    // here as the annotation's contents and in the listener's call above.
    EXPECT_EQ(annotations.output, "https://example.org/pic Linked picture\n");
    EXPECT_TRUE(watch.gaps.empty()) << watch.gaps.front();
  }
}

}  // namespace
}  // namespace engine_test
