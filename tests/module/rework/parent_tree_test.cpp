// Number-tree lookups, and the parent tree after marked content moved to another element.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/rework/marked_content_move.h"
#include "module/tagging/rework/number_tree_lookup.h"
#include "module/tagging/tagging_context.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/struct_read.h"
#include "standins/document/builder/docx_builder.h"
#include "tests/module/rework/reworked_conversion.h"

namespace {

using standins::document::build::DocxBuilder;
using namespace rework_test;
using vlmx::CallHost;

/// Builds number-tree nodes in the objects of a converted document.
class TreeMaker {
 public:
  explicit TreeMaker(pdf::ObjDocument objects) : objects_(objects) {}

  pdf::Object Integer(int32_t value) const {
    return CallHost(pdf::PdfObj::NewInteger, objects_, false, value);
  }
  pdf::Object Array(const std::vector<pdf::Object>& items) const {
    const pdf::Object array = CallHost(pdf::PdfObj::NewArray, objects_, false, 4);
    for (size_t i = 0; i < items.size(); ++i)
      CallHost(pdf::PdfObj::ArrayPut, array, static_cast<int32_t>(i), items[i]);
    return array;
  }
  /// A leaf: key i maps to the integer 100 + key.
  pdf::Object Leaf(const std::vector<int32_t>& keys) const {
    // Keys and values alternate in Nums, and Limits holds the first and last key. Leaf({10, 12})
    // gives Nums 10, 110, 12, 112 and Limits 10, 12. The keys must be ascending, and there must be
    // at least one, because front and back are read.
    std::vector<pdf::Object> nums;
    for (int32_t key : keys) nums.insert(nums.end(), {Integer(key), Integer(100 + key)});
    return Node({{"Nums", Array(nums)}, {"Limits", Array({Integer(keys.front()), Integer(keys.back())})}});
  }
  pdf::Object Node(const std::vector<std::pair<const char*, pdf::Object>>& entries) const {
    const pdf::Object node = CallHost(pdf::PdfObj::NewDictionary, objects_, false, 4);
    for (const auto& [key, value] : entries) CallHost(pdf::PdfObj::DictPutByKey, node, key, value);
    return node;
  }

 private:
  pdf::ObjDocument objects_;
};

/// The integer found under a key, or -1 for the null object.
int32_t Found(pdf::Object tree, pdf::Object key) {
  // The values stored by these tests are 100 or more, so -1 cannot be mistaken for one of them.
  const pdf::Object value = vlmx::LookupNumberTree(tree, key);
  if (CallHost(pdf::PdfObj::Type, value) == pdf::ObjectType::Null) return -1;
  return CallHost(pdf::PdfObj::IntegerValue, value);
}

TEST(ParentTree, LooksKeysUpThroughLimitsAndLeaves) {
  ReworkedConversion conversion;
  ASSERT_TRUE(conversion.Convert(DocxBuilder().Paragraph("one").Bytes()));
  vlmx::HostFrame frame;
  const TreeMaker make(conversion.Context().m_pdfObjDocument);
  // The leaves cover 0 to 3, 10 to 12 and 20 alone. Of the missing keys, 5 lies between two
  // leaves, 11 lies within the limits of the second leaf but is not in it, and -4 and 25 lie
  // outside them all.
  const pdf::Object tree =
      make.Node({{"Kids", make.Array({make.Leaf({0, 3}), make.Leaf({10, 12}), make.Leaf({20})})}});
  const std::vector<std::pair<int32_t, int32_t>> cases = {{0, 100}, {3, 103}, {12, 112}, {20, 120},
                                                          {5, -1},  {11, -1}, {-4, -1},  {25, -1}};
  for (const auto& [key, expected] : cases) EXPECT_EQ(Found(tree, make.Integer(key)), expected) << key;

  // This node has both Nums and Kids. Key 1 exists only in the kid, so finding it would mean that
  // the search went on past Nums.
  const pdf::Object leafFirst = make.Node(
      {{"Nums", make.Array({make.Integer(7), make.Integer(107)})}, {"Kids", make.Array({make.Leaf({1})})}});
  EXPECT_EQ(Found(leafFirst, make.Integer(7)), 107);
  EXPECT_EQ(Found(leafFirst, make.Integer(1)), -1) << "a node with Nums is searched there only";
  EXPECT_EQ(Found(make.Integer(3), make.Integer(3)), -1) << "a node that is no dictionary";
}

/// Each marked-content kid of an element with the element that the parent tree names for it.
std::vector<bool> OwnedBy(ReworkedConversion& conversion, pdf::Element element) {
  // The parent tree is read from the catalog through StructTreeRoot, not from the tagging context,
  // so the check sees what the document itself holds.
  const pdf::Object catalog = CallHost(pdf::PdfObj::Catalog, conversion.Context().m_pdfObjDocument);
  const pdf::Object tree =
      CallHost(pdf::PdfObj::DictGetByKey, CallHost(pdf::PdfObj::DictGetByKey, catalog, "StructTreeRoot"),
               "ParentTree");
  std::vector<bool> owned;
  // Kids of other kinds are skipped, so the result can be shorter than the kid count. The caller
  // compares its length as well as its values.
  for (int32_t i = 0; i < CallHost(pdf::StructRead::KidCount, element); ++i) {
    pdf::Element kid;
    pdf::ContentObject content;
    pdf::Object page;
    if (CallHost(pdf::StructRead::KidAtOnPage, element, i, &kid, &content, &page) != vlmx::GetMCAtom())
      continue;
    // The lookup takes two steps: the page's StructParents is the key of an array in the parent
    // tree, and the marked-content id is the index in that array. The entry there must be the
    // element itself.
    const int32_t mcid = CallHost(pdf::StructRead::MarkedContentId, page, content);
    const pdf::Object owners =
        vlmx::LookupNumberTree(tree, CallHost(pdf::PdfObj::DictGetByKey, page, "StructParents"));
    owned.push_back(CallHost(pdf::PdfObj::Equal, CallHost(pdf::PdfObj::ArrayGet, owners, mcid), element));
  }
  return owned;
}

// The 900 words run over a page break, so the engine makes two P on different pages. Moving all
// content of the second into the first gives one element with content on two pages, each with its
// own array in the parent tree.
TEST(ParentTree, NamesTheDestinationOfEveryMovedKidOnItsOwnPage) {
  std::string words;
  for (int i = 0; i < 900; ++i) words += "beta ";
  ReworkedConversion conversion;
  ASSERT_TRUE(conversion.Convert(DocxBuilder().Paragraph(words).Bytes()));
  const pdf::Element first = conversion.Find("P", 0);
  const pdf::Element second = conversion.Find("P", 1);
  vlmx::HostFrame frame;
  const int32_t before = CallHost(pdf::StructRead::KidCount, first);
  const int32_t moving = CallHost(pdf::StructRead::KidCount, second);
  ASSERT_GT(moving, 0);
  // The count was taken before the loop because each move shortens the source. For the same reason
  // the kid to move is at index 0 every time.
  for (int32_t i = 0; i < moving; ++i) {
    pdf::Element kid;
    pdf::ContentObject content;
    pdf::Object page;
    ASSERT_EQ(CallHost(pdf::StructRead::KidAtOnPage, second, 0, &kid, &content, &page), vlmx::GetMCAtom());
    uint8_t moved = 0;
    EXPECT_EQ(vlmx::MoveMarkedContentKid(conversion.Context(), first, second, content, page, &moved),
              com::S_OK);
    EXPECT_EQ(moved, 1);
  }
  EXPECT_EQ(CallHost(pdf::StructRead::KidCount, second), 0);
  EXPECT_EQ(CallHost(pdf::StructRead::KidCount, first), before + moving);
  // The vector must have one true for each old and each moved kid, so a kid that is no marked
  // content, or one still listed under the old element, fails the test.
  EXPECT_EQ(OwnedBy(conversion, first), std::vector<bool>(static_cast<size_t>(before + moving), true));
  pdf::Element kid;
  pdf::ContentObject content;
  pdf::Object lastPage;
  // The last kid is one of the moved ones. Its page must differ from the first page of the
  // destination, or its content would be sought on the wrong page.
  CallHost(pdf::StructRead::KidAtOnPage, first, before + moving - 1, &kid, &content, &lastPage);
  EXPECT_FALSE(CallHost(pdf::PdfObj::Equal, lastPage, CallHost(pdf::StructRead::FirstPage, first)))
      << "the moved kid keeps its own page";
}

}  // namespace
