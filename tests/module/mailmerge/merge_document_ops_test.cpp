// The record-rule fields that refuse a main document, and the temporary and per-record names.
#include <gtest/gtest.h>

#include "merge_world.h"
#include "module/mailmerge/merge_document_ops.h"
#include "module/mailmerge/merge_split.h"
#include "module/workflow/addin_messages.h"
#include "platform/addin/mail_merge.h"
#include "platform/addin/word_object.h"
#include "platform/com/class_factory.h"
#include "platform/win/text.h"
#include "platform/word/all.h"
#include "standins/addin/install.h"

namespace {

namespace build = standins::document::build;
using merge_test::MergeWorld;

// Creates the add-in's object by its program id on every call and asks it for the string table,
// from which the tests take the expected wording.
com::Ptr<com::IDispatch> Strings() {
  const com::Dispatch word(com::CreateInstance<com::IDispatch>(u"OrvelVellumixX.Word"));
  return word.Call<com::Ptr<com::IDispatch>>(addin::word_object::StringsObject.id);
}

// The Word world lives just for this call, so the list is returned as a string of its own and the
// status goes out through the pointer.
std::u16string RuleList(const build::DocxBuilder& main, int32_t* result) {
  MergeWorld world(main, merge_test::kThreeNames);
  std::u16string text;
  *result = vlmx::ListMergeRuleFields(world.application, Strings().Get(), text);
  return text;
}

// NEXT appears twice in the second case but is listed once. The second entry with the same text
// comes from NEXTIF, which counts as a kind of its own. The status is 1 when the document has no
// fields at all; a plain MERGEFIELD gives 0 with an empty list.
TEST(MergeRuleFields, ListEachKindOnceWithNextIfUnderTheTextOfNext) {
  standins::addin::Install();
  const com::Ptr<com::IDispatch> strings = Strings();
  const std::u16string next = vlmx::GetAddinString(strings.Get(), addin::strings::NextKind);
  const std::u16string skip = vlmx::GetAddinString(strings.Get(), addin::strings::SkipIfKind);
  struct Case {
    std::vector<std::string> codes;
    std::u16string expected;
    int32_t result;
  };
  const std::vector<Case> cases = {
      {{" MERGEFIELD Name "}, u"", 0},
      {{" NEXT ", " NEXTIF Name = \"x\" ", " NEXT "}, u"\n - " + next + u"\n - " + next, 0},
      {{" SKIPIF Name = \"x\" ", " MERGEFIELD Name "}, u"\n - " + skip, 0},
      {{}, u"", 1},
  };
  for (const Case& c : cases) {
    build::DocxBuilder main;
    main.Paragraph("Dear");
    for (const std::string& code : c.codes) main.Paragraph(build::Field(code, ""));
    // The start value is neither 0 nor 1, so a call that leaves the status unset is noticed.
    int32_t result = -9;
    EXPECT_EQ(RuleList(main, &result), c.expected) << (c.codes.empty() ? "" : c.codes.front());
    EXPECT_EQ(result, c.result);
  }
}

TEST(MergeNames, TimestampedNamesAreUnpaddedAndEndInTheirExtension) {
  const std::u16string name = vlmx::MakeTimestampedFileName(u"Z:\\tmp\\", u"docx");
  ASSERT_TRUE(name.starts_with(u"Z:\\tmp\\Pnd")) << win::Utf16ToUtf8(name);
  EXPECT_TRUE(name.ends_with(u".docx"));
  // The start Z:\tmp\Pnd is 10 characters long and .docx is 5, so taking 15 off the length leaves
  // the part between them, which must be digits only.
  const std::u16string digits = name.substr(10, name.size() - 15);
  EXPECT_EQ(digits.find_first_not_of(u"0123456789"), std::u16string::npos) << win::Utf16ToUtf8(name);
  // With an empty extension the dot remains.
  EXPECT_TRUE(vlmx::MakeTimestampedFileName(u"", u"").ends_with(u"."));
}

// The parts are joined without separators or padding: Letters1, then 1 and 50 for the batch, then
// the position. Position 1 gives Letters11501 and position 50 gives Letters115050.
TEST(MergeNames, ARecordFileJoinsTheBaseNameTheBatchAndThePosition) {
  const vlmx::BatchSplit batch{u"", 1, 50, u"C:\\Out", u"Letters1"};
  EXPECT_EQ(vlmx::RecordPdfPath(batch, 1), u"C:\\Out\\Letters11501.pdf");
  EXPECT_EQ(vlmx::RecordPdfPath(batch, 50), u"C:\\Out\\Letters115050.pdf");
}

TEST(ActivateDocumentByFullName, FindsAnOpenDocumentAndRefusesAnUnknownName) {
  MergeWorld world(build::DocxBuilder().Paragraph("x"), merge_test::kThreeNames);
  EXPECT_EQ(vlmx::ActivateDocumentByFullName(world.application, world.mainFullName), 0);
  // An unknown name returns 1 and must leave the active document as it was, which the next line
  // checks.
  EXPECT_EQ(vlmx::ActivateDocumentByFullName(world.application, u"Z:\\none.docx"), 1);
  EXPECT_EQ(world.application.ActiveDocument().FullName(), world.mainFullName);
}

}  // namespace
