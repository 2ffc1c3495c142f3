// Saving edited paragraph and run properties: what the edit left alone is saved as it was read, and
// what it changed has its new value.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "standins/document/edit/editor.h"
#include "standins/document/package/zip_archive.h"
#include "tests/standins/document/test_support.h"

namespace standins::document {
namespace {

using namespace build;
using testing::Open;
using testing::SavedMainPart;

// A bordered, shaded, framed paragraph with a bordered, shaded run. The theme tint and the border's
// w:frame attribute are not held by the model, so only a copy of the source keeps them; w:kinsoku
// and w:specVanish are children that the model does not read, kept beside what it does.
constexpr const char* kBoxedParagraph =
    "<w:p><w:pPr>"
    "<w:framePr w:w=\"3000\" w:hSpace=\"180\" w:wrap=\"around\" w:vAnchor=\"text\" w:hAnchor=\"page\" "
    "w:x=\"1400\"/>"
    "<w:pBdr><w:top w:val=\"single\" w:sz=\"12\" w:space=\"4\" w:color=\"FF0000\" w:themeColor=\"accent2\""
    " w:themeTint=\"99\" w:frame=\"1\"/><w:bottom w:val=\"double\" w:sz=\"6\" w:space=\"1\" "
    "w:color=\"auto\"/></w:pBdr>"
    "<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"FFFF00\"/>"
    "<w:spacing w:before=\"120\" w:beforeAutospacing=\"1\"/>"
    "<w:jc w:val=\"left\"/>"
    "<w:kinsoku w:val=\"0\"/>"
    "</w:pPr>"
    "<w:r><w:rPr><w:b/><w:specVanish/><w:bdr w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"00FF00\" "
    "w:frame=\"1\"/>"
    "<w:shd w:val=\"pct10\" w:color=\"0000FF\" w:fill=\"EEEEEE\"/></w:rPr><w:t>boxed</w:t></w:r>"
    "</w:p>";

// Edits one richly formatted paragraph, saves it and looks at the result in two ways. The reopened
// document shows what the model reads back, and the saved XML shows the attributes and children
// that the model does not hold. One test runs several small edits and expects the rest to survive,
// one changes the borders, shading and frame themselves, and one saves with no edit at all.
// FirstRun reads the properties of the first item of the first paragraph, so it needs a document
// whose paragraph has an item with properties.
const CharacterProperties& FirstRun(const Document& document) {
  return *document.Main().ParagraphAt(0)->items.front().properties;
}

// One row of the table below: edit changes the opened document, and checkEdit looks for that
// change in the copy reopened after saving. What must survive is the same for each row and is
// checked in the loop.
struct EditCase {
  const char* name;
  std::function<void(Document&)> edit;
  std::function<void(const Document& reopened)> checkEdit;
};

TEST(EditedPropertiesSave, KeepsWhatTheEditLeftAlone) {
  const EditCase cases[] = {
      {"alignment",
       [](Document& d) {
         // The source says "left", so finding "center" after reopening proves that the new value
         // replaced the old element.
         Editor(d).FormatParagraph(*d.Main().ParagraphAt(0),
                                   [](ParagraphProperties& p) { p.justification = "center"; });
       },
       [](const Document& r) { EXPECT_EQ(r.Main().ParagraphAt(0)->properties.justification, "center"); }},
      {"spacing after",
       [](Document& d) {
         Editor(d).FormatParagraph(*d.Main().ParagraphAt(0),
                                   [](ParagraphProperties& p) { p.spacing.after = 240; });
       },
       [](const Document& r) {
         const Spacing& spacing = r.Main().ParagraphAt(0)->properties.spacing;
         EXPECT_EQ(spacing.after, 240);
         // Both values belong to one w:spacing element, so writing the new after value must not
         // drop the before value of 120.
         EXPECT_EQ(spacing.before, 120);
       }},
      {"run italic",
       [](Document& d) { Editor(d).Format(d.Main(), 0, 5, [](CharacterProperties& c) { c.italic = true; }); },
       [](const Document& r) {
         // The range 0 to 5 covers the whole of "boxed" and stops before the paragraph mark, so
         // the run is not split and the first item carries both the new italic and the old bold.
         EXPECT_EQ(FirstRun(r).italic, true);
         EXPECT_EQ(FirstRun(r).bold, true);
       }},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case opens its own document, so no edit is seen by the next case.
    auto document = Open(DocxBuilder().RawBlock(kBoxedParagraph));
    c.edit(*document);
    // The XML is needed beside the reopened document because the model cannot show attributes that
    // it does not read.
    const std::string xml = SavedMainPart(*document);
    const auto reopened = Document::Open(document->SaveToBytes());
    c.checkEdit(*reopened);

    const ParagraphProperties& paragraph = reopened->Main().ParagraphAt(0)->properties;
    // The later lines dereference these optional values, so the test stops here if one is absent.
    ASSERT_TRUE(paragraph.borders && paragraph.borders->top && paragraph.borders->bottom);
    EXPECT_EQ(paragraph.borders->top->style, "single");
    EXPECT_EQ(paragraph.borders->bottom->style, "double");
    ASSERT_TRUE(paragraph.shading);
    EXPECT_EQ(paragraph.shading->fill.rgb, 0xFFFF00u);
    ASSERT_TRUE(paragraph.frame);
    EXPECT_EQ(paragraph.frame->width, 3000);
    // This flag sits in the w:spacing element that the "spacing after" case rewrites.
    EXPECT_EQ(paragraph.spacing.beforeAutospacing, true);
    ASSERT_TRUE(FirstRun(*reopened).border && FirstRun(*reopened).shading);
    EXPECT_EQ(FirstRun(*reopened).shading->pattern, "pct10");
    // Attributes the model does not read survive only as the source's own elements.
    EXPECT_NE(xml.find("w:themeTint=\"99\" w:frame=\"1\""), std::string::npos) << xml;
    // The run's border keeps its own w:frame, also in the case that changes the run's italic.
    EXPECT_NE(xml.find("w:color=\"00FF00\" w:frame=\"1\""), std::string::npos) << xml;
    // Exactly one is expected: none would mean that the unread child was lost, two that it was
    // written both from the source and beside the model's values.
    EXPECT_EQ(testing::Occurrences(xml, "<w:kinsoku w:val=\"0\"/>"), 1u) << xml;
    EXPECT_EQ(testing::Occurrences(xml, "<w:specVanish/>"), 1u) << xml;
  }
}

TEST(EditedPropertiesSave, WritesTheModelsValueForWhatTheEditChanged) {
  auto document = Open(DocxBuilder().RawBlock(kBoxedParagraph));
  Editor(*document).FormatParagraph(*document->Main().ParagraphAt(0), [](ParagraphProperties& p) {
    p.frame.reset();
    // Only the style of the top border changes; its colour and the whole bottom border must come
    // through as read.
    p.borders->top->style = "dotted";
    p.shading->fill = Color{.rgb = 0x123456};
  });
  // Drops the run's border but not its shading, which is checked below by its fill of 0xEEEEEE.
  Editor(*document).Format(document->Main(), 0, 5, [](CharacterProperties& c) { c.border.reset(); });
  const std::string xml = SavedMainPart(*document);
  const auto reopened = Document::Open(document->SaveToBytes());

  const ParagraphProperties& paragraph = reopened->Main().ParagraphAt(0)->properties;
  EXPECT_FALSE(paragraph.frame);
  ASSERT_TRUE(paragraph.borders && paragraph.borders->top && paragraph.borders->bottom);
  EXPECT_EQ(paragraph.borders->top->style, "dotted");
  // The theme colour of the source stays with the border although its style was edited.
  EXPECT_EQ(paragraph.borders->top->color.theme->name, "accent2");
  EXPECT_EQ(paragraph.borders->bottom->style, "double");
  EXPECT_EQ(paragraph.shading->fill.rgb, 0x123456u);
  EXPECT_FALSE(FirstRun(*reopened).border);
  EXPECT_EQ(FirstRun(*reopened).shading->fill.rgb, 0xEEEEEEu);
  // The schema's order: frame, borders, shading, spacing, alignment.
  EXPECT_LT(xml.find("<w:pBdr"), xml.find("<w:shd"));
  // The run has a w:shd too, but the paragraph's properties come first in the XML, so find meets
  // the paragraph's shading.
  EXPECT_LT(xml.find("<w:shd"), xml.find("<w:spacing"));
  EXPECT_LT(xml.find("<w:spacing"), xml.find("<w:jc"));
}

TEST(EditedPropertiesSave, UneditedPropertiesAreCopiedAsRead) {
  auto document = Open(DocxBuilder().RawBlock(kBoxedParagraph));
  const std::string xml = SavedMainPart(*document);
  EXPECT_NE(xml.find("<w:framePr w:w=\"3000\" w:hSpace=\"180\" w:wrap=\"around\" w:vAnchor=\"text\""),
            std::string::npos);
  // The unread w:kinsoku must also keep its place, directly after w:jc and last in the paragraph's
  // properties.
  EXPECT_NE(xml.find("<w:jc w:val=\"left\"/><w:kinsoku w:val=\"0\"/></w:pPr>"), std::string::npos) << xml;
}

}  // namespace
}  // namespace standins::document
