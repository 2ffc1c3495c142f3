// A conversion lets the layout go of its glyphs once every page is drawn; the same open document
// converted again, asked for places, or printed still draws and answers as before; a print lets go
// of them in the same way.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/engine/exports.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"
#include "standins/engine/convert/conversion.h"
#include "standins/engine/testing/engine_test_host.h"
#include "standins/layout/document_layout.h"

namespace engine_test {
namespace {

namespace build = standins::document::build;
using standins::engine::testing::OpenedDocument;
using standins::layout::kMainStory;

// A heading, a table, a note and enough paragraphs for three pages.
std::string SmallReport() {
  build::DocxBuilder builder;
  builder.Heading(1, "Report")
      .Paragraph("Intro with ", build::Bold("bold"), " and a note", build::Footnote("A note"));
  builder.Table({{"Name", "Value"}, {"alpha", "1"}}, /*headerRows=*/1);
  for (int i = 0; i < 40; ++i) {
    builder.Paragraph("Paragraph " + std::to_string(i) +
                      " carries enough words to fill a few lines of the page and wrap once more.");
  }
  return builder.Bytes();
}

struct Drawn {
  std::string tree;
  std::string text;
};

std::string TextOf(const std::string& path) { return Run("pdftotext -layout '" + path + "' -").output; }

Drawn ConvertTagged(com::IDispatch* document, const std::string& name) {
  GapWatch watch;
  const Conversion conversion = ConvertOpened(document, TaggedOptions());
  EXPECT_EQ(conversion.status, engine::kConvertSucceeded);
  if (conversion.status != engine::kConvertSucceeded) return {};
  Drawn drawn{TagTree(conversion.document), {}};
  drawn.text = TextOf(SaveAndClose(conversion.document, name));
  EXPECT_TRUE(watch.gaps.empty()) << watch.gaps.front();
  return drawn;
}

std::string PrintPlainly(com::IDispatch* document) {
  engine::EngineOptions options;
  options.tagging = 0;
  options.dynamicViewOff = 1;
  engine::EngineEnvironment environment;
  environment.document = document;
  pdf::Document printed;
  engine::EngineResult result;
  EXPECT_EQ(standins::engine::Convert(options, environment, &printed, &result,
                                      standins::engine::DrawingMode::Printer),
            engine::kConvertSucceeded);
  return TextOf(SaveAndClose(printed, "glyphs-printed.pdf"));
}

struct Places {
  int32_t pages = 0;
  std::vector<std::pair<int32_t, double>> points;  // page and x of every caret
  size_t lines = 0;

  bool operator==(const Places&) const = default;
};

Places PlacesOf(standins::layout::DocumentLayout& layout) {
  Places places{layout.PageCount(), {}, layout.LinesOf(kMainStory, 0, 100000).size()};
  for (standins::layout::Position position = 0; position < 4000; position += 3) {
    const auto point = layout.PointOf(kMainStory, position);
    places.points.emplace_back(point ? point->page : -1, point ? point->x : 0);
  }
  return places;
}

TEST(EngineGlyphRelease, ASecondConversionOfTheOpenDocumentDrawsWhatTheFirstDrew) {
  if (engine_test::Run("command -v pdftotext").status != 0) GTEST_SKIP() << "pdftotext is missing";
  StartEngine();
  auto* opened = new OpenedDocument(SmallReport());
  const com::Ptr<com::IDispatch> document(static_cast<com::IDispatch*>(opened));
  standins::layout::DocumentLayout& layout = *opened->Layout();

  const Drawn first = ConvertTagged(document.Get(), "glyphs-first.pdf");
  EXPECT_FALSE(layout.HoldsGlyphs());
  ASSERT_NE(first.text.find("Paragraph 39"), std::string::npos);
  const int32_t layouts = layout.LayoutCount();
  const Places released = PlacesOf(layout);
  EXPECT_EQ(layout.LayoutCount(), layouts);  // places need no glyphs

  const Drawn second = ConvertTagged(document.Get(), "glyphs-second.pdf");
  EXPECT_EQ(layout.LayoutCount(), layouts + 1);
  EXPECT_EQ(second.tree, first.tree);
  EXPECT_EQ(second.text, first.text);
  EXPECT_EQ(PlacesOf(layout), released);

  // A print lays the document out again, draws the same text and lets go of its glyphs too; a
  // second print draws from a fresh layout.
  const std::string printed = PrintPlainly(document.Get());
  EXPECT_FALSE(layout.HoldsGlyphs());
  EXPECT_EQ(layout.LayoutCount(), layouts + 2);
  EXPECT_EQ(printed, first.text);
  EXPECT_EQ(PlacesOf(layout), released);
  EXPECT_EQ(PrintPlainly(document.Get()), first.text);
  EXPECT_EQ(layout.LayoutCount(), layouts + 3);
}

// Pages drawn before a cancel have lost their glyphs: the next conversion must lay the document
// out again rather than draw them from what is left.
TEST(EngineGlyphRelease, AConversionCancelledAfterTheFirstPageLeavesNothingHalfReleased) {
  if (engine_test::Run("command -v pdftotext").status != 0) GTEST_SKIP() << "pdftotext is missing";
  StartEngine();
  auto* opened = new OpenedDocument(SmallReport());
  const com::Ptr<com::IDispatch> document(static_cast<com::IDispatch*>(opened));
  standins::layout::DocumentLayout& layout = *opened->Layout();
  const Drawn whole = ConvertTagged(document.Get(), "glyphs-whole.pdf");
  const int32_t layouts = layout.LayoutCount();

  const engine::ProgressCallback cancel = [](void*, float, const char16_t*) {
    return engine::kProgressCancel;
  };
  const Conversion cancelled = ConvertOpened(document.Get(), TaggedOptions(), nullptr, cancel);
  EXPECT_EQ(cancelled.status, engine::kConvertCancelled);
  EXPECT_FALSE(layout.HoldsGlyphs());
  EXPECT_EQ(layout.LayoutCount(), layouts + 1);

  const Drawn again = ConvertTagged(document.Get(), "glyphs-again.pdf");
  EXPECT_EQ(layout.LayoutCount(), layouts + 2);
  EXPECT_EQ(again.text, whole.text);
  EXPECT_EQ(again.tree, whole.tree);
}

TEST(EngineGlyphRelease, AnUntaggedConversionKeepsTheGlyphs) {
  StartEngine();
  auto* opened = new OpenedDocument(build::DocxBuilder().Paragraph("Plain").Bytes());
  const com::Ptr<com::IDispatch> document(static_cast<com::IDispatch*>(opened));
  engine::EngineOptions options = TaggedOptions();
  options.tagging = 0;
  const Conversion conversion = ConvertOpened(document.Get(), options);
  ASSERT_EQ(conversion.status, engine::kConvertSucceeded);
  SaveAndClose(conversion.document, "glyphs-untagged.pdf");
  EXPECT_TRUE(opened->Layout()->HoldsGlyphs());
}

}  // namespace
}  // namespace engine_test
