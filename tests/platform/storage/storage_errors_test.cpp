// Streams' positions and sizes, the modes and names the storages refuse, and files that are not
// sound compound files.
#include <gtest/gtest.h>

#include <random>

#include "platform/com/storage/structured_storage.h"
#include "tests/platform/storage/storage_fixture.h"

namespace {

using namespace storage_test;
using com::Ptr;

// These tests check the error codes of storages and streams, and how opening copes with files that
// are damaged or are something else. Create makes a compound file in the scratch folder and leaves
// it open, while Open reports only the result. The damage tests write a sound file, let its
// storage go out of scope so that the bytes reach the disk, change those bytes and open the file
// again.
class StorageErrors : public ScratchFolder {
 protected:
  Ptr<com::IStorage> Create(const std::string& name) {
    Ptr<com::IStorage> root;
    EXPECT_EQ(com::StgCreateDocfile(Windows(name).c_str(), kCreateMode, 0, root.Out()), com::S_OK);
    return root;
  }
  // The storage is released on return, so a file that did open is closed again before the next
  // step.
  com::HRESULT Open(const std::string& name, com::STGM mode) {
    Ptr<com::IStorage> root;
    return com::StgOpenStorage(Windows(name).c_str(), nullptr, mode, nullptr, 0, root.Out());
  }
};

TEST_F(StorageErrors, StreamsSeekPastTheEndGrowWithZerosAndShrink) {
  Ptr<com::IStorage> root = Create("s.cfb");
  Ptr<com::IStream> stream;
  ASSERT_EQ(root->CreateStream(u"S", kCreateMode, 0, 0, stream.Out()), com::S_OK);
  uint64_t position = 0;
  // A position before the start and an origin outside the three STREAM_SEEK values give the same
  // error.
  EXPECT_EQ(stream->Seek(-1, com::STREAM_SEEK_SET, &position), com::STG_E_INVALIDFUNCTION);
  EXPECT_EQ(stream->Seek(0, 7, &position), com::STG_E_INVALIDFUNCTION);
  ASSERT_EQ(stream->Seek(4, com::STREAM_SEEK_SET, &position), com::S_OK);
  uint8_t byte = 0;
  uint32_t count = 1;
  EXPECT_EQ(stream->Read(&byte, 1, &count), com::S_OK);
  EXPECT_EQ(count, 0u);  // reading past the end gives nothing
  // The write starts at position 4 of an empty stream, so the size becomes 6 and bytes 0 to 3 are
  // filled with zeros.
  ASSERT_EQ(stream->Write("ab", 2, nullptr), com::S_OK);
  EXPECT_EQ(ReadStream(*root, u"S"), Bytes{}) << "the open stream is exclusive";
  // Three back from the end of 6 bytes is position 3: the last filler zero, then a and b.
  ASSERT_EQ(stream->Seek(-3, com::STREAM_SEEK_END, &position), com::S_OK);
  EXPECT_EQ(position, 3u);
  // Filled with nines, so that the zero in the result must have come from the stream.
  uint8_t tail[3] = {9, 9, 9};
  ASSERT_EQ(stream->Read(tail, 3, &count), com::S_OK);
  EXPECT_EQ(Bytes(tail, tail + 3), (Bytes{0, 'a', 'b'}));
  ASSERT_EQ(stream->SetSize(2), com::S_OK);
  com::STATSTG stat;
  ASSERT_EQ(stream->Stat(&stat, com::STATFLAG_DEFAULT), com::S_OK);
  EXPECT_EQ(stat.cbSize, 2u);
  EXPECT_EQ(stat.name, u"S");
  EXPECT_EQ(stream->LockRegion(0, 1, 0), com::STG_E_INVALIDFUNCTION);
}

TEST_F(StorageErrors, RefusesBadModesNamesAndAccess) {
  Ptr<com::IStorage> root = Create("m.cfb");
  WriteStream(*root, u"S", Bytes{1});
  Ptr<com::IStream> stream;
  // The long name has 34 characters where the format allows 31. A stream must be opened
  // exclusively and cannot be transacted. The last row names the existing S in lower case without
  // STGM_CREATE, so it collides instead of replacing it.
  const struct {
    const char16_t* name;
    com::STGM mode;
    com::HRESULT expected;
  } creates[] = {
      {u"", kCreateMode, com::STG_E_INVALIDNAME},
      {u"a/b", kCreateMode, com::STG_E_INVALIDNAME},
      {u"0123456789012345678901234567890123", kCreateMode, com::STG_E_INVALIDNAME},
      {u"T", com::STGM_READWRITE | com::STGM_SHARE_DENY_NONE, com::STG_E_INVALIDFLAG},
      {u"T", kCreateMode | com::STGM_TRANSACTED, com::STG_E_INVALIDFLAG},
      {u"s", com::STGM_READWRITE | com::STGM_SHARE_EXCLUSIVE, com::STG_E_FILEALREADYEXISTS},
  };
  for (const auto& c : creates) {
    EXPECT_EQ(root->CreateStream(c.name, c.mode, 0, 0, stream.Out()), c.expected)
        << std::string(c.name, c.name + std::char_traits<char16_t>::length(c.name));
  }
  EXPECT_EQ(root->OpenStream(u"Missing", nullptr, kOpenRead, 0, stream.Out()), com::STG_E_FILENOTFOUND);
  ASSERT_EQ(root->OpenStream(u"S", nullptr, kOpenRead, 0, stream.Out()), com::S_OK);
  Ptr<com::IStream> second;
  // The first stream is still open and exclusive, so even a second reader is refused.
  EXPECT_EQ(root->OpenStream(u"S", nullptr, kOpenRead, 0, second.Out()), com::STG_E_ACCESSDENIED);
  EXPECT_EQ(stream->Write("x", 1, nullptr), com::STG_E_ACCESSDENIED);  // opened for reading
  // An element can be destroyed while a stream on it is open. The stream object stays usable as a
  // pointer, but its calls answer STG_E_REVERTED, even a read of zero bytes.
  ASSERT_EQ(root->DestroyElement(u"S"), com::S_OK);
  EXPECT_EQ(stream->Read(nullptr, 0, nullptr), com::STG_E_REVERTED);
  // Releasing the root writes the direct-mode file, which is then opened read-only.
  root.Reset();

  Ptr<com::IStorage> readOnly;
  ASSERT_EQ(com::StgOpenStorage(Windows("m.cfb").c_str(), nullptr, kOpenRead, nullptr, 0, readOnly.Out()),
            com::S_OK);
  EXPECT_EQ(readOnly->CreateStream(u"New", kCreateMode, 0, 0, stream.Out()), com::STG_E_ACCESSDENIED);
  // kOpenWrite lacks STGM_CREATE, so creating over an existing file is refused and the file is
  // kept.
  EXPECT_EQ(com::StgCreateDocfile(Windows("m.cfb").c_str(), kOpenWrite, 0, readOnly.Out()),
            com::STG_E_FILEALREADYEXISTS);
}

TEST_F(StorageErrors, TellsMissingFilesAndFilesThatAreNotCompoundFiles) {
  EXPECT_EQ(Open("missing.cfb", kOpenRead), com::STG_E_FILENOTFOUND);
  // A missing folder has its own code, apart from a missing file in a folder that exists.
  EXPECT_EQ(Open("no/such/folder.cfb", kOpenRead), com::STG_E_PATHNOTFOUND);
  WriteFileBytes(Native("text.doc"), Bytes(1024, 'x'));
  EXPECT_EQ(Open("text.doc", kOpenRead), com::STG_E_FILEALREADYEXISTS);
  // S_FALSE is a success code, so FAILED would not notice it; the exact value has to be compared.
  EXPECT_EQ(com::StgIsStorageFile(Windows("text.doc").c_str()), com::S_FALSE);
  Bytes signatureOnly = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
  WriteFileBytes(Native("short.cfb"), signatureOnly);
  // The signature alone is enough for StgIsStorageFile, while opening needs a complete header and
  // fails on the same file.
  EXPECT_EQ(com::StgIsStorageFile(Windows("short.cfb").c_str()), com::S_OK);
  EXPECT_EQ(Open("short.cfb", kOpenRead), com::STG_E_INVALIDHEADER);
}

// A sound file cut short or with damaged bytes opens with an error or opens whole; it never
// crashes, hangs or reads past what the file holds.
TEST_F(StorageErrors, SurvivesTruncatedAndDamagedFiles) {
  {
    Ptr<com::IStorage> root = Create("sound.cfb");
    WriteStream(*root, u"Big", Pattern(20000, 1));
    WriteStream(*root, u"Small", Pattern(300, 2));
  }
  const Bytes sound = FileBytes(Native("sound.cfb"));
  // The step is just under a 512-byte sector, so the cuts drift through the sectors: the second
  // falls at 509 and the third at 1018, which is 506 bytes into the next sector. Each shortened
  // file must be refused.
  for (size_t cut = 0; cut < sound.size(); cut += 509) {
    WriteFileBytes(Native("cut.cfb"), Bytes(sound.begin(), sound.begin() + cut));
    EXPECT_TRUE(com::FAILED(Open("cut.cfb", kOpenRead))) << cut;
  }
  // A fixed seed damages the same bytes on each run, so a failing round can be repeated.
  std::mt19937 random(12345);
  for (int round = 0; round < 300; ++round) {
    Bytes damaged = sound;
    for (int flip = 0; flip < 4; ++flip) {
      // Even rounds stay within the first 1536 bytes, the 512-byte header and the two sectors
      // after it; odd rounds may hit any byte.
      const size_t at = random() % (round % 2 == 0 ? 1536 : damaged.size());
      damaged[at] = static_cast<uint8_t>(random());
    }
    WriteFileBytes(Native("damaged.cfb"), damaged);
    Ptr<com::IStorage> root;
    if (com::StgOpenStorage(Windows("damaged.cfb").c_str(), nullptr, kOpenRead, nullptr, 0, root.Out()) ==
        com::S_OK) {
      // Opening damaged bytes may succeed, so no result is demanded. What the streams then give
      // must still fit in the file, whatever sizes a damaged directory claims.
      EXPECT_LE(ReadStream(*root, u"Big").size() + ReadStream(*root, u"Small").size(), damaged.size());
    }
  }
}

// Every allocation-table entry of the first table sector points at sector 0: each chain loops.
TEST_F(StorageErrors, RefusesAllocationChainsThatLoop) {
  {
    Ptr<com::IStorage> root = Create("loop.cfb");
    WriteStream(*root, u"Big", Pattern(20000, 1));
  }
  Bytes file = FileBytes(Native("loop.cfb"));
  // The header stores the number of the first allocation-table sector low byte first. The top byte
  // is widened to unsigned before the shift, because a set high bit would not fit in an int.
  const uint32_t fatSector = file[0x4C] | file[0x4D] << 8 | file[0x4E] << 16 | uint32_t{file[0x4F]} << 24;
  // Sectors are counted from behind the 512-byte header, so sector 3 begins at 2048.
  const size_t fatOffset = 512 + size_t{fatSector} * 512;
  ASSERT_LE(fatOffset + 512, file.size());
  for (size_t entry = 0; entry < 128; ++entry) {
    const size_t at = fatOffset + entry * 4;
    // A sector holds 128 entries of 4 bytes. The table's own entry keeps its mark, so that the
    // file is wrong in its chains and not in how it marks the table.
    if (entry != fatSector) file[at] = file[at + 1] = file[at + 2] = file[at + 3] = 0;
  }
  WriteFileBytes(Native("loop.cfb"), file);
  EXPECT_TRUE(com::FAILED(Open("loop.cfb", kOpenRead)));
}

}  // namespace
