// The dynamic view through the engine: every element's style, what may stand between the halves
// of a cut element, the paragraphs that get no element, and the styles as the saved file holds
// them.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/engine/exports.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/ft_doc_creation_private.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"
#include "standins/engine/host/engine_tables.h"

namespace engine_test {
namespace {

namespace build = standins::document::build;

// The engine returns its dynamic view as a plain engine object in the result. Wrapped as a handle
// it serves both StyledTagTree and FinishDynamicView.
pdf::DynamicView ViewOf(const Conversion& conversion) {
  return pdf::DynamicView(conversion.result.engineObject);
}

/// The styled tree of a dynamic-view conversion; the document is saved and closed.
std::string DynamicTree(const std::string& docx, RecordingListener* listener = nullptr) {
  // Has to exist before the conversion, since it collects only what is reported while it lives;
  // the check at the end then covers converting, dumping and saving.
  GapWatch watch;
  const Conversion conversion = Convert(docx, DynamicViewOptions(), listener);
  EXPECT_EQ(conversion.status, engine::kConvertSucceeded);
  // EXPECT_EQ lets the function run on, and a fatal ASSERT cannot stand in a function that returns
  // a string, so a failed conversion leaves by hand before its document is used.
  if (conversion.status != engine::kConvertSucceeded) return {};
  std::string tree = StyledTagTree(conversion.document, ViewOf(conversion));
  SaveAndClose(conversion.document, "dynamic-tree.pdf");
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(watch.gaps.empty()) << watch.gaps.front();
  return tree;
}

// Weight comes from the first text, so "Bold start" is bold though only its first word is.
// Decoration has to cover the whole text: "under line" is underlined in part and states none, "all
// under" does. The link and the picture show the bold of "see " without any of their own. The
// empty paragraph keeps its element, with one space as text.
TEST(EngineDynamicView, EveryElementHasAStyleWithSizeAndWeightAndWhollyDecoratedTextItsDecoration) {
  const std::string docx =
      build::DocxBuilder()
          .Heading(1, "Title")
          .Paragraph(build::Bold("Bold"), " start")
          .Paragraph(build::Underlined("under"), " line")
          .Paragraph(build::Underlined("all under"))
          .Paragraph()
          .ListItem(1, 0, "item")
          .Table({{"a", "b"}})
          .Paragraph(build::Bold("see "), build::Hyperlink("https://example.org/", "site"),
                     build::Picture("dot"))
          .Bytes();
  // The section takes the body size; containers the look of their first text, links and pictures
  // that of their paragraph.
  EXPECT_EQ(DynamicTree(docx),
            "Sect {size 11, weight normal}\n"
            "  H1 \"Title\" {size 16, weight bold}\n"
            "  P \"Bold start\" {size 11, weight bold}\n"
            "  P \"under line\" {size 11, weight normal}\n"
            "  P \"all under\" {size 11, weight normal, underline}\n"
            "  P \" \" {size 11, weight normal}\n"
            "  L {size 11, weight normal}\n"
            "    LI {size 11, weight normal}\n"
            "      Lbl \"\u2022 \" {size 11, weight normal}\n"
            "      LBody \"item\" {size 11, weight normal}\n"
            "  Table {size 11, weight normal}\n"
            "    TR {size 11, weight normal}\n"
            "      TD {size 11, weight normal}\n"
            "        P \"a\" {size 11, weight normal}\n"
            "      TD {size 11, weight normal}\n"
            "        P \"b\" {size 11, weight normal}\n"
            "  P \"see \" {size 11, weight bold}\n"
            "    Link \"site\" {size 11, weight bold}\n"
            "    InlineShape [alt: dot] {size 11, weight bold}\n");
}

/// A paragraph cut by the page end whose first half holds `inside`.
std::string CutParagraphHolding(const build::Fragment& inside) {
  // One copy is 25 characters, so the text is 3000 long. It is used twice, and the second use runs
  // over the page end.
  std::string many;
  for (int i = 0; i < 120; ++i) many += "words that fill the page ";
  // The held item is anchored right after the first word, so it belongs to the half before the
  // cut.
  return build::DocxBuilder().Paragraph(many).Paragraph("held", inside, " ", many).Paragraph("end").Bytes();
}

/// The section's kids by the first letter of their type.
std::string SectionKinds(const std::string& tree) {
  std::string kinds;
  for (size_t at = tree.find("\n  "); at != std::string::npos; at = tree.find("\n  ", at + 1)) {
    // The search also matches deeper lines, but there the character after the two spaces is
    // another space. A line of two spaces and L adds an L; one of four spaces and LI is skipped.
    // The section itself, on the first line, has no newline before it and is not matched.
    if (tree[at + 3] == ' ') continue;
    kinds += tree[at + 3];
  }
  return kinds;
}

TEST(EngineDynamicView, OnlyTheDynamicViewLetsNotesFiguresAndTextBoxesStandBetweenTheHalvesOfACutParagraph) {
  struct Case {
    const char* name;
    build::Fragment inside;
    const char* plain;
    const char* dynamic;
  };
  // Read PPPFP as the filling paragraph, both halves of the cut one, the note and the closing
  // paragraph; in PPFPP the note stands between the halves. The text box gives a T in the same
  // places.
  const Case cases[] = {
      {"footnote", build::Footnote("the note"), "PPPFP", "PPFPP"},
      {"figure", build::FloatingPicture("figure"), "PPPFP", "PPFPP"},
      {"text box", build::TextBox("boxed"), "PPPTP", "PPTPP"},
  };
  for (const Case& test : cases) {
    // The two sets of options differ in the dynamic view alone, so a changed order comes from
    // that.
    for (const bool dynamic : {false, true}) {
      const Conversion conversion =
          Convert(CutParagraphHolding(test.inside), dynamic ? DynamicViewOptions() : TaggedOptions());
      ASSERT_EQ(conversion.status, engine::kConvertSucceeded);
      const std::string tree = TagTree(conversion.document);
      SaveAndClose(conversion.document, "cut-interposed.pdf");
      EXPECT_EQ(SectionKinds(tree), dynamic ? test.dynamic : test.plain) << test.name << "\n" << tree;
    }
  }
}

// A display equation joins the paragraph before it without a separator, hence "beforey=2"; an
// inline one stays in its own paragraph. The section break leaves no line in the tree, yet it
// keeps the second display equation from joining "x=1 inline".
TEST(EngineDynamicView, SectionBreakParagraphsGetNoElementAndDisplayEquationsJoinTheParagraphBefore) {
  RecordingListener listener;
  const std::string display = "<m:oMathPara><m:oMath><m:r><m:t>y=2</m:t></m:r></m:oMath></m:oMathPara>";
  const std::string docx = build::DocxBuilder()
                               .Paragraph("before")
                               .Paragraph(build::RawInline(display))
                               .Paragraph(build::Equation("x=1"), " inline")
                               .SectionBreak()
                               .Paragraph(build::RawInline(display))
                               .Paragraph("after")
                               .Bytes();
  EXPECT_EQ(DynamicTree(docx, &listener),
            "Sect {size 11, weight normal}\n"
            "  P \"beforey=2\" {size 11, weight normal}\n"
            "  P \"x=1 inline\" {size 11, weight normal}\n"
            "  P \"y=2\" {size 11, weight normal}\n"
            "  P \"after\" {size 11, weight normal}\n");
  // The paragraphs that hold equations are reported: the one that took the display equation in,
  // the one with its own, and the display equation after the section break, which stands alone.
  EXPECT_EQ(listener.pointers.size(), 3u);
}

TEST(EngineDynamicView, ADisplayEquationAtTheTopOfAPageJoinsTheParagraphOnThePageBefore) {
  const std::string display = "<m:oMathPara><m:oMath><m:r><m:t>y=2</m:t></m:r></m:oMath></m:oMathPara>";
  const std::string docx = build::DocxBuilder()
                               .Paragraph("before")
                               .StyledParagraph("", {build::RawInline(display)}, "<w:pageBreakBefore/>")
                               .Paragraph("after")
                               .Bytes();
  GapWatch watch;
  const Conversion conversion = Convert(docx, DynamicViewOptions());
  ASSERT_EQ(conversion.status, engine::kConvertSucceeded);
  // Proves that the page break took effect: with everything on one page the tree below could be
  // the same and would show nothing about joining across pages.
  EXPECT_EQ(standins::engine::Tables().Call(pdf::DocModel::PageCount, conversion.document), 2);
  EXPECT_EQ(TagTree(conversion.document),
            "Sect\n"
            "  P \"beforey=2\"\n"
            "  P \"after\"\n");
  const std::string path = SaveAndClose(conversion.document, "equation-next-page.pdf");
  // qpdf reads the saved file independently and ends with a nonzero status on warnings as well as
  // errors, so either fails the test.
  const CommandResult check = engine_test::Run("qpdf --check '" + path + "'");
  EXPECT_EQ(check.status, 0) << check.output;
  EXPECT_TRUE(watch.gaps.empty()) << watch.gaps.front();
}

// The script walks the structure tree and groups elements by font size and weight, noting the
// object number of each CSS attribute. The last figure of a line counts distinct objects, so "7 1"
// means seven elements that point at one object. Kids without an S entry are not elements and are
// passed over.
TEST(EngineDynamicView, TheFinishedFileSharesOneCssObjectPerDistinctStyleAndIsSound) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  GapWatch watch;
  const std::string docx = build::DocxBuilder()
                               .Heading(1, "Title")
                               .Paragraph("one")
                               .Paragraph("two")
                               .ListItem(1, 0, "item")
                               .Bytes();
  const Conversion conversion = Convert(docx, DynamicViewOptions());
  ASSERT_EQ(conversion.status, engine::kConvertSucceeded);
  // As the module does before it saves.
  standins::engine::Tables().Call(pdf::FTDocCreationPrivate::FinishDynamicView, ViewOf(conversion));
  // The script sees only what is in the file, so the view has to be finished before this call
  // saves and closes the document.
  const std::string path = SaveAndClose(conversion.document, "dynamic-styles.pdf");
  const CommandResult check = engine_test::Run("qpdf --check '" + path + "'");
  EXPECT_EQ(check.status, 0) << check.output;
  // Per distinct style: its size and weight, how many elements use it, in how many objects.
  const CommandResult styles =
      Python(path,
             "uses = {}\n"
             "def walk(e):\n"
             "  a = e.get('/A')\n"
             "  for o in (a if isinstance(a, pikepdf.Array) else [a] if a else []):\n"
             "    if o.get('/O') == '/CSS-3.00':\n"
             "      key = str(o.get('/font-size')) + ' ' + str(o.get('/font-weight'))\n"
             "      uses.setdefault(key, []).append(o.objgen)\n"
             "  k = e.get('/K')\n"
             "  for kid in (k if isinstance(k, pikepdf.Array) else [k]):\n"
             "    if isinstance(kid, pikepdf.Dictionary) and '/S' in kid: walk(kid)\n"
             "walk(pdf.Root.StructTreeRoot)\n"
             "for key in sorted(uses): print(key, len(uses[key]), len(set(uses[key])))");
  // Sect, both paragraphs, the list, its item, label and body share the body style.
  EXPECT_EQ(styles.output,
            "11pt normal 7 1\n"
            "16pt bold 1 1\n");
  EXPECT_TRUE(watch.gaps.empty()) << watch.gaps.front();
}

}  // namespace
}  // namespace engine_test
