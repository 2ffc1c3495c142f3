// Word's own document object handed to the engine: the engine reaches the model and the layout
// behind it, draws what Word shows and follows Word's selection.
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/com/error_observer.h"
#include "platform/engine/environment.h"
#include "platform/engine/exports.h"
#include "platform/engine/options.h"
#include "platform/engine/result.h"
#include "platform/pdf/engine_hft_set.h"
#include "platform/win/module_table.h"
#include "platform/win/paths.h"
#include "platform/word/all.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/engine/install.h"
#include "standins/engine/source/document_source.h"
#include "standins/engine/testing/engine_test_host.h"
#include "standins/engine/testing/tag_tree_dump.h"
#include "standins/layout/document_layout.h"
#include "standins/pdflib/tables/library_tables.h"
#include "standins/word/install.h"

namespace {

using standins::document::build::DocxBuilder;
using standins::document::build::Hyperlink;
using standins::document::build::PageBreak;
using standins::document::build::Picture;

using standins::engine::testing::LibraryTables;

// The caller must pair the function type with the export's name, since the type comes from the
// template argument alone.
template <typename Function>
Function* Export(std::string_view name) {
  return win::ProcAs<Function>(win::GetProcAddress(win::LoadLibraryW(engine::kEngineModuleName), name));
}

// The engine is started once for all tests of the process, and the first outcome, good or bad, is
// what later calls get.
bool StartEngine() {
  static const bool started = [] {
    standins::engine::Install();
    const pdf::EngineHftSet tables = LibraryTables();
    return Export<engine::InitLibsFunction>(engine::kInitLibsExport)(&tables) >= 0;
  }();
  return started;
}

// Gives each test its own Word application and a document file on disk. The recorder is declared
// first, so it is there before Word is installed and goes after the application. A test should
// call Open once, as path remembers one file and TearDown removes only that.
class WordEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    standins::word::Install();
    application = word::Application::Create();
  }
  void TearDown() override {
    for (const com::ErrorReport& gap : recorder.Gaps()) ADD_FAILURE() << gap.place << ": " << gap.message;
    std::filesystem::remove(path);
  }

  word::Document Open(const DocxBuilder& builder) {
    static std::atomic<int> counter{0};
    // The process id keeps test processes running side by side apart, and the counter keeps the
    // tests within one process apart.
    path = std::filesystem::temp_directory_path() /
           ("vlmx-word-engine-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".docx");
    std::ofstream(path, std::ios::binary) << builder.Bytes();
    return application.Documents().Open(win::FromNativePath(path.string()));
  }

  /// The document's tag tree as the engine draws it through Word's document object.
  std::string ConvertedTree(const word::Document& document) {
    EXPECT_TRUE(StartEngine());
    engine::EngineOptions options;
    options.tagging = 1;
    options.dynamicViewOff = 1;
    engine::EngineEnvironment environment;
    // The engine gets Word's own object here, and the tree is read from the PDF document in
    // memory; this method saves nothing to the output path.
    environment.document = document.Raw();
    environment.outputPath = u"Z:\\tmp\\out.pdf";
    pdf::Document pdfDocument;
    engine::EngineResult result;
    const int32_t status = Export<engine::ConvertDocFunction>(engine::kConvertDocExport)(
        engine::kConvertVersion, &options, &environment, &pdfDocument, &result);
    EXPECT_EQ(status, 0);
    // EXPECT_EQ lets the method go on, so it leaves here before dumping a document that a failed
    // conversion may not have filled in.
    if (status != 0) return {};
    return standins::engine::testing::DumpTagTree(pdfDocument, {});
  }

  com::ErrorRecorder recorder;
  word::Application application;
  std::filesystem::path path;
};

// Links and pictures after the first paragraph: the layout counts positions from each paragraph's
// start, Word's document and its links from the story's.
TEST_F(WordEngineTest, LinksAndPicturesPastTheFirstParagraphKeepTheirElements) {
  // The first paragraph has 37 characters and its mark, so the second starts at 38 in the story
  // but at 0 in its own layout. With a link or picture only in the first paragraph both counts
  // would agree, and a mix-up of the two would go unnoticed.
  DocxBuilder builder;
  builder.Paragraph("A first paragraph that holds no link.")
      .Paragraph("Before the link ", Hyperlink("https://example.org/", "example"), " after.")
      .Paragraph("A picture: ", Picture("a red square"));
  const word::Document document = Open(builder);
  const std::string tree = ConvertedTree(document);
  EXPECT_NE(tree.find("Link"), std::string::npos) << tree;
  EXPECT_NE(tree.find("a red square"), std::string::npos) << tree;
}

TEST_F(WordEngineTest, TheSourceFollowsWordsSelectionAndEndsWithTheDocument) {
  DocxBuilder builder;
  builder.Paragraph("One two three");
  word::Document document = Open(builder);
  // Positions count from 0 and the end is exclusive: 4 to 7 is the word "two".
  application.Selection().SetRange(4, 7);
  standins::engine::IEngineDocumentSource* source = standins::engine::QuerySource(document.Raw());
  ASSERT_NE(source, nullptr);
  standins::engine::StoryRange range;
  ASSERT_TRUE(source->Selection(&range));
  EXPECT_EQ(range.start, 4);
  EXPECT_EQ(range.end, 7);
  EXPECT_NE(source->Model(), nullptr);
  EXPECT_NE(source->Layout(), nullptr);
  source->Release();
  document.Close(word::WdSaveOptions::DoNotSave);
  // The test still holds the Word object, but once the document is closed there is no source
  // behind it any more.
  EXPECT_EQ(standins::engine::QuerySource(document.Raw()), nullptr);
}

// A layout let go of is made afresh, glyphs and all, by the next question of place, which it
// answers as before.
TEST_F(WordEngineTest, AReleasedLayoutIsLaidOutAgainWhenNextAsked) {
  DocxBuilder builder;
  builder.Paragraph("First page").Paragraph(PageBreak(), "Second page");
  word::Document document = Open(builder);
  standins::engine::IEngineDocumentSource* source = standins::engine::QuerySource(document.Raw());
  ASSERT_NE(source, nullptr);
  ASSERT_EQ(source->Layout()->PageCount(), 2);
  const word::Range second = document.Paragraphs().Item(2).Range();
  ASSERT_EQ(second.PageNumber(), 2);
  // Dropping the glyphs first marks the old layout. If ReleaseLayout kept it, the page number
  // could still come out as 2, but HoldsGlyphs would be false.
  source->Layout()->ReleaseGlyphs();
  source->ReleaseLayout();
  // Asked before Layout is called again, so that Word's question of place, and not the test's own
  // call, brings the layout back. Layout is fetched anew each time because a pointer from before
  // the release may be stale.
  EXPECT_EQ(second.PageNumber(), 2);
  EXPECT_TRUE(source->Layout()->HoldsGlyphs()) << "the layout was not made afresh";
  EXPECT_EQ(source->Layout()->PageCount(), 2);
  source->Release();
  document.Close(word::WdSaveOptions::DoNotSave);
}

}  // namespace
