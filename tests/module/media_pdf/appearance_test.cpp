// Placement, poster and appearance of the annotations, read back from the forms written.
#include <gtest/gtest.h>

#include "fake_three_d.h"
#include "media_library.h"
#include "module/include/hft_table.h"
#include "module/media/c3d_data.h"
#include "module/media/element_placement.h"
#include "module/media/media_host_operations.h"
#include "module/media/three_d_annotation.h"
#include "platform/pdf/call_hook.h"
#include "platform/pdf/doc_model.h"

namespace media_test {
namespace {

using vlmx::FloatMatrix;

// The result is the middle argument. The origin is first moved to (200, 0) and then turned by 90
// degrees to (0, 200), which gives the last two numbers. In the reverse order they would be 200
// and 0.
TEST(PlacementTest, ConcatenatesFirstThenSecond) {
  FloatMatrix out;
  EXPECT_EQ(vlmx::ConcatMatrix({1, 0, 0, 1, 200, 0}, out, {0, 1, -1, 0, 0, 0}),
            (FloatMatrix{0, 1, -1, 0, 0, 200}));
}

TEST(PlacementTest, TurnsTheUnitSquareOntoTheTargetByRotation) {
  MediaLibrary library;
  // Rectangles list left, top, right, bottom in 16.16 fixed point, hence the shifts. The target is
  // 200 wide and 100 high.
  const pdf::FixedRect unit{0, 1 << 16, 1 << 16, 0};
  const pdf::FixedRect target{0, 100 << 16, 200 << 16, 0};
  struct Case {
    int16_t rotation;
    FloatMatrix matrix;
  };
  // The scale stays 1 throughout; only direction and offset change. At 90 degrees a point (x, y)
  // goes to (-y, x + 200), so the unit square ends up between -1 and 0 across and between 200 and
  // 201 upwards.
  for (const Case& c : {Case{0, {1, 0, 0, 1, 0, 0}}, Case{90, {0, 1, -1, 0, 0, 200}},
                        Case{180, {-1, 0, 0, -1, -200, -100}}, Case{270, {0, -1, 1, 0, 100, 0}}}) {
    vlmx::Placement placement;
    placement.target = &target;
    placement.rotation = c.rotation;
    placement.vMode = 2;
    EXPECT_EQ(vlmx::PlacementMatrix(unit, placement), c.matrix) << c.rotation;
  }
  // Centred both ways, and proportional fitting takes the smaller scale.
  const pdf::FixedRect box{0, 20 << 16, 50 << 16, 0};
  vlmx::Placement centred;
  centred.target = &target;
  centred.hMode = centred.vMode = 1;
  // The box is 50 by 20, so the offsets are (200 - 50) / 2 = 75 and (100 - 20) / 2 = 40.
  EXPECT_EQ(vlmx::PlacementMatrix(box, centred), (FloatMatrix{1, 0, 0, 1, 75, 40}));
  vlmx::Placement fitted;
  fitted.target = &target;
  // A scale of -1 asks for proportional fitting: 200 / 50 = 4 and 100 / 20 = 5, so 4 is taken. The
  // box becomes 80 high, and vMode 2 keeps it on the lower edge.
  fitted.scale = -1;
  fitted.vMode = 2;
  EXPECT_EQ(vlmx::PlacementMatrix(box, fitted), (FloatMatrix{4, 0, 0, 4, 0, 0}));
}

// Members are destroyed in reverse order: the record first, then the document, and the library
// last. Keep the declarations in this order.
class AppearanceTest : public ::testing::Test {
 protected:
  /// The appearance of an annotation 200 wide and 100 high on the page as it lies.
  pdf::Object Appearance(int16_t rotation, FakeBitmaps* bitmaps) {
    // A second call in the same test replaces both document and record, and the old record deletes
    // its bitmap as it goes.
    pdf_ = std::make_unique<ScratchPdf>(612, 792, rotation);
    // On a page turned by 90 the Word box's sides are exchanged.
    data_ = rotation == 90 ? std::make_unique<vlmx::C3DData>(0, 0, 100, 200, false)
                           : std::make_unique<vlmx::C3DData>(0, 0, 200, 100, false);
    auto control = com::Make<FakeControl>();
    if (bitmaps != nullptr) {
      auto picture = com::Make<FakePicture>();
      // One 24-bit pixel stored as blue, green, red, with a fourth byte that pads the row to 4.
      picture->handle = static_cast<int32_t>(bitmaps->Add(1, 1, 24, true, {0x10, 0x20, 0x30, 0}, 4));
      control->picture = picture;
    }
    vlmx::Write3DAnnotation(*data_, pdf_->Page(), 792, control);
    // Reads the normal appearance back from the annotation's dictionary, so the tests judge what
    // was written to the document.
    return Get(vlmx::CallHost(pdf::DocModel::AnnotationDictionary, data_->m_annotation), {"AP", "N"});
  }

  MediaLibrary library_;
  std::unique_ptr<ScratchPdf> pdf_;
  std::unique_ptr<vlmx::C3DData> data_;
};

// Without a control picture the image is a single white pixel, and the form's box has the size of
// the annotation. The flags value 68 is 64 + 4, read-only and print. The list of keys is compared
// in order as well.
TEST_F(AppearanceTest, StretchesTheWhitePixelOverTheAnnotation) {
  const pdf::Object form = Appearance(0, nullptr);
  ASSERT_FALSE(IsNullObject(form));
  EXPECT_EQ(NumbersOf(Get(form, {"BBox"})), (std::vector<double>{0, 0, 200, 100}));
  EXPECT_EQ(NumbersOf(Get(form, {"Matrix"})), (std::vector<double>{1, 0, 0, 1, 0, 0}));
  const pdf::Object image = Get(form, {"Resources", "XObject", "Im1"});
  EXPECT_EQ(KeysOf(image),
            (std::vector<std::string>{"Subtype", "ColorSpace", "BitsPerComponent", "Width", "Height"}));
  EXPECT_EQ(DataOf(image), "\xFF\xFF\xFF");
  EXPECT_EQ(IntOf(Get(vlmx::CallHost(pdf::DocModel::AnnotationDictionary, data_->m_annotation), {"F"})), 68);
}

TEST_F(AppearanceTest, PlacesTheControlsPosterInTheUnitSquareTurnedWithThePage) {
  FakeBitmaps bitmaps;
  const pdf::Object upright = Appearance(0, &bitmaps);
  EXPECT_EQ(NumbersOf(Get(upright, {"BBox"})), (std::vector<double>{0, 0, 1, 1}));
  EXPECT_EQ(DataOf(Get(upright, {"Resources", "XObject", "Im1"})), "\x30\x20\x10");
  const pdf::Object turned = Appearance(90, &bitmaps);
  // This is the unit square after the 90-degree placement. The form's matrix then shifts it by 1
  // and -200, back to the range from 0 to 1.
  EXPECT_EQ(NumbersOf(Get(turned, {"BBox"})), (std::vector<double>{-1, 200, 0, 201}));
  EXPECT_EQ(NumbersOf(Get(turned, {"Matrix"})), (std::vector<double>{1, 0, 0, 1, 1, -200}));
  // The record keeps the control's bitmap until it is destroyed, and then deletes it.
  const vlmx::BitmapHandle handle = data_->m_bitmap;
  EXPECT_NE(handle, 0);
  // The record has to go while the local bitmaps object still exists to note the deletion; the
  // fixture's own members outlive it.
  data_.reset();
  EXPECT_EQ(bitmaps.deleted.back(), handle);
}

// The picture is there but its handle cannot be used, so the result is the same as with no
// picture, and the record holds no bitmap to delete.
TEST_F(AppearanceTest, APictureHandleThatIsNoNumberGivesTheWhitePixel) {
  FakeBitmaps bitmaps;
  pdf_ = std::make_unique<ScratchPdf>();
  vlmx::C3DData data(0, 0, 200, 100, false);
  auto control = com::Make<FakeControl>();
  auto picture = com::Make<FakePicture>();
  picture->handleIsText = true;
  control->picture = picture;
  vlmx::Write3DAnnotation(data, pdf_->Page(), 792, control);
  const pdf::Object form =
      Get(vlmx::CallHost(pdf::DocModel::AnnotationDictionary, data.m_annotation), {"AP", "N"});
  EXPECT_EQ(DataOf(Get(form, {"Resources", "XObject", "Im1"})), "\xFF\xFF\xFF");
  EXPECT_EQ(data.m_bitmap, 0);
}

}  // namespace
}  // namespace media_test

namespace media_test {
namespace {

TEST(PosterFailureTest, AHostErrorInThePosterLeavesTheAnnotationWrittenWithoutAppearance) {
  MediaLibrary library;
  ScratchPdf pdf;
  vlmx::C3DData data(0, 0, 200, 100, false);
  data.m_modelData = {1, 2, 3};
  pdf::CallCounter counter;
  // The hook must be in place before the annotation is written, and the counter must outlive it.
  const pdf::ScopedCallHook hook(counter);
  counter.FailNthCallOf(vlmx::media_ops::NewImageFromXObject, 1);
  vlmx::Write3DAnnotation(data, pdf.Page(), 792, nullptr);
  // The poster is optional: its failure must not undo the annotation or its model data. Only the
  // appearance entry is absent.
  EXPECT_EQ(data.m_written, 1);
  const pdf::Object annot = vlmx::CallHost(pdf::DocModel::AnnotationDictionary, data.m_annotation);
  EXPECT_EQ(DataOf(Get(annot, {"3DD"})), "\1\2\3");
  EXPECT_TRUE(IsNullObject(Get(annot, {"AP"})));
}

}  // namespace
}  // namespace media_test
