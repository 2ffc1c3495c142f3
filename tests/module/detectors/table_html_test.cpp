// One exported HTML table walked with its "Table" element: rows in order (those of a thead
// first), placeholder and artifact cells taken out, a filler td skipped, rows that do not match.
#include <tinyxml2.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/styling/table_style_provider.h"
#include "platform/pdf/ft_doc_creation_private.h"
#include "platform/pdf/pdf_obj.h"
#include "tests/module/detectors/styled_elements.h"

namespace detectors_test {
namespace {

using vlmx::CTableStyleProvider;

// The valign serves as a label: values such as "r1" or "a" are no real alignments, but they come
// back as the cell's "vertical-align" and so tell which td was matched with which cell. The extra
// attributes are pasted in as they are and need their own leading space.
std::string Td(const std::string& valign, const std::string& extra = "") {
  return "<td valign=\"" + valign + "\"" + extra + "><p>x</p></td>";
}

// Pairs a hand-made "Table" element with a hand-written HTML table, so each test controls both
// sides of the match. Rows are added first, then Match runs once over all of them.
class TableHtml : public ::testing::Test {
 protected:
  TableHtml() : provider_(com::Dispatch(), tree_.View()) { table_ = tree_.Add("Table", {}); }

  /// A row of the table with cells of these types; a "TD" holds a paragraph, an "empty" TD none.
  pdf::Element Row(const std::vector<std::string>& cells) {
    const pdf::Element row = tree_.AddKid(table_, "TR");
    for (const std::string& cell : cells) {
      const pdf::Element kid = tree_.AddKid(row, cell == "empty" ? "TD" : cell.c_str());
      if (cell == "TD") tree_.AddKid(kid, "P");
    }
    return row;
  }

  // The HTML is read as XML, so every tag must be closed and the table must be the root element.
  com::HRESULT Match(const std::string& html) {
    EXPECT_EQ(xml_.Parse(html.c_str()), tinyxml2::XML_SUCCESS) << html;
    return provider_.MatchTableRows(table_, xml_.RootElement(), false);
  }

  // The index counts the kids left after matching, so it shifts when cells before it have been
  // taken out.
  std::string Align(pdf::Element row, int32_t cell) {
    return tree_.TextProperty(vlmx::ReadStructKid(row, cell).element, "vertical-align");
  }

  // Declared before the provider because members are built in this order and the provider takes
  // the tree's view.
  StyledElements tree_;
  CTableStyleProvider provider_;
  tinyxml2::XMLDocument xml_;
  pdf::Element table_;
};

// Two head rows and three plain ones meet five element rows, so row index i must carry the label i
// + 1, counted on across the end of the thead.
TEST_F(TableHtml, TheRowsOfATheadComeFirst) {
  std::vector<pdf::Element> rows;
  for (int i = 0; i < 5; ++i) rows.push_back(Row({"TD"}));
  EXPECT_EQ(Match("<table><thead><tr>" + Td("r1") + "</tr><tr>" + Td("r2") + "</tr></thead><tr>" + Td("r3") +
                  "</tr><tr>" + Td("r4") + "</tr><tr>" + Td("r5") + "</tr></table>"),
            com::S_OK);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Align(rows[static_cast<size_t>(i)], 0), "r" + std::to_string(i + 1));
}

// Three element rows meet two HTML rows. The rows that do pair are styled before the shortage is
// reported, so the first still gets its "a" although the call fails.
TEST_F(TableHtml, FewerHtmlRowsFailTheDynamicView) {
  const pdf::Element first = Row({"TD"});
  Row({"TD"});
  Row({"TD"});
  EXPECT_EQ(Match("<table><tr>" + Td("a") + "</tr><tr>" + Td("b") + "</tr></table>"), com::E_FAIL);
  EXPECT_EQ(Align(first, 0), "a");
  EXPECT_TRUE(vlmx::g_pConversionContext->dynamicViewFailed);
  EXPECT_EQ(vlmx::g_pConversionContext->dynamicViewFailureReason,
            vlmx::dynamic_view_failure::TableRowsDiffer);
  vlmx::HostFrame frame;
  const pdf::ViewStyle style = vlmx::CallHost(pdf::FTDocCreationPrivate::ElementStyle, tree_.View(), table_);
  // The property object itself is tested, because TextProperty answers "" for anything but a name.
  const pdf::Object width =
      vlmx::CallHost(pdf::FTDocCreationPrivate::StyleProperty, style, vlmx::MakeAtom("width"));
  EXPECT_FALSE(width.IsNone()) << "the width is written after a mismatch too";
}

// A surplus HTML row is passed over: one element row against two gives S_OK and leaves the failure
// flag unset.
TEST_F(TableHtml, MoreHtmlRowsAreNoFailure) {
  Row({"TD"});
  EXPECT_EQ(Match("<table><tr>" + Td("a") + "</tr><tr>" + Td("b") + "</tr></table>"), com::S_OK);
  EXPECT_FALSE(vlmx::g_pConversionContext->dynamicViewFailed);
}

// Five kids meet three tds. The empty TD in front and the Artifact go, which leaves two filled
// cells and the empty last one for "a", "b" and "c"; that last TD has no P below it in the tree.
TEST_F(TableHtml, LeadingPlaceholdersAndArtifactsAreTakenOut) {
  const pdf::Element row = Row({"empty", "TD", "Artifact", "TD", "empty"});
  EXPECT_EQ(Match("<table><tr>" + Td("a") + Td("b") + Td("c") + "</tr></table>"), com::S_OK);
  EXPECT_EQ(tree_.Tree(row), "TR\n  TD\n    P\n  TD\n    P\n  TD\n");
  EXPECT_EQ(Align(row, 0), "a");
  EXPECT_EQ(Align(row, 1), "b");
  EXPECT_EQ(Align(row, 2), "c") << "an empty cell after the first styled one stays and takes a td";
}

// Both HTML rows are the same three tds, so only the number of cells differs: with two cells the
// borderless, unpadded "f" is passed over and "a" lands first, with three it is needed and fills
// the first cell.
TEST_F(TableHtml, AFillerCellIsSkippedOnlyWhenTheHtmlRowHasMoreCells) {
  const std::string filler = " style=\"border:none;padding:0in 0in 0in 0in\"";
  const pdf::Element narrow = Row({"TD", "TD"});
  const pdf::Element wide = Row({"TD", "TD", "TD"});
  const std::string row = "<tr>" + Td("f", filler) + Td("a") + Td("b") + "</tr>";
  EXPECT_EQ(Match("<table>" + row + row + "</table>"), com::S_OK);
  EXPECT_EQ(Align(narrow, 0), "a");
  EXPECT_EQ(Align(wide, 0), "f");
}

}  // namespace
}  // namespace detectors_test
