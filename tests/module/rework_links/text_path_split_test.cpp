// Marked content that holds text and paths is cut into text runs, which stay the element's, and
// path runs, which become artifacts; "Artifact" elements leave the tree.
#include <gtest/gtest.h>

#include "module/include/hft_table.h"
#include "module/structmodel/struct_kid.h"
#include "module/tagging/rework_steps/text_path_split.h"
#include "platform/pdf/page_edit_read.h"
#include "tests/module/rework_links/links_fixture.h"

namespace {

using namespace rework_test;

class TextPathSplit : public LinksTest {
 protected:
  void SetUp() override {
    LinksTest::SetUp();
    section = Add("Sect");
    paragraph = Add("P", section);
  }

  /// The kinds of the paragraph's kids: "MC" or the element type, joined by spaces.
  std::string KidsOf(pdf::Element element) const {
    // Any kid that is not an element is written as "MC", so the string gives the number and order
    // of kids but does not tell marked content from other references.
    std::string kinds;
    for (int32_t i = 0; i < vlmx::KidCountOf(element); ++i) {
      const vlmx::StructKid kid = vlmx::ReadStructKid(element, i);
      if (!kinds.empty()) kinds += " ";
      kinds += kid.IsElement() ? TypeOf(kid.element) : "MC";
    }
    return kinds;
  }

  pdf::Element section;
  pdf::Element paragraph;
};

// The empty containers before and after the mixed one show that the runs land in its place and in
// order. Path runs drop out of the kids: "tpt" makes five containers on the page but four kids,
// the two markers and the two text runs. Content of a single kind stays whole, so "pp" does not
// become an artifact, and a container with a nested one is not cut either.
TEST_F(TextPathSplit, CutsMixedContainersIntoTextAndArtifactRunsInPlace) {
  struct Case {
    const char* objects;
    const char* page;
    const char* kids;
  } cases[] = {
      {"tpt", "[P:][P:t][Artifact:p][P:t][P:]", "MC MC MC MC"},
      {"pt", "[P:][Artifact:p][P:t][P:]", "MC MC MC"},
      {"ttpp", "[P:][P:tt][Artifact:pp][P:]", "MC MC MC"},
      {"tt", "[P:][P:tt][P:]", "MC MC MC"},
      {"pp", "[P:][P:pp][P:]", "MC MC MC"},
      {"tpc", "[P:][P:tp[Span:]][P:]", "MC MC MC"},
  };
  for (const Case& c : cases) {
    // The page keeps the containers of earlier cases, so each case describes only what was
    // appended after this count.
    const int32_t before = vlmx::CallHost(pdf::PageEditRead::ObjectCount, content);
    const pdf::Element element = Add("P", section);
    AddContainerOf(element, "P", "");
    AddContainerOf(element, "P", c.objects);
    AddContainerOf(element, "P", "");
    // The step runs over the whole section, including paragraphs split in earlier cases. They must
    // come through unchanged, as a container added there would shift the objects that start at
    // `before`.
    vlmx::SplitTextPathElements(pdfDocument, section);
    std::string page;
    for (int32_t i = before; i < vlmx::CallHost(pdf::PageEditRead::ObjectCount, content); ++i) {
      const pdf::ContentObject object = vlmx::CallHost(pdf::PageEditRead::ObjectAt, content, i);
      page += "[" + TagOf(object) + ":" +
              Describe(vlmx::CallHost(pdf::PageEditRead::ContainerContent, object)) + "]";
    }
    EXPECT_EQ(page, c.page) << c.objects;
    EXPECT_EQ(KidsOf(element), c.kids) << c.objects;
  }
}

// The Span holds nothing but an Artifact, so it is empty once that is removed and goes as well.
// The paragraph also loses an Artifact but stays, because its marked content remains.
TEST_F(TextPathSplit, RemovesArtifactElementsAndAnElementLeftWithoutKids) {
  const pdf::Element onlyArtifacts = Add("Span", paragraph);
  Add("Artifact", onlyArtifacts);
  Add("Artifact", paragraph);
  AddContainerOf(paragraph, "P", "t");
  vlmx::SplitTextPathElements(pdfDocument, section);
  EXPECT_EQ(Tree(section), "Sect\n  P\n    MC\n");
}

// The container was appended last, so its index is the object count less one. The text inside it
// is on the page but not in the top-level list, so the search fails and leaves the output index
// untouched.
TEST_F(TextPathSplit, FindsAContainerOnlyAmongThePagesTopLevelObjects) {
  const pdf::ContentObject placed = AddContainerOf(paragraph, "P", "t");
  int32_t index = -1;
  EXPECT_TRUE(vlmx::FindContentContainerIndex(placed, content, &index));
  EXPECT_EQ(index, vlmx::CallHost(pdf::PageEditRead::ObjectCount, content) - 1);
  const pdf::ContentObject nested = vlmx::CallHost(
      pdf::PageEditRead::ObjectAt, vlmx::CallHost(pdf::PageEditRead::ContainerContent, placed), 0);
  // Set back to -1 because the successful search above has written a valid index, which would hide
  // whether the failed one writes.
  index = -1;
  EXPECT_FALSE(vlmx::FindContentContainerIndex(nested, content, &index));
  EXPECT_EQ(index, -1);
}

}  // namespace
