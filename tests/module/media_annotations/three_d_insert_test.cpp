// The 3D insertion export: a control that got its model stays with the document in design mode,
// and a window that cannot take a control gets the add-in's message instead.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/include/exports.h"
#include "module/include/request_globals.h"
#include "platform/com/error_observer.h"
#include "platform/win/paths.h"
#include "standins/addin/session_hooks.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/word/controls/three_d_object.h"
#include "tests/module/media_annotations/media_conversion.h"

namespace media_test {
namespace {

using standins::document::build::DocxBuilder;

// The value that a Windows message box returns for its OK button.
constexpr int32_t kOk = 1;

// The message handler answers OK at once and keeps the text and type of each message, so a test
// can count them and nothing waits for a user.
class ThreeDInsert : public ::testing::Test {
 protected:
  void SetUp() override {
    word = StartWord();
    WriteFile(folder / "report.docx", DocxBuilder().Paragraph("A model.").Bytes());
    WriteFile(folder / "part.prc", "PRC model bytes");
    document = OpenForEditing(word, folder / "report.docx");
    standins::addin::SetMessageHandler([this](std::u16string_view text, std::u16string_view, uint32_t type) {
      shown.emplace_back(text);
      types.push_back(type);
      return kOk;
    });
  }
  void TearDown() override {
    // The handler captures this fixture, so it must be taken out before the fixture is destroyed.
    standins::addin::SetMessageHandler(nullptr);
    // An empty path withdraws the offered model, which would otherwise remain for a later test in
    // the process.
    standins::word::OfferModelFile(u"");
    document.Call(u"Close", 0);
    for (const com::ErrorReport& gap : recorder.Gaps()) ADD_FAILURE() << gap.place << ": " << gap.message;
  }

  void Insert(bool withModel) {
    // The export takes only the application, so the model, or an empty path for none, has to be
    // offered beforehand.
    standins::word::OfferModelFile(withModel ? win::FromNativePath((folder / "part.prc").string()) : u"");
    VellumixAdd3DOfficeInsert(word.Raw());
  }
  bool InDesignMode() const { return document.Get<bool>(u"FormsDesign"); }
  com::Dispatch Window() const { return com::Dispatch(word.Get<com::Ptr<com::IDispatch>>(u"ActiveWindow")); }

  com::ErrorRecorder recorder;
  ThreeDSupportGuard threeD;
  Folder folder;
  com::Dispatch word;
  com::Dispatch document;
  std::vector<std::u16string> shown;
  std::vector<uint32_t> types;
};

TEST_F(ThreeDInsert, AControlWithItsModelStaysAndLeavesTheDocumentInDesignMode) {
  Insert(true);
  EXPECT_EQ(InlineShapeCount(document), 1);
  EXPECT_TRUE(InDesignMode());
  EXPECT_TRUE(shown.empty());
}

TEST_F(ThreeDInsert, AControlLeftWithoutAModelIsRemovedAndTheModeStays) {
  Insert(false);
  EXPECT_EQ(InlineShapeCount(document), 0);
  // The document was not in design mode when it was opened, so false means that the mode was left
  // as it was.
  EXPECT_FALSE(InDesignMode());
}

TEST_F(ThreeDInsert, AWindowShowingTheMailEnvelopeGetsTheMessageAndNoControl) {
  Window().Put(u"EnvelopeVisible", true);
  // A model is on offer here, so the missing control can only be due to the envelope and not to a
  // lack of a model.
  Insert(true);
  EXPECT_EQ(InlineShapeCount(document), 0);
  // The handler fills both lists together, so one entry here makes index 0 valid in `shown` and in
  // `types`.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], u"A 3D object cannot be inserted in this view.");
  EXPECT_EQ(types[0], 0x40u) << "information, OK";
  EXPECT_FALSE(vlmx::g_spAddinWord) << "the objects made for the message are released";
  EXPECT_FALSE(vlmx::g_spAddinStrings);
}

}  // namespace
}  // namespace media_test
