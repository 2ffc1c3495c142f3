// A paragraph that the engine cuts at a page end arrives as two elements; the structure pass
// joins the later into the earlier. With the dynamic view the joined element takes over what the
// engine counted for the later part, so that its styling, run again, accounts for all of it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/include/last_error.h"
#include "module/styling/dynamic_view_styler.h"
#include "module/tagging/tagging_context.h"
#include "module/workflow/structure_pass_observer.h"
#include "standins/document/builder/docx_builder.h"
#include "tests/e2e/tagged_route/tagged_route.h"

namespace tagged_route {
namespace {

namespace build = standins::document::build;

std::string CheckBoxXml() {
  return "<w:r><w:fldChar w:fldCharType=\"begin\"><w:ffData><w:name w:val=\"Late\"/><w:enabled/><w:checkBox>"
         "<w:sizeAuto/><w:default w:val=\"0\"/></w:checkBox></w:ffData></w:fldChar></w:r>"
         "<w:r><w:instrText xml:space=\"preserve\"> FORMCHECKBOX </w:instrText></w:r>"
         "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r>";
}

/// A paragraph that runs from the first page on to the second and ends there with a check box,
/// the one drawn decoration of the document, between two short ones.
std::string BoxOnTheNextPageDocument() {
  build::DocxBuilder builder;
  for (int i = 0; i < 20; ++i) builder.Paragraph("Filler line " + std::to_string(i + 1));
  std::string words;
  for (int i = 0; i < 150; ++i) words += "running ";
  return builder.Paragraph("Before")
      .Paragraph(words, build::RawInline(CheckBoxXml()), " signed")
      .Paragraph("After")
      .Bytes();
}

/// Watches the structure pass for a test: the engine's decoration count of each section-level
/// element that the pass kept.
class CountsWatch {
 public:
  CountsWatch() {
    previous_ = vlmx::SetStructurePassObserver([this](com::HRESULT, const vlmx::TaggingContext& context) {
      for (const pdf::Element element : context.m_topLevelElements) {
        const auto found = context.m_listenerKeyedValues.find(vlmx::EngineKeyOf(element));
        counts.push_back(found == context.m_listenerKeyedValues.end() ? 0 : found->second.value);
      }
    });
  }
  ~CountsWatch() { vlmx::SetStructurePassObserver(previous_); }
  CountsWatch(const CountsWatch&) = delete;
  CountsWatch& operator=(const CountsWatch&) = delete;

  std::vector<uint32_t> counts;

 private:
  vlmx::StructurePassObserver previous_;
};

TEST(ContinuedParagraph, TheJoinedParagraphCountsTheDecorationsOfItsLaterPart) {
  CountsWatch watch;
  TaggedRoute route;
  ASSERT_EQ(route.Convert(BoxOnTheNextPageDocument()), vlmx::last_error::Success);
  const std::string tree = ElementsAndTexts(route.Pdf());
  ASSERT_THAT(tree, ::testing::HasSubstr("      \"Before\"\n    P (block)\n      \"running")) << tree;
  // Fillers, "Before", the joined paragraph, "After".
  ASSERT_EQ(watch.counts.size(), 23u);
  EXPECT_EQ(watch.counts[21], 1u) << "the box of the part on the second page";
  EXPECT_EQ(watch.counts[22], 0u);
}

}  // namespace
}  // namespace tagged_route
