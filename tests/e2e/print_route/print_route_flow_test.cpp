// The print route through its exports, with the real add-in, Word, printer and PDF library:
// what each step leaves in the first print, and that every failure saves nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

// qpdf's headers read this macro, so it has to stand before the include. At 4 they do without
// PointerHolder and hand out buffers as std::shared_ptr.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "module/capture/temp_doc_copy.h"
#include "module/include/conversion_context.h"
#include "module/include/exports.h"
#include "module/include/hft_table.h"
#include "module/include/last_error.h"
#include "module/include/request_globals.h"
#include "module/marking/doc_prep_context.h"
#include "module/tagging/print/page_tag_record.h"
#include "module/tagging/print/printed_page_tagger.h"
#include "module/workflow/create_structure.h"
#include "platform/addin/prog_ids.h"
#include "platform/addin/settings.h"
#include "platform/addin/word_object.h"
#include "platform/com/class_factory.h"
#include "platform/com/value_conversion.h"
#include "platform/pdf/struct_read.h"
#include "platform/win/module_table.h"
#include "platform/win/paths.h"
#include "platform/win/scoped_user_profile.h"
#include "platform/win/temp_folder.h"
#include "platform/word/all.h"
#include "standins/addin/install.h"
#include "standins/addin/session_hooks.h"
#include "standins/addin/settings_store.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/engine/install.h"
#include "standins/engine/source/document_source.h"
#include "standins/layout/document_layout.h"
#include "standins/pdflib/documents/document_registry.h"
#include "standins/pdflib/documents/save_events.h"
#include "standins/pdflib/install.h"
#include "standins/printer/install.h"
#include "standins/printer/printed_copy.h"
#include "standins/word/install.h"
#include "tests/support/engine_route/engine_route.h"
#include "tests/support/shell_run.h"

namespace {

using test_support::Bytes;

using namespace vlmx;
using ::testing::HasSubstr;
namespace s = addin::settings;
namespace fs = std::filesystem;
namespace build = standins::document::build;
using standins::printer::GlyphsAfterPrint;

/// The catalog facts the module writes: page layout, structure tree, mark, XMP.
struct Catalog {
  bool oneColumn = false;
  bool structTree = false;
  bool marked = false;
  std::string metadata;
};

// Reads the saved file from disk with qpdf, independently of the PDF library that the module
// writes through. A missing file makes processFile throw, which fails the test.
Catalog ReadCatalog(const std::string& path) {
  QPDF pdf;
  pdf.setSuppressWarnings(true);
  pdf.processFile(path.c_str());
  QPDFObjectHandle root = pdf.getRoot();
  Catalog catalog;
  // getKey gives a null object for a missing key, so a catalog without /PageLayout simply reads as
  // false here.
  catalog.oneColumn = root.getKey("/PageLayout").isNameAndEquals("/OneColumn");
  catalog.structTree = root.hasKey("/StructTreeRoot");
  QPDFObjectHandle mark = root.getKey("/MarkInfo");
  // The types are checked before the value is read: a missing /MarkInfo or a /Marked that is no
  // boolean counts as unmarked.
  catalog.marked =
      mark.isDictionary() && mark.getKey("/Marked").isBool() && mark.getKey("/Marked").getBoolValue();
  if (root.getKey("/Metadata").isStream()) {
    // The generalized level undoes filters such as Flate, so the XMP can be searched as plain
    // text.
    const auto data = root.getKey("/Metadata").getStreamData(qpdf_dl_generalized);
    catalog.metadata.assign(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
  }
  return catalog;
}

/// The decoded contents of every page, one after the other.
std::string PageContents(const std::string& path) {
  QPDF pdf;
  pdf.setSuppressWarnings(true);
  pdf.processFile(path.c_str());
  std::string contents;
  for (QPDFObjectHandle page : pdf.getAllPages()) {
    // A page's /Contents is taken to be a single stream; an array of streams would not pass
    // through getStreamData.
    const auto data = page.getKey("/Contents").getStreamData(qpdf_dl_generalized);
    contents.append(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
  }
  return contents;
}

/// A page tagging that does nothing; a cancel can be asked for at the first page.
class IdlePageTagger : public PrintedPageTagger {
 public:
  void ResetRunningMarkers() override {}
  // Raises the cancel from inside the structure pass, when both prints are already there and the
  // request is well under way. That moment can't be reached by asking before or after the call.
  void SetUpStructurePage(PageTagRecord&) override {
    if (cancel) standins::addin::RequestCancel();
  }
  void WalkPageContent(PageTagRecord&) override {}
  void TagPageTables(PageTagRecord&) override {}
  void WriteShapeLayoutAttributes(PageTagRecord&) override {}
  bool NeedsShapeFixups(const PageTagRecord&) override { return false; }
  void TagPageShapesAndArtifacts(PageTagRecord&) override {}
  void ReleaseStructurePage(PageTagRecord&) override {}
  void WriteTableAndListAttributes() override {}
  bool cancel = false;
};

// A test walks the route in order: Start writes and opens the document and begins the request,
// PrintFirst marks, prints and runs the step after the print, Print writes the second copy, and
// the structure step ends the request. The steps pass their state through g_pConversionContext and
// g_nLastError, so a test looks there after each one.
class PrintRouteFlowTest : public ::testing::Test {
 protected:
  PrintRouteFlowTest() {
    test_support::InstallForPrintRoute();
    const std::string stem = profile_.Home() + "/route-" + std::to_string(::getpid());
    source_ = stem + ".docx";
    first_ = stem + "-1.pdf";
    second_ = stem + "-2.pdf";
  }
  ~PrintRouteFlowTest() override {
    standins::addin::ClearCancel();
    test_support::UninstallAfterPrintRoute();
  }

  /// Opens the document in Word and starts a request with the given tagging and conformance.
  void Start(build::DocxBuilder document, bool tagging, int32_t conformance = 0) {
    std::ofstream(source_, std::ios::binary) << document.Bytes();
    word_ = word::Application(standins::word::NewApplication());
    word_.Documents().Open(win::FromNativePath(source_));
    // The settings are written before the request starts, because the request reads them into its
    // context at that point; a later change would not be seen there.
    standins::addin::WriteSetting(s::Tagging.id, com::ToVariant(tagging));
    standins::addin::WriteSetting(s::Conformance.id, com::ToVariant(conformance));
    const com::Dispatch addinWord(com::CreateInstance<com::IDispatch>(addin::kWordProgId));
    // The objects made in the argument list live until the end of this statement, so their raw
    // pointers hold for the whole call. Whatever the module needs afterwards it must keep by
    // references of its own.
    VellumixUseAppPointer(
        word_.Raw(), com::CreateInstance<com::IDispatch>(addin::kStatusDialogProgId).Get(),
        addinWord.Call<com::Ptr<com::IDispatch>>(addin::word_object::StringsObject.id).Get(),
        addinWord.Call<com::Ptr<com::IDispatch>>(addin::word_object::SettingsObject.id).Get());
    // A failed ASSERT leaves just this helper, not the test that called it, so tests that go on to
    // use the context check it again.
    ASSERT_NE(g_pConversionContext, nullptr);
  }
  void Print(const std::string& path) {
    standins::printer::WritePrintedCopy(word_.ActiveDocument().Raw(), win::FromNativePath(path));
  }
  /// The marking, the first print and the step after it.
  void PrintFirst(GlyphsAfterPrint glyphs = GlyphsAfterPrint::kRelease) {
    VellumixPrepareBeforeFirstPrint();
    ASSERT_EQ(g_nLastError, last_error::Success);
    standins::printer::WritePrintedCopy(word_.ActiveDocument().Raw(), win::FromNativePath(first_), glyphs);
    // Taken between the print and the next step, because without tagging that step already
    // rewrites the file. Tests compare the file with these bytes to prove that nothing was saved.
    printed_ = Bytes(first_);
    VellumixPrepareAfterFirstPrint(win::FromNativePath(first_).c_str());
  }
  std::u16string Windows(const std::string& path) const { return win::FromNativePath(path); }
  /// What the engine and the printer draw the active document from.
  com::Ptr<standins::engine::IEngineDocumentSource> ActiveSource() const {
    return com::Ptr<standins::engine::IEngineDocumentSource>::Adopt(
        standins::engine::QuerySource(word_.ActiveDocument().Raw()));
  }

  // Declared first, so it is destroyed last: the profile folder is still there while word_ is
  // released.
  const win::ScopedUserProfile profile_;
  std::string source_, first_, second_;
  std::string printed_;  ///< The first print as the printer wrote it.
  word::Application word_;
};

TEST_F(PrintRouteFlowTest, WithoutTagsTheStepAfterThePrintFinishesThePdfAndTheLastStepEndsTheRequest) {
  Start(build::DocxBuilder().Paragraph("Field notes"), false);
  PrintFirst();
  EXPECT_EQ(g_nLastError, last_error::Success);
  ASSERT_NE(g_pConversionContext, nullptr);
  EXPECT_TRUE(g_pConversionContext->pdfDocument.IsNone()) << "saved and closed";
  const Catalog catalog = ReadCatalog(first_);
  EXPECT_TRUE(catalog.oneColumn);
  EXPECT_FALSE(catalog.structTree);
  // The second print was not made, and the step still has to succeed: without tags its work is
  // just to end the request.
  VellumixCreateStructure(Windows(first_).c_str(), Windows(second_).c_str());
  EXPECT_EQ(g_pConversionContext, nullptr);
  EXPECT_EQ(g_nLastError, last_error::Success);
  EXPECT_FALSE(fs::exists(second_)) << "without tags the second print is not read";
}

TEST_F(PrintRouteFlowTest, APdfALevelGetsTheAddinsExtensionSchemasAlthoughTheRequestHasNoWordObject) {
  Start(build::DocxBuilder().Paragraph("Field notes"), false, 2);
  // Together with the check at the end this brackets the call: no add-in Word object exists before
  // or after it, so the schemas in the XMP must come from one made in between.
  ASSERT_FALSE(g_spAddinWord);
  PrintFirst();
  EXPECT_EQ(g_nLastError, last_error::Success);
  const Catalog catalog = ReadCatalog(first_);
  EXPECT_THAT(catalog.metadata, HasSubstr("pdfaid:part"));
  EXPECT_THAT(catalog.metadata, HasSubstr("pdfaExtension:schemas"));
  EXPECT_FALSE(g_spAddinWord) << "the object made for the call is released";
}

TEST_F(PrintRouteFlowTest, AFirstPrintThatCannotBeOpenedEndsTheRouteAsAFailure) {
  Start(build::DocxBuilder().Paragraph("Field notes"), false);
  VellumixPrepareBeforeFirstPrint();
  // The print between the two steps is left out on purpose, so the path names no file. The step
  // must report that and must not create one.
  VellumixPrepareAfterFirstPrint(Windows(first_).c_str());
  EXPECT_EQ(g_nLastError, last_error::Failure);
  EXPECT_FALSE(fs::exists(first_));
}

TEST_F(PrintRouteFlowTest, WithTagsTheFirstPrintStaysOpenWithOneSectionElementPerWordSection) {
  // One section break gives two sections, and the same two must show up as pages, as prepared
  // sections and as children of the structure root.
  Start(build::DocxBuilder().Paragraph("First part").SectionBreak().Paragraph("Second part"), true);
  PrintFirst();
  EXPECT_EQ(g_nLastError, last_error::Success);
  ASSERT_NE(g_pConversionContext, nullptr);
  ASSERT_FALSE(g_pConversionContext->pdfDocument.IsNone());
  EXPECT_EQ(g_pConversionContext->pageCount, 2);
  EXPECT_EQ(g_pConversionContext->docPrep->sections.size(), 2u);
  pdf::Element root;
  ASSERT_TRUE(CallHost(pdf::StructRead::Root, g_pConversionContext->pdfDocument, &root));
  EXPECT_EQ(CallHost(pdf::StructRead::RootKidCount, root), 2);
  // With tagging on, all changes so far live in the open PDF document, and the file on disk is
  // still exactly what the printer wrote.
  EXPECT_EQ(Bytes(first_), printed_) << "nothing is saved before the structure step";
}

/// The temporary Word 97-2003 copies left in the process's temporary folder.
int32_t TemporaryCopies() {
  int32_t copies = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(*win::ToNativePath(win::GetTempPathW())))
    copies += entry.path().filename().string().rfind("Pnd", 0) == 0 && entry.path().extension() == ".doc";
  return copies;
}

TEST_F(PrintRouteFlowTest, WordsSaveAsGivesTheCheckACopyThatIsKeptColoured) {
  Start(build::DocxBuilder().Paragraph("Field notes"), true);
  PrintFirst();
  ASSERT_NE(g_pConversionContext, nullptr);
  // The stored .docx is no Word 97-2003 file: copied as it is, the check keeps nothing.
  EXPECT_TRUE(g_pConversionContext->settings.tempCopyPath.Empty());
  EXPECT_EQ(TemporaryCopies(), 0);
  // Through Word's Save As the copy is a Word 97-2003 file whose paragraphs match Word's count.
  const int32_t savedView = g_nSavedViewType;
  g_nSavedViewType = 3;
  // Called directly with true to go through Word's Save As, as the route itself left no copy for
  // this document.
  EXPECT_TRUE(CheckTempDocCopy(*g_pConversionContext->docPrep, true));
  g_nSavedViewType = savedView;
  EXPECT_FALSE(g_pConversionContext->settings.tempCopyPath.Empty());
  EXPECT_EQ(TemporaryCopies(), 1);
  EXPECT_EQ(word_.Documents().Count(), 1) << "the copy is closed and the user's document open again";
  // Deleting the context is what removes the file, so the count falls from 1 to 0 here without a
  // structure step.
  DeleteConversionContext();
  EXPECT_EQ(TemporaryCopies(), 0) << "the copy serves one request";
}

TEST_F(PrintRouteFlowTest, TheStructureStepSavesTheTaggedFirstPrintAndEndsTheRequest) {
  Start(build::DocxBuilder().Paragraph("Field notes"), true);
  PrintFirst();
  Print(second_);
  // This tagger writes nothing, so the structure tree and the mark found in the saved catalog come
  // from the route around it.
  IdlePageTagger tagger;
  // The function behind the route is called instead of the export because it takes the tagger as
  // an argument.
  CreateStructure(Windows(first_), Windows(second_), tagger);
  EXPECT_EQ(g_nLastError, last_error::Success);
  EXPECT_EQ(g_pConversionContext, nullptr);
  const Catalog catalog = ReadCatalog(first_);
  EXPECT_TRUE(catalog.oneColumn);
  EXPECT_TRUE(catalog.structTree);
  EXPECT_TRUE(catalog.marked);
}

// The colour print after a first print that kept its glyphs reuses the lines of the recoloured
// paragraphs: it draws exactly what it draws after a first print that let go of them, and lets
// go of its own glyphs in the same way.
TEST_F(PrintRouteFlowTest, AColourPrintAfterAKeptFirstPrintDrawsWhatItDrawsAfterAReleasedOne) {
  build::DocxBuilder document;
  document.Heading(1, "Field notes");
  for (int i = 0; i < 30; ++i)
    document.Paragraph("Entry " + std::to_string(i) +
                       " has enough words to wrap over two lines of the page.");
  std::string colourPrints[2];
  // The released round fills colourPrints[0] and the kept round colourPrints[1], since the flag
  // kept serves as the index. Both rounds use the same file names, so whatever is needed later has
  // to be read before the next round overwrites it.
  for (const GlyphsAfterPrint glyphs : {GlyphsAfterPrint::kRelease, GlyphsAfterPrint::kKeepForNextPrint}) {
    const bool kept = glyphs == GlyphsAfterPrint::kKeepForNextPrint;
    // Start takes the builder by value, so the second round opens the same document again. The
    // structure step at the end of the round before has already ended its request.
    Start(document, true);
    PrintFirst(glyphs);
    ASSERT_EQ(g_nLastError, last_error::Success);
    const auto source = ActiveSource();
    ASSERT_TRUE(source && source->Layout() != nullptr);
    EXPECT_EQ(source->Layout()->HoldsGlyphs(), kept);
    // Read before the structure step, which saves the tagged result over the first print.
    const std::string firstPrint = PageContents(first_);
    Print(second_);
    // The second print runs with the printer's default choice for glyphs, so even the round that
    // kept them must end up holding none.
    EXPECT_FALSE(source->Layout()->HoldsGlyphs());
    colourPrints[kept] = PageContents(second_);
    EXPECT_NE(colourPrints[kept], firstPrint) << "the colour print shows the module's colours";
    IdlePageTagger tagger;
    CreateStructure(Windows(first_), Windows(second_), tagger);
    EXPECT_EQ(g_nLastError, last_error::Success);
  }
  // The decoded page contents are compared and not the files, so what counts is what is drawn.
  EXPECT_EQ(colourPrints[true], colourPrints[false]);
}

// When the colour print prints another document (the coloured copy), the glyphs kept for it go.
TEST_F(PrintRouteFlowTest, GlyphsKeptForAColourPrintOfAnotherDocumentAreLetGo) {
  Start(build::DocxBuilder().Paragraph("Field notes"), true);
  PrintFirst(GlyphsAfterPrint::kKeepForNextPrint);
  const auto source = ActiveSource();
  ASSERT_TRUE(source && source->Layout() != nullptr);
  EXPECT_TRUE(source->Layout()->HoldsGlyphs());
  // Stands in for the case where the next print is of another document: the release is asked for
  // on the document that kept its glyphs, and no second print is made.
  standins::printer::ReleaseKeptGlyphs(word_.ActiveDocument().Raw());
  EXPECT_FALSE(source->Layout()->HoldsGlyphs());
  // No structure step follows, so the test ends the request itself.
  DeleteConversionContext();
}

/// Counts the library's open documents whenever a save starts, for as long as it lives.
class OpenDocumentsAtSave {
 public:
  // Declared before the observation, whose callback writes into it through this: the list exists
  // before the first call can come and is still there when the observation ends. Because of that
  // captured pointer the object has to stay where it was made.
  std::vector<size_t> counts;

 private:
  standins::pdflib::SaveObservation observation_{[this](bool saving) {
    if (saving) counts.push_back(standins::pdflib::OpenDocumentCount());
  }};
};

// The second print serves only the comparison of pages: it is closed before the first is saved,
// so that the save has its room.
TEST_F(PrintRouteFlowTest, TheSecondPrintIsClosedBeforeTheFirstIsSaved) {
  Start(build::DocxBuilder().Paragraph("Field notes"), true);
  PrintFirst();
  Print(second_);
  // The first print is open at this point, while the second is just a file on disk, so this number
  // includes the first and not the second.
  const size_t before = standins::pdflib::OpenDocumentCount();
  IdlePageTagger tagger;
  // Made after both prints, so saves by the printer are not in the list and the structure step's
  // save stands alone in it.
  const OpenDocumentsAtSave atSave;
  CreateStructure(Windows(first_), Windows(second_), tagger);
  EXPECT_EQ(g_nLastError, last_error::Success);
  // Comparing with a list of one entry checks two things: there was exactly one save, and the
  // second print was closed by then. If before is 1, the save must see 1; a second print still
  // open would make it 2. Afterwards the first is closed as well, which leaves 0.
  EXPECT_EQ(atSave.counts, std::vector<size_t>{before});  // the first print alone
  EXPECT_EQ(standins::pdflib::OpenDocumentCount(), before - 1);
}

TEST_F(PrintRouteFlowTest, ACancelDuringTheStructurePassSavesNothing) {
  Start(build::DocxBuilder().Paragraph("Field notes"), true);
  PrintFirst();
  Print(second_);
  IdlePageTagger tagger;
  // The tagger asks for the cancel when its first page is set up, so both prints are open or have
  // been read by then and the step has to give up its work without a save.
  tagger.cancel = true;
  CreateStructure(Windows(first_), Windows(second_), tagger);
  EXPECT_EQ(g_nLastError, last_error::Cancelled);
  EXPECT_EQ(g_pConversionContext, nullptr);
  EXPECT_EQ(Bytes(first_), printed_);
}

TEST_F(PrintRouteFlowTest, ASecondPrintThatCannotBeOpenedSavesNothingAndFails) {
  Start(build::DocxBuilder().Paragraph("Field notes"), true);
  PrintFirst();
  IdlePageTagger tagger;
  // The second print was not made, so its path names no file. Unlike the route without tags, the
  // tagged route needs it and must fail, leaving the first print as the printer wrote it.
  CreateStructure(Windows(first_), Windows(second_), tagger);
  EXPECT_EQ(g_nLastError, last_error::Failure);
  EXPECT_EQ(g_pConversionContext, nullptr);
  EXPECT_EQ(Bytes(first_), printed_);
}

TEST_F(PrintRouteFlowTest, ACancelEarlierOnTheRouteLeavesTheLaterStepsNothingToDo) {
  Start(build::DocxBuilder().Paragraph("Field notes"), false);
  // Asked for after Start, so the request begins normally and the cancel is met by a later step,
  // which drops the context.
  standins::addin::RequestCancel();
  VellumixPrepareAfterFirstPrint(Windows(first_).c_str());
  EXPECT_EQ(g_pConversionContext, nullptr);
  EXPECT_EQ(g_nLastError, last_error::Cancelled);
  // With the cancel taken back, the later steps can be stopped by the missing context alone. They
  // must also leave the error as it is: Cancelled has to survive both calls, or the caller would
  // take the route for finished.
  standins::addin::ClearCancel();
  VellumixPrepareBeforeFirstPrint();
  VellumixCreateStructure(Windows(first_).c_str(), Windows(second_).c_str());
  EXPECT_EQ(g_nLastError, last_error::Cancelled);
  EXPECT_FALSE(fs::exists(first_));
}

/// The structure tree as pdfinfo prints it, its element types and texts one per line.
std::string StructText(const std::string& pdf) {
  std::string output;
  if (FILE* pipe = ::popen(("pdfinfo -struct-text '" + pdf + "' 2>/dev/null").c_str(), "r")) {
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    ::pclose(pipe);
  }
  return output;
}

TEST_F(PrintRouteFlowTest, TwoSectionsBecomeTwoSectElementsWithOneParagraphElementPerParagraphInOrder) {
  build::DocxBuilder document;
  for (int i = 1; i <= 3; ++i) document.Paragraph("First section line " + std::to_string(i));
  document.SectionBreak();
  for (int i = 1; i <= 3; ++i) document.Paragraph("Second section line " + std::to_string(i));
  Start(document, true);
  PrintFirst();
  Print(second_);
  // The export runs the module's own tagging here, not the idle tagger, so the whole tree can be
  // compared as text.
  VellumixCreateStructure(Windows(first_).c_str(), Windows(second_).c_str());
  ASSERT_EQ(g_nLastError, last_error::Success);
  EXPECT_EQ(StructText(first_),
            "Sect\n"
            "  P (block)\n    \"First section line 1\"\n"
            "  P (block)\n    \"First section line 2\"\n"
            "  P (block)\n    \"First section line 3\"\n"
            "Sect\n"
            "  P (block)\n    \"Second section line 1\"\n"
            "  P (block)\n    \"Second section line 2\"\n"
            "  P (block)\n    \"Second section line 3\"\n");
}

// The 2600 paragraphs are more than the 2500 colour indexes after which the expected main-text
// colour starts again at 1 in temp_doc_copy_test.cpp. Both the number of elements and the order
// around the section break are checked, so that lost, doubled or swapped paragraphs show.
TEST_F(PrintRouteFlowTest, TwentySixHundredParagraphsInTwoSectionsKeepOneParagraphElementEach) {
  constexpr int kPerSection = 1300;
  build::DocxBuilder document;
  for (int i = 1; i <= kPerSection; ++i)
    document.Paragraph("Line " + std::to_string(i) + " of the first part");
  document.SectionBreak();
  for (int i = 1; i <= kPerSection; ++i)
    document.Paragraph("Line " + std::to_string(i) + " of the second part");
  Start(document, true);
  PrintFirst();
  Print(second_);
  VellumixCreateStructure(Windows(first_).c_str(), Windows(second_).c_str());
  ASSERT_EQ(g_nLastError, last_error::Success);
  const std::string tree = StructText(first_);
  size_t sects = 0, paragraphs = 0;
  // Searching on from at + 1 finds each match once, as neither search text can overlap itself.
  for (size_t at = tree.find("Sect\n"); at != std::string::npos; at = tree.find("Sect\n", at + 1)) ++sects;
  for (size_t at = tree.find("  P (block)"); at != std::string::npos; at = tree.find("  P (block)", at + 1))
    ++paragraphs;
  EXPECT_EQ(sects, 2u);
  EXPECT_EQ(paragraphs, 2u * kPerSection);
  // The quotes belong to the search text, so it matches an element's whole text: a paragraph
  // joined with its neighbour would not be found.
  const size_t firstLast = tree.find("\"Line 1300 of the first part\"");
  const size_t secondFirst = tree.find("\"Line 1 of the second part\"");
  ASSERT_NE(firstLast, std::string::npos);
  EXPECT_LT(firstLast, secondFirst);
  EXPECT_LT(tree.find("\"Line 1299 of the first part\""), firstLast);
}

}  // namespace
