// Creating, committing and reopening compound files; direct and transacted modes.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/com/storage/structured_storage.h"
#include "tests/platform/storage/storage_fixture.h"

namespace {

using namespace storage_test;
using com::Ptr;

// These tests write compound files, let go of them and open them again to see what lasted. They
// cover when bytes reach the disk: in direct mode on commit or release, in transacted mode on the
// root's commit alone. FileBytes snapshots taken before and after a step show whether the file
// itself changed, apart from what the open storage reports. Inner blocks matter throughout, since
// leaving one releases the storage before the file is looked at again.
constexpr com::CLSID kSomeClass = com::GuidFromText("{12345678-9ABC-DEF0-1122-334455667788}");

class StorageRoundTrip : public ScratchFolder {};

// Fetches one element at a time until Next stops returning S_OK, which is how the enumerator marks
// its end.
std::vector<com::STATSTG> Elements(com::IStorage& storage) {
  Ptr<com::IEnumSTATSTG> elements;
  EXPECT_EQ(storage.EnumElements(0, nullptr, 0, elements.Out()), com::S_OK);
  std::vector<com::STATSTG> all;
  com::STATSTG one;
  uint32_t fetched = 0;
  while (elements->Next(1, &one, &fetched) == com::S_OK) all.push_back(one);
  return all;
}

TEST_F(StorageRoundTrip, KeepsStreamsStoragesAndClassesAcrossACommit) {
  // The format keeps streams under 4096 bytes in small shared sectors, so the two sizes take
  // different paths. The large one fills 137 sectors of 512 bytes, more than the 128 that one
  // allocation-table sector can describe.
  const Bytes small = Pattern(100, 1), large = Pattern(70000, 2);
  {
    Ptr<com::IStorage> root;
    ASSERT_EQ(com::StgCreateDocfile(Windows("a.cfb").c_str(), kCreateMode, 0, root.Out()), com::S_OK);
    WriteStream(*root, u"WordDocument", large);
    // The literal is split because a hex escape takes in every hex digit that follows, and the C
    // of CompObj is one.
    WriteStream(*root,
                u"\x01"
                u"CompObj",
                small);
    Ptr<com::IStorage> folder;
    ASSERT_EQ(root->CreateStorage(u"ObjectPool", kCreateMode, 0, 0, folder.Out()), com::S_OK);
    ASSERT_EQ(folder->SetClass(kSomeClass), com::S_OK);
    WriteStream(*folder, u"Contents", Bytes{});
    ASSERT_EQ(root->Commit(com::STGC_DEFAULT), com::S_OK);
  }
  Ptr<com::IStorage> root;
  ASSERT_EQ(com::StgOpenStorage(Windows("a.cfb").c_str(), nullptr, kOpenRead, nullptr, 0, root.Out()),
            com::S_OK);
  const auto elements = Elements(*root);
  ASSERT_EQ(elements.size(), 3u);
  EXPECT_EQ(elements[0].name,
            u"\x01"
            u"CompObj");  // shorter names first, as the directory keeps them
  // The names have 8, 10 and 12 characters, counting the control character, so the order is
  // CompObj, ObjectPool, WordDocument, whatever order they were created in.
  EXPECT_EQ(elements[1].name, u"ObjectPool");
  EXPECT_EQ(elements[1].type, com::STGTY_STORAGE);
  EXPECT_EQ(elements[1].clsid, kSomeClass);
  EXPECT_EQ(elements[2].cbSize, large.size());
  EXPECT_EQ(ReadStream(*root, u"wordDOCUMENT"), large);  // names compare without case
  EXPECT_EQ(ReadStream(*root,
                       u"\x01"
                       u"CompObj"),
            small);
  Ptr<com::IStorage> folder;
  ASSERT_EQ(root->OpenStorage(u"ObjectPool", nullptr, kOpenRead, nullptr, 0, folder.Out()), com::S_OK);
  EXPECT_TRUE(ReadStream(*folder, u"Contents").empty());
  // An unopened stream also reads as empty, so this count is what shows that Contents was stored.
  EXPECT_EQ(Elements(*folder).size(), 1u);
}

TEST_F(StorageRoundTrip, DirectModeWritesOnStreamCommitAndOnRelease) {
  {
    Ptr<com::IStorage> root;
    ASSERT_EQ(com::StgCreateDocfile(Windows("d.cfb").c_str(), kCreateMode, 0, root.Out()), com::S_OK);
    // No commit follows; the release at the end of the block has to write the file.
    WriteStream(*root, u"S", Pattern(10, 3));
  }
  Ptr<com::IStorage> root;
  ASSERT_EQ(com::StgOpenStorage(Windows("d.cfb").c_str(), nullptr, kOpenWrite, nullptr, 0, root.Out()),
            com::S_OK);
  EXPECT_EQ(ReadStream(*root, u"S"), Pattern(10, 3));

  Ptr<com::IStream> stream;
  ASSERT_EQ(root->OpenStream(u"S", nullptr, kOpenWrite, 0, stream.Out()), com::S_OK);
  // An opened stream starts at position 0, so without this the two bytes would overwrite the first
  // two of the pattern.
  ASSERT_EQ(stream->Seek(0, com::STREAM_SEEK_END, nullptr), com::S_OK);
  ASSERT_EQ(stream->Write("xy", 2, nullptr), com::S_OK);
  // In direct mode the stream's own commit is enough to update the file, with both root and stream
  // still open.
  ASSERT_EQ(stream->Commit(com::STGC_DEFAULT), com::S_OK);
  Ptr<com::IStorage> other;  // the file on disk already holds the commit
  Bytes expected = Pattern(10, 3);
  expected.insert(expected.end(), {'x', 'y'});
  ASSERT_EQ(com::StgOpenStorage(Windows("d.cfb").c_str(), nullptr, kOpenRead, nullptr, 0, other.Out()),
            com::S_OK);
  EXPECT_EQ(ReadStream(*other, u"S"), expected);
}

TEST_F(StorageRoundTrip, TransactedModeWritesOnlyOnRootCommitAndReverts) {
  {
    Ptr<com::IStorage> root;
    ASSERT_EQ(com::StgCreateDocfile(Windows("t.cfb").c_str(), kCreateMode, 0, root.Out()), com::S_OK);
    WriteStream(*root, u"Kept", Pattern(5, 4));
  }
  const Bytes before = FileBytes(Native("t.cfb"));
  const com::STGM transacted = kOpenWrite | com::STGM_TRANSACTED;
  {
    Ptr<com::IStorage> root;
    ASSERT_EQ(com::StgOpenStorage(Windows("t.cfb").c_str(), nullptr, transacted, nullptr, 0, root.Out()),
              com::S_OK);
    WriteStream(*root, u"Dropped", Pattern(5, 5));
    Ptr<com::IStream> open;
    ASSERT_EQ(root->OpenStream(u"Kept", nullptr, kOpenWrite, 0, open.Out()), com::S_OK);
    // The stream's commit succeeds, but in a transacted storage it goes no further than the root,
    // so the file must still match the snapshot.
    ASSERT_EQ(open->Commit(com::STGC_DEFAULT), com::S_OK);
    EXPECT_EQ(FileBytes(Native("t.cfb")), before);
    ASSERT_EQ(root->Revert(), com::S_OK);
    // Revert cuts off streams that were opened before it. Kept can therefore be read again below,
    // although this exclusive stream has not been released.
    EXPECT_EQ(open->Write("z", 1, nullptr), com::STG_E_REVERTED);
    EXPECT_TRUE(ReadStream(*root, u"Dropped").empty());
    EXPECT_EQ(ReadStream(*root, u"Kept"), Pattern(5, 4));
  }
  EXPECT_EQ(FileBytes(Native("t.cfb")), before);  // release without commit changes nothing
}

TEST_F(StorageRoundTrip, AFailedCommitLeavesTheOldFileWhole) {
  Ptr<com::IStorage> root;
  // Creating a file does not create its folder, so the same call works only after the next line.
  ASSERT_EQ(com::StgCreateDocfile(Windows("f/x.cfb").c_str(), kCreateMode, 0, root.Out()),
            com::STG_E_PATHNOTFOUND);
  std::filesystem::create_directories(Native("f"));
  ASSERT_EQ(com::StgCreateDocfile(Windows("f/x.cfb").c_str(), kCreateMode, 0, root.Out()), com::S_OK);
  WriteStream(*root, u"S", Pattern(3000, 6));
  ASSERT_EQ(root->Commit(com::STGC_DEFAULT), com::S_OK);
  const Bytes committed = FileBytes(Native("f/x.cfb"));
  // This second stream is not yet in the file when the commit fails, so a half-done write would
  // show as a difference from the committed bytes.
  WriteStream(*root, u"T", Pattern(3000, 7));
  std::filesystem::rename(Native("f"), Native("g"));  // nowhere left to write the new file
  EXPECT_TRUE(com::FAILED(root->Commit(com::STGC_DEFAULT)));
  EXPECT_EQ(FileBytes(Native("g/x.cfb")), committed);
  std::filesystem::rename(Native("g"), Native("f"));
  // The failure leaves the storage usable: once the folder is back, the same root commits.
  EXPECT_EQ(root->Commit(com::STGC_DEFAULT), com::S_OK);
  EXPECT_EQ(
      std::distance(std::filesystem::directory_iterator(Native("f")), std::filesystem::directory_iterator()),
      1);  // no temporary file is left beside it
}

// The byte array outlives the first root, so the second root reads what the commit left there,
// with no file involved.
TEST_F(StorageRoundTrip, LivesInMemoryOnLockBytes) {
  Ptr<com::ILockBytes> bytes;
  ASSERT_EQ(com::CreateILockBytesOnMemory(nullptr, 0, bytes.Out()), com::S_OK);
  {
    Ptr<com::IStorage> root;
    ASSERT_EQ(com::StgCreateDocfileOnILockBytes(bytes.Get(), kCreateMode, 0, root.Out()), com::S_OK);
    WriteStream(*root, u"S", Pattern(9000, 8));
    ASSERT_EQ(root->Commit(com::STGC_DEFAULT), com::S_OK);
  }
  Ptr<com::IStorage> root;
  ASSERT_EQ(com::StgOpenStorageOnILockBytes(bytes.Get(), nullptr, kOpenRead, nullptr, 0, root.Out()),
            com::S_OK);
  EXPECT_EQ(ReadStream(*root, u"S"), Pattern(9000, 8));
}

}  // namespace
