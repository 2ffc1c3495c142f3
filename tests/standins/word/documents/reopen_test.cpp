// Opening a file the application read before: unchanged, it is read when its content is first
// needed; changed, it is read at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../support/word_fixture.h"
#include "standins/word/core/errors.h"

namespace word_test {
namespace {

// Finds out when a reopened document reads its file by spoiling the file at a chosen moment. SetUp
// opens and closes a document once, so the application has read the file before a test opens it
// again. If the file is spoilt after the reopen, content that still comes out was read at the
// open, while a failure at the first content call shows that the read had been put off. The
// expected error comes from a fresh application that opens the same spoilt file.
constexpr char kNotAPackage[] = "these bytes are no zip archive";

void Rewrite(const std::filesystem::path& path, const std::string& bytes) {
  // The temporary stream closes at the end of the statement, so the bytes are written out before
  // the next call opens the file.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

/// The message without the member that failed ("Open: ..." and "Content: ..." give one reason).
std::string ReasonOf(const com::Error& error) {
  const std::string& message = error.Message();
  const size_t colon = message.find(": ");
  // Cuts at the first separator, so "Open: a: b" gives "a: b". A message without a separator is
  // compared whole.
  return colon == std::string::npos ? message : message.substr(colon + 2);
}

class ReopenTest : public WordTest {
 protected:
  void SetUp() override {
    WordTest::SetUp();
    DocxBuilder builder;
    builder.Heading(1, "Alpha").Paragraph("First paragraph");
    first = Open(builder);
    // Taken before the close, since a closed document no longer answers.
    firstText = first.Content().Text();
    first.Close();
  }

  word::Document Reopen() const { return application.Documents().Open(file->WindowsPath()); }

  /// The error a fresh application's open of the file gives now.
  com::Error OpenError() const {
    // This application has not read the file before, so its open has to read it now and cannot put
    // the failure off.
    const word::Application fresh = word::Application::Create();
    try {
      fresh.Documents().Open(file->WindowsPath());
    } catch (const com::Error& error) {
      return error;
    }
    // ADD_FAILURE marks the test as failed but does not leave the function, so an error must still
    // be returned.
    ADD_FAILURE() << "the file opened";
    return com::Error(com::E_FAIL);
  }

  word::Document first;
  std::u16string firstText;
};

TEST_F(ReopenTest, AnUnchangedFileReadsAsBeforeOnceItsContentIsAsked) {
  const word::Document again = Reopen();
  // A document just reopened counts as saved, so a read that reset this flag would show in the
  // check below.
  again.SetSaved(false);
  again.Put(u"WritePassword", std::u16string(u"secret"));
  EXPECT_EQ(again.Content().Text(), firstText);
  EXPECT_EQ(again.Paragraphs().Count(), 2);
  EXPECT_FALSE(again.Saved()) << "what was set before the read holds after it";
  EXPECT_TRUE(again.Get<bool>(u"WriteReserved"));
}

// The file is spoilt after the reopen: had any of these calls read it, it would have failed.
TEST_F(ReopenTest, CallsThatNeedNoContentDoNotReadTheFile) {
  const word::Document again = Reopen();
  Rewrite(file->Path(), kNotAPackage);
  EXPECT_EQ(again.FullName(), file->WindowsPath());
  EXPECT_TRUE(again.Saved());
  again.SetSaved(true);
  EXPECT_FALSE(again.ReadOnly());
  // An empty password reserves nothing, unlike the one set in the test above.
  again.Put(u"WritePassword", std::u16string());
  EXPECT_FALSE(again.Get<bool>(u"WriteReserved"));
  again.SetTrackRevisions(true);
  const word::View view = again.ActiveWindow().View();
  view.SetType(view.Type());
  view.SetDraft(!view.Draft());
  view.SetShowHiddenText(view.ShowHiddenText());
  application.Options().SetAutoWordSelection(true);
  again.Close(word::WdSaveOptions::DoNotSave);
  EXPECT_EQ(application.Documents().Count(), 0);
}

TEST_F(ReopenTest, QuitDoesNotReadADocumentNeverRead) {
  // Dropping the returned handle does not close the document. It stays in the application's
  // collection, so Quit has an unread document to deal with.
  Reopen();
  Rewrite(file->Path(), kNotAPackage);
  EXPECT_NO_THROW(application.Quit());
  EXPECT_EQ(application.Documents().Count(), 0);
}

TEST_F(ReopenTest, AReadThatFailsLaterFailsAsTheOpenWouldAndClosesTheDocument) {
  const word::Document again = Reopen();
  Rewrite(file->Path(), kNotAPackage);
  // Taken after the file is spoilt, so both errors come from the same bytes. Their messages may
  // name different members, which is why the reasons alone are compared.
  const com::Error expected = OpenError();
  try {
    again.Content();
    ADD_FAILURE() << "the spoilt file was read";
  } catch (const com::Error& error) {
    EXPECT_EQ(error.Code(), standins::word::kFileOpenFailed);
    EXPECT_EQ(ReasonOf(error), ReasonOf(expected));
  }
  // The failed read has taken the document out of the collection. The handle still held then gives
  // kObjectDeleted for any further call, even for a name that needs no content.
  EXPECT_EQ(application.Documents().Count(), 0);
  try {
    again.Name();
    ADD_FAILURE() << "the document stayed open";
  } catch (const com::Error& error) {
    EXPECT_EQ(error.Code(), standins::word::kObjectDeleted);
  }
}

TEST_F(ReopenTest, AFileThatFailsToReadNowFailsTheOpenItself) {
  // Spoilt before the reopen, the file no longer matches what was read, so the error comes from
  // the open and no document is left behind.
  Rewrite(file->Path(), kNotAPackage);
  const com::Error expected = OpenError();
  try {
    Reopen();
    ADD_FAILURE() << "the spoilt file opened";
  } catch (const com::Error& error) {
    EXPECT_EQ(error.Code(), standins::word::kFileOpenFailed);
    EXPECT_EQ(ReasonOf(error), ReasonOf(expected));
  }
  EXPECT_EQ(application.Documents().Count(), 0);
}

// A changed file is read at the open: spoiling it afterwards leaves the content as it was read.
TEST_F(ReopenTest, AChangedFileIsReadAgainAtTheOpen) {
  // "Gamma" has as many letters as "Alpha", so a comparison by text length alone would take the
  // file for unchanged.
  const auto sameLength = [] { return DocxBuilder().Heading(1, "Gamma").Paragraph("First paragraph"); };
  const auto longer = [] { return DocxBuilder().Heading(1, "Alpha").Paragraph("First paragraph, longer"); };
  const struct {
    const char* change;
    std::string bytes;
  } cases[] = {
      {"another text of the same length", sameLength().Bytes()},
      {"a longer text", longer().Bytes()},
  };
  for (const auto& [change, bytes] : cases) {
    SCOPED_TRACE(change);
    // The expected text comes from another application and another file, so the application under
    // test has not met the new bytes before its own open.
    const std::u16string changedText = [&] {
      const TemporaryFile copy(bytes);
      return word::Application::Create().Documents().Open(copy.WindowsPath()).Content().Text();
    }();
    // If both texts were equal, the check below would also pass with content kept from the first
    // read.
    ASSERT_NE(changedText, firstText);
    Rewrite(file->Path(), bytes);
    const word::Document again = Reopen();
    Rewrite(file->Path(), kNotAPackage);
    EXPECT_EQ(again.Content().Text(), changedText);
    // Closes the document so that the next round opens the path anew. That round first replaces
    // the spoilt bytes with its own.
    again.Close(word::WdSaveOptions::DoNotSave);
  }
}

TEST_F(ReopenTest, AFileTouchedWithoutChangeIsReadAgainAtTheOpen) {
  // The bytes stay the same and the time alone moves, which is enough for the file to count as
  // changed.
  const auto later = std::filesystem::last_write_time(file->Path()) + std::chrono::seconds(5);
  std::filesystem::last_write_time(file->Path(), later);
  const word::Document again = Reopen();
  Rewrite(file->Path(), kNotAPackage);
  EXPECT_EQ(again.Content().Text(), firstText);
}

TEST_F(ReopenTest, AWord97DocumentIsReadAgainAtEveryOpen) {
  const std::filesystem::path binary = file->Path().string() + ".doc";
  const std::u16string binaryPath = win::FromNativePath(binary.string());
  Reopen().SaveAs2(binaryPath, word::WdSaveFormat::Document);
  application.Documents().Item(1).Close(word::WdSaveOptions::DoNotSave);
  // This earlier read would let an unchanged package be read late. For the binary format the next
  // open must read at once all the same, as the spoiling below shows.
  application.Documents().Open(binaryPath).Close(word::WdSaveOptions::DoNotSave);
  const word::Document again = application.Documents().Open(binaryPath);
  Rewrite(binary, kNotAPackage);
  EXPECT_EQ(again.Content().Text(), firstText);
  // SaveAs2 made this file beside the fixture's own, so the test removes it itself.
  std::filesystem::remove(binary);
}

}  // namespace
}  // namespace word_test
