/*
 * Builds the HTML as one string in document order, appending as it walks the blocks of the main
 * story. WriteBlocks sends paragraphs and tables to their writers and calls itself for block
 * controls; WriteRow calls it again for each cell, so nested tables come out in place. One section
 * div is open at a time: EndSectionAfter swaps it for the next, and sectionNumber_ tells which one
 * is current.
 */
#include "standins/word/export/filtered_html.h"

#include <variant>

#include "standins/document/model/document.h"
#include "standins/document/model/section.h"
#include "standins/document/model/story.h"
#include "standins/document/model/table.h"
#include "standins/word/export/html_table_styles.h"
#include "standins/word/export/html_text.h"

namespace standins::word {

namespace {

using document::Block;
using document::BlockContainer;
using document::Cell;
using document::Paragraph;
using document::Row;
using document::Table;

// Every attribute value is quoted. Word leaves simple values bare, which HTML allows, but a
// lenient parser such as libtidy notes each bare value it meets, and on a long document writing
// those notes costs a fifth of the parse.
constexpr const char* kHead =
    "<html>\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n"
    "<style>\np.MsoNormal {margin:0in;}\ntable.MsoTableGrid {border-collapse:collapse;}\n</style>\n"
    "</head>\n<body lang=\"EN-US\">\n";
constexpr const char* kSectionBreak = "<br clear=\"all\" style='page-break-before:always'>\n";

class HtmlWriter {
 public:
  explicit HtmlWriter(const document::Document& model) : model_(model) {}

  std::string Write() {
    html_ = kHead;
    sectionNumber_ = 1;
    OpenSection();
    WriteBlocks(*model_.Main().Segments().front(), true);
    // The first closing tag ends the last section, which EndSectionAfter leaves open.
    html_ += "</div>\n</body>\n</html>\n";
    return html_;
  }

 private:
  void OpenSection() { html_ += "<div class=\"WordSection" + std::to_string(sectionNumber_) + "\">\n"; }

  /// Closes the section after the paragraph that carries a section mark.
  void EndSectionAfter(const Paragraph& paragraph) {
    const auto& sections = model_.Sections();
    // sectionNumber_ counts from 1, so the current section sits one index lower. With two
    // sections, the end of the first moves it to 2, and from then on this test returns, as no
    // section follows the last.
    if (static_cast<size_t>(sectionNumber_) >= sections.size()) return;
    if (sections[static_cast<size_t>(sectionNumber_) - 1].lastParagraph != &paragraph) return;
    html_ += "</div>\n";
    html_ += kSectionBreak;
    ++sectionNumber_;
    OpenSection();
  }

  void WriteBlocks(const BlockContainer& container, bool body) {
    for (const Block& block : container.blocks) {
      if (const auto* paragraph = std::get_if<std::unique_ptr<Paragraph>>(&block)) {
        WriteParagraph(**paragraph);
        // Paragraphs in cells are not tested, since closing a section div there would break the
        // nesting of the table's tags.
        if (body) EndSectionAfter(**paragraph);
      } else if (const auto* table = std::get_if<std::unique_ptr<Table>>(&block)) {
        WriteTable(**table);
      } else if (const auto* control = std::get_if<document::BlockControl>(&block)) {
        WriteBlocks(*control->content, body);
      }
    }
  }

  void WriteParagraph(const Paragraph& paragraph) {
    html_ += "<p class=\"MsoNormal\">" + HtmlText(paragraph.Text()) + "</p>\n";
  }

  void WriteTable(const Table& table) {
    const bool centred = table.properties.justification == "center";
    if (centred) html_ += "<div align=\"center\">\n";
    html_ += TableOpeningTag(table) + "\n";
    bool inHead = false;
    for (const auto& row : table.rows) {
      // An unbroken run of header rows from the top forms the head: for header, header, body,
      // header, the first two go into thead and the fourth is written as an ordinary row.
      if (row->properties.header && !inHead && row.get() == table.rows.front().get()) {
        html_ += "<thead>\n";
        inHead = true;
      } else if (inHead && !row->properties.header) {
        html_ += "</thead>\n";
        inHead = false;
      }
      WriteRow(table, *row);
    }
    // A table made up of header rows alone never meets a body row to close the head.
    if (inHead) html_ += "</thead>\n";
    html_ += "</table>\n";
    if (centred) html_ += "</div>\n";
  }

  void WriteRow(const Table& table, const Row& row) {
    html_ += " <tr>\n";
    for (const auto& cell : row.cells) {
      // The rowspan of an earlier cell already takes this place; writing a cell as well would push
      // the rest of the row to the right.
      if (cell->Covered()) continue;
      html_ += "  " + CellOpeningTag(table, *cell) + "\n";
      WriteBlocks(cell->content, false);
      html_ += "  </td>\n";
    }
    html_ += " </tr>\n";
  }

  const document::Document& model_;
  std::string html_;
  int32_t sectionNumber_ = 1;
};

}  // namespace

std::string FilteredHtml(const document::Document& model) { return HtmlWriter(model).Write(); }

}  // namespace standins::word
