// Headings made by hand in Word (larger bold lines between body text) found through the real
// engine and library: the structure pass classifies the section's paragraphs and re-types them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/detectors/heading_detector.h"
#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/rework/structure_tree_creation.h"
#include "module/tagging/tagging_context.h"
#include "platform/com/error_observer.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"
#include "tests/module/rework/reworked_conversion.h"

namespace detectors_test {
namespace {

using standins::document::build::DocxBuilder;
using standins::document::build::Fragment;
using ::testing::HasSubstr;

constexpr const char* kBody = "Body text that stays on one line.";
/// The size of the builder's body text.
constexpr double kBodySize = 11.0;

/// A bold run of a size in points.
Fragment BoldLine(const std::string& text, int points) {
  return standins::document::build::Run(text, "<w:b/><w:sz w:val=\"" + std::to_string(points * 2) + "\"/>");
}

class HeadingDetection : public ::testing::Test {
 protected:
  /// Converts with the dynamic view, the listener handing the engine's measures to the tagging
  /// context, and runs the structure pass; fails on any swallowed error.
  void Detect(const DocxBuilder& builder) {
    ASSERT_TRUE(conversion_.ConvertWithListenerContext(builder.Bytes()));
    const com::ErrorRecorder errors;
    EXPECT_EQ(vlmx::CreateStructureTree(conversion_.Context(), conversion_.Pdf()), com::S_OK);
    for (const com::ErrorReport& report : errors.Reports())
      ADD_FAILURE() << report.place << ": " << report.message;
    tree_ = conversion_.Tree();
  }

  rework_test::ReworkedConversion conversion_;
  std::string tree_;
};

TEST_F(HeadingDetection, BoldLinesOfTwoSizesBecomeTwoLevels) {
  Detect(DocxBuilder()
             .Paragraph(kBody)
             .Paragraph(BoldLine("Introduction", 18))
             .Paragraph(kBody)
             .Paragraph(BoldLine("Background", 14))
             .Paragraph(kBody)
             .Paragraph(BoldLine("Scope", 14))
             .Paragraph(kBody));
  EXPECT_THAT(tree_, HasSubstr("H1 \"Introduction\"")) << tree_;
  EXPECT_THAT(tree_, HasSubstr("H2 \"Background\""));
  EXPECT_THAT(tree_, HasSubstr("H2 \"Scope\""));
  EXPECT_EQ(conversion_.Count("P"), 4) << "body text stays text";
  EXPECT_EQ(conversion_.Context().m_headingDetector->bodySize, kBodySize)
      << "the engine reports the body size";
}

TEST_F(HeadingDetection, RightAlignedLinesAreNoHeadingsInLeftToRightText) {
  Detect(DocxBuilder()
             .Paragraph(kBody)
             .StyledParagraph("", {BoldLine("Introduction", 18)}, "<w:jc w:val=\"right\"/>")
             .Paragraph(kBody));
  EXPECT_EQ(conversion_.Count("H1"), 0) << tree_;
  EXPECT_EQ(conversion_.Count("P"), 3);
}

TEST_F(HeadingDetection, AWrappedBoldParagraphIsNoHeading) {
  std::string longLine;
  for (int i = 0; i < 30; ++i) longLine += "wrapping words ";
  Detect(DocxBuilder().Paragraph(kBody).Paragraph(BoldLine(longLine, 16)).Paragraph(kBody));
  EXPECT_EQ(conversion_.Count("H1"), 0) << tree_;
}

TEST_F(HeadingDetection, EqualBoldLinesInARowAreRuledOutForTheContents) {
  Detect(DocxBuilder()
             .Paragraph(kBody)
             .Paragraph(BoldLine("One", 16))
             .Paragraph(BoldLine("Two", 16))
             .Paragraph(BoldLine("Three", 16))
             .Paragraph(kBody));
  EXPECT_THAT(tree_, HasSubstr("H1 \"One\"")) << tree_;
  EXPECT_THAT(tree_, HasSubstr("H1 \"Two\""));
  EXPECT_THAT(tree_, HasSubstr("P \"Three\""));
  std::vector<vlmx::RuledOutHeading> ruledOut;
  conversion_.Context().m_headingDetector->GetRuledOutRecords(&ruledOut);
  EXPECT_EQ(ruledOut.size(), 2u);
}

}  // namespace
}  // namespace detectors_test
