// Objects: kinds, live direct containers, the null object, names of any bytes, and errors.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "standins/pdflib/documents/document.h"
#include "standins/pdflib/documents/document_registry.h"
#include "standins/pdflib/errors/host_error.h"
#include "standins/pdflib/objects/atoms.h"
#include "standins/pdflib/objects/object_copy.h"

namespace standins::pdflib {
namespace {

// Builds nodes in one document's ObjectStore, links them by NodeId, and reads them back through
// the store, through a copy in a second document, or through 64-bit handles that the registry
// resolves. Atoms stand for names and dictionary keys, so several tests compare AtomOf a text with
// what the store returns. Reads that find nothing give kNullNode, while wrong kinds, bad indexes
// and handles of closed documents raise a HostError with a code. GoogleTest makes a new fixture
// for each test, and TearDown closes all registered documents, second ones included.
class ObjectsTest : public ::testing::Test {
 protected:
  void TearDown() override { CloseAllDocuments(); }
  // Must stay declared above objects_, whose initialiser reads it; members are initialised in the
  // order of declaration.
  Document& document_ = CreateDocument();
  ObjectStore& objects_ = document_.Objects();
};

TEST_F(ObjectsTest, MissingKeysAndIndexesGiveTheNullObject) {
  const NodeId dict = objects_.NewDictionary();
  const NodeId array = objects_.NewArray();
  EXPECT_EQ(objects_.Get(dict, "Nope"), kNullNode);
  // Reading past the end of an array is no error and gives the null node, unlike a negative index,
  // which raises kBadIndex.
  EXPECT_EQ(objects_.Item(array, 5), kNullNode);
  EXPECT_EQ(objects_.KindOf(kNullNode), Kind::kNull);
  // Handle 0 and the null node stand for each other: 0 resolves without raising to no document,
  // and kNullNode gives 0 back.
  EXPECT_EQ(ResolveObject(0).document, nullptr);
  EXPECT_EQ(ObjectHandle(document_, kNullNode), 0u);
}

TEST_F(ObjectsTest, PutAtOrPastTheEndExtendsTheArray) {
  const NodeId array = objects_.NewArray();
  objects_.PutItem(array, 0, objects_.NewInteger(1));
  // Writing index 3 of a one-item array makes its length 4; the gap at indexes 1 and 2 reads as
  // the null node.
  objects_.PutItem(array, 3, objects_.NewInteger(4));
  ASSERT_EQ(objects_.Length(array), 4u);
  EXPECT_EQ(objects_.IntegerOf(objects_.Item(array, 3)), 4);
  EXPECT_EQ(objects_.Item(array, 1), kNullNode);
}

TEST_F(ObjectsTest, DirectContainersStayLiveAfterTheyArePut) {
  const NodeId parent = objects_.NewDictionary();
  const NodeId array = objects_.NewArray();
  objects_.Put(parent, "K", array);
  // The array is already in the parent when it is filled. Were Put to store a copy, the item
  // appended here and the dictionary inserted below would be missing from what Get returns.
  objects_.Append(array, objects_.NewInteger(7));
  const NodeId inner = objects_.NewDictionary();
  objects_.InsertItem(array, 0, inner);
  objects_.Put(inner, "S", objects_.NewName("P"));
  const NodeId seen = objects_.Get(parent, "K");
  ASSERT_EQ(objects_.Length(seen), 2u);
  EXPECT_EQ(objects_.NameAt(objects_.Item(seen, 0), "S"), AtomOf("P"));
}

TEST_F(ObjectsTest, NamesHoldAnyBytesAndCompareByValue) {
  // The explicit length 7 keeps the zero byte and the three bytes after it. Without it the string
  // would end at "a b", the very name that must compare unequal below.
  const std::string bytes("a b\0/#\xFF", 7);
  const NodeId first = objects_.NewName(bytes);
  const NodeId second = objects_.NewName(bytes);
  // Two calls give two nodes even for the same bytes, so names have to be compared with Equal or
  // by atom, not by NodeId.
  EXPECT_NE(first, second);
  EXPECT_TRUE(objects_.Equal(first, second));
  EXPECT_EQ(AtomText(objects_.NameOf(first)), bytes);
  EXPECT_FALSE(objects_.Equal(first, objects_.NewName("a b")));
}

TEST_F(ObjectsTest, AtomsOfABufferFollowWhatItHoldsNow) {
  // Lookups are remembered by where their text lies; a buffer written over must not keep the
  // atom of its earlier text, nor may a shorter text at the same place.
  std::string buffer = "Type";
  const Atom type = AtomOf(buffer);
  EXPECT_EQ(AtomOf(buffer), type);
  // Replacing four bytes by four keeps the size and so the address of the text, which is what puts
  // a lookup remembered by address to the test. The two-byte view must now give the atom of "Pg",
  // and the four-byte view, zeros included, must not give that of "Type".
  buffer.replace(0, 4, "Pg\0\0", 4);
  EXPECT_EQ(AtomOf(std::string_view(buffer.data(), 2)), AtomOf("Pg"));
  EXPECT_NE(AtomOf(std::string_view(buffer.data(), 4)), type);
  buffer.replace(0, 4, "Type");
  EXPECT_EQ(AtomOf(buffer), type);
  EXPECT_EQ(AtomText(AtomOf(std::string_view(buffer.data(), 3))), "Typ");
  // A default string_view has a null data pointer and length 0, so the lookup must cope with text
  // that lies nowhere.
  EXPECT_NE(AtomOf(std::string_view()), type);
}

TEST_F(ObjectsTest, ANamedAtomIsTheAtomOfItsTextFromEveryThread) {
  // Looked up first on another thread, the kept number must still be the text's atom here.
  static constinit NamedAtom named{"NamedAtomOfThisTest"};
  Atom fromThread = 0;
  // The join comes before fromThread is read, so the other thread's write is finished and the two
  // do not race.
  std::thread([&] { fromThread = named; }).join();
  EXPECT_EQ(fromThread, AtomOf("NamedAtomOfThisTest"));
  EXPECT_EQ(Atom{named}, fromThread);
  EXPECT_EQ(named.Text(), AtomText(named));
}

TEST_F(ObjectsTest, ContainersAreEqualOnlyToThemselves) {
  const NodeId a = objects_.NewArray();
  EXPECT_TRUE(objects_.Equal(a, a));
  // Two empty arrays hold the same and still differ, because containers compare by identity;
  // integers compare by value.
  EXPECT_FALSE(objects_.Equal(a, objects_.NewArray()));
  EXPECT_TRUE(objects_.Equal(objects_.NewInteger(3), objects_.NewInteger(3)));
  EXPECT_TRUE(objects_.Equal(kNullNode, kNullNode));
}

TEST_F(ObjectsTest, ACopyKeepsStringsAndIndirectness) {
  Document& other = CreateDocument();
  const NodeId dict = objects_.NewDictionary();
  objects_.Put(dict, "T", objects_.NewString(std::string("a\0b", 3)));
  // The dictionary is indirect but its string is not, so the copy has one node of each sort and
  // must keep them apart.
  objects_.MakeIndirect(dict);
  const NodeId copy = ObjectCopier(objects_, other.Objects()).Copy(dict);
  EXPECT_TRUE(other.Objects().IsIndirect(copy));
  EXPECT_EQ(other.Objects().StringOf(other.Objects().Get(copy, "T")), std::string("a\0b", 3));
  EXPECT_FALSE(other.Objects().IsIndirect(other.Objects().Get(copy, "T")));
  const NodeId text = objects_.NewString("x");
  EXPECT_TRUE(objects_.Equal(text, objects_.NewString("x")));
  // The bytes are still "x", yet an indirect string no longer equals a direct one.
  objects_.MakeIndirect(text);
  EXPECT_FALSE(objects_.Equal(text, objects_.NewString("x")));
}

TEST_F(ObjectsTest, EachArraySearchesOutwardFromItsOwnLastHit) {
  const NodeId x = objects_.NewInteger(1);
  const NodeId y = objects_.NewInteger(2);
  const NodeId twice = objects_.NewArray();
  for (NodeId item : {x, y, x}) objects_.Append(twice, item);
  const NodeId other = objects_.NewArray();
  objects_.Append(other, y);
  // The array "twice" holds x, y, x. The search for x hits 0 and that for y hits 1; from there x
  // lies one step away on both sides, and the later one, 2, is given. The search in "other" in
  // between hits 0 and must not become the starting point for "twice".
  EXPECT_EQ(objects_.FindItem(twice, x), 0);
  EXPECT_EQ(objects_.FindItem(twice, y), 1);
  EXPECT_EQ(objects_.FindItem(other, y), 0);
  EXPECT_EQ(objects_.FindItem(twice, x), 2);  // nearer the last hit than the first item
  EXPECT_EQ(objects_.FindItem(other, x), -1);
}

// Arrays and dictionaries grow, shrink and copy in place over many edits, an item put back
// into its own array included, and keep their order.
TEST_F(ObjectsTest, ArraysAndDictionariesKeepTheirOrderThroughEdits) {
  const NodeId array = objects_.NewArray();
  std::vector<NodeId> expected;
  for (int i = 0; i < 100; ++i) {
    const NodeId item = objects_.NewInteger(i);
    // The array holds i items at this point, so index i appends and index 0 prepends; the vector
    // below mirrors both.
    objects_.InsertItem(array, i % 3 == 0 ? 0 : i, item);
    expected.insert(i % 3 == 0 ? expected.begin() : expected.end(), item);
  }
  auto& items = objects_.Items(array);
  items.insert(items.begin() + 1, items[50]);  // an item of the array, which the growth may move
  expected.insert(expected.begin() + 1, expected[50]);
  objects_.RemoveItem(array, 7);
  expected.erase(expected.begin() + 7);
  EXPECT_EQ(std::vector<NodeId>(items.begin(), items.end()), expected);
  ObjectStore& other = CreateDocument().Objects();
  const NodeId copy = ObjectCopier(objects_, other).Copy(array);
  ASSERT_EQ(other.Length(copy), expected.size());
  EXPECT_EQ(other.IntegerOf(other.Item(copy, 1)), objects_.IntegerOf(expected[1]));

  const NodeId dict = objects_.NewDictionary();
  objects_.Remove(dict, AtomOf("B"));  // nothing to remove from a dictionary not yet filled
  EXPECT_TRUE(objects_.Entries(dict).empty());
  for (const char* key : {"A", "B", "C", "D", "E"}) objects_.Put(dict, key, objects_.NewName(key));
  objects_.Remove(dict, AtomOf("B"));
  // Putting the null node takes the key out. With B removed as well, C, D and E remain in the
  // order they were put.
  objects_.Put(dict, "A", kNullNode);
  std::string keys;
  for (const DictEntry& entry : objects_.Entries(dict)) keys += AtomText(entry.key);
  EXPECT_EQ(keys, "CDE");
}

TEST_F(ObjectsTest, WrongKindsAndBadIndexesRaise) {
  const NodeId integer = objects_.NewInteger(1);
  const NodeId array = objects_.NewArray();
  struct Case {
    const char* what;
    std::function<void()> call;
    ErrorCode code;
  };
  // The array is empty, so index 0 is already past its end for RemoveItem.
  const Case cases[] = {
      {"get on an integer", [&] { objects_.Get(integer, "K"); }, ErrorCode::kWrongType},
      {"length of a dictionary", [&] { objects_.Length(objects_.NewDictionary()); }, ErrorCode::kWrongType},
      {"name of an array", [&] { objects_.NameOf(array); }, ErrorCode::kWrongType},
      {"negative index", [&] { objects_.Item(array, -1); }, ErrorCode::kBadIndex},
      {"remove past the end", [&] { objects_.RemoveItem(array, 0); }, ErrorCode::kBadIndex},
      {"unknown node", [&] { objects_.KindOf(1u << 30); }, ErrorCode::kBadArgument},
  };
  for (const Case& c : cases) {
    try {
      c.call();
      // ADD_FAILURE does not leave the test, so the remaining cases still run.
      ADD_FAILURE() << c.what << " did not raise";
    } catch (const HostError& error) {
      EXPECT_EQ(error.Code(), c.code) << c.what;
    }
  }
}

TEST_F(ObjectsTest, HandlesOfAClosedDocumentRaise) {
  const uint64_t handle = ObjectHandle(document_, objects_.NewArray());
  EXPECT_EQ(ResolveObject(handle).document, &document_);
  // After this just the handle, a plain number, may be used; document_ and objects_ are references
  // into the document that was closed.
  CloseDocument(document_.Serial());
  try {
    ResolveObject(handle);
    FAIL() << "resolved a handle of a closed document";
  } catch (const HostError& error) {
    EXPECT_EQ(error.Code(), ErrorCode::kClosedDocument);
  }
}

TEST_F(ObjectsTest, HandlesRaiseOnceEveryDocumentIsClosed) {
  // The last document looked up is remembered; closing them all must forget it too.
  const uint64_t handle = ObjectHandle(document_, objects_.NewArray());
  // This lookup has to succeed first: it is what makes the registry remember the document that
  // closing must then forget.
  EXPECT_EQ(ResolveObject(handle).document, &document_);
  CloseAllDocuments();
  try {
    ResolveObject(handle);
    FAIL() << "resolved a handle of a closed document";
  } catch (const HostError& error) {
    EXPECT_EQ(error.Code(), ErrorCode::kClosedDocument);
  }
}

TEST_F(ObjectsTest, HandlesAreStableAndOrdered) {
  const NodeId first = objects_.NewDictionary();
  const NodeId second = objects_.NewDictionary();
  const uint64_t a = ObjectHandle(document_, first);
  EXPECT_EQ(a, ObjectHandle(document_, first));
  EXPECT_LT(a, ObjectHandle(document_, second));
  Document& other = CreateDocument();
  // The same node number under another document gives another handle, and NodeIn raises when the
  // handle belongs to a document other than the one it is given.
  EXPECT_NE(ObjectHandle(other, first), a);
  EXPECT_THROW(NodeIn(other, a), HostError);
}

}  // namespace
}  // namespace standins::pdflib
