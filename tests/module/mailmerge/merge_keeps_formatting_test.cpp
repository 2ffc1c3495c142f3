// A merge copies the main document as it stands, edits included, through a save of its package: a
// paragraph whose alignment was changed keeps its borders and shading in every merged copy.
#include <gtest/gtest.h>

#include "merge_world.h"
#include "platform/word/all.h"
#include "platform/word/mail_merge.h"

namespace {

namespace build = standins::document::build;
using merge_test::MergeWorld;

constexpr int32_t kCentered = static_cast<int32_t>(word::WdParagraphAlignment::Center);

// The second paragraph is given as raw WordprocessingML, so its borders and shading are known
// exactly: a width of 12 in eighths of a point, which is 1.5 pt, and red written as RRGGBB.
build::DocxBuilder BoxedLetter() {
  build::DocxBuilder main;
  main.Paragraph("Dear ", build::Field(" MERGEFIELD Name ", "\u00abName\u00bb"))
      .RawBlock(
          "<w:p><w:pPr><w:pBdr><w:top w:val=\"single\" w:sz=\"12\" w:space=\"1\" w:color=\"FF0000\"/>"
          "<w:bottom w:val=\"single\" w:sz=\"12\" w:space=\"1\" w:color=\"FF0000\"/>"
          "<w:left w:val=\"single\" w:sz=\"12\" w:space=\"4\" w:color=\"FF0000\"/>"
          "<w:right w:val=\"single\" w:sz=\"12\" w:space=\"4\" w:color=\"FF0000\"/></w:pBdr>"
          "<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"FFFF00\"/></w:pPr>"
          "<w:r><w:t>Boxed</w:t></w:r></w:p>");
  return main;
}

TEST(MergeKeepsFormatting, AnEditedParagraphKeepsItsBordersInEveryCopy) {
  MergeWorld world(BoxedLetter(), merge_test::kThreeNames);
  // The main document is fetched before the merge, because afterwards the active document is the
  // merged one.
  const word::Document main = world.application.ActiveDocument();
  // The change is made through the object model and not saved, so the merge has to pick up the
  // document's current state and not the file it was opened from.
  main.Paragraphs().Item(2).Format().Put(u"Alignment", kCentered);

  const word::MailMerge merge = word::MailMergeOf(main);
  merge.SetDestination(word::kMergeToNewDocument);
  merge.Execute();
  const word::Document merged = world.application.ActiveDocument();

  // Two paragraphs for each of three records make six, and the boxed one is the second of each
  // pair: 2, 4 and 6.
  ASSERT_EQ(merged.Paragraphs().Count(), 6);
  for (const int32_t boxed : {2, 4, 6}) {
    SCOPED_TRACE(boxed);
    const word::Paragraph paragraph = merged.Paragraphs().Item(boxed);
    EXPECT_EQ(paragraph.Alignment(), word::WdParagraphAlignment::Center);
    EXPECT_NE(paragraph.Borders().Enable(), 0);
    EXPECT_EQ(paragraph.Borders().OutsideLineWidth(), 12);
    // Word keeps colors with red in the lowest byte, so FF0000 from the markup is read back as
    // 0x0000FF.
    EXPECT_EQ(paragraph.Borders().OutsideColor(), 0x0000FF) << "red, in Word's byte order";
  }
}

}  // namespace
