// The 3D annotation written into a real document through the tables and read back.
#include <gtest/gtest.h>

#include "fake_three_d.h"
#include "media_library.h"
#include "module/include/hft_table.h"
#include "module/media/c3d_data.h"
#include "module/media/media_geometry.h"
#include "module/media/three_d_annotation.h"
#include "platform/com/error.h"
#include "platform/pdf/doc_model.h"

namespace media_test {
namespace {

using vlmx::C3DData;
using vlmx::CallHost;

com::Ptr<FakeView> NamedView(const std::u16string& name) {
  auto view = com::Make<FakeView>();
  view->externalName = name;
  return view;
}

class ThreeDAnnotationTest : public ::testing::Test {
 protected:
  /// A record of a 200 x 100 object at (10, 20) with a model and a script.
  std::unique_ptr<C3DData> NewRecord() {
    auto data = std::make_unique<C3DData>(10, 20, 210, 120, false);
    data->m_modelData = {'U', '3', 'D', 0, 1, 2, 3};
    data->m_scriptData = {'s', 'c', 'r', 'i', 'p', 't'};
    data->m_subtype = u"U3D";
    return data;
  }

  com::Ptr<FakeControl> ControlWithViews(int count) {
    auto control = com::Make<FakeControl>();
    // The digit is made by adding i to the character 0, so the names stay readable for counts up
    // to 10: a count of 3 gives view 0, view 1 and view 2.
    for (int i = 0; i < count; ++i)
      control->views.push_back(NamedView(u"view " + std::u16string(1, u'0' + i)));
    return control;
  }

  pdf::Object AnnotationDict(const C3DData& data) {
    return CallHost(pdf::DocModel::AnnotationDictionary, data.m_annotation);
  }

  MediaLibrary library_;
};

TEST_F(ThreeDAnnotationTest, WritesTheModelViewsActivationAndDefaultView) {
  ScratchPdf pdf;
  auto data = NewRecord();
  auto control = ControlWithViews(3);
  // The default view goes into the record before the write, because the write takes no view of its
  // own; it later shows up as the 3DV entry checked at the end.
  data->CreateDefaultView(NamedView(u"current").Get());
  vlmx::Write3DAnnotation(*data, pdf.Page(), 792, control);

  ASSERT_EQ(data->m_written, 1);
  ASSERT_EQ(CallHost(pdf::DocModel::AnnotationCount, pdf.Page()), 1);
  const pdf::Object annot = AnnotationDict(*data);
  EXPECT_EQ(NameOf(Get(annot, {"Subtype"})), "3D");
  EXPECT_EQ(IntOf(Get(annot, {"F"})), 0x44);
  EXPECT_EQ(NameOf(Get(annot, {"3DA", "DIS"})), "I");
  // The record measures y downwards and the PDF upwards, so the page height of 792 turns 20 and
  // 120 into 792 - 120 = 672 and 792 - 20 = 772; x stays at 10 and 210.
  EXPECT_EQ(NumbersOf(Get(annot, {"Rect"})), (std::vector<double>{10, 672, 210, 772}));

  const pdf::Object stream = Get(annot, {"3DD"});
  // The explicit length of 7 is needed because the model holds a zero byte; without it the string
  // would end after U3D.
  EXPECT_EQ(DataOf(stream), std::string("U3D\0\1\2\3", 7));
  // The vectors are compared element by element, so a change in the order of the keys fails here
  // just as a missing key does.
  EXPECT_EQ(KeysOf(stream),
            (std::vector<std::string>{"Filter", "Type", "VA", "Subtype", "Length", "OnInstantiate"}));
  EXPECT_EQ(NameOf(Get(stream, {"Filter"})), "FlateDecode");
  EXPECT_EQ(NameOf(Get(stream, {"Subtype"})), "U3D");
  EXPECT_EQ(DataOf(Get(stream, {"OnInstantiate"})), "script");
  // Views 1 and 2 of three; view 0 and the count itself are never asked for.
  const pdf::Object views = Get(stream, {"VA"});
  ASSERT_EQ(LengthOf(views), 2);
  // The name is big-endian UTF-16 after a byte order mark: 2 bytes plus 6 characters of 2 bytes
  // make 14. The literal is split before the 1 because a zero escape directly followed by that
  // digit would be read as one octal escape.
  EXPECT_EQ(BytesOf(Get(At(views, 0), {"XN"})), std::string("\xFE\xFF\0v\0i\0e\0w\0 \0"
                                                            "1",
                                                            14));
  EXPECT_EQ(control->viewsAsked, (std::vector<int32_t>{1, 2}));
  // Dropping the first two bytes removes the byte order mark and leaves the 7 characters of the
  // name in 14 bytes.
  EXPECT_EQ(BytesOf(Get(annot, {"3DV", "XN"})).substr(2), std::string("\0c\0u\0r\0r\0e\0n\0t", 14));
}

TEST_F(ThreeDAnnotationTest, WritesNoViewArrayForOneViewAndNoDefaultViewWithoutOne) {
  ScratchPdf pdf;
  auto data = NewRecord();
  data->m_scriptData.clear();
  // The only view has index 0, which the array leaves out, so there would be nothing to put into
  // VA and the key is absent.
  vlmx::Write3DAnnotation(*data, pdf.Page(), 792, ControlWithViews(1));
  const pdf::Object annot = AnnotationDict(*data);
  EXPECT_TRUE(IsNullObject(Get(annot, {"3DD", "VA"})));
  EXPECT_TRUE(IsNullObject(Get(annot, {"3DV"})));
  // An empty script still gets its stream.
  const pdf::Object script = Get(annot, {"3DD", "OnInstantiate"});
  EXPECT_FALSE(IsNullObject(script));
  EXPECT_EQ(DataOf(script), "");
}

TEST_F(ThreeDAnnotationTest, WritesOnceAndReleasesTheControlEachTime) {
  ScratchPdf pdf;
  auto data = NewRecord();
  auto control = ControlWithViews(0);
  vlmx::Write3DAnnotation(*data, pdf.Page(), 792, control);
  // An AddRef followed by a Release returns the count as it stood, so the pair reads the reference
  // count without changing it. Taken after the first write, it is the reference value for the
  // second, which writes nothing yet must not keep or drop a reference.
  control->AddRef();
  const uint32_t before = control->Release();
  vlmx::Write3DAnnotation(*data, pdf.Page(), 792, control);
  control->AddRef();
  EXPECT_EQ(control->Release(), before);
  EXPECT_EQ(CallHost(pdf::DocModel::AnnotationCount, pdf.Page()), 1);
}

TEST_F(ThreeDAnnotationTest, TurnsTheRectangleOnAPageRotatedByNinety) {
  struct Case {
    int16_t rotation;
    std::vector<double> rect;
  };
  // The box a = 10, b = 20, c = 110, d = 220; the library stores rectangles normalised.
  for (const Case& c :
       {Case{90, {20, 10, 220, 110}}, Case{0, {10, 572, 110, 772}}, Case{180, {10, 572, 110, 772}}}) {
    ScratchPdf pdf(612, 792, c.rotation);
    C3DData data(10, 20, 110, 220, false);
    // A null control is accepted: the annotation is written without asking for views.
    vlmx::Write3DAnnotation(data, pdf.Page(), 792, nullptr);
    EXPECT_EQ(NumbersOf(Get(AnnotationDict(data), {"Rect"})), c.rect) << "rotation " << c.rotation;
  }
  // The function itself returns the corners unsorted, with 220 before 20, in 16.16 fixed point.
  // Only the rectangle read back from the document above has them in ascending order.
  EXPECT_EQ(vlmx::AnnotRectOfWordBox({10, 20, 110, 220}, 792, 90),
            (pdf::FixedRect{220 << 16, 10 << 16, 20 << 16, 110 << 16}));
}

TEST_F(ThreeDAnnotationTest, RemovesAnAnnotationThatAFailingViewLeftIncomplete) {
  ScratchPdf pdf;
  auto data = NewRecord();
  auto control = ControlWithViews(2);
  // The failure has to sit on view 1, since view 0 is not asked for and an error there would go
  // unnoticed.
  static_cast<FakeView*>(control->views[1].Get())->orbitFailure = com::E_FAIL;
  EXPECT_THROW(vlmx::Write3DAnnotation(*data, pdf.Page(), 792, control), com::Error);
  EXPECT_EQ(CallHost(pdf::DocModel::AnnotationCount, pdf.Page()), 0);
  // The handle and the written mark are reset along with the removal; a mark left at 1 would make
  // the retry below do nothing.
  EXPECT_TRUE(data->m_annotation.IsNone());
  EXPECT_EQ(data->m_written, 0);
  // The control mended, the next call writes one annotation, not a second.
  static_cast<FakeView*>(control->views[1].Get())->orbitFailure = com::S_OK;
  vlmx::Write3DAnnotation(*data, pdf.Page(), 792, control);
  EXPECT_EQ(CallHost(pdf::DocModel::AnnotationCount, pdf.Page()), 1);
}

TEST_F(ThreeDAnnotationTest, AControlWithoutTheInterfaceIsAPointerError) {
  ScratchPdf pdf;
  auto data = NewRecord();
  auto notAControl = com::Make<FakePicture>();
  try {
    vlmx::Write3DAnnotation(*data, pdf.Page(), 792, notAControl);
    FAIL() << "no error";
  } catch (const com::Error& error) {
    // The code is compared as well as the type, so that an object lacking the interface is
    // reported just like a null pointer.
    EXPECT_EQ(error.Code(), com::E_POINTER);
  }
  EXPECT_THROW(data->CreateDefaultView(nullptr), com::Error);
  EXPECT_TRUE(IsNullObject(data->m_defaultView));
}

TEST_F(ThreeDAnnotationTest, CorrectsTheRectangleOnlyWithinFivePoints) {
  ScratchPdf pdf;
  C3DData data(0, 0, 100, 50, false);
  const pdf::FixedRect before{0, 100 << 16, 100 << 16, 50 << 16};
  data.UpdateAnnotRect(before, pdf.Page(), 792, 0);  // before the annotation: nothing
  vlmx::Write3DAnnotation(data, pdf.Page(), 792, nullptr);
  struct Case {
    float width;
    int32_t checkSize;
    bool applied;
  };
  // The record is 100 wide, so 104.99 differs by less than 5 and is applied, while 105 is refused.
  // The comparison is with the record and not with the last rectangle, otherwise 105 would be only
  // 0.01 away from 104.99. A checkSize of 0 skips the test, which lets 300 through.
  for (const Case& c : {Case{104.99f, 1, true}, Case{105.0f, 1, false}, Case{300.0f, 0, true}}) {
    const pdf::FixedRect rect{0, 50 << 16, pdf::FloatToFixed(c.width), 0};
    data.UpdateAnnotRect(rect, pdf.Page(), 792, c.checkSize);
    pdf::FixedRect now;
    CallHost(pdf::DocModel::AnnotationRect, data.m_annotation, &now);
    EXPECT_EQ(now == rect, c.applied) << c.width;
  }
}

}  // namespace
}  // namespace media_test
