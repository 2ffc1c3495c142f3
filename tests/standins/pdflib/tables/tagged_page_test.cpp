// Through the tables, as the module works: build a tagged page, move runs and kids, save,
// reopen and find the same tree; the file passes qpdf --check and pdfinfo reads its tree.
#include <gtest/gtest.h>

#include "module/include/hft_table.h"
#include "module/include/host_library_loader.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/page_edit_content.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/page_edit_write.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/pend_support.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"
#include "platform/win/module_table.h"
#include "platform/win/paths.h"
#include "platform/win/scoped_user_profile.h"
#include "standins/pdflib/install.h"
#include "table_calls.h"
#include "tests/support/pdf_test_files/test_files.h"

namespace {

using namespace pdf;
using pdflib_test::TableCalls;

// Drives the library as the module does, with tables fetched by the module's own loader. The
// fixture loads the library, creates a page and gives it the text below, which parses into one
// text object of three runs and a rectangle. The tests edit the parsed content, tie containers to
// structure elements, write the page back and then look at the tree, the saved file or the page's
// stream. Edits live in the parsed content until WriteBack, so the order of acquiring, editing,
// writing back and releasing matters throughout.
constexpr const char* kPageText =
    "BT /F1 12 Tf 72 700 Td (Hello ) Tj (tagged ) Tj (world) Tj ET\n"
    "0 0 1 rg 72 680 200 2 re f\n";

/// The module's own file, which the loader asks for, stands loaded as in Word's process.
constexpr std::u16string_view kModuleFile = u"VLMXWord.dll";

/// Starts the library through the module's own loader and returns the tables it fetched.
TableCalls TablesOfTheModulesLoader() {
  // Has to come before the loader runs, which expects to find the library installed and the
  // module's file loaded.
  standins::pdflib::Install();
  win::RegisterBuiltinModule(kModuleFile, {});
  win::LoadLibraryW(kModuleFile);
  EXPECT_EQ(vlmx::EnsureHostLibraryLoaded(vlmx::g_HostLibraryLoaderState, false), 1);
  // TableCalls keeps its own copy of the table set, so the fixture does not depend on the loader's
  // variable afterwards.
  return TableCalls(vlmx::HostTables());
}

class TaggedPageTest : public ::testing::Test {
 protected:
  // Undoes TablesOfTheModulesLoader: the library goes first, while the module's file is still
  // loaded. GetModuleHandleW adds no reference, so FreeLibrary gives back the one taken by
  // LoadLibraryW. The tables in calls_ must not be used after this.
  void TearDown() override {
    vlmx::UnloadHostLibrary();
    vlmx::ClearHostLibraryLoadMark();
    win::FreeLibrary(win::GetModuleHandleW(kModuleFile));
    win::RemoveBuiltinModule(kModuleFile);
  }

  // The order counts: GiveThePageText needs both objects_ and pageDict_, and the page must have
  // its text before a test first acquires its content.
  void SetUp() override {
    document_ = calls_.Call(DocModel::Create);
    objects_ = calls_.Call(DocModel::ObjDocumentOf, document_);
    const FixedRect a4{0, 842 * kFixedOne, 595 * kFixedOne, 0};
    page_ = calls_.Call(DocModel::NewPage, document_, kAfterLast, &a4);
    pageDict_ = calls_.Call(DocModel::PageDictionary, page_);
    GiveThePageText();
  }

  pdf::Atom A(const char* name) const { return calls_.AtomOf(name); }

  Object Name(const char* name) const { return calls_.Call(PdfObj::NewName, objects_, false, A(name)); }

  // Builds the page's font and stream by hand. Helvetica is one of the standard PDF fonts, so no
  // font file is needed.
  void GiveThePageText() {
    const Object font = calls_.Call(PdfObj::NewDictionary, objects_, true, 4);
    calls_.Call(PdfObj::DictPutByKey, font, "Type", Name("Font"));
    calls_.Call(PdfObj::DictPutByKey, font, "Subtype", Name("Type1"));
    calls_.Call(PdfObj::DictPutByKey, font, "BaseFont", Name("Helvetica"));
    calls_.Call(PdfObj::DictPutByKey, font, "Encoding", Name("WinAnsiEncoding"));
    const Object fonts = calls_.Call(PdfObj::NewDictionary, objects_, false, 1);
    // The key must match the "/F1" that the page text selects, or the text would have no font.
    calls_.Call(PdfObj::DictPutByKey, fonts, "F1", font);
    const Object resources = calls_.Call(PdfObj::DictGetByKey, pageDict_, "Resources");
    calls_.Call(PdfObj::DictPutByKey, resources, "Font", fonts);
    const std::string text = kPageText;
    const HostStream source =
        calls_.Call(PendSupport::NewMemoryReadStream, text.data(), int64_t(text.size()));
    const Object stream = calls_.Call(PdfObj::NewStream, objects_, true, source, int64_t{0}, true, Object(),
                                      Object(), int64_t{-1});
    // The source closes before the page is parsed, and the text it reads from is gone when this
    // method returns, so NewStream must have taken the bytes by now.
    calls_.Call(PendSupport::CloseStream, source);
    calls_.Call(PdfObj::DictPutByKey, pageDict_, "Contents", stream);
  }

  // The element belongs to the document but hangs nowhere yet; the caller inserts it, or leaves it
  // out on purpose.
  Element NewElement(const char* type) const {
    Element element;
    calls_.Call(StructWrite::CreateElement, document_, &element, A(type), 0);
    return element;
  }

  /// A container of a tag holding one object, placed in the page content after a position.
  ContentObject Contain(const char* tag, ContentObject object, Content page, int32_t after) const {
    const ContentObject container = calls_.Call(PageEditWrite::NewContainer, A(tag), Object(), true);
    const Content inner = calls_.Call(PageEditWrite::NewContent);
    // The object goes into a content of its own, which is then handed to the container; the
    // container enters the page last, when it is complete.
    calls_.Call(PageEditWrite::InsertObject, inner, kInsertLast, object);
    calls_.Call(PageEditWrite::SetContainerContent, container, inner);
    calls_.Call(PageEditWrite::InsertObject, page, after, container);
    return container;
  }

  // Asks for the byte count first and sizes the buffer by it. kByRun makes the index count runs,
  // so 1 means the second run.
  std::string RunText(ContentObject text, int32_t run) const {
    std::string bytes(static_cast<size_t>(calls_.Call(PageEditRead::RunByteCount, text, kByRun, run)), '\0');
    calls_.Call(PageEditRead::RunBytes, text, kByRun, run, bytes.data());
    return bytes;
  }

  /// The text of a marked-content kid's container: its text objects' runs, in order.
  std::string ContainerText(ContentObject container) const {
    const Content inner = calls_.Call(PageEditRead::ContainerContent, container);
    std::string text;
    for (int32_t i = 0; i < calls_.Call(PageEditRead::ObjectCount, inner); ++i) {
      const ContentObject object = calls_.Call(PageEditRead::ObjectAt, inner, i);
      // Other kinds are passed over, so the text of a container nested in this one would not
      // appear.
      if (calls_.Call(PageEditRead::Kind, object) != ContentKind::Text) continue;
      for (int32_t r = 0; r < calls_.Call(PageEditRead::RunCount, object); ++r) text += RunText(object, r);
    }
    return text;
  }

  /// The tree below an element as "Type[kid kid ...]", with marked content as its text in quotes.
  std::string Dump(Element element) const {
    // The tree root has no type, so its atom gives a null text, which is replaced by "(root)"
    // because a string cannot be built from null.
    const char* type = calls_.Call(CoreHFT::AtomText, calls_.Call(StructRead::Type, element));
    std::string out = type != nullptr ? type : "(root)";
    out += "[";
    for (int32_t i = 0; i < calls_.Call(StructRead::KidCount, element); ++i) {
      Element kid;
      ContentObject content;
      // The returned kind tells which output was filled: kid for "StructElem", content for "MC".
      // Any other kind is shown by its name alone.
      const std::string kind =
          calls_.Call(CoreHFT::AtomText, calls_.Call(StructRead::KidAt, element, i, &kid, &content, nullptr));
      if (i > 0) out += " ";
      out += kind == "StructElem" ? Dump(kid) : kind == "MC" ? "'" + ContainerText(content) + "'" : kind;
    }
    return out + "]";
  }

  HostPath PathOf(const std::string& native) const {
    const std::u16string windows = win::FromNativePath(native);
    const FileSystem files = calls_.Call(PendSupport::DefaultFileSystem);
    return calls_.Call(PendSupport::PathFromString, files, A("WinUnicodePath"), windows.c_str(), HostPath());
  }

  void Save(const std::string& native) const {
    SaveParams params;
    params.target = PathOf(native);
    calls_.Call(DocModel::Save, document_, &params);
  }

  // Stands before calls_, whose initialiser runs the loader, so the profile is in place by then
  // and is taken down after calls_.
  win::ScopedUserProfile profile_;
  TableCalls calls_ = TablesOfTheModulesLoader();
  pdflib_test::ScratchFolder folder_;
  Document document_;
  ObjDocument objects_;
  Page page_;
  Object pageDict_;
};

TEST_F(TaggedPageTest, BuildMoveSaveReopenFindsTheSameTree) {
  const Content page = calls_.Call(PageEditContent::Acquire, page_, ContentClientId{7}, 0);
  // The three Tj operators share one BT ... ET block and become a single text object with three
  // runs; the rectangle is the second object.
  ASSERT_EQ(calls_.Call(PageEditRead::ObjectCount, page), 2);
  const ContentObject text = calls_.Call(PageEditRead::ObjectAt, page, 0);
  ASSERT_EQ(calls_.Call(PageEditRead::Kind, text), ContentKind::Text);
  ASSERT_EQ(calls_.Call(PageEditRead::RunCount, text), 3);
  FixedRect before;
  // The place of "world" while it is still run 2, kept for comparison after the run before it has
  // gone.
  calls_.Call(PageEditRead::RunBoundingBox, text, 2, &before);

  Element root;
  calls_.Call(StructWrite::CreateRoot, document_, &root);
  const Element sect = NewElement("Sect");
  const Element paragraph = NewElement("P");
  const Element span = NewElement("Span");
  calls_.Call(StructWrite::InsertKid, root, sect, kInsertLast);
  calls_.Call(StructWrite::InsertKid, sect, paragraph, kInsertLast);

  // The paragraph's container becomes a kid before it stands on the page.
  const ContentObject paragraphBox = calls_.Call(PageEditWrite::NewContainer, A("P"), Object(), true);
  calls_.Call(StructWrite::InsertMarkedContentKid, paragraph, pageDict_, paragraphBox, kInsertLast);
  const Content paragraphContent = calls_.Call(PageEditWrite::NewContent);
  // The text enters its new content before it leaves the page, and the handle is used again
  // afterwards for its runs.
  calls_.Call(PageEditWrite::InsertObject, paragraphContent, kInsertLast, text);
  calls_.Call(PageEditWrite::SetContainerContent, paragraphBox, paragraphContent);
  calls_.Call(PageEditWrite::RemoveObject, page, 0);
  // The box takes the place at the front that the text had, so the page now holds the box at 0 and
  // the rectangle at 1.
  calls_.Call(PageEditWrite::InsertObject, page, kInsertFirst, paragraphBox);

  // The middle run moves into a span of its own; the last run stays where it was drawn.
  const ContentObject moved = calls_.Call(PageEditWrite::NewText);
  // The run is added to the new text before it is removed from the old one; in the other order,
  // index 1 would already name "world".
  calls_.Call(PageEditWrite::AddRun, moved, kInsertLast, calls_.Call(PageEditRead::RunAt, text, 1));
  calls_.Call(PageEditWrite::RemoveRuns, text, kByRun, 1, 1);
  // Position 0 puts the span's box right behind the paragraph's box and before the rectangle.
  const ContentObject spanBox = Contain("Span", moved, page, 0);
  calls_.Call(StructWrite::InsertMarkedContentKid, span, pageDict_, spanBox, kInsertLast);
  calls_.Call(StructWrite::InsertKid, paragraph, span, kInsertLast);
  FixedRect after;
  // "world" has moved from index 2 to 1. An equal box proves that removing "tagged " did not pull
  // it to the left.
  calls_.Call(PageEditRead::RunBoundingBox, text, 1, &after);
  EXPECT_EQ(after, before);

  Element owner;
  // The lookup goes from the container back to its element and must name the span, not the
  // paragraph that holds the span.
  ASSERT_TRUE(calls_.Call(StructRead::ElementOfMarkedContent, pageDict_, spanBox, &owner));
  EXPECT_EQ(owner, span);

  // A removed element stays valid and can come back; a never-attached one stays out.
  const Element ghost = NewElement("Figure");
  calls_.Call(StructWrite::InsertKid, sect, ghost, kInsertFirst);
  calls_.Call(StructWrite::RemoveKid, sect, ghost);
  // The lengths passed here count the terminating zero: "GhostAlt" has 8 characters and passes 9,
  // "NeverAttached" has 13 and passes 14.
  calls_.Call(StructWrite::SetAltText, ghost, "GhostAlt", 9);
  const Element note = NewElement("Note");
  calls_.Call(StructWrite::SetAltText, note, "NeverAttached", 14);

  calls_.Call(PageEditContent::WriteBack, page_, ContentClientId{7}, 0);
  calls_.Call(PageEditContent::Release, page_, ContentClientId{7}, 0);
  // The paragraph's container kept the runs "Hello " and "world", which join to 'Hello world';
  // "tagged " appears under the span. Neither the figure nor the note is in the tree.
  EXPECT_EQ(Dump(root), "(root)[Sect[P['Hello world' Span['tagged ']]]]");
  const std::string path = folder_.File("tagged.pdf");
  Save(path);
  // From here on page_, pageDict_ and the element handles belong to a closed document; the code
  // below uses fresh ones.
  calls_.Call(DocModel::Close, document_);

  std::string report;
  EXPECT_TRUE(pdflib_test::QpdfCheckIsClean(path, &report)) << report;
  const std::string tree = pdflib_test::StructText(path);
  EXPECT_NE(tree.find("Sect"), std::string::npos) << tree;
  EXPECT_NE(tree.find("Span"), std::string::npos) << tree;
  EXPECT_NE(tree.find("tagged"), std::string::npos) << tree;
  // The file is rewritten without compression and object streams, so the searches below can find
  // plain strings. In a compressed file a missing text would prove nothing.
  const std::string plain = pdflib_test::Run("qpdf --qdf --object-streams=disable '" + path + "' -").output;
  EXPECT_EQ(plain.find("GhostAlt"), std::string::npos);
  EXPECT_EQ(plain.find("NeverAttached"), std::string::npos);

  document_ = calls_.Call(DocModel::Open, PathOf(path), FileSystem(), nullptr, false);
  ASSERT_TRUE(calls_.Call(StructRead::Root, document_, &root));
  Element reopenedSect;
  // Starts at the section, the root's first kid, so the expected text lacks the "(root)" part but
  // is otherwise the tree dumped before saving.
  calls_.Call(StructRead::RootKidAt, root, 0, &reopenedSect);
  EXPECT_EQ(Dump(reopenedSect), "Sect[P['Hello world' Span['tagged ']]]");
}

}  // namespace

TEST_F(TaggedPageTest, ReleasedPagesAreParsedAfreshFromWhatWasWrittenBack) {
  constexpr ContentClientId kClient{7};
  // Acquires the content anew on each call, because a handle from before ReleaseParsedPages would
  // refer to content that has been dropped.
  const auto objectCount = [&] {
    return calls_.Call(PageEditRead::ObjectCount, calls_.Call(PageEditContent::Acquire, page_, kClient, 0));
  };
  const auto removeFirst = [&] {
    calls_.Call(PageEditWrite::RemoveObject, calls_.Call(PageEditContent::Acquire, page_, kClient, 0), 0);
  };

  // Leaves one of the two objects in the parsed content, while the stream still holds both.
  // Parsing it again must therefore count 2.
  removeFirst();
  calls_.Call(PageEditContent::ReleaseParsedPages, document_, kClient);
  EXPECT_EQ(objectCount(), 2) << "an edit that was not written back is let go of";

  // The same edit, now written back before the release, so the fresh parse finds the rectangle
  // alone.
  removeFirst();
  calls_.Call(PageEditContent::WriteBack, page_, kClient, 0);
  calls_.Call(PageEditContent::Release, page_, kClient, 0);
  calls_.Call(PageEditContent::ReleaseParsedPages, document_, kClient);
  EXPECT_EQ(objectCount(), 1) << "a page parsed again reads the stream that was written back";
}

// Write-backs after a page's first may wait, but a reader of the page's stream through the
// tables meets every one of them.
TEST_F(TaggedPageTest, ThePageStreamReadThroughTheTablesHoldsEveryWriteBack) {
  constexpr ContentClientId kClient{7};
  // Looks up "Contents" on each call instead of keeping the stream, so it also holds if a
  // write-back puts another stream there.
  const auto stored = [&] {
    const Object stream = calls_.Call(PdfObj::DictGetByKey, pageDict_, "Contents");
    std::string bytes(static_cast<size_t>(calls_.Call(PdfObj::StreamData, stream, nullptr, 0)), '\0');
    calls_.Call(PdfObj::StreamData, stream, bytes.data(), static_cast<int64_t>(bytes.size()));
    return bytes;
  };
  const Content content = calls_.Call(PageEditContent::Acquire, page_, kClient, 0);
  const int32_t objects = calls_.Call(PageEditRead::ObjectCount, content);
  ASSERT_EQ(objects, 2);

  calls_.Call(PageEditWrite::RemoveObject, content, objects - 1);  // the rectangle
  calls_.Call(PageEditContent::WriteBack, page_, kClient, 0);
  EXPECT_EQ(stored().find(" re"), std::string::npos);
  // Shows that the text is still stored after the first write-back, so its absence further down
  // must come from the second.
  EXPECT_NE(stored().find("BT"), std::string::npos);

  calls_.Call(PageEditWrite::RemoveObject, content, 0);  // the text
  calls_.Call(PageEditContent::WriteBack, page_, kClient, 0);
  // The second write-back is one that may wait. Reading the stream must bring it in first, or the
  // old "BT" would still be found.
  EXPECT_EQ(stored().find("BT"), std::string::npos);
  calls_.Call(PageEditContent::Release, page_, kClient, 0);
}
