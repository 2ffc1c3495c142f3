// Documents: new, open with passwords, several at once, save through a temporary file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "standins/pdflib/content/content_cache.h"
#include "standins/pdflib/content/content_edit.h"
#include "standins/pdflib/documents/document.h"
#include "standins/pdflib/documents/document_registry.h"
#include "standins/pdflib/documents/document_save.h"
#include "standins/pdflib/documents/page_tree.h"
#include "standins/pdflib/documents/save_events.h"
#include "standins/pdflib/errors/host_error.h"
#include "standins/pdflib/objects/atoms.h"
#include "standins/pdflib/objects/object_store.h"
#include "standins/pdflib/objects/stream_decoding.h"
#include "tests/support/pdf_test_files/password_record.h"
#include "tests/support/pdf_test_files/test_files.h"

namespace standins::pdflib {
namespace {

using pdflib_test::QpdfCheckIsClean;
using pdflib_test::ReadFile;
using pdflib_test::ScratchFolder;

// Builds small documents in memory, saves them into a scratch folder and opens the files again, so
// that the checks see what the save wrote and not what memory still held. Documents belong to a
// registry outside the fixture: tests hold them by reference, close one by its serial number, and
// leave the rest to TearDown. Where a test needs a plain file to start from, SavedTwoPages makes
// one and closes its document. Failures are expected as a HostError whose code is compared, and
// qpdf serves as a second reader of the results.
class DocumentsTest : public ::testing::Test {
 protected:
  // Most tests leave documents open on purpose. Without this, those documents would still be
  // counted by a later test in the same process that checks OpenDocumentCount.
  void TearDown() override { CloseAllDocuments(); }

  /// A two-page document saved to `name`.
  std::string SavedTwoPages(const std::string& name, const SaveOptions& options = {}) {
    // The reference is good until CloseDocument below; callers get just the path and open the file
    // themselves.
    Document& document = CreateDocument();
    InsertNewPage(document, kLast, {});
    // The second page gets a box of its own, 842 wide and 595 high, so a reader can tell it from
    // the first page.
    InsertNewPage(document, kLast, {0, 0, 842, 595});
    const std::string path = folder_.File(name);
    SaveDocument(document, path, options);
    // Closing here means that a test which counts open documents finds just the ones it opened
    // itself.
    CloseDocument(document.Serial());
    return path;
  }

  // As a position for InsertNewPage this appends: in SavedTwoPages the page inserted second comes
  // back at index 1.
  static constexpr int32_t kLast = -2;
  ScratchFolder folder_;
};

TEST_F(DocumentsTest, SavedFileIsCleanAndReopensWithItsPages) {
  const std::string path = SavedTwoPages("two.pdf");
  std::string report;
  EXPECT_TRUE(QpdfCheckIsClean(path, &report)) << report;
  // A null prompt is enough for a file that opens without asking for a password.
  Document& reopened = OpenDocumentFile(path, nullptr);
  ASSERT_EQ(PageCount(reopened), 2);
  // Item 2 of the box {0, 0, 842, 595} is 842, so this check covers both the page order and the
  // page's own size.
  const NodeId box = reopened.Objects().Get(PageAt(reopened, 1), "MediaBox");
  EXPECT_EQ(reopened.Objects().NumberOf(reopened.Objects().Item(box, 2)), 842);
  // No version was set, so the header shows the one a new document gets by default.
  EXPECT_EQ(ReadFile(path).substr(0, 8), "%PDF-1.7");
}

TEST_F(DocumentsTest, NamesHoldingANumberSignAreWrittenEscapedAndReadBackWhole) {
  // Word style names such as "Para #" become names of the role map.
  Document& document = CreateDocument();
  InsertNewPage(document, kLast, {});
  ObjectStore& objects = document.Objects();
  const NodeId map = objects.NewDictionary();
  // The number sign starts a two-digit hexadecimal escape in a PDF name and a space ends the name,
  // so both characters have to be escaped. The key and the value each hold both, which covers the
  // two places where a name can stand in a dictionary.
  objects.Put(map, "Para #", objects.NewName("Para #.#"));
  objects.Put(document.Catalog(), "RoleTest", map);
  const std::string path = folder_.File("names.pdf");
  SaveDocument(document, path, {});
  CloseDocument(document.Serial());

  std::string report;
  EXPECT_TRUE(QpdfCheckIsClean(path, &report)) << report;
  Document& reopened = OpenDocumentFile(path, nullptr);
  const NodeId read = reopened.Objects().Get(reopened.Catalog(), "RoleTest");
  EXPECT_EQ(AtomText(reopened.Objects().NameOf(reopened.Objects().Get(read, "Para #"))), "Para #.#");
}

TEST_F(DocumentsTest, RepeatedScalarsKeepTheirKindAndValue) {
  // The writer shares one object per value among the containers that hold it.
  Document& document = CreateDocument();
  InsertNewPage(document, kLast, {});
  ObjectStore& objects = document.Objects();
  // Each call makes new nodes with the same values. Equal scalars therefore meet inside one array,
  // where 1 and S come twice, and again across the two arrays.
  const auto values = [&objects] {
    const NodeId array = objects.NewArray();
    for (NodeId value :
         {objects.NewInteger(1), objects.NewReal(1.5), objects.NewReal(0.25), objects.NewBoolean(true),
          objects.NewBoolean(false), objects.NewName("S"), objects.NewInteger(1), objects.NewName("S")})
      objects.Append(array, value);
    return array;
  };
  const NodeId outer = objects.NewArray();
  objects.Append(outer, values());
  objects.Append(outer, values());
  objects.Put(document.Catalog(), "ScalarTest", outer);
  const std::string path = folder_.File("scalars.pdf");
  SaveDocument(document, path, {});

  Document& reopened = OpenDocumentFile(path, nullptr);
  ObjectStore& read = reopened.Objects();
  const NodeId readOuter = read.Get(reopened.Catalog(), "ScalarTest");
  ASSERT_EQ(read.Length(readOuter), 2u);
  for (int64_t copy : {0, 1}) {
    const NodeId array = read.Item(readOuter, copy);
    ASSERT_EQ(read.Length(array), 8u);
    // The integer 1 and the boolean true stand in the same array. Sharing by value must not let
    // one take the place of the other, so the kind is checked here besides the value further down.
    EXPECT_EQ(read.KindOf(read.Item(array, 0)), Kind::kInteger);
    EXPECT_EQ(read.NumberOf(read.Item(array, 1)), 1.5);
    EXPECT_EQ(read.NumberOf(read.Item(array, 2)), 0.25);
    EXPECT_TRUE(read.BooleanOf(read.Item(array, 3)));
    EXPECT_FALSE(read.BooleanOf(read.Item(array, 4)));
    EXPECT_EQ(AtomText(read.NameOf(read.Item(array, 5))), "S");
    EXPECT_EQ(read.IntegerOf(read.Item(array, 6)), 1);
    EXPECT_EQ(AtomText(read.NameOf(read.Item(array, 7))), "S");
  }
}

TEST_F(DocumentsTest, ObjectStreamsAreUsedWhereTheVersionAllows) {
  const std::string modern = SavedTwoPages("modern.pdf");
  // The dictionary of an object stream is not itself compressed, so its type name can be found in
  // the raw bytes of the file.
  EXPECT_NE(ReadFile(modern).find("/ObjStm"), std::string::npos);
  Document& old = CreateDocument();
  // Object streams came with PDF 1.5. At version 1.4 the save has to write its objects plainly,
  // and the version must be set before the save to have that effect.
  old.SetVersion(1, 4);
  InsertNewPage(old, kLast, {});
  SaveDocument(old, folder_.File("old.pdf"), {});
  EXPECT_EQ(ReadFile(folder_.File("old.pdf")).find("/ObjStm"), std::string::npos);
}

TEST_F(DocumentsTest, ReferencesAcrossManyObjectStreamsPointAtTheirObjects) {
  // Each link refers forward directly and back from inside a direct array, so every object
  // stream refers to objects of streams written before it and after it.
  constexpr int kLinks = 1500;
  Document& made = CreateDocument();
  InsertNewPage(made, kLast, {});
  ObjectStore& objects = made.Objects();
  std::vector<NodeId> links;
  for (int index = 0; index < kLinks; ++index) {
    const NodeId link = objects.NewDictionary();
    // Being indirect, a link is written as an object of its own and its neighbours hold references
    // to it. Held directly, the links would nest inside one another and, with Next and Back both
    // set, form a loop with no end.
    objects.MakeIndirect(link);
    objects.Put(link, "Index", objects.NewInteger(index));
    // The first link has nothing before it. From the second on, both directions are set at once:
    // at index 1, link 1 gets Back holding link 0, and link 0 gets Next pointing to link 1.
    if (!links.empty()) {
      // The array is left direct, so the reference back sits one level down inside the link's own
      // object.
      const NodeId back = objects.NewArray();
      objects.Append(back, links.back());
      objects.Put(link, "Back", back);
      objects.Put(links.back(), "Next", link);
    }
    links.push_back(link);
  }
  // The catalog names just the first link; the others are reached by following Next from it.
  objects.Put(made.Catalog(), "Chain", links.front());
  const std::string path = folder_.File("chain.pdf");
  SaveDocument(made, path, {});

  std::string report;
  EXPECT_TRUE(QpdfCheckIsClean(path, &report)) << report;
  Document& reopened = OpenDocumentFile(path, nullptr);
  const ObjectStore& read = reopened.Objects();
  NodeId previous = kNullNode;
  NodeId link = read.Get(reopened.Catalog(), "Chain");
  for (int index = 0; index < kLinks; ++index) {
    // An assertion and not an expectation, since a broken reference would make the remaining steps
    // of the walk meaningless.
    ASSERT_EQ(read.KindOf(link), Kind::kDictionary) << index;
    EXPECT_EQ(read.IntegerOf(read.Get(link, "Index")), index);
    if (previous != kNullNode) {
      // Node ids can be compared because an object reached through Back gives the same node as it
      // gave when reached through Next.
      EXPECT_EQ(read.Item(read.Get(link, "Back"), 0), previous) << index;
    }
    previous = link;
    link = read.Get(link, "Next");
  }
  // The last link has no Next, and a missing key reads as the null node. This shows that the chain
  // ends after exactly 1500 links.
  EXPECT_EQ(link, kNullNode);
}

TEST_F(DocumentsTest, AnObjectThatCannotBeWrittenFailsTheSaveFromAWorker) {
  // Object streams are written on worker threads; their failure must reach the caller.
  constexpr int kTooDeep = 300;
  Document& made = CreateDocument();
  InsertNewPage(made, kLast, {});
  ObjectStore& objects = made.Objects();
  const NodeId top = objects.NewDictionary();
  // The top is indirect and the dictionaries below it stay direct, so the whole nesting of 300
  // levels falls into a single object, which the writer refuses.
  objects.MakeIndirect(top);
  NodeId inner = top;
  for (int depth = 0; depth < kTooDeep; ++depth) {
    const NodeId nested = objects.NewDictionary();
    objects.Put(inner, "In", nested);
    inner = nested;
  }
  objects.Put(made.Catalog(), "Deep", top);
  const std::string path = folder_.File("deep.pdf");
  try {
    SaveDocument(made, path, {});
    // FAIL returns from the test, so the check of the folder below runs only after a save that did
    // raise.
    FAIL() << "the save did not fail";
  } catch (const HostError& error) {
    EXPECT_EQ(error.Code(), ErrorCode::kWriteFailed);
  }
  // Nothing may stand under the target name after a failed save, not even part of a file.
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(DocumentsTest, TheFileIdentifierFollowsTheContentAlsoOfDeflatedStreams) {
  // Deflated data enters the identifier through its own digest; a change to it must still show
  // when nothing else in the file changes, not even the length of the deflated data.
  struct Saved {
    size_t size = 0;
    std::string identifier;
  };
  // Both the path and the steps are the same in each call, so the drawn text and the version are
  // the inputs that differ between two results.
  const auto save = [this](const std::string& drawn, int minorVersion) {
    Document& made = CreateDocument();
    made.SetVersion(1, minorVersion);
    InsertNewPage(made, kLast, {});
    made.Objects().Put(PageAt(made, 0), "Contents", made.Objects().NewStream(drawn));
    const std::string path = folder_.File("id.pdf");
    SaveDocument(made, path, {});
    CloseDocument(made.Serial());
    const std::string bytes = ReadFile(path);
    // The search runs from the end of the file to find the last identifier entry. The text is cut
    // just before the closing bracket, and stays empty if there is no entry, which the first
    // assertion in the loop below catches.
    const size_t at = bytes.rfind("/ID [");
    return Saved{bytes.size(),
                 at == std::string::npos ? std::string() : bytes.substr(at, bytes.find(']', at) - at)};
  };
  // Version 1.4 gives a file without object streams and 1.7 one with them, so the identifier is
  // checked for both ways of writing.
  for (int minorVersion : {4, 7}) {
    const Saved first = save("1 2 m 3 4 l S\n", minorVersion);
    ASSERT_FALSE(first.identifier.empty()) << minorVersion;
    EXPECT_EQ(save("1 2 m 3 4 l S\n", minorVersion).identifier, first.identifier) << minorVersion;
    // One digit changes, 4 to 5, and the drawn text keeps its length.
    const Saved changed = save("1 2 m 3 5 l S\n", minorVersion);
    // This is the condition for the next check to mean anything: with equal file sizes, a
    // different identifier cannot come from a changed length.
    ASSERT_EQ(changed.size, first.size) << minorVersion;
    EXPECT_NE(changed.identifier, first.identifier) << minorVersion;
  }
}

TEST_F(DocumentsTest, SeveralDocumentsAreOpenAtOnce) {
  const std::string path = SavedTwoPages("shared.pdf");
  Document& first = OpenDocumentFile(path, nullptr);
  Document& second = OpenDocumentFile(path, nullptr);
  // Both documents come from the same path, yet a change to one must not show in the other: the
  // first drops to 1 page and the second keeps 2.
  RemovePage(first, 0);
  EXPECT_EQ(PageCount(first), 1);
  EXPECT_EQ(PageCount(second), 2);
  EXPECT_EQ(OpenDocumentCount(), 2u);
}

TEST_F(DocumentsTest, SaveOverTheOpenedFileKeepsItReadable) {
  const std::string path = SavedTwoPages("over.pdf");
  Document& document = OpenDocumentFile(path, nullptr);
  InsertNewPage(document, kLast, {});
  // The target is the file that the document was opened from, whose streams may still have to be
  // read while the new file is being written.
  SaveDocument(document, path, {});
  SaveDocument(document, path, {});  // stream data still comes from the first file
  CloseDocument(document.Serial());
  EXPECT_TRUE(QpdfCheckIsClean(path));
  EXPECT_EQ(PageCount(OpenDocumentFile(path, nullptr)), 3);
}

TEST_F(DocumentsTest, FailedSaveLeavesTheOldFileWhole) {
  const std::string path = SavedTwoPages("whole.pdf");
  const std::string before = ReadFile(path);
  Document& document = OpenDocumentFile(path, nullptr);
  const NodeId stream = document.Objects().NewStream("");
  // The loader runs when the save asks for the stream's bytes, so the failure comes in the middle
  // of writing. Its exception is a plain runtime_error; the save has to turn it into a HostError
  // with the write code.
  document.Objects().Stream(stream).loadRaw = []() -> std::string { throw std::runtime_error("disk gone"); };
  document.Objects().Put(PageAt(document, 0), "Contents", stream);
  try {
    SaveDocument(document, path, {});
    FAIL() << "the save did not fail";
  } catch (const HostError& error) {
    EXPECT_EQ(error.Code(), ErrorCode::kWriteFailed);
  }
  EXPECT_EQ(ReadFile(path), before);
  // Counts the entries of the scratch folder. One entry means that the old file is there and no
  // temporary file was left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(std::filesystem::path(path).parent_path()), {}),
            1);
}

// Every observation is told of each save's start and end, failed or not, in the order the
// observations began, and only while it lives.
TEST_F(DocumentsTest, SaveObservationsAreToldOfEverySaveWhileTheyLive) {
  // This helper saves as well, but before any observation exists, so its save does not appear in
  // the expected list.
  const std::string path = SavedTwoPages("told.pdf");
  Document& document = OpenDocumentFile(path, nullptr);
  std::vector<std::string> told;
  // The name is captured by value because the returned callback outlives this call; the list is
  // captured by reference so that both observers write into the same one.
  const auto observer = [&told](std::string name) {
    return [&told, name](bool saving) { told.push_back(name + (saving ? " starts" : " ends")); };
  };
  const SaveObservation first(observer("first"));
  {
    // The inner block ends this observation after the first save. The failing save that follows is
    // then told to the first observer alone.
    const SaveObservation second(observer("second"));
    SaveDocument(document, path, {});
  }
  // The folder does not exist, so the save raises. The expected list still holds a start and an
  // end for it.
  EXPECT_THROW(SaveDocument(document, folder_.File("missing/folder/file.pdf"), {}), HostError);
  EXPECT_EQ(told, (std::vector<std::string>{"first starts", "second starts", "first ends", "second ends",
                                            "first starts", "first ends"}));
  // The flag has to be cleared on the failing path too, since the last save ended with an
  // exception.
  EXPECT_FALSE(IsSaving());
}

TEST_F(DocumentsTest, StreamDataIsWrittenWholeInEverySaveMode) {
  // The writer reads stream data while it writes, twice for a linearised file; the second save
  // writes the encoded streams that the first file holds.
  SaveOptions linearized;
  linearized.linearize = true;
  SaveOptions encrypted;
  // The user password is empty, so the file is encrypted and still opens below without a prompt.
  encrypted.security = pdflib_test::PasswordRecord("", "owner");
  SaveOptions both = encrypted;
  both.linearize = true;
  struct Case {
    std::string name;
    SaveOptions options;
  };
  const std::string drawn = "0 0 m 100 100 l S\n";
  for (const Case& c : {Case{"plain", {}}, Case{"linearized", linearized}, Case{"encrypted", encrypted},
                        Case{"both", both}}) {
    Document& made = CreateDocument();
    InsertNewPage(made, kLast, {});
    made.Objects().Put(PageAt(made, 0), "Contents", made.Objects().NewStream(drawn));
    SaveDocument(made, folder_.File(c.name + "-first.pdf"), c.options);
    Document& first = OpenDocumentFile(folder_.File(c.name + "-first.pdf"), nullptr);
    // The source is now a document read from a file, so its content stream has to be decoded and
    // encoded again for the same options, not taken from memory.
    SaveDocument(first, folder_.File(c.name + ".pdf"), c.options);
    std::string report;
    EXPECT_TRUE(QpdfCheckIsClean(folder_.File(c.name + ".pdf"), &report)) << c.name << report;
    Document& second = OpenDocumentFile(folder_.File(c.name + ".pdf"), nullptr);
    const NodeId contents = second.Objects().Get(PageAt(second, 0), "Contents");
    EXPECT_EQ(DecodedData(second.Objects(), contents), drawn) << c.name;
    // Each round opens three documents; they are closed here so that they do not pile up over the
    // four cases.
    CloseAllDocuments();
  }
}

// A page's parse reads its content stream from the file and leaves the bytes there: the store
// keeps no copy beside the parse, and a save of the unchanged page reads them again.
TEST_F(DocumentsTest, AParsedPageLeavesItsContentStreamInTheFile) {
  const std::string drawn = "0 0 m 100 100 l S\n10 10 m 20 20 l S\n";
  Document& made = CreateDocument();
  InsertNewPage(made, kLast, {});
  made.Objects().Put(PageAt(made, 0), "Contents", made.Objects().NewStream(drawn));
  SaveDocument(made, folder_.File("drawn.pdf"), {});
  Document& opened = OpenDocumentFile(folder_.File("drawn.pdf"), nullptr);
  const NodeId contents = opened.Objects().Get(PageAt(opened, 0), "Contents");
  // Asking for the page's content makes the store read and parse the stream. The two strokes drawn
  // give 2 objects, which proves that the parse took place before the next checks.
  EXPECT_EQ(ObjectCount(opened.Contents(), opened.Contents().PageContent(PageAt(opened, 0))), 2);
  EXPECT_TRUE(opened.Objects().Stream(contents).loadRaw) << "the bytes stay in the file";
  // An empty data field beside a loader that is still set means that the bytes were read for the
  // parse and not kept.
  EXPECT_TRUE(opened.Objects().Stream(contents).data.empty());

  SaveDocument(opened, folder_.File("again.pdf"), {});
  Document& again = OpenDocumentFile(folder_.File("again.pdf"), nullptr);
  EXPECT_EQ(DecodedData(again.Objects(), again.Objects().Get(PageAt(again, 0), "Contents")), drawn);
}

TEST_F(DocumentsTest, ManyStreamsAreDeflatedWholeAndTheCatalogMetadataStaysPlain) {
  // Enough data for the save to deflate on several threads; each stream differs, so one that
  // took another's bytes would show.
  constexpr int kStreams = 64;
  constexpr int kLinesPerStream = 4000;
  Document& made = CreateDocument();
  InsertNewPage(made, kLast, {});
  ObjectStore& objects = made.Objects();
  std::vector<std::string> drawn;
  const NodeId list = objects.NewArray();
  for (int index = 0; index < kStreams; ++index) {
    std::string bytes;
    for (int line = 0; line < kLinesPerStream; ++line)
      bytes += std::to_string(index) + " " + std::to_string(line * 7 % 997) + " m S\n";
    drawn.push_back(bytes);
    objects.Append(list, objects.NewStream(bytes));
  }
  objects.Put(PageAt(made, 0), "Contents", list);
  const std::string xmp = "<?xpacket begin=''?><x:xmpmeta xmlns:x='adobe:ns:meta/'/><?xpacket end='w'?>";
  const NodeId metadata = objects.NewStream(xmp);
  objects.Put(metadata, "Type", objects.NewName("Metadata"));
  objects.Put(metadata, "Subtype", objects.NewName("XML"));
  // Hanging the stream on the catalog makes it the metadata of the document, which other programs
  // may look for in the raw file without decoding it.
  objects.Put(made.Catalog(), "Metadata", metadata);
  const std::string path = folder_.File("many.pdf");
  SaveDocument(made, path, {});

  std::string report;
  EXPECT_TRUE(QpdfCheckIsClean(path, &report)) << report;
  EXPECT_NE(ReadFile(path).find(xmp), std::string::npos) << "the metadata was compressed";
  Document& saved = OpenDocumentFile(path, nullptr);
  const NodeId contents = saved.Objects().Get(PageAt(saved, 0), "Contents");
  // The count is asserted first because the loop indexes both the saved array and the drawn list
  // up to it.
  ASSERT_EQ(saved.Objects().Length(contents), static_cast<size_t>(kStreams));
  for (int index = 0; index < kStreams; ++index) {
    const NodeId stream = saved.Objects().Item(contents, index);
    EXPECT_EQ(saved.Objects().NameAt(stream, "Filter"), AtomOf("FlateDecode")) << index;
    EXPECT_EQ(DecodedData(saved.Objects(), stream), drawn[index]) << index;
  }
}

TEST_F(DocumentsTest, PasswordPromptIsAskedUntilThePasswordFits) {
  SaveOptions options;
  options.security = pdflib_test::PasswordRecord("user", "owner");
  const std::string path = SavedTwoPages("locked.pdf", options);
  int asked = 0;
  // The first call answers with a wrong password and the second with the right one, and returning
  // true means that an answer was given. The count of 2 shows that the wrong answer led to another
  // question and the right one to no more.
  auto prompt = [&](std::string& password) {
    password = ++asked == 1 ? "wrong" : "user";
    return true;
  };
  EXPECT_EQ(PageCount(OpenDocumentFile(path, prompt)), 2);
  EXPECT_EQ(asked, 2);
  try {
    // Returning false gives up, which has to end in the bad password error and not in another
    // question.
    OpenDocumentFile(path, [](std::string&) { return false; });
    FAIL() << "opened without the password";
  } catch (const HostError& error) {
    EXPECT_EQ(error.Code(), ErrorCode::kBadPassword);
  }
}

TEST_F(DocumentsTest, DamagedOrMissingFilesRaise) {
  pdflib_test::WriteFile(folder_.File("junk.pdf"), "this is not a PDF file at all");
  struct Case {
    std::string path;
    ErrorCode code;
  };
  for (const Case& c : {Case{folder_.File("junk.pdf"), ErrorCode::kDamagedFile},
                        Case{folder_.File("missing.pdf"), ErrorCode::kFileNotFound}}) {
    try {
      OpenDocumentFile(c.path, nullptr);
      // ADD_FAILURE records the failure and goes on, so the second case is still tried when the
      // first one opens.
      ADD_FAILURE() << c.path << " opened";
    } catch (const HostError& error) {
      EXPECT_EQ(error.Code(), c.code) << c.path;
    }
  }
  // A document that failed to open must not stay in the registry.
  EXPECT_EQ(OpenDocumentCount(), 0u);
}

}  // namespace
}  // namespace standins::pdflib
