#include <gtest/gtest.h>

#include "module/logging/process_cache.h"
#include "module/structmodel/content_queries.h"
#include "module/structmodel/element_bbox.h"
#include "module/structmodel/struct_type_predicates.h"
#include "module/structmodel/whitespace_queries.h"
#include "platform/pdf/call_hook.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/win/scoped_user_profile.h"
#include "tests/module/structmodel/fake_host.h"

namespace {

using namespace vlmx;
using pdf::ContentKind;

class StructureQueriesTest : public ::testing::Test {
 protected:
  /// An element whose one marked content holds the given objects.
  pdf::Element ElementWith(const std::string& type, std::initializer_list<pdf::ContentObject> objects) {
    const pdf::Element element = host.NewElement(type);
    host.AddMarkedContent(element, ContainerWith(objects));
    return element;
  }
  pdf::ContentObject ContainerWith(std::initializer_list<pdf::ContentObject> objects,
                                   pdf::FixedRect box = {}) {
    const pdf::ContentObject container = host.NewContainer(box);
    for (const pdf::ContentObject object : objects) host.Fill(container, object);
    return container;
  }
  pdf::Content ContentOf(pdf::ContentObject container) {
    return pdf::Content(host.At(container.Value()).content);
  }

  const win::ScopedUserProfile userProfile;
  fake::FakeHost host;
};

TEST_F(StructureQueriesTest, EmptyParagraphsAreWhitespaceByType) {
  EXPECT_TRUE(IsWhitespaceOnlyParagraph(host.NewElement("P"), false, false));
  EXPECT_TRUE(IsWhitespaceOnlyParagraph(host.NewElement("Normal"), false, false));
  EXPECT_FALSE(IsWhitespaceOnlyParagraph(host.NewElement("Span"), false, false));
  EXPECT_TRUE(IsWhitespaceOnlyParagraph(host.NewElement("Span"), false, true));
  EXPECT_FALSE(IsWhitespaceOnlyParagraph(host.NewElement("H1"), false, false));
  EXPECT_TRUE(IsWhitespaceOnlyParagraph(host.NewElement("H1"), true, false));
}

TEST_F(StructureQueriesTest, NestedElementsOtherThanSpansAreNotWhitespace) {
  const pdf::Element paragraph = host.NewElement("P");
  host.AddKid(paragraph, host.NewElement("P"));
  EXPECT_FALSE(IsWhitespaceOnlyParagraph(paragraph, false, false));

  const pdf::Element withSpan = host.NewElement("P");
  host.AddKid(withSpan, ElementWith("Span", {host.NewText({u" \t"})}));
  EXPECT_TRUE(IsWhitespaceOnlyParagraph(withSpan, false, false));
}

TEST_F(StructureQueriesTest, WhitespaceTextWithAnImage) {
  const pdf::ContentObject container =
      ContainerWith({host.NewText({u" \t", u"  "}), host.NewObject(ContentKind::Image)});
  const pdf::Element paragraph = host.NewElement("P");
  host.AddMarkedContent(paragraph, container);
  EXPECT_TRUE(IsWhitespaceOnlyParagraph(paragraph, false, false));
  EXPECT_FALSE(IsWhitespaceOnlyContainer(container, false));
  EXPECT_TRUE(IsWhitespaceOnlyContainer(container, true));
  EXPECT_FALSE(IsWhitespaceOnlyContainer(host.NewText({u" "}), true));
}

TEST_F(StructureQueriesTest, TextMakesAParagraphNotWhitespace) {
  EXPECT_FALSE(IsWhitespaceOnlyParagraph(ElementWith("P", {host.NewText({u" ", u" x "})}), false, false));
  EXPECT_FALSE(IsWhitespaceOnlyContainer(ContainerWith({host.NewText({u"x"})}), true));
}

TEST_F(StructureQueriesTest, HeadingPatternIsH1ToH9Only) {
  EXPECT_TRUE(MatchesHeadingPattern(host.NewElement("H1")));
  EXPECT_TRUE(MatchesHeadingPattern(host.NewElement("H9")));
  EXPECT_FALSE(MatchesHeadingPattern(host.NewElement("H10")));
  EXPECT_TRUE(IsHeadingAtom(host.Atom("H10")));
  EXPECT_FALSE(MatchesHeadingPattern(host.NewElement("H")));
  EXPECT_FALSE(MatchesHeadingPattern(host.NewElement("H0")));
  EXPECT_FALSE(MatchesHeadingPattern(host.NewElement("TOCH1")));
  EXPECT_TRUE(IsParagraphOrHeading(host.NewElement("P")));
  EXPECT_FALSE(IsParagraphOrHeading(host.NewElement("Span")));
}

TEST_F(StructureQueriesTest, BoxIsTheUnionOfMarkedContent) {
  const pdf::Element element = host.NewElement("P");
  const pdf::ContentObject first = host.NewContainer({0, 20, 10, 10});
  const pdf::ContentObject second = host.NewContainer({5, 30, 15, 12});
  host.Fill(first, host.NewText({u"a"}));
  host.Fill(second, host.NewText({u"b"}));
  host.AddMarkedContent(element, first);
  host.AddMarkedContent(element, second);

  pdf::FixedRect box;
  GetStructElemBBox(element, &box, {}, false);
  EXPECT_EQ(box, (pdf::FixedRect{0, 30, 15, 10}));
  GetStructElemBBox(element, &box, {second}, false);
  EXPECT_EQ(box, (pdf::FixedRect{5, 30, 15, 12}));
}

TEST_F(StructureQueriesTest, KidElementWithoutKidsAddsTheEmptyRectangle) {
  const pdf::Element element = host.NewElement("P");
  host.AddKid(element, host.NewElement("Span"));
  host.AddMarkedContent(element, ContainerWith({host.NewText({u"a"})}, {5, 30, 15, 12}));
  pdf::FixedRect box{1, 2, 3, 4};
  GetStructElemBBox(element, &box, {}, false);
  EXPECT_EQ(box, (pdf::FixedRect{5, 30, 15, 12}));

  pdf::FixedRect untouched{1, 2, 3, 4};
  GetStructElemBBox(host.NewElement("P"), &untouched, {}, false);
  EXPECT_EQ(untouched, (pdf::FixedRect{1, 2, 3, 4}));
}

TEST_F(StructureQueriesTest, WhitespaceMarkedContentIsLeftOutOnlyWhenAsked) {
  const ScopedFreshProcessCaches freshCaches;
  const pdf::Element element = host.NewElement("P");
  host.AddMarkedContent(element, ContainerWith({host.NewText({u"a"})}, {5, 30, 15, 12}));
  host.AddMarkedContent(element, ContainerWith({host.NewText({u"  "})}, {0, 50, 40, 0}));
  pdf::FixedRect box;
  GetStructElemBBox(element, &box, {}, true);
  EXPECT_EQ(box, (pdf::FixedRect{5, 30, 15, 12}));
  GetStructElemBBox(element, &box, {}, false);
  EXPECT_EQ(box, (pdf::FixedRect{0, 50, 40, 0}));
}

TEST_F(StructureQueriesTest, WhitespaceMarkedContentCountsWhenTheFlagIsOff) {
  const ScopedFreshProcessCaches freshCaches;
  const win::ScopedUserProfile profile(
      "Windows Registry Editor Version 5.00\n\n"
      "[HKEY_LOCAL_MACHINE\\Software\\Orvel\\Orvel Pendrix\\QX\\FeatureState]\n"
      "\"HHIgnoreEmptyMCInLineCount\"=dword:00000000\n");
  const pdf::Element element = host.NewElement("P");
  host.AddMarkedContent(element, ContainerWith({host.NewText({u"a"})}, {5, 30, 15, 12}));
  host.AddMarkedContent(element, ContainerWith({host.NewText({u"  "})}, {0, 50, 40, 0}));
  pdf::FixedRect box;
  GetStructElemBBox(element, &box, {}, true);
  EXPECT_EQ(box, (pdf::FixedRect{0, 50, 40, 0}));
}

TEST_F(StructureQueriesTest, RectangleArithmetic) {
  pdf::FixedRect b = kEmptyFixedRect;
  UnionFixedRect({3, 9, 7, 1}, b);
  EXPECT_EQ(b, (pdf::FixedRect{3, 9, 7, 1}));
  EXPECT_TRUE(RangesOverlap(0, 5, 5, 9));
  EXPECT_FALSE(RangesOverlap(0, 4, 5, 9));
}

TEST_F(StructureQueriesTest, FirstPathIsFoundInNestedContainersInKidOrder) {
  const pdf::ContentObject inner = ContainerWith({host.NewObject(ContentKind::Image)});
  const pdf::ContentObject deepPath = host.NewObject(ContentKind::Path);
  host.Fill(inner, ContainerWith({deepPath}));
  const pdf::Element kid = host.NewElement("Span");
  host.AddMarkedContent(kid, ContainerWith({host.NewText({u"a"}), inner}));
  const pdf::Element element = host.NewElement("P");
  host.AddMarkedContent(element, ContainerWith({host.NewText({u"b"})}));
  host.AddKid(element, kid);
  host.AddMarkedContent(element, ContainerWith({host.NewObject(ContentKind::Path)}));

  EXPECT_EQ(FindFirstPathObject(element), deepPath);
  EXPECT_TRUE(ContainsPathObject(element));
  EXPECT_FALSE(ContainsPathObject(ElementWith("P", {host.NewText({u"a"})})));
  EXPECT_TRUE(FindFirstPathObject(pdf::Element()).IsNone());
}

TEST_F(StructureQueriesTest, AHostErrorLosesOnlyThatKid) {
  const pdf::ContentObject path = host.NewObject(ContentKind::Path);
  const pdf::Element element = host.NewElement("P");
  host.AddMarkedContent(element, pdf::ContentObject(999999));  // a container the host does not know
  host.AddMarkedContent(element, ContainerWith({path}));
  EXPECT_EQ(FindFirstPathObject(element), path);
}

TEST_F(StructureQueriesTest, ImageTests) {
  const pdf::Content imagesAndEmptyContainer =
      ContentOf(ContainerWith({host.NewObject(ContentKind::Image), host.NewContainer()}));
  EXPECT_TRUE(ContentHasNonImage(imagesAndEmptyContainer));
  EXPECT_FALSE(ContentHasNonImage(ContentOf(ContainerWith({host.NewObject(ContentKind::Image)}))));
  EXPECT_TRUE(HasNonImageContent(ElementWith("Figure", {host.NewText({u"a"})})));

  const pdf::Element twoContainers = host.NewElement("Figure");
  host.AddMarkedContent(twoContainers, ContainerWith({host.NewObject(ContentKind::Image)}));
  host.AddMarkedContent(twoContainers, ContainerWith({host.NewObject(ContentKind::Image)}));
  EXPECT_FALSE(HasTwoImagesInOneContent(twoContainers));
  EXPECT_FALSE(HasNonImageContent(twoContainers));
  EXPECT_TRUE(HasTwoImagesInOneContent(
      ElementWith("Figure", {host.NewObject(ContentKind::Image), host.NewObject(ContentKind::Image)})));
}

TEST_F(StructureQueriesTest, ObjectReferencesAndLinkAnnotations) {
  const auto annotation = [&](const char* subtype) {
    const pdf::Object dictionary = host.NewDictionary();
    host.Put(dictionary, "Type", host.NewName("Annot"));
    host.Put(dictionary, "Subtype", host.NewName(subtype));
    return dictionary;
  };
  const pdf::Object link = annotation("Link");
  const pdf::Element element = host.NewElement("Link");
  host.AddObjectReference(element, annotation("Widget"));
  host.AddObjectReference(element, link);
  const pdf::Element nested = host.NewElement("Link");
  host.AddObjectReference(nested, annotation("Link"));
  host.AddKid(element, nested);

  std::vector<pdf::Annotation> links;
  CollectLinkAnnotRefs(element, links);
  EXPECT_EQ(links, (std::vector<pdf::Annotation>{pdf::Annotation(link.Value())}));

  const pdf::Element outer = host.NewElement("P");
  host.AddKid(outer, nested);
  EXPECT_TRUE(ContainsObjectReference(outer));
  EXPECT_FALSE(ContainsObjectReference(ElementWith("P", {host.NewText({u"a"})})));
}

TEST_F(StructureQueriesTest, AppendContentElementMovesOneRun) {
  const pdf::ContentObject source = host.NewText({u"a", u"b"});
  const pdf::ContentObject target = host.NewText({u"x"});
  AppendContentElement(source, 1, target);
  EXPECT_EQ(host.At(target.Value()).runs, (std::vector<std::u16string>{u"x", u"b"}));
  AppendContentElement(source, 5, target);
  EXPECT_EQ(host.At(target.Value()).runs.size(), 2u);
}

}  // namespace
