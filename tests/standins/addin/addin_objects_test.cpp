// The add-in's objects as the module reaches them: by ProgID and by dispatch id.
#include <gtest/gtest.h>

#include "platform/addin/printer.h"
#include "platform/addin/prog_ids.h"
#include "platform/addin/progress.h"
#include "platform/addin/settings.h"
#include "platform/addin/strings.h"
#include "platform/addin/word_object.h"
#include "platform/com/class_factory.h"
#include "platform/com/dispatch_client.h"
#include "platform/com/error_observer.h"
#include "standins/addin/install.h"
#include "standins/addin/session_hooks.h"
#include "standins/addin/settings_store.h"

namespace {

namespace s = addin::settings;
namespace w = addin::word_object;

// Settings and the cancel request live outside the COM objects, so a value from one test would
// reach the next. SetUp therefore resets both before each test. It does not touch the message
// handler, which a test must take off itself.
class AddinObjects : public ::testing::Test {
 protected:
  void SetUp() override {
    standins::addin::Install();
    standins::addin::ResetSettings();
    standins::addin::ClearCancel();
  }
  static com::Dispatch NewWord() {
    return com::Dispatch(com::CreateInstance<com::IDispatch>(addin::kWordProgId));
  }
  // Settings are reached through a word object, not by a ProgID of their own. Each call creates a
  // new word object that is dropped once the settings object is in hand.
  static com::Dispatch NewSettings() {
    return com::Dispatch(NewWord().Call<com::Ptr<com::IDispatch>>(w::SettingsObject.id));
  }
};

TEST_F(AddinObjects, SettingsOutliveTheObjectsOfAConversion) {
  // Three separate settings objects take part: two write one value each and a third reads both
  // back, so the values cannot be held in the object itself.
  NewSettings().Put(s::Tagging.id, false);
  NewSettings().Put(s::OutputPath.id, std::u16string(u"Z:\\out\\a.pdf"));
  const com::Dispatch settings = NewSettings();
  EXPECT_FALSE(settings.Get<bool>(s::Tagging.id));
  EXPECT_EQ(settings.Get<std::u16string>(s::OutputPath.id), u"Z:\\out\\a.pdf");
}

TEST_F(AddinObjects, DefaultsAreTheEngineRoadWithTagsAndTheStandardJobOptions) {
  const com::Dispatch settings = NewSettings();
  EXPECT_EQ(settings.Get<int32_t>(s::EngineRoute.id), 1);
  EXPECT_EQ(settings.Get<int32_t>(s::Compatibility.id), 7);
  for (auto on : {s::Tagging, s::DynamicPdf, s::BookmarkOptionA, s::BookmarkOptionB, s::BookmarkOptionC,
                  s::FootnoteLinks, s::Bookmarks, s::DocumentProperties}) {
    EXPECT_TRUE(settings.Get<bool>(on.id)) << on.id;
  }
  // This property takes an index, passed here as the extra argument 0.
  EXPECT_EQ(settings.Get<int32_t>(s::IndexedBookmarkOption.id, 0), 1);
  EXPECT_TRUE(settings.Call<std::u16string>(s::JobOptionsPath.id, std::u16string())
                  .ends_with(u"\\Standard.joboptions"));
  const com::Dispatch printer(NewWord().Call<com::Ptr<com::IDispatch>>(w::PrinterObject.id));
  EXPECT_TRUE(printer.Call<bool>(addin::printer::Check.id, std::u16string()));
}

TEST_F(AddinObjects, SettingTakesTheTypeItIsKeptAs) {
  const com::Dispatch settings = NewSettings();
  // The setting is kept as a number, so the text 3 is converted on the way in and read back as an
  // integer. Text that is no number makes Put throw.
  settings.Put(s::Conformance.id, std::u16string(u"3"));
  EXPECT_EQ(settings.Get<int32_t>(s::Conformance.id), 3);
  EXPECT_THROW(settings.Put(s::Conformance.id, std::u16string(u"three")), com::Error);
}

TEST_F(AddinObjects, UnknownMemberIsAGapNotAMadeUpAnswer) {
  // The recorder must exist before the call, since it has to see the error as it happens. The
  // unknown id both throws and leaves exactly one recorded gap.
  com::ErrorRecorder recorder;
  EXPECT_THROW(NewSettings().Get<int32_t>(0x3ff), com::Error);
  EXPECT_EQ(recorder.Gaps().size(), 1u);
}

TEST_F(AddinObjects, TextsByNumberAndNoneForAnUnknownNumber) {
  const com::Dispatch strings(NewWord().Call<com::Ptr<com::IDispatch>>(w::StringsObject.id));
  EXPECT_EQ(strings.Call<std::u16string>(addin::strings::Text.id, addin::strings::Caption), u"Vellumix");
  EXPECT_THROW(strings.Call<std::u16string>(addin::strings::Text.id, 999999), com::Error);
}

TEST_F(AddinObjects, CancelReachesTheStatusDialog) {
  // The status object is created before the cancel request and still sees it, so the property is
  // read from the shared state at each Get, not copied at creation.
  const com::Dispatch status(com::CreateInstance<com::IDispatch>(addin::kStatusDialogProgId));
  EXPECT_FALSE(status.Get<bool>(addin::progress::Cancelled.id));
  standins::addin::RequestCancel();
  EXPECT_TRUE(status.Get<bool>(addin::progress::Cancelled.id));
}

TEST_F(AddinObjects, MessagesTakeTheDefaultButtonUnlessAHandlerAnswers) {
  const com::Dispatch word = NewWord();
  // This call and the next differ only in bit 0x100 of the style, which moves the default button
  // and so the answer from 6 to 7.
  EXPECT_EQ(word.Call<int32_t>(w::Message.id, 0, std::u16string(u"Save?"), std::u16string(u"V"), 0x34), 6);
  EXPECT_EQ(word.Call<int32_t>(w::Message.id, 0, std::u16string(u"Save?"), std::u16string(u"V"), 0x134), 7);
  standins::addin::SetMessageHandler([](std::u16string_view, std::u16string_view, uint32_t) { return 2; });
  EXPECT_EQ(word.Call<int32_t>(w::Message.id, 0, std::u16string(u"Go?"), std::u16string(u"V"), 0x31), 2);
  // The handler stays set beyond this test's objects. Left in place, it could answer 2 to messages
  // in later tests.
  standins::addin::SetMessageHandler(nullptr);
}

TEST_F(AddinObjects, XmpBlockDeclaresBothPdfUaProperties) {
  const std::u16string block = NewWord().Call<std::u16string>(w::XmpBlock.id);
  EXPECT_NE(block.find(u"<pdfaSchema:prefix>pdfuaid</pdfaSchema:prefix>"), std::u16string::npos);
  EXPECT_NE(block.find(u"<pdfaProperty:name>part</pdfaProperty:name>"), std::u16string::npos);
  EXPECT_NE(block.find(u"<pdfaProperty:name>amd</pdfaProperty:name>"), std::u16string::npos);
  // The block is a fragment that starts at its rdf:Description element, with no packet wrapper
  // before it.
  EXPECT_TRUE(block.starts_with(u"<rdf:Description"));
}

}  // namespace
