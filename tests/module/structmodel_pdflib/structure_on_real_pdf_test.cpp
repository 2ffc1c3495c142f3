// The structure model on the real PDF library, loaded and started by the module's own loader:
// elements made by the module, queries over a tagged page, strings written into the file.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/include/host_library_loader.h"
#include "module/structmodel/content_queries.h"
#include "module/structmodel/element_bbox.h"
#include "module/structmodel/element_creation.h"
#include "module/structmodel/pdf_text.h"
#include "module/structmodel/struct_atoms.h"
#include "platform/com/error_observer.h"
#include "platform/pdf/base_extra.h"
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

namespace {

using namespace vlmx;
using pdf::ContentKind;

// Builds a one-page PDF through the library, tags it with the module's own element functions and
// queries the structure before and after saving. SetUp starts the library and makes a page with
// one text object and one rectangle. The tests wrap these in containers, hang the containers below
// structure elements and ask the module for boxes, paths and references. The saved file is then
// judged by qpdf and pdfinfo, which read it without the module.
constexpr pdf::ContentClientId kClient = 1;
constexpr std::u16string_view kModuleFile = u"VLMXWord.dll";

/// A text object of three runs and a filled rectangle.
constexpr const char* kPageText =
    "BT /F1 12 Tf 72 700 Td (Hello ) Tj (tagged ) Tj (world) Tj ET\n"
    "0 0 1 rg 72 680 200 2 re f\n";

// Collects standard output and standard error together, in pieces of up to 4096 bytes until the
// end. If the command cannot be started the result is empty, and the exit status is not kept, so
// callers have to look for a text that proves success.
std::string RunCommand(const std::string& command) {
  std::string output;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  for (char buffer[4096]; pipe != nullptr;) {
    const std::size_t read = fread(buffer, 1, sizeof buffer, pipe);
    if (read == 0) break;
    output.append(buffer, read);
  }
  if (pipe != nullptr) pclose(pipe);
  return output;
}

// Holds one started library, one document and the edited content of its page for the length of a
// test. The members are filled in dependency order: library, frame, document, page, page text,
// page content.
class StructureOnRealPdfTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The library is installed and the module file is registered and loaded before the loader
    // runs. TearDown takes the steps back in the opposite direction.
    standins::pdflib::Install();
    win::RegisterBuiltinModule(kModuleFile, {});
    win::LoadLibraryW(kModuleFile);
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test calls into a
    // library that did not start. TearDown still runs.
    ASSERT_EQ(EnsureHostLibraryLoaded(g_HostLibraryLoaderState, false), 1);
    // The random suffix keeps runs that share the temporary folder from writing over each other's
    // files.
    folder_ =
        std::filesystem::temp_directory_path() / ("structmodel-" + std::to_string(std::random_device()()));
    std::filesystem::create_directories(folder_);
    frame_ = std::make_unique<HostFrame>();
    document_ = CallHost(pdf::DocModel::Create);
    objects_ = CallHost(pdf::DocModel::ObjDocumentOf, document_);
    // The order is left, top, right, bottom, in fixed-point units: 595 by 842 points with the
    // origin at the lower left.
    const pdf::FixedRect a4{0, 842 * pdf::kFixedOne, 595 * pdf::kFixedOne, 0};
    page_ = CallHost(pdf::DocModel::NewPage, document_, pdf::kAfterLast, &a4);
    pageDictionary_ = CallHost(pdf::DocModel::PageDictionary, page_);
    // The stream has to be in the page dictionary before the page content is acquired, because the
    // content objects that the tests wrap come from it.
    GiveThePageText();
    content_ = CallHost(pdf::PageEditContent::Acquire, page_, kClient, 0);
  }

  void TearDown() override {
    // The frame goes first, while the library that it was made for is still loaded.
    frame_.reset();
    UnloadHostLibrary();
    ClearHostLibraryLoadMark();
    win::FreeLibrary(win::GetModuleHandleW(kModuleFile));
    win::RemoveBuiltinModule(kModuleFile);
    // With an error code the removal reports a failure instead of throwing, so a leftover file
    // cannot fail the test.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  pdf::Object Name(const char* name) {
    return CallHost(pdf::PdfObj::NewName, objects_, false, MakeAtom(name));
  }

  // Gives the page a Helvetica font under the name F1, which the text in the stream selects, and
  // then the stream itself. Helvetica is one of the standard PDF fonts, so no font file is
  // embedded.
  void GiveThePageText() {
    const pdf::Object font = CallHost(pdf::PdfObj::NewDictionary, objects_, true, 4);
    CallHost(pdf::PdfObj::DictPutByKey, font, "Type", Name("Font"));
    CallHost(pdf::PdfObj::DictPutByKey, font, "Subtype", Name("Type1"));
    CallHost(pdf::PdfObj::DictPutByKey, font, "BaseFont", Name("Helvetica"));
    CallHost(pdf::PdfObj::DictPutByKey, font, "Encoding", Name("WinAnsiEncoding"));
    const pdf::Object fonts = CallHost(pdf::PdfObj::NewDictionary, objects_, false, 1);
    CallHost(pdf::PdfObj::DictPutByKey, fonts, "F1", font);
    // The fonts are added to the resource dictionary that the new page already has, so this relies
    // on the page being created with one.
    const pdf::Object resources = CallHost(pdf::PdfObj::DictGetByKey, pageDictionary_, "Resources");
    CallHost(pdf::PdfObj::DictPutByKey, resources, "Font", fonts);
    const std::string text = kPageText;
    // The memory stream is given the bytes of the local string, which therefore has to live until
    // the source is closed below.
    const pdf::HostStream source =
        CallHost(pdf::PendSupport::NewMemoryReadStream, text.data(), static_cast<int64_t>(text.size()));
    // A PDF stream must be an indirect object, hence the first true. The source is closed after
    // the stream object has been made from it.
    const pdf::Object stream = CallHost(pdf::PdfObj::NewStream, objects_, true, source, int64_t{0}, true,
                                        pdf::Object(), pdf::Object(), int64_t{-1});
    CallHost(pdf::PendSupport::CloseStream, source);
    CallHost(pdf::PdfObj::DictPutByKey, pageDictionary_, "Contents", stream);
  }

  /// Moves the page object at an index into a new container of a tag, at the same place; the
  /// container as the page content holds it.
  pdf::ContentObject WrapPageObject(int32_t index, const char* tag) {
    // The object is put into the container's content before it is removed from the page, so it
    // stays held by a content throughout the move.
    const pdf::ContentObject object = CallHost(pdf::PageEditRead::ObjectAt, content_, index);
    const pdf::ContentObject container =
        CallHost(pdf::PageEditWrite::NewContainer, MakeAtom(tag), pdf::Object(), true);
    const pdf::Content inner = CallHost(pdf::PageEditWrite::NewContent);
    CallHost(pdf::PageEditWrite::InsertObject, inner, pdf::kInsertLast, object);
    CallHost(pdf::PageEditWrite::SetContainerContent, container, inner);
    CallHost(pdf::PageEditWrite::RemoveObject, content_, index);
    // Insertion is behind the given index, so index - 1 restores the old place: for index 0 the
    // container goes behind -1, which is the front. The number of page objects is unchanged, and
    // later indexes stay valid.
    CallHost(pdf::PageEditWrite::InsertObject, content_, index - 1, container);
    return CallHost(pdf::PageEditRead::ObjectAt, content_, index);
  }

  pdf::FixedRect BoxOf(pdf::ContentObject object) {
    pdf::FixedRect box;
    CallHost(pdf::PageEditRead::BoundingBox, object, &box);
    return box;
  }

  std::string Save() {
    // The edits live in the acquired content until they are written back. Without this step the
    // saved page would lack the containers.
    CallHost(pdf::PageEditContent::WriteBack, page_, kClient, 0);
    const std::string path = (folder_ / "tagged.pdf").string();
    // The converted path is kept in a variable so that the pointer passed on below stays valid
    // during the call.
    const std::u16string windowsPath = win::FromNativePath(path);
    pdf::SaveParams params;
    params.target = MakeHostFilePath(windowsPath.c_str());
    CallHost(pdf::DocModel::Save, document_, &params);
    // The host path belongs to the caller and is released after the save has used it.
    CallHost(pdf::PendSupport::ReleasePath, CallHost(pdf::PendSupport::DefaultFileSystem), params.target);
    return path;
  }

  win::ScopedUserProfile profile_;
  com::ErrorRecorder errors_;
  std::filesystem::path folder_;
  std::unique_ptr<HostFrame> frame_;
  pdf::Document document_;
  pdf::ObjDocument objects_;
  pdf::Page page_;
  pdf::Object pageDictionary_;
  pdf::Content content_;
};

TEST_F(StructureOnRealPdfTest, TaggedPageAnswersTheQueriesAndSaves) {
  const ElementCreation pdfA{document_, objects_, true, false};
  pdf::Element root;
  // The root has to exist before the section can be attached to it. The inserts below give root,
  // section, and under the section a paragraph followed by a figure.
  CallHost(pdf::StructWrite::CreateRoot, document_, &root);
  const pdf::Element section = NewStructElement(pdfA, GetSectAtom());
  const pdf::Element paragraph = NewStructElement(pdfA, GetPAtom());
  const pdf::Element figure = NewStructElement(pdfA, GetFigureAtom());
  CallHost(pdf::StructWrite::InsertKid, root, section, pdf::kInsertLast);
  CallHost(pdf::StructWrite::InsertKid, section, paragraph, pdf::kInsertLast);
  CallHost(pdf::StructWrite::InsertKid, section, figure, pdf::kInsertLast);

  const pdf::ContentObject text = WrapPageObject(0, "P");
  // The rectangle is still at index 1, because wrapping the text replaced one object by one
  // container.
  const pdf::ContentObject rule = WrapPageObject(1, "Figure");
  // These kids tie the elements to the page content. The box and path queries below reach the
  // containers through them.
  CallHost(pdf::StructWrite::InsertMarkedContentKid, paragraph, pageDictionary_, text, pdf::kInsertLast);
  CallHost(pdf::StructWrite::InsertMarkedContentKid, figure, pageDictionary_, rule, pdf::kInsertLast);

  pdf::FixedRect sectionBox;
  GetStructElemBBox(section, &sectionBox, {}, false);
  // The section has no content of its own, so its box must be the union of the boxes of the two
  // containers below it.
  pdf::FixedRect expected = BoxOf(text);
  UnionFixedRect(BoxOf(rule), expected);
  EXPECT_EQ(sectionBox, expected);
  pdf::FixedRect ruleOnly;
  // Passing a list of objects narrows the box to them: with the rule alone, the text no longer
  // counts although it is still below the section.
  GetStructElemBBox(section, &ruleOnly, {rule}, false);
  EXPECT_EQ(ruleOnly, BoxOf(rule));

  EXPECT_FALSE(ContainsPathObject(paragraph));
  // The search goes down from the section through the figure and its container to the rectangle.
  // The paragraph holds text alone, which is why it answers no above.
  const pdf::ContentObject path = FindFirstPathObject(section);
  ASSERT_FALSE(path.IsNone());
  EXPECT_EQ(CallHost(pdf::PageEditRead::Kind, path), ContentKind::Path);
  EXPECT_TRUE(ContentHasNonImage(CallHost(pdf::PageEditRead::ContainerContent, rule)));

  const pdf::Element link = NewStructElement(pdfA, GetLinkAtom());
  CallHost(pdf::StructWrite::InsertKid, paragraph, link, pdf::kInsertLast);
  // The link area reaches from 72 to 120 points across and from 700 to 712 points up.
  const pdf::FixedRect area{72 * pdf::kFixedOne, 712 * pdf::kFixedOne, 120 * pdf::kFixedOne,
                            700 * pdf::kFixedOne};
  const pdf::Annotation annotation =
      CallHost(pdf::DocModel::CreateAnnotation, page_, pdf::kAfterLast, GetLinkAtom(), &area);
  // A link element refers to its annotation through the annotation's dictionary, as an object
  // reference and not as marked content.
  CallHost(pdf::StructWrite::InsertObjectReferenceKid, link, pageDictionary_,
           CallHost(pdf::DocModel::AnnotationDictionary, annotation), pdf::kInsertLast);
  std::vector<pdf::Annotation> links;
  CollectLinkAnnotRefs(link, links);
  ASSERT_EQ(links.size(), 1u);
  // The reference lies two levels down, below the paragraph and its link, so the query has to
  // descend.
  EXPECT_TRUE(ContainsObjectReference(section));
  CallHost(pdf::PdfObj::DictPut, link, MakeAtom("ActualText"),
           MakeCosTextString(objects_, false, u"Caf\u00E9"));
  // The language is plain ASCII and is expected in the file as a literal string, unlike the text
  // above with its accented letter.
  CallHost(pdf::PdfObj::DictPut, paragraph, MakeAtom("Lang"), MakeCosUtf8String(objects_, false, u"de-DE"));

  const std::string saved = Save();
  const std::string check = RunCommand("qpdf --check '" + saved + "'");
  EXPECT_NE(check.find("No syntax or stream encoding errors"), std::string::npos) << check;
  const std::string tree = RunCommand("pdfinfo -struct-text '" + saved + "'");
  EXPECT_NE(tree.find("Figure"), std::string::npos) << tree;
  EXPECT_NE(tree.find("Link"), std::string::npos) << tree;
  // This form of the file has uncompressed streams and no object streams, so the dictionaries can
  // be searched as plain text.
  const std::string plain = RunCommand("qpdf --qdf --object-streams=disable '" + saved + "' -");
  EXPECT_NE(plain.find("/Type /StructElem"), std::string::npos);
  EXPECT_NE(plain.find("/Lang (de-DE)"), std::string::npos);
  // The string is UTF-16 with the high byte first, behind the byte order mark feff: 0043, 0061,
  // 0066 and 00e9 are the four letters of the word.
  EXPECT_NE(plain.find("/ActualText <feff00430061006600e9>"), std::string::npos);
  EXPECT_TRUE(errors_.Gaps().empty());
}

TEST_F(StructureOnRealPdfTest, NamesAndPathsThroughTheLibrary) {
  EXPECT_EQ(CopyCosNameAsUnicode(Name("Heading1"), pdf::kTextUtf16), u"Heading1");
  // An object that is not a name gives no value at all, so a caller can tell it from a name.
  EXPECT_EQ(CopyCosNameAsUnicode(CallHost(pdf::PdfObj::NewInteger, objects_, false, 3), pdf::kTextUtf16),
            std::nullopt);
  // The path is made and released without a file being opened, so nothing has to exist at that
  // place.
  const pdf::HostPath path = MakeHostFilePath(u"Z:\\tmp\\a.pdf");
  EXPECT_FALSE(path.IsNone());
  CallHost(pdf::PendSupport::ReleasePath, CallHost(pdf::PendSupport::DefaultFileSystem), path);
  EXPECT_TRUE(errors_.Gaps().empty());
}

}  // namespace
