/*
 * Builds one .docx that brings together many kinds of content: contents field, notes, links,
 * comment, shapes, lists, a long table and pictures. The helpers supply the pieces that need raw
 * XML or several rows, and EverythingDocument chains them in reading order. Bookmark names tie the
 * parts together, so a renamed heading bookmark must be changed in the contents lines too.
 */
#include "tests/faults/sweep/everything_document.h"

#include <vector>

#include "standins/document/builder/docx_builder.h"

namespace faults {
namespace {

namespace build = standins::document::build;

/// Enough rows that the table starts on the first page and ends on the second.
constexpr int kTableRows = 45;

/// Two fragments written one after the other, for places that take a single fragment.
build::Fragment Joined(const build::Fragment& first, const build::Fragment& second) {
  // Both fragments are captured by value, so the result does not depend on the arguments'
  // lifetime. They are written in two statements because the operands of + have no fixed order,
  // and both writers work on the same state.
  return build::Fragment([first, second](build::BuildState& state) {
    std::string xml = first.write(state);
    return xml + second.write(state);
  });
}

/// A table of contents field whose lines link to the headings' bookmarks.
std::string TableOfContents() {
  const std::string begin =
      "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText xml:space=\"preserve\"> TOC \\o "
      "\"1-3\" \\h </w:instrText></w:r><w:r><w:fldChar w:fldCharType=\"separate\"/></w:r>";
  const std::string end = "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r>";
  const auto line = [](const std::string& bookmark, const std::string& text, const std::string& page) {
    return "<w:hyperlink w:anchor=\"" + bookmark + "\"><w:r><w:t>" + text +
           "</w:t></w:r><w:r><w:tab/></w:r><w:r><w:t>" + page + "</w:t></w:r></w:hyperlink>";
  };
  // The field opens in the first paragraph and closes in the last, so both lines are its result.
  // Their page numbers are typed text that nothing here computes.
  return "<w:p><w:pPr><w:pStyle w:val=\"TOC1\"/></w:pPr>" + begin + line("_TocIntro", "Introduction", "1") +
         "</w:p><w:p><w:pPr><w:pStyle w:val=\"TOC1\"/></w:pPr>" + line("_TocFigures", "Figures", "2") + end +
         "</w:p>";
}

std::vector<std::vector<std::string>> LongTable() {
  // The heading row counts towards kTableRows, so 44 rows follow it, the last being "Item 44" with
  // 308.
  std::vector<std::vector<std::string>> rows{{"Item", "Count"}};
  for (int row = 1; row < kTableRows; ++row)
    rows.push_back({"Item " + std::to_string(row), std::to_string(row * 7)});
  return rows;
}

}  // namespace

std::string EverythingDocument() {
  build::DocxBuilder doc;
  // The table stands between the two headings and runs over to the second page, which is what puts
  // "Figures" on page 2 as its contents line says. _TocIntro is the target of both a contents line
  // and the closing link.
  doc.Title("Everything")
      .Header(Joined("Sweep report ", build::VmlShape("PowerPlusWaterMarkObject1", "DRAFT")))
      .Footer("Page footer")
      .StyledParagraph("Title", {"Everything at once"})
      .RawBlock(TableOfContents())
      .Heading(1, build::Bookmarked("_TocIntro", "Introduction"))
      .Paragraph("A paragraph with a note", build::Footnote("The footnote."), ", a ",
                 build::Hyperlink("https://example.org/sweep", "link"), " and a ",
                 build::Commented("A remark.", "commented phrase"), ".")
      .Paragraph("Boxed: ", build::TextBox("Text in a box"),
                 " and floating: ", build::FloatingPicture("A floating picture"))
      .ListItem(1, 0, "First point")
      .ListItem(1, 1, "Nested point")
      .ListItem(2, 0, "Numbered point", build::Endnote("The endnote."))
      .Table(LongTable(), 1)
      .Heading(1, build::Bookmarked("_TocFigures", "Figures"))
      .Paragraph(build::Picture("An inline picture"))
      .Paragraph("Back to the ", build::LinkToBookmark("_TocIntro", "introduction"), ".");
  return doc.Bytes();
}

}  // namespace faults
