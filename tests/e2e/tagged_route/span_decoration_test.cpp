// The underline and strike-through of a part of a paragraph reach the file: the styling writes
// them as the text decoration of the Span it cuts, and the dynamic view's attribute object of
// that Span holds it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "module/include/last_error.h"
#include "standins/document/builder/docx_builder.h"
#include "tests/e2e/tagged_route/tagged_route.h"

namespace tagged_route {
namespace {

namespace build = standins::document::build;

/// The text decoration of each Span's dynamic-view attribute object, in the paragraph's order.
const std::string kSpanDecorations = ForEachElement(
    "def css(node):\n"
    "  attrs = node.get('/A')\n"
    "  if attrs is None: return None\n"
    "  for a in (attrs if isinstance(attrs, pikepdf.Array) else [attrs]):\n"
    "    if isinstance(a, pikepdf.Dictionary) and a.get('/O') == '/CSS-3.00': return a\n"
    "  return None\n"
    "def visit(node):\n"
    "  if node.get('/S') != '/Span': return\n"
    "  a = css(node)\n"
    "  d = a.get('/text-decoration') if a is not None else None\n"
    "  print('Span', str(d) if d is not None else '-')\n");

TEST(SpanDecoration, UnderlineAndStrikeThroughOfWordsReachTheFilesDynamicView) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  TaggedRoute route;
  const std::string docx =
      build::DocxBuilder()
          .Header("Decorations")
          .Paragraph("Some ", build::Underlined("marked"), " and ", build::Run("struck", "<w:strike/>"),
                     " and ", build::Run("both", "<w:u w:val=\"single\"/><w:strike/>"), " words.")
          .Bytes();
  ASSERT_EQ(route.Convert(docx), vlmx::last_error::Success);
  const CommandResult spans = Python(route.Pdf(), kSpanDecorations);
  EXPECT_EQ(spans.output, "Span underline\nSpan line-through\nSpan underline line-through\n")
      << ElementsAndTexts(route.Pdf());
}

}  // namespace
}  // namespace tagged_route
