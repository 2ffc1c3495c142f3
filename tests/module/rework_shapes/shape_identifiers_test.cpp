// Shapes through the scan, the engine and the structure pass: each shape element ends with its
// own description and is filed under its identifier; no identifier of the scan stays behind.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "module/tagging/tagging_context.h"
#include "module/tagging/tagging_globals.h"
#include "platform/com/error_observer.h"
#include "standins/document/builder/docx_builder.h"
#include "tests/module/rework_shapes/scanned_conversion.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using namespace standins::document::build;
using namespace shapes_test;

// Makes a test failure of every recorded error, which would otherwise go unnoticed when the call
// still returns 0. ADD_FAILURE does not stop the loop, so all reports are listed.
void ExpectNoSwallowedErrors(const com::ErrorRecorder& errors) {
  for (const com::ErrorReport& report : errors.Reports())
    ADD_FAILURE() << report.place << ": " << report.message;
}

TEST(ShapeIdentifiers, PicturesEndWithTheirOwnDescriptionsAndNoIdentifierStays) {
  ScannedConversion conversion;
  ASSERT_TRUE(conversion.Convert(DocxBuilder()
                                     .Paragraph("before ", Picture("Übersicht – 東京"))
                                     .Paragraph("anchor", FloatingPicture("Straße im Schnee"))
                                     .Paragraph("after")
                                     .Bytes()));
  // The tree is read before the structure pass to prove that the identifiers were there; without
  // this, their absence at the end would prove nothing.
  const std::string printed = conversion.Tree();
  EXPECT_THAT(printed, HasSubstr("#y")) << "the scan's identifiers reach the printed tree";
  // Created after the conversion, so that it covers the structure pass and not the steps before
  // it.
  const com::ErrorRecorder errors;
  EXPECT_EQ(conversion.CreateStructure(), 0);
  const std::string tree = conversion.Tree();
  EXPECT_THAT(tree, HasSubstr("[alt: Übersicht – 東京]")) << tree;
  EXPECT_THAT(tree, HasSubstr("Figure [alt: Straße im Schnee]")) << tree;
  EXPECT_THAT(tree, Not(HasSubstr("#y"))) << tree;
  ExpectNoSwallowedErrors(errors);
}

TEST(ShapeIdentifiers, AFloatingFigureIsFiledUnderItsIdentifierAndKeyAndItsPageHasFloatingObjects) {
  ScannedConversion conversion;
  ASSERT_TRUE(conversion.Convert(DocxBuilder()
                                     .Paragraph("one", FloatingPicture("first"), FloatingPicture("second"))
                                     .Paragraph("two")
                                     .Bytes()));
  ASSERT_EQ(conversion.CreateStructure(), 0);
  const vlmx::TaggingContext& context = conversion.Context();
  ASSERT_EQ(context.m_elementsById.size(), 2u);
  // Asserted, not just expected, because the next line dereferences begin(), which is undefined
  // for an empty map.
  ASSERT_EQ(context.m_textBoxMap.size(), 1u);
  const auto& [key, elements] = *context.m_textBoxMap.begin();
  // Both pictures hang on the same paragraph and share one key, so the map has one entry with two
  // elements. The map by identifier keeps them apart by appending "#y1" and "#y2" to that key.
  EXPECT_EQ(elements.size(), 2u);
  EXPECT_TRUE(context.m_elementsById.contains(key + u"#y1"));
  EXPECT_TRUE(context.m_elementsById.contains(key + u"#y2"));
  EXPECT_EQ(context.m_elementsById.at(key + u"#y1"), conversion.Find("Figure", 0));
  // Pages count from 1 in this set.
  EXPECT_EQ(vlmx::g_FloatingObjectPages, (std::set<int32_t>{1}));
}

TEST(ShapeIdentifiers, ATextBoxIsFiledUnderItsKeyAndNotWalkedOnTheStandardRoute) {
  ScannedConversion conversion;
  ASSERT_TRUE(
      conversion.Convert(DocxBuilder().Paragraph("anchor", TextBox("inside")).Paragraph("after").Bytes()));
  ASSERT_EQ(conversion.CreateStructure(), 0);
  const vlmx::TaggingContext& context = conversion.Context();
  ASSERT_EQ(context.m_textBoxMap.size(), 1u);
  const auto& [key, elements] = *context.m_textBoxMap.begin();
  EXPECT_THAT(std::string(key.begin(), key.end()), HasSubstr("TB"));
  // One element only: the box itself is filed, not the paragraph inside it.
  EXPECT_EQ(elements, (std::vector<pdf::Element>{conversion.Find("TextBox")}));
  ASSERT_EQ(context.m_paragraphElements.count("P2"), 1u);
  // In tree order the P elements are "anchor", "inside" and "after", so skipping two gives
  // "after", which is Word's second paragraph. If the walk had counted the paragraph in the box,
  // "P2" would point to "inside" and each later paragraph would be off by one.
  EXPECT_EQ(context.m_paragraphElements.at("P2"), conversion.Find("P", 2))
      << "the walk stays in step with Word";
  EXPECT_THAT(conversion.Tree(), HasSubstr("  TextBox\n    P \"inside\"\n  P \"after\"\n"));
}

}  // namespace
