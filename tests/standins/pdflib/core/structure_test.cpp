// The structure tree as a view of the objects: insertion positions, moves, direct edits of K and
// of the parent tree between calls, and what the saved file holds.
#include <gtest/gtest.h>

#include "standins/pdflib/content/content_cache.h"
#include "standins/pdflib/content/content_edit.h"
#include "standins/pdflib/documents/document.h"
#include "standins/pdflib/documents/document_registry.h"
#include "standins/pdflib/documents/document_save.h"
#include "standins/pdflib/documents/page_tree.h"
#include "standins/pdflib/errors/host_error.h"
#include "standins/pdflib/structure/element_entries.h"
#include "standins/pdflib/structure/parent_tree.h"
#include "standins/pdflib/structure/structure_tree.h"
#include "tests/support/pdf_test_files/test_files.h"

namespace standins::pdflib {
namespace {

// Builds structure elements under a document's tree root, links them to each other and to marked
// content on pages, and checks what the tree functions then report. A link has two sides, the K
// entry of the parent element and, for marked content, the page's entry in the parent tree, and
// the last test edits both by hand. That test also saves the file and opens it again, which needs
// the cached content written back first. As an insertion index, kLast lies far beyond the kids
// used here and so appends.
constexpr int32_t kLast = 0x7FFFFFFE;

class StructureTest : public ::testing::Test {
 protected:
  void TearDown() override { CloseAllDocuments(); }

  NodeId Element(const char* type) { return CreateElement(document_, AtomOf(type)); }

  /// The types of an element's element kids, in order.
  std::string KidTypes(NodeId element) {
    // Each kid adds its type and a space, so expected strings end in a space and an element
    // without kids gives an empty string; kids that are not elements show as "MC".
    std::string types;
    for (int32_t i = 0; i < KidCountOf(document_, element); ++i) {
      const StructureKid kid = KidAt(document_, element, i);
      types += kid.info.kind == KidKind::kElement ? AtomText(ElementType(document_, kid.info.element)) : "MC";
      types += " ";
    }
    return types;
  }

  Document& document_ = CreateDocument();
  // Comes after document_ because its initialiser uses that document.
  NodeId root_ = StructureRoot(document_, true);
  pdflib_test::ScratchFolder folder_;
};

TEST_F(StructureTest, InsertionIndexMeansAfterThatIndex) {
  struct Case {
    int32_t index;
    const char* order;
  };
  // Index 0 puts X after A, giving "A X B C", and -1 puts it in front of all kids. An index beyond
  // the last kid appends, and so does -2.
  for (const Case& c : {Case{-1, "X A B C "}, Case{0, "A X B C "}, Case{1, "A B X C "}, Case{2, "A B C X "},
                        Case{kLast, "A B C X "}, Case{99, "A B C X "}, Case{-2, "A B C X "}}) {
    // A new parent for each case keeps the X of an earlier case from shifting the positions.
    const NodeId parent = Element("Sect");
    for (const char* type : {"A", "B", "C"}) InsertElementKid(document_, parent, Element(type), kLast);
    InsertElementKid(document_, parent, Element("X"), c.index);
    EXPECT_EQ(KidTypes(parent), c.order) << "index " << c.index;
  }
}

TEST_F(StructureTest, AnInsertedKidLeavesItsOldParentAndARemovedOneCanComeBack) {
  const NodeId first = Element("Sect");
  const NodeId second = Element("Sect");
  const NodeId kid = Element("P");
  InsertElementKid(document_, first, kid, kLast);
  // No removal comes before this second insertion; inserting alone has to take the kid out of its
  // first parent, or it would stand in two K entries.
  InsertElementKid(document_, second, kid, kLast);
  EXPECT_EQ(KidCountOf(document_, first), 0);
  EXPECT_EQ(ElementParent(document_, kid), second);
  RemoveElementKid(document_, second, kid);
  EXPECT_EQ(ElementParent(document_, kid), kNullNode);
  InsertElementKid(document_, first, kid, -1);
  EXPECT_EQ(KidTypes(first), "P ");
  // The kid is back inside "first" by now, so putting "first" under it would close a loop in the
  // tree.
  EXPECT_THROW(InsertElementKid(document_, kid, first, kLast), HostError) << "a parent inside its own kid";
  EXPECT_THROW(RemoveElementKid(document_, second, kid), HostError) << "not a kid there";
}

TEST_F(StructureTest, FirstPageDescendsIntoKids) {
  // Two pages are made and the content goes on the second, so an answer that merely names the
  // document's first page would fail.
  InsertNewPage(document_, -2, {});
  const NodeId page = InsertNewPage(document_, -2, {});
  const NodeId outer = Element("Sect");
  const NodeId empty = Element("P");
  const NodeId inner = Element("P");
  InsertElementKid(document_, outer, empty, kLast);
  InsertElementKid(document_, outer, inner, kLast);
  EXPECT_EQ(FirstPageOf(document_, outer), kNullNode);
  // The first kid of "outer" has no content, so the search must go past it and down into the
  // second.
  InsertMarkedContentKid(document_, inner, page, NewContainer(document_.Contents(), AtomOf("P"), kNullNode),
                         kLast);
  EXPECT_EQ(FirstPageOf(document_, outer), page);
}

TEST_F(StructureTest, AttributeArraysAndTextsWithTheirTerminator) {
  const NodeId element = Element("Table");
  const NodeId layout = CreateAttributeObject(document_, AtomOf("Layout"));
  const NodeId list = document_.Objects().NewArray();
  document_.Objects().Append(list, CreateAttributeObject(document_, AtomOf("Table")));
  document_.Objects().Append(list, CreateAttributeObject(document_, AtomOf("CSS-3.00")));
  // Adding one object and then an array of two gives a count of 3: the array's items are counted
  // one by one, and index 2 is the CSS-3.00 object.
  AddAttributeObject(document_, element, layout);
  AddAttributeObject(document_, element, list);
  ASSERT_EQ(AttributeObjectCount(document_, element), 3);
  EXPECT_EQ(document_.Objects().NameAt(AttributeObjectAt(document_, element, 2), "O"), AtomOf("CSS-3.00"));
  SetTextEntry(document_, element, "Alt", std::string_view("Sales\0", 6));
  // The bytes are UTF-16 with its byte order mark. The two zero bytes at the end are dropped as a
  // terminator, while the zero that is the high byte of "A" stays, leaving four bytes.
  SetTextEntry(document_, element, "T", std::string_view("\xFE\xFF\0A\0\0", 6));
  EXPECT_EQ(TextEntry(document_, element, "Alt"), "Sales");
  EXPECT_EQ(TextEntry(document_, element, "T"), std::string("\xFE\xFF\0A", 4));
}

TEST_F(StructureTest, KidsMovedByDirectEditsOfKAndTheParentTreeSurviveTheSave) {
  const NodeId page = InsertNewPage(document_, -2, {});
  ContentCache& cache = document_.Contents();
  const NodeId source = Element("P");
  const NodeId destination = Element("P");
  InsertElementKid(document_, root_, source, kLast);
  InsertElementKid(document_, root_, destination, kLast);
  const PageObjectId container = NewContainer(cache, AtomOf("P"), kNullNode);
  InsertObject(cache, cache.PageContent(page), kLast, container);
  InsertMarkedContentKid(document_, source, page, container, kLast);
  const int32_t mcid = cache.Container(container).mcid;
  EXPECT_EQ(ParentTreeOwner(document_, page, mcid), source);

  // As the rework moves marked content: take the kid off, then write a reference and the
  // parent-tree entry by hand.
  RemoveMarkedContentKid(document_, source, page, container);
  ObjectStore& objects = document_.Objects();
  const NodeId reference = objects.NewDictionary();
  // MCID is a number within one page, so the reference has to name the page in Pg as well.
  objects.Put(reference, "MCID", objects.NewInteger(mcid));
  objects.Put(reference, "Pg", page);
  objects.Put(reference, "Type", objects.NewName("MCR"));
  const NodeId kids = objects.NewArray();
  objects.Append(kids, reference);
  objects.Put(destination, "K", kids);
  const NodeId tree = objects.Get(root_, "ParentTree");
  // The page's StructParents number is the key into the parent tree; the array found there holds
  // the owner of marked content n at index n.
  const NodeId owners =
      LookupNumberTree(objects, tree, objects.IntegerOf(objects.Get(page, "StructParents")));
  // Without this entry the parent tree would not agree with the K entry written above, which
  // already gives the content to "destination".
  objects.PutItem(owners, mcid, destination);

  EXPECT_EQ(OwnerOfMarkedContent(document_, page, container), destination);
  const StructureKid kid = KidAt(document_, destination, 0);
  EXPECT_EQ(kid.container, container) << "the container reached from the tree is the one on the page";

  // Has to come before SaveDocument, so that the container held in the cache is in the page's
  // content when the file is written.
  cache.WriteBackAll();
  const std::string path = folder_.File("moved.pdf");
  SaveDocument(document_, path, {});
  EXPECT_TRUE(pdflib_test::QpdfCheckIsClean(path));
  Document& reopened = OpenDocumentFile(path, nullptr);
  const NodeId reopenedPage = PageAt(reopened, 0);
  // Ids of the first document do not carry over to the reopened one; the page is found again by
  // its index and the container by its mcid.
  const PageObjectId found = reopened.Contents().FindContainer(reopenedPage, mcid);
  ASSERT_NE(found, kNoPageObject);
  const NodeId owner = OwnerOfMarkedContent(reopened, reopenedPage, found);
  EXPECT_EQ(KidCountOf(reopened, owner), 1);
  EXPECT_EQ(ParentTreeOwner(reopened, reopenedPage, mcid), owner);
  // Both paragraphs under the root survive the save, the emptied source included.
  EXPECT_EQ(KidCountOf(reopened, ElementParent(reopened, owner)), 2);
}

}  // namespace
}  // namespace standins::pdflib
