// Records that the engine never reported, placed again from Word's layout by the marking's
// numbering of the document's shapes.
#include <gtest/gtest.h>

#include "module/include/conversion_context.h"
#include "module/include/exports.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/media_records.h"
#include "module/media/word_media_locator.h"
#include "platform/com/error_observer.h"
#include "platform/win/paths.h"
#include "standins/addin/media_dialog.h"
#include "standins/document/builder/docx_builder.h"
#include "tests/module/media_annotations/media_conversion.h"

namespace media_test {
namespace {

using standins::document::build::DocxBuilder;

// The control is inserted, saved and reopened, so the locator works on a document read from its
// file. The context is filled by hand, with no engine run and no shape scan, and each test makes
// its own record.
class MediaLocator : public ::testing::Test {
 protected:
  void SetUp() override {
    word = StartWord();
    WriteFile(folder / "report.docx", DocxBuilder().Paragraph("A clip.").Bytes());
    WriteFile(folder / "clip.mp4", PlayableMp4());
    const com::Dispatch document = OpenForEditing(word, folder / "report.docx");
    // The export takes no file name, so the choice has to be waiting before it is called.
    standins::addin::OfferMediaChoice({win::FromNativePath((folder / "clip.mp4").string()), u""});
    VellumixAddMediaInOffice(word.Raw());
    SaveAndClose(document, folder / "with-clip.docx");
    reopened = OpenForEditing(word, folder / "with-clip.docx");
    context.wordDocument = com::Ptr<com::IDispatch>(reopened.Raw());
    context.settings.firstPage = 1;
    context.docPrep = vlmx::MakeDocPrepContext(true);
    context.docPrep->document = com::Ptr<com::IDispatch>(reopened.Raw());
    vlmx::g_pConversionContext = &context;
  }
  void TearDown() override {
    // The pointer is cleared while the context still exists, since the context goes with the
    // fixture.
    vlmx::g_pConversionContext = nullptr;
    reopened.Call(u"Close", 0);
    // Whatever the recorder collected fails the test, even when its own expectations held.
    for (const com::ErrorReport& gap : recorder.Gaps()) ADD_FAILURE() << gap.place << ": " << gap.message;
  }

  // Members are destroyed in reverse order: the context and the Word objects go first, then the
  // folder and the 3D support, and the recorder last.
  com::ErrorRecorder recorder;
  ThreeDSupportGuard threeD;
  Folder folder;
  com::Dispatch word;
  com::Dispatch reopened;
  vlmx::CConversionContext context;
};

TEST_F(MediaLocator, AnInlineControlIsFoundByItsNumberAndMeasuredOnItsPage) {
  vlmx::WordMediaLocator locator(*context.docPrep);
  // Numbers start at 1, so this is the document's single inline control.
  vlmx::MediaAnnotParams record(/*id=*/1, /*isInline=*/true);
  int32_t page = -1;
  ASSERT_TRUE(locator.PlaceMediaObjectFromWord(record, page));
  EXPECT_TRUE(record.placed);
  // The page is an index from 0, although the settings count the first page as 1.
  EXPECT_EQ(page, 0);
  // Elements 0 and 2 bound the width and elements 1 and 3 the height, here 240 by 180.
  EXPECT_FLOAT_EQ(record.annotRect[2] - record.annotRect[0], 240.0f);
  EXPECT_FLOAT_EQ(record.annotRect[3] - record.annotRect[1], 180.0f);
  EXPECT_GT(record.annotRect[0], 0.0f);
}

// A record whose object is not found is left unplaced, so that it gets no annotation anywhere.
TEST_F(MediaLocator, ARecordWithoutIdOrWithoutObjectStaysUnplaced) {
  vlmx::WordMediaLocator locator(*context.docPrep);
  const struct {
    int32_t id;
    bool isInline;
  } cases[] = {{0, true}, {-1, true}, {2, true}, {1, false}};
  for (const auto& lost : cases) {
    vlmx::MediaAnnotParams record(lost.id, lost.isInline);
    // The 7 is a marker: finding it unchanged shows that a failed search leaves the caller's page
    // alone.
    int32_t page = 7;
    EXPECT_FALSE(locator.PlaceMediaObjectFromWord(record, page)) << lost.id;
    EXPECT_FALSE(record.placed) << lost.id;
    EXPECT_EQ(page, 7) << lost.id;
  }
}

}  // namespace
}  // namespace media_test
