// Links from note references to their notes, made by the marking pass and page tagging.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "module/include/last_error.h"
#include "standins/document/builder/docx_builder.h"
#include "tests/e2e/tagged_route/tagged_route.h"

namespace tagged_route {
namespace {

namespace build = standins::document::build;

// Each note has its own text, so a link that lands on a neighbouring note changes the result.
// Footnotes count 1, 2, 3 and endnotes i, ii, which keeps the two series apart.
std::string NotesDocument() {
  return build::DocxBuilder()
      .Paragraph("Alpha", build::Footnote("First note."), " beta", build::Footnote("Second note."), " gamma",
                 build::Footnote("Third note."), ".")
      .Paragraph("Delta", build::Endnote("Fourth note."), " epsilon", build::Endnote("Fifth note."), ".")
      .Bytes();
}

/// For each link annotation: the text under it, and the first line at its destination.
std::string LinkTargets(const std::string& pdf) {
  // PDF measures y from the bottom of the page and pdftotext from the top, hence the subtractions
  // from the height. The destination must have the XYZ form, whose item 3 is the top. On a page
  // 792 high, a top of 700 gives a strip from 92 to 106, which holds one line. The added 1 makes
  // up for int() cutting fractions off. Lines come out by page, then in annotation order.
  return Python(pdf,
                "import subprocess\n"
                "def text(page, x0, top, x1, bottom):\n"
                "  out = subprocess.run(['pdftotext', '-f', str(page), '-l', str(page), '-x', str(int(x0)),\n"
                "    '-y', str(int(top)), '-W', str(int(x1 - x0) + 1), '-H', str(int(bottom - top) + 1),\n"
                "    '-layout', '" +
                    pdf +
                    "', '-'], capture_output=True, text=True).stdout\n"
                    "  return ' '.join(out.split())\n"
                    "for number, page in enumerate(pdf.pages, 1):\n"
                    "  height = float(page.MediaBox[3])\n"
                    "  for a in page.get('/Annots', []):\n"
                    "    if a.Subtype != '/Link': continue\n"
                    "    r = [float(v) for v in a.Rect]\n"
                    "    mark = text(number, r[0], height - r[3], r[2], height - r[1])\n"
                    "    d = a.get('/Dest') or a.A.D\n"
                    "    target = [i for i, p in enumerate(pdf.pages, 1) if p.objgen == d[0].objgen][0]\n"
                    "    th = float(pdf.pages[target - 1].MediaBox[3])\n"
                    "    line = text(target, 0, th - float(d[3]), 612, th - float(d[3]) + 14)\n"
                    "    print(mark, '->', line)\n")
      .output;
}

// googletest builds a new fixture for each test, so tests share no route; a loop inside one test
// converts again on the same route. A skip in SetUp keeps the test body from running.
class NoteLinks : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  }
  TaggedRoute route;
};

TEST_F(NoteLinks, EachReferenceLinksOverItsMarkToItsNote) {
  for (const bool dynamicView : {true, false}) {
    ASSERT_EQ(route.Convert(NotesDocument(), {.dynamicView = dynamicView}), vlmx::last_error::Success);
    // Left of the arrow stands only the mark, so the link covers no neighbouring word such as
    // Alpha. On the right the mark comes again because the note's own line begins with it.
    EXPECT_EQ(LinkTargets(route.Pdf()),
              "1 -> 1 First note.\n"
              "2 -> 2 Second note.\n"
              "3 -> 3 Third note.\n"
              "i -> i Fourth note.\n"
              "ii -> ii Fifth note.\n")
        << (dynamicView ? "with" : "without") << " the dynamic view";
  }
}

// The links must not depend on tagging: without tags the targets are the same as in the test
// above. The lone newline is the result when no page is listed.
TEST_F(NoteLinks, AnUntaggedPdfHasTheLinksTooAndNoMarkerRun) {
  ASSERT_EQ(route.Convert(NotesDocument(), {.tags = false}), vlmx::last_error::Success);
  EXPECT_EQ(LinkTargets(route.Pdf()),
            "1 -> 1 First note.\n2 -> 2 Second note.\n3 -> 3 Third note.\ni -> i Fourth note.\nii -> ii "
            "Fifth note.\n");
  EXPECT_EQ(PagesWithMarkerRuns(route.Pdf()), "\n");
}

TEST_F(NoteLinks, NoteLinksOffMakeNone) {
  ASSERT_EQ(route.Convert(NotesDocument(), {.noteLinks = false}), vlmx::last_error::Success);
  EXPECT_EQ(LinkTargets(route.Pdf()), "");
  // The note must still be in the structure, which shows that the option drops the links and not
  // the notes.
  EXPECT_THAT(StructText(route.Pdf()), ::testing::HasSubstr("First note."));
}

}  // namespace
}  // namespace tagged_route
