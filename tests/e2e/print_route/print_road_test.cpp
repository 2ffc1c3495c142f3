// The print road's preparation with the real add-in and Word: what a print cannot carry is
// settled by the user's answers, and the answers decide what is switched off, stopped or saved.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "module/include/conversion_context.h"
#include "module/include/exports.h"
#include "module/include/last_error.h"
#include "module/include/request_globals.h"
#include "module/workflow/addin_objects.h"
#include "module/workflow/app_language.h"
#include "module/workflow/three_d_support.h"
#include "platform/addin/conversion_options.h"
#include "platform/addin/message_box.h"
#include "platform/addin/settings.h"
#include "platform/com/error_observer.h"
#include "platform/com/value_conversion.h"
#include "platform/win/module_table.h"
#include "platform/win/paths.h"
#include "platform/win/scoped_user_profile.h"
#include "platform/word/all.h"
#include "standins/addin/conversion_options.h"
#include "standins/addin/install.h"
#include "standins/addin/session_hooks.h"
#include "standins/addin/settings_store.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/services/three_d/three_d_support.h"
#include "standins/word/controls/three_d_object.h"
#include "standins/word/install.h"
#include "tests/support/shell_run.h"

namespace {

using test_support::Bytes;

using namespace vlmx;
namespace s = addin::settings;
namespace mb = addin::message_box;
namespace build = standins::document::build;

// Goes into the document's settings.xml; the enforcement attribute is what puts the read-only
// protection into force.
constexpr char kProtected[] = "<w:documentProtection w:edit=\"readOnly\" w:enforcement=\"1\"/>";
constexpr char kTwoPagesOnOne[] = "<w:printTwoOnOne/>";
/// The conversion action of the ribbon's plain button: the print road keeps the document open.
constexpr int32_t kPlainAction = 1;

/// The host's 3D component for one test: the helper library, and the module's answer forgotten
/// afterwards so that the next test asks afresh.
class ThreeDSupport {
 public:
  // An answer cached by an earlier test would hide the library just installed, so it is forgotten
  // here as well as in the destructor.
  ThreeDSupport() : installed(standins::services::InstallThreeDSupport()) { ForgetThreeDSupportAnswer(); }
  ~ThreeDSupport() {
    win::RemoveBuiltinModule(standins::services::k3DHelperLibrary);
    ForgetThreeDSupportAnswer();
  }
  ThreeDSupport(const ThreeDSupport&) = delete;
  ThreeDSupport& operator=(const ThreeDSupport&) = delete;
  // Whether the library could be installed; a test asserts it before relying on 3D support.
  const bool installed;
};

// The result of the read is dereferenced, so ask for settings that have a value in the store, such
// as those that ConvertDocument writes.
int32_t Setting(com::DISPID id) { return com::FromVariant<int32_t>(*standins::addin::ReadSetting(id)); }

class PrintRoadTest : public ::testing::Test {
 protected:
  PrintRoadTest() {
    standins::addin::Install();
    standins::word::Install();
    standins::addin::ResetSettings();
    standins::addin::SetMessageHandler([this](std::u16string_view text, std::u16string_view, uint32_t) {
      asked.emplace_back(text);
      // An empty text is found in any string, so the second condition is needed to make an empty
      // `no` mean Yes to everything.
      return text.find(no) != std::u16string_view::npos && !no.empty() ? mb::IdNo : mb::IdYes;
    });
  }
  ~PrintRoadTest() override {
    // Any error the recorder noted fails the test, even one that the request itself swallowed.
    for (const com::ErrorReport& gap : errors_.Gaps()) ADD_FAILURE() << gap.place << ": " << gap.message;
    // The handler captures `this`, so it must be taken out before the fixture is gone.
    standins::addin::SetMessageHandler(nullptr);
    DeleteConversionContext();
    ShutdownVellumixDLL();
    // These globals outlive the fixture; releasing them here keeps the next test from starting
    // with this test's document and application.
    g_spActiveDocument.Reset();
    g_spWordApp.Reset();
    standins::addin::ResetSettings();
  }

  /// A print-road request over a new document with the given settings.xml content, tagging and
  /// conformance, through the conversion export as the add-in's ribbon button calls it.
  int32_t Convert(build::DocxBuilder builder, int32_t conformance) {
    return ConvertDocument(builder.Paragraph("Field notes"), conformance);
  }
  int32_t ConvertDocument(const build::DocxBuilder& builder, int32_t conformance) {
    source_ = profile_.Home() + "/road-" + std::to_string(::getpid()) + ".docx";
    // The temporary stream closes the file at the end of the statement, so Word opens a complete
    // document two lines further on.
    std::ofstream(source_, std::ios::binary) << builder.Bytes();
    word_ = word::Application(standins::word::NewApplication());
    document_ = word_.Documents().Open(win::FromNativePath(source_));
    // Read before the edits below, so that a later difference from the file on disk means that the
    // request saved the document.
    written_ = Bytes(source_);
    if (changeBeforeRequest) document_.Range(0, 0).InsertBefore(u"More ");
    if (editBeforeRequest) editBeforeRequest();
    // Cleared so that the request has to find the document through the application it is given,
    // not through pointers left by an earlier one.
    g_spWordApp.Reset();
    g_spActiveDocument.Reset();
    // The export takes its choices from the settings store, so they must be written before the
    // call.
    Write(s::Tagging.id, com::ToVariant(tagging));
    Write(s::Conformance.id, com::ToVariant(conformance));
    Write(s::EngineRoute.id, com::ToVariant(int32_t{0}));
    Write(s::OutputPath.id, com::ToVariant(win::FromNativePath(profile_.Home() + "/road.pdf")));
    Write(s::FootnoteLinks.id, com::ToVariant(footnoteLinks));
    com::Ptr<addin::IConversionOptions> options(com::Make<standins::addin::ConversionOptions>().Get());
    options->PutOption(addin::options::Action.position, com::ToVariant(kPlainAction));
    return VellumixConvertUsingSettings(word_.Raw(), options.Get());
  }

  static void Write(com::DISPID id, const com::Variant& value) { standins::addin::WriteSetting(id, value); }

  bool tagging = true;
  bool footnoteLinks = false;
  bool changeBeforeRequest = false;
  std::function<void()> editBeforeRequest;  ///< What the user did to the open document before.
  std::string written_;                     ///< The file as the request found it.
  const com::ErrorRecorder errors_;
  const win::ScopedUserProfile profile_;
  std::string source_;
  word::Application word_;
  word::Document document_;
  // The questions in the order they came. It grows across requests, so a test that makes several
  // has to clear it to judge them one by one.
  std::vector<std::u16string> asked;
  std::u16string no;  ///< The question answered No: a part of its text.
};

TEST_F(PrintRoadTest, APlainDocumentIsReadyWithoutAQuestion) {
  EXPECT_EQ(Convert(build::DocxBuilder(), 1), last_error::Success);
  ASSERT_NE(g_pConversionContext, nullptr) << "the context stays for the print";
  EXPECT_TRUE(asked.empty());
  EXPECT_NE(g_pConversionContext->settings.tagging, 0);
  EXPECT_TRUE(g_bTaggingRequested);
  EXPECT_EQ(Setting(s::Conformance.id), 1);
}

TEST_F(PrintRoadTest, YesToAProtectedDocumentGoesOnUntaggedAndTheSettingsClaimTheBasicLevel) {
  // Switched on so that the zero checked below can only come from the request; the fixture's
  // default is off.
  footnoteLinks = true;
  EXPECT_EQ(Convert(build::DocxBuilder().Settings(kProtected), 1), last_error::Success);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_NE(asked[0].find(u"PDF/A-1a becomes PDF/A-1b"), std::u16string::npos) << "names both levels";
  ASSERT_NE(g_pConversionContext, nullptr);
  EXPECT_EQ(g_pConversionContext->settings.tagging, 0);
  // Level 1 moves to 2, matching the step from PDF/A-1a to PDF/A-1b in the question: level a
  // demands tagging, which has just been switched off.
  EXPECT_EQ(g_pConversionContext->settings.conformance, 2);
  EXPECT_EQ(Setting(s::Conformance.id), 2) << "the next read of the settings must not claim level a";
  EXPECT_EQ(Setting(s::Tagging.id), 0);
  EXPECT_EQ(Setting(s::FootnoteLinks.id), 0);
  EXPECT_FALSE(g_bTaggingRequested);
}

TEST_F(PrintRoadTest, NoToAProtectedDocumentStopsWithTheProtectedCode) {
  no = u"protected";
  EXPECT_EQ(Convert(build::DocxBuilder().Settings(kProtected), 0), last_error::Protected);
  EXPECT_TRUE(g_bStopConversion);
}

// The revisions question needs the tagging snapshot that the driver takes: without it a
// document with tracked changes would go to the printer tagged, its markup printed.
TEST_F(PrintRoadTest, TrackedChangesAreAskedAboutAndYesSwitchesOnlyTaggingOff) {
  footnoteLinks = true;
  // Goes through ConvertDocument with a paragraph of its own, since Convert would add a plain one.
  const build::DocxBuilder revised =
      build::DocxBuilder().Paragraph("Field ", build::Inserted("notes"), build::Deleted(" draft"));
  EXPECT_EQ(ConvertDocument(revised, 5), last_error::Success);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_NE(asked[0].find(u"PDF/A-3a"), std::u16string::npos) << "names the level asked for";
  EXPECT_EQ(Setting(s::Tagging.id), 0);
  // Tracked changes leave the note links on, whereas a protected document loses them together with
  // the tagging.
  EXPECT_NE(Setting(s::FootnoteLinks.id), 0);
  EXPECT_EQ(Setting(s::Conformance.id), 6);
  EXPECT_FALSE(g_bTaggingRequested);
}

TEST_F(PrintRoadTest, NoToTrackedChangesStopsAsACancel) {
  no = u"tracked changes";
  const build::DocxBuilder revised = build::DocxBuilder().Paragraph("Field ", build::Inserted("notes"));
  // The same No gives a different code here than for a protected document: Cancelled, not
  // Protected.
  EXPECT_EQ(ConvertDocument(revised, 0), last_error::Cancelled);
  EXPECT_TRUE(g_bStopConversion);
  EXPECT_NE(Setting(s::Tagging.id), 0) << "a stopped request switches nothing off";
}

TEST_F(PrintRoadTest, TwoPagesOnOneSheetSwitchOffTaggingButKeepTheNoteLinks) {
  footnoteLinks = true;
  EXPECT_EQ(Convert(build::DocxBuilder().Settings(kTwoPagesOnOne), 3), last_error::Success);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(Setting(s::Tagging.id), 0);
  EXPECT_NE(Setting(s::FootnoteLinks.id), 0);
  // Level 3 drops to 4, the same step down as 1 to 2 and 5 to 6 in the tests above.
  EXPECT_EQ(Setting(s::Conformance.id), 4);
}

TEST_F(PrintRoadTest, NoToTwoPagesOnOneSheetStops) {
  no = u"sheet";
  Convert(build::DocxBuilder().Settings(kTwoPagesOnOne), 8);
  EXPECT_TRUE(g_bStopConversion);
  EXPECT_EQ(Setting(s::Conformance.id), 8) << "a PDF/X level is never lowered";
}

TEST_F(PrintRoadTest, WithTaggingOffTrackedChangesAndTwoPagesOnOneSheetAskNothing) {
  tagging = false;
  // Holds both reasons for a question at once. Each concerns tagging, so with tagging off neither
  // has anything to ask.
  const build::DocxBuilder both =
      build::DocxBuilder().Settings(kTwoPagesOnOne).Paragraph("Field ", build::Inserted("notes"));
  EXPECT_EQ(ConvertDocument(both, 0), last_error::Success);
  EXPECT_TRUE(asked.empty());
}

TEST_F(PrintRoadTest, AChangedDocumentIsSavedBeforeThePrintOnlyWhenTheUserSaysYes) {
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "yes" : "no");
    // The first pass refuses the save question, the second leaves `no` empty and so agrees to it.
    no = yes ? u"" : u"must be saved";
    changeBeforeRequest = true;
    const int32_t result = Convert(build::DocxBuilder(), 0);
    EXPECT_EQ(result, yes ? last_error::Success : last_error::Declined);
    EXPECT_EQ(document_.Saved(), yes);
    // After a No the file still equals the bytes read before the edit; after a Yes the inserted
    // text has reached the disk.
    EXPECT_EQ(Bytes(source_) != written_, yes);
    // A successful request leaves its context in place for the print, so it is dropped before
    // another pass or the end of the test.
    DeleteConversionContext();
  }
}

/// A floating text box holding one paragraph.
std::string TextBox(const std::string& text) {
  // Sizes are in EMU, 914400 to the inch: the box is 5 by 2 inches, placed 1 inch from the page's
  // left edge and 5 inches from its top. The text is put into the XML unescaped, so it must hold
  // no markup characters.
  return "<w:p><w:r><w:drawing><wp:anchor behindDoc=\"0\" relativeHeight=\"3\"><wp:positionH "
         "relativeFrom=\"page\"><wp:posOffset>914400</wp:posOffset></wp:positionH><wp:positionV "
         "relativeFrom=\"page\"><wp:posOffset>4572000</wp:posOffset></wp:positionV><wp:extent cx=\"4572000\" "
         "cy=\"1828800\"/><wp:wrapNone/><wp:docPr id=\"7\" name=\"Text Box 7\"/><a:graphic><a:graphicData "
         "uri=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\"><wps:wsp><wps:cNvSpPr "
         "txBox=\"1\"/><wps:txbx><w:txbxContent><w:p><w:r><w:t>" +
         text +
         "</w:t></w:r></w:p></w:txbxContent></wps:txbx><wps:bodyPr/></wps:wsp></a:graphicData></a:graphic>"
         "</wp:anchor></w:drawing></w:r><w:r><w:t>Body text.</w:t></w:r></w:p>";
}

// A saved document holding a 3D control goes through the save steps, because the control keeps
// what it shows in the file only once saved; one inside a text box counts as well.
TEST_F(PrintRoadTest, ASavedDocumentWithA3DControlInATextBoxIsAskedToBeSaved) {
  const ThreeDSupport threeD;
  ASSERT_TRUE(threeD.installed);
  const std::string model = profile_.Home() + "/part.prc";
  std::ofstream(model, std::ios::binary) << "PRC model bytes";
  // The pass without a control comes first and shows that the text box alone brings up no save
  // question.
  for (const bool withControl : {false, true}) {
    SCOPED_TRACE(withControl ? "with a control" : "without");
    asked.clear();
    editBeforeRequest = [&] {
      if (!withControl) return;
      com::Dispatch shape(com::Dispatch(document_.Get<com::Ptr<com::IDispatch>>(u"Shapes"))
                              .Call<com::Ptr<com::IDispatch>>(u"Item", 1));
      const com::Dispatch frame(shape.Get<com::Ptr<com::IDispatch>>(u"TextFrame"));
      // The insert works at the selection, so selecting the box's text is what sends the control
      // into the box and not into the body.
      com::Dispatch(frame.Get<com::Ptr<com::IDispatch>>(u"TextRange")).Call(u"Select");
      standins::word::OfferModelFile(win::FromNativePath(model));
      VellumixAdd3DOfficeInsert(word_.Raw());
      standins::word::OfferModelFile(u"");
      // The range is fetched again after the insert, so the count is taken from the box as it now
      // stands.
      const com::Dispatch text(frame.Get<com::Ptr<com::IDispatch>>(u"TextRange"));
      // A failed ASSERT here leaves just this lambda; the request still runs, but the test is
      // marked as failed.
      ASSERT_EQ(com::Dispatch(text.Get<com::Ptr<com::IDispatch>>(u"InlineShapes")).Get<int32_t>(u"Count"), 1)
          << "the control went into the text box";
      // Saving leaves no unsaved change behind, so a save question in this pass must come from the
      // control itself.
      document_.Call(u"Save");
    };
    EXPECT_EQ(ConvertDocument(build::DocxBuilder().RawBlock(TextBox("Inside the box")), 0),
              last_error::Success);
    // Searches all the questions of this pass, so the check does not depend on how many there were
    // or in what order.
    const bool askedToSave = std::any_of(asked.begin(), asked.end(), [](const std::u16string& text) {
      return text.find(u"must be saved") != std::u16string::npos;
    });
    EXPECT_EQ(askedToSave, withControl);
    DeleteConversionContext();
  }
}

}  // namespace
