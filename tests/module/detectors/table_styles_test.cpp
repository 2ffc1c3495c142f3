// Table styles through Word's filtered-HTML export: the cells of the "Table" elements get the
// spans, shading and borders of the exported cells, and Word's document keeps its pictures.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/include/request_globals.h"
#include "module/marking/doc_prep_context.h"
#include "module/structmodel/struct_atoms.h"
#include "module/styling/dynamic_view_style.h"
#include "module/styling/table_style_step.h"
#include "module/tagging/rework/structure_tree_creation.h"
#include "module/tagging/tagging_globals.h"
#include "platform/com/error_observer.h"
#include "platform/pdf/ft_doc_creation_private.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/win/paths.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"
#include "tests/module/rework/reworked_conversion.h"
#include "tests/support/spanning_table.h"

namespace detectors_test {
namespace {

using standins::document::build::DocxBuilder;
using standins::document::build::Picture;

using test_support::SpanningTable;

// Runs a whole conversion with a Word document behind it, then the table style step, and checks
// both what the PDF's cells received and what Word's document looks like afterwards.
class TableStyles : public ::testing::Test {
 protected:
  // The style step takes only the context as argument; the active document and the section's
  // tables reach it through globals, which must be filled before it runs. A failed ASSERT in here
  // leaves this helper only, and the calling test goes on.
  void StyleTables(const DocxBuilder& builder) {
    ASSERT_TRUE(conversion_.Convert(builder.Bytes(), true));
    // Created after the conversion, so it collects the errors of the structure pass and the style
    // step but not those of converting.
    const com::ErrorRecorder errors;
    ASSERT_EQ(vlmx::CreateStructureTree(conversion_.Context(), conversion_.Pdf()), com::S_OK);
    vlmx::g_spActiveDocument = conversion_.WordDocument().Object();
    {
      // The inner block ends the host frame before the style step starts.
      vlmx::HostFrame frame;
      for (int32_t i = 0; i < conversion_.Count("Table"); ++i)
        vlmx::g_SectionTables.push_back(conversion_.Find("Table", i));
    }
    vlmx::RunTableStyleStep(*vlmx::g_pConversionContext);
    // The global is cleared as soon as the step is done, so nothing later works on this test's
    // document through it.
    vlmx::g_spActiveDocument = nullptr;
    for (const com::ErrorReport& report : errors.Reports())
      ADD_FAILURE() << report.place << ": " << report.message;
  }

  /// A property of an element's style as text: a name's or string's text, a number in decimal.
  std::string Property(pdf::Element element, const char* name) {
    vlmx::HostFrame frame;
    const pdf::ViewStyle style = vlmx::GetDynamicViewStyle(element, View());
    const pdf::Object value =
        vlmx::CallHost(pdf::FTDocCreationPrivate::StyleProperty, style, vlmx::MakeAtom(name));
    if (value.IsNone()) return "";
    if (vlmx::CallHost(pdf::PdfObj::Type, value) == pdf::ObjectType::Name)
      return vlmx::AtomText(vlmx::CallHost(pdf::PdfObj::NameAtom, value));
    // Whatever is not a name, such as a span or a width, is reported only as present. The tests
    // can tell "(set)" from a missing property's "" but do not check the number.
    return "(set)";
  }

  // Turns the pointer kept in the context back into the handle it was cast from. It is read anew
  // on each call, so it follows the current context.
  static pdf::DynamicView View() {
    return pdf::DynamicView(reinterpret_cast<uint64_t>(vlmx::g_pConversionContext->engineOutput));
  }

  // Asks Word's own document through its automation object, not the PDF, since the export works on
  // that document.
  int32_t InlineShapes() {
    return com::Dispatch(conversion_.WordDocument().Get<com::Ptr<com::IDispatch>>(u"InlineShapes"))
        .Get<int32_t>(u"Count");
  }

  rework_test::ReworkedConversion conversion_;
};

TEST_F(TableStyles, ASpanningShadedCellGetsItsSpanAndColour) {
  StyleTables(DocxBuilder().Paragraph("Before the table").RawBlock(SpanningTable()).Paragraph("after"));
  // Word's default table look has heading rows and a first column: "Heading" and "left" are TH.
  const pdf::Element heading = conversion_.Find("TH", 0);
  const pdf::Element right = conversion_.Find("TD", 0);
  // Stops before any style is read from an element that was not found, and prints the tree to show
  // what was there instead.
  ASSERT_FALSE(heading.IsNone() || right.IsNone()) << conversion_.Tree();
  EXPECT_EQ(Property(heading, "background-color"), "#D9D9D9");
  EXPECT_EQ(Property(heading, "ColSpan"), "(set)");
  // The neighbour that covers a single column must get no span at all, so the check above cannot
  // pass merely because every cell is given one.
  EXPECT_EQ(Property(right, "ColSpan"), "");
  EXPECT_EQ(Property(right, "border-top-style"), "solid");
  EXPECT_EQ(Property(conversion_.Find("Table"), "width"), "(set)");
  EXPECT_FALSE(vlmx::g_pConversionContext->dynamicViewFailed);
}

TEST_F(TableStyles, TheExportLeavesWordItsPicturesAndTheFileForTheEndOfTheConversion) {
  StyleTables(
      DocxBuilder().Paragraph("A picture: ", Picture("logo")).RawBlock(SpanningTable()).Paragraph("x"));
  // The document holds one picture, so 0 would mean it was lost in the export and 2 that it was
  // put back twice.
  EXPECT_EQ(InlineShapes(), 1) << "the picture taken out for the export is back";
  ASSERT_FALSE(vlmx::g_strTablesHtmlPath.empty());
  const std::optional<std::string> file = win::ToNativePath(vlmx::g_strTablesHtmlPath);
  // The stored path is in Windows form and its conversion may give no value, so this is checked
  // before the path is used.
  ASSERT_TRUE(file.has_value());
  EXPECT_TRUE(std::filesystem::exists(*file));
  // The step leaves the exported file on disk, so the test deletes it once its existence is
  // confirmed.
  std::filesystem::remove(*file);
}

}  // namespace
}  // namespace detectors_test
