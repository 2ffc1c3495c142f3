// A check-box form field's drawn square shows a cross when the field is checked and no form
// widget will lie over it: in a text box, whose fields get no widget, and in a conversion of
// some pages only, which gets no printed copy. Elsewhere the widget shows the state.
#include <gtest/gtest.h>

#include <string>

#include "engine_fixture.h"
#include "platform/com/safearray.h"
#include "platform/com/variant.h"
#include "platform/engine/exports.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"

namespace engine_test {
namespace {

namespace build = standins::document::build;

/// The text of a text box that a check box replaces.
constexpr char kTextBoxSlot[] = "TEXTBOXSLOT";

std::string CheckBoxXml(bool checked) {
  return std::string(
             "<w:r><w:fldChar w:fldCharType=\"begin\"><w:ffData><w:name w:val=\"Box\"/><w:enabled/>"
             "<w:checkBox><w:sizeAuto/>") +
         (checked ? "<w:checked/>" : "<w:default w:val=\"0\"/>") +
         "</w:checkBox></w:ffData></w:fldChar></w:r>"
         "<w:r><w:instrText xml:space=\"preserve\"> FORMCHECKBOX </w:instrText></w:r>"
         "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r>";
}

/// Two pages, the first with a check box in its main text or in a text box.
std::string FormDocument(bool checked, bool inTextBox) {
  build::DocxBuilder builder;
  if (inTextBox) {
    builder.Paragraph("Before ", build::TextBox(kTextBoxSlot));
  } else {
    builder.Paragraph(build::RawInline(CheckBoxXml(checked)), " I agree");
  }
  const std::string docx = builder.Paragraph(build::PageBreak(), "Second page").Bytes();
  if (!inTextBox) return docx;
  const std::string slot = std::string("<w:r><w:t xml:space=\"preserve\">") + kTextBoxSlot + "</w:t></w:r>";
  return PatchPart(docx, "word/document.xml", slot, CheckBoxXml(checked));
}

/// Options that convert only the first page.
engine::EngineOptions FirstPageOnly() {
  engine::EngineOptions options = TaggedOptions();
  com::SAFEARRAY* pages = com::SafeArrayCreateVector(com::VT_I4, 0, 2);
  for (int32_t i = 0; i < 2; ++i) {
    int32_t page = 0;
    com::SafeArrayPutElement(pages, &i, &page);
  }
  options.pageRange.vt = com::VT_ARRAY | com::VT_I4;
  options.pageRange.parray = pages;
  return options;
}

/// The first page's stroked rectangles and the lines of the crosses drawn in them; a rectangle
/// that clips (a text box's text) is no square.
constexpr char kStrokeScript[] =
    "ops = [str(op) for _, op in pikepdf.parse_content_stream(pdf.pages[0])]\n"
    "squares = sum(1 for i, op in enumerate(ops) if op == 're' and ops[i + 1:i + 2] != ['W'])\n"
    "print('squares', squares, 'cross lines', ops.count('m'))\n";

TEST(EngineCheckBox, ACheckedBoxWithoutAWidgetOverItShowsACross) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  const struct {
    const char* conversion;
    bool checked, inTextBox, firstPageOnly;
    const char* strokes;
  } cases[] = {
      {"a checked box of the main text, every page: its widget shows it", true, false, false,
       "squares 1 cross lines 0\n"},
      {"a checked box of the main text, one page", true, false, true, "squares 1 cross lines 2\n"},
      {"an unchecked box of the main text, one page", false, false, true, "squares 1 cross lines 0\n"},
      // The text box states no line, so it draws no square of its own.
      {"a checked box in a text box, every page", true, true, false, "squares 1 cross lines 2\n"},
      {"an unchecked box in a text box, every page", false, true, false, "squares 1 cross lines 0\n"},
  };
  for (const auto& box : cases) {
    SCOPED_TRACE(box.conversion);
    GapWatch watch;
    engine::EngineOptions options = box.firstPageOnly ? FirstPageOnly() : TaggedOptions();
    const Conversion conversion = Convert(FormDocument(box.checked, box.inTextBox), options);
    com::VariantClear(&options.pageRange);
    ASSERT_EQ(conversion.status, engine::kConvertSucceeded);
    const std::string path = SaveAndClose(conversion.document, "check-box-state.pdf");
    EXPECT_EQ(Python(path, kStrokeScript).output, box.strokes);
    EXPECT_TRUE(watch.gaps.empty()) << watch.gaps.front();
  }
}

}  // namespace
}  // namespace engine_test
