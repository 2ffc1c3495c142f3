// The 3D view dictionary, its projection, nodes and cross sections, read back.
#include <gtest/gtest.h>

#include "fake_three_d.h"
#include "media_library.h"
#include "module/media/c3d_data.h"
#include "module/media/three_d_view.h"
#include "platform/com/error.h"

namespace media_test {
namespace {

class ThreeDViewTest : public ::testing::Test {
 protected:
  // Writes the view on its own into the scratch document's objects, without an annotation, so a
  // test sees just the dictionary that Write3DView returns.
  pdf::Object Write(const com::Ptr<FakeView>& view) {
    return vlmx::Write3DView(data_, view.Get(), pdf_.Objects());
  }

  // Members are built in this order and destroyed in reverse, so the library is there before the
  // scratch document and outlasts it.
  MediaLibrary library_;
  ScratchPdf pdf_;
  vlmx::C3DData data_{0, 0, 10, 10, false};
};

TEST_F(ThreeDViewTest, AViewWithoutNamesStillHasItsFixedKeys) {
  auto view = com::Make<FakeView>();
  view->background = {1, 0.5, 0};
  view->fieldOfView = 1.0;
  const pdf::Object dict = Write(view);
  // With no names set there is no XN, and render mode, lighting, nodes and cross sections leave no
  // empty keys behind.
  EXPECT_EQ(KeysOf(dict), (std::vector<std::string>{"Type", "C2W", "MS", "CO", "BG", "P"}));
  EXPECT_EQ(NameOf(Get(dict, {"Type"})), "3DView");
  EXPECT_EQ(LengthOf(Get(dict, {"C2W"})), 12);
  EXPECT_EQ(NameOf(Get(dict, {"MS"})), "M");
  EXPECT_EQ(NumbersOf(Get(dict, {"BG", "C"})), (std::vector<double>{1, 0.5, 0}));
  EXPECT_EQ(NameOf(Get(dict, {"BG", "Type"})), "3DBG");
  // 180 / 3.14159, not 180 / pi.
  EXPECT_NEAR(NumberOf(Get(dict, {"P", "FOV"})), 57.29583, 2e-4);
  EXPECT_EQ(NameOf(Get(dict, {"P", "Subtype"})), "P");
  EXPECT_EQ(NameOf(Get(dict, {"P", "PS"})), "Min");
}

TEST_F(ThreeDViewTest, LeavesOutOnlyTheViewLevelDefaultRenderMode) {
  struct Case {
    std::u16string mode;
    std::string written;
  };
  // The comparison with Default is exact and case-sensitive: default in lower case is written. The
  // empty string expected for the first and last case is what the reader yields when there is no
  // render mode.
  for (const Case& c :
       {Case{u"Default", ""}, Case{u"default", "default"}, Case{u"Solid", "Solid"}, Case{u"", ""}}) {
    auto view = com::Make<FakeView>();
    view->renderMode = c.mode;
    // The same word that is left out as a render mode is written as a lighting scheme, so the two
    // must not share one check for the default.
    view->lightingScheme = u"Default";
    const pdf::Object dict = Write(view);
    EXPECT_EQ(NameOf(Get(dict, {"RM", "Subtype"})), c.written);
    EXPECT_EQ(NameOf(Get(dict, {"LS", "Subtype"})), "Default");
    EXPECT_EQ(NameOf(Get(dict, {"LS", "Type"})), "3DLightingScheme");
  }
}

TEST_F(ThreeDViewTest, WritesTheProjectionByKindAndScaleMode) {
  struct Case {
    int32_t kind;
    int32_t scaleMode;
    bool clipping;
    std::vector<std::string> keys;
  };
  // Kind 0 writes a field of view and PS, kind 1 an orthographic scale OS, and kind 2 not even a
  // Subtype. Explicit clipping adds CS, F and N for kinds 1 and 2 alike, ahead of the scale keys.
  // For kind 1, OB appears with scale mode 2 but not with 4.
  const Case cases[] = {
      {0, 4, false, {"Subtype", "FOV", "PS"}},
      {1, 4, false, {"Subtype", "OS"}},
      {1, 2, true, {"Subtype", "CS", "F", "N", "OS", "OB"}},
      {2, 0, true, {"CS", "F", "N"}},
      {2, 0, false, {}},
  };
  for (const Case& c : cases) {
    auto view = com::Make<FakeView>();
    view->projectionKind = c.kind;
    view->scaleMode = c.scaleMode;
    view->explicitClipping = c.clipping;
    const pdf::Object projection = Get(Write(view), {"P"});
    EXPECT_EQ(KeysOf(projection), c.keys) << "kind " << c.kind << " mode " << c.scaleMode;
  }
  auto view = com::Make<FakeView>();
  view->scaleMode = 4;
  view->explicitClipping = true;
  const pdf::Object projection = Get(Write(view), {"P"});
  // In scale mode 4 PS is a number, where the default mode of the fake writes a name such as Min.
  // A reader of PS therefore has to expect both types.
  EXPECT_EQ(NumberOf(Get(projection, {"PS"})), 2);
  EXPECT_EQ(NumberOf(Get(projection, {"F"})), 100);
  EXPECT_EQ(NumberOf(Get(projection, {"N"})), 1);
}

TEST_F(ThreeDViewTest, WritesNodesFromIndexZeroWithoutGaps) {
  auto view = com::Make<FakeView>();
  auto first = com::Make<FakeNode>();
  first->name = u"wheel";
  // Unlike the view's own render mode, a node's Default is written, since only the view level
  // leaves it out.
  first->renderMode = u"Default";
  first->opacity = 0.25;
  first->visible = false;
  auto third = com::Make<FakeNode>();
  // The null in the middle is skipped and the array closes up, so the node at index 2 lands at
  // position 1. Unlike the views of a control, nodes count from index 0.
  view->nodes = {first, nullptr, third};
  const pdf::Object dict = Write(view);
  EXPECT_TRUE(BoolOf(Get(dict, {"NR"})));
  const pdf::Object nodes = Get(dict, {"NA"});
  ASSERT_EQ(LengthOf(nodes), 2);
  EXPECT_EQ(KeysOf(At(nodes, 0)), (std::vector<std::string>{"Type", "N", "RM", "O", "V", "M"}));
  // The node name comes back as plain bytes, whereas the XN of a view is UTF-16 with a byte order
  // mark.
  EXPECT_EQ(BytesOf(Get(At(nodes, 0), {"N"})), "wheel");
  EXPECT_EQ(NameOf(Get(At(nodes, 0), {"RM", "Subtype"})), "Default");
  EXPECT_EQ(NumberOf(Get(At(nodes, 0), {"O"})), 0.25);
  EXPECT_FALSE(BoolOf(Get(At(nodes, 0), {"V"})));
  // A node without a name and render mode loses N and RM, but O, V and M are written regardless.
  EXPECT_EQ(KeysOf(At(nodes, 1)), (std::vector<std::string>{"Type", "O", "V", "M"}));
  // Without nodes neither NA nor NR.
  EXPECT_TRUE(IsNullObject(Get(Write(com::Make<FakeView>()), {"NR"})));
}

TEST_F(ThreeDViewTest, WritesCrossSectionsThatHaveAPlaneColourSpace) {
  auto view = com::Make<FakeView>();
  auto plain = com::Make<FakeCrossSection>();
  // A flag of 1 marks an axis without a value: the 7 in the middle is ignored and a null is
  // written in its place, so O keeps three entries and the other two keep their positions.
  plain->orientationFlags = {0, 1, 0};
  plain->orientation = {0.5, 7, 0.25};
  // This flag of -1 suppresses the centre, which is why the first section has no C while the
  // second one has it.
  plain->centerFlag = -1;
  auto coloured = com::Make<FakeCrossSection>();
  coloured->intersectionSpace = u"DeviceRGB";
  auto without = com::Make<FakeCrossSection>();
  without->planeSpace.clear();
  view->sections = {plain, without, coloured};
  const pdf::Object sections = Get(Write(view), {"SA"});
  // The section without a plane colour space is dropped from the middle, so coloured moves up to
  // position 1.
  ASSERT_EQ(LengthOf(sections), 2);
  const pdf::Object first = At(sections, 0);
  EXPECT_EQ(KeysOf(first), (std::vector<std::string>{"PC", "PO", "IV", "O"}));
  EXPECT_EQ(NameOf(At(Get(first, {"PC"}), 0)), "DeviceRGB");
  EXPECT_EQ(NumberOf(At(Get(first, {"PC"}), 1)), 1);
  EXPECT_EQ(NumberOf(At(Get(first, {"O"}), 0)), 0.5);
  EXPECT_TRUE(IsNullObject(At(Get(first, {"O"}), 1)));
  EXPECT_EQ(NumberOf(At(Get(first, {"O"}), 2)), 0.25);
  EXPECT_EQ(KeysOf(At(sections, 1)), (std::vector<std::string>{"PC", "IC", "PO", "IV", "C", "O"}));
  // A view whose only cross section has no plane colour space gets no SA.
  auto lone = com::Make<FakeView>();
  lone->sections = {without};
  EXPECT_TRUE(IsNullObject(Get(Write(lone), {"SA"})));
}

TEST_F(ThreeDViewTest, AFailingMemberRaisesItsCode) {
  auto view = com::Make<FakeView>();
  view->orbitFailure = com::E_FAIL;
  try {
    Write(view);
    FAIL() << "no error";
  } catch (const com::Error& error) {
    // The caller gets the code of the failing member unchanged, not a general error.
    EXPECT_EQ(error.Code(), com::E_FAIL);
  }
}

}  // namespace
}  // namespace media_test
