/*
 * Checks how the code of an EQ field is read and drawn. One part works on the bare code string:
 * which units show, which are raised, and whether the whole describes a ruby with its alignment,
 * raise, size and font. The last test goes the long way, from a built document through the layout
 * to the glyph runs of the first line.
 */
#include <gtest/gtest.h>

#include "standins/document/builder/docx_builder.h"
#include "standins/document/model/document.h"
#include "standins/layout/adapter/document_reader.h"
#include "standins/layout/adapter/equation_fields.h"
#include "standins/layout/adapter/layout_binding.h"

namespace {

using namespace standins;
using layout::CodeUnitRole;

// The shown units of `code`, raised ones in brackets.
std::u16string Shown(std::u16string_view code) {
  // There is one role for each code unit, so roles and code share the index i.
  const std::vector<CodeUnitRole> roles = layout::RolesOfEquationCode(code);
  std::u16string shown;
  for (size_t i = 0; i < code.size(); ++i) {
    if (roles[i] == CodeUnitRole::Hidden) continue;
    const bool raised = roles[i] == CodeUnitRole::Raised;
    // A bracket opens or closes only where the neighbouring unit is not raised, so "kan" becomes
    // "[kan]" and not "[k][a][n]". The tests on i come first to keep the neighbour lookup inside
    // the vector.
    const bool opens = raised && (i == 0 || roles[i - 1] != CodeUnitRole::Raised);
    const bool closes = raised && (i + 1 == code.size() || roles[i + 1] != CodeUnitRole::Raised);
    if (opens) shown += u'[';
    shown += code[i];
    if (closes) shown += u']';
  }
  return shown;
}

TEST(EquationFields, CodeShowsItsTextsAndRaisesTheReading) {
  const std::vector<std::pair<std::u16string, std::u16string>> cases = {
      {u" EQ \\* jc0 \\* \"MS Mincho\" \\* hps10 \\o\\ad(\\s\\up 9(kan),\u6F22) ", u"[kan]\u6F22"},
      {u" EQ \\f(1,2) ", u"12"},
      {u" EQ ", u""},
  };
  for (const auto& [code, expected] : cases) EXPECT_EQ(Shown(code), expected);
  EXPECT_TRUE(layout::IsEquationCode(u" EQ \\o(a,b)"));
  // The field name must match as a whole word: EQUATION begins with EQ but is another name.
  EXPECT_FALSE(layout::IsEquationCode(u" EQUATION "));
  EXPECT_FALSE(layout::IsEquationCode(u" PAGE "));
}

TEST(EquationFields, ARubysCodeGivesItsReadingsPlaceSizeAndFont) {
  const auto ruby = layout::RubyOfEquationCode(
      u" EQ \\* jc2 \\* \"Font:MS Mincho\" \\* hps11 \\o\\ad(\\s\\up 10(\u3068\u3046),\u6771) ");
  ASSERT_TRUE(ruby);
  EXPECT_EQ(ruby->align, layout::RubyAlign::DistributeSpace);
  EXPECT_DOUBLE_EQ(ruby->raise, 10);
  EXPECT_EQ(ruby->size, 5.5);
  EXPECT_EQ(ruby->font, u"MS Mincho");
  // An overstrike without raised text, or raised text without an overstrike, is no ruby.
  EXPECT_FALSE(layout::RubyOfEquationCode(u" EQ \\o(a,b) "));
  EXPECT_FALSE(layout::RubyOfEquationCode(u" EQ \\s\\up 4(a) "));
}

TEST(EquationFields, RubyIsDrawnFromItsCode) {
  document::build::DocxBuilder builder;
  builder.Paragraph("Before ", document::build::Ruby("base", "reading"), " after");
  auto doc = document::Document::Open(builder.Bytes());
  layout::LayoutBinding binding(*doc);
  const layout::LayoutResult& result = binding.Layout().Result();
  const layout::ParagraphFragment* fragment = result.pages[0].body[0].Paragraph();
  ASSERT_NE(fragment, nullptr);
  std::u16string text;
  bool readingRaised = false;
  for (const layout::GlyphRun& run : fragment->LineAt(0).runs) {
    text += run.content.Text();
    // The run must hold exactly the reading; if it were split into several runs, the flag would
    // stay false.
    if (run.content.Text() == u"reading") readingRaised = run.baselineShift > 0;
  }
  // The reading's run comes before the base's, hence "readingbase" in the joined text.
  EXPECT_EQ(text, u"Before readingbase after");
  EXPECT_TRUE(readingRaised);
}

}  // namespace
