// The capture after the first print over every document of the shared corpus: the passes run to
// their end without an error or a member Word's stand-in lacks, and every main-text paragraph
// gets its element.
#include <filesystem>

#include "module/capture/after_print_links.h"
#include "module/capture/comment_annotations.h"
#include "module/capture/drop_caps.h"
#include "module/capture/floating_shapes.h"
#include "module/capture/list_level_fonts.h"
#include "module/capture/paragraph_structure.h"
#include "module/capture/text_frame_paragraph_marks.h"
#include "module/capture/watermark_shapes.h"
#include "module/include/last_error.h"
#include "module/marking/inline_shape_links.h"
#include "module/marking/shape_transparency.h"
#include "platform/win/paths.h"
#include "standins/addin/option_lists.h"
#include "tests/module/print_colour/print_colour_fixture.h"
#include "tests/support/shared_folder.h"

namespace print_colour_test {
namespace {

// Opens each document of a shared folder, lays an empty PDF of matching page count beside it and
// runs the capture passes in sequence. The file names become the test parameters, so a document
// added to the folder gets its own test without a change here. The checks compare counts with what
// Word's object model reports for the same document, which keeps them valid for arbitrary content.
// Without the folder a single placeholder test is skipped.
std::filesystem::path CorpusFolder() {
  return std::filesystem::path(VLMX_SHARED_DIR) / "corpus" / "documents";
}

// Called while the tests are being registered, before any of them runs. A missing folder yields
// the placeholder "absent" and not an empty list, so there is still one test that can report the
// skip.
std::vector<std::string> CorpusDocuments() {
  std::vector<std::string> names;
  if (!std::filesystem::is_directory(CorpusFolder())) return {"absent"};
  for (const auto& entry : std::filesystem::directory_iterator(CorpusFolder()))
    if (entry.path().extension() == ".docx") names.push_back(entry.path().filename().string());
  // A directory is listed in no fixed order, so sorting keeps the order of the tests the same from
  // run to run.
  std::sort(names.begin(), names.end());
  return names;
}

class CorpusCapture : public PrintColourTest, public ::testing::WithParamInterface<std::string> {
 protected:
  /// Opens a corpus document over a printed PDF of as many pages as Word lays it out on.
  vlmx::DocPrepContext& OpenCorpusDocument(const std::filesystem::path& path) {
    document = application.Documents().Open(win::FromNativePath(path.string()));
    request->wordDocument = document.Object();
    // The document is also published through the global pointer, in addition to the request and
    // the context, so code that reads the global sees the same document.
    vlmx::g_spActiveDocument = document.Object();
    const int32_t pages = document.ComputeStatistics(kStatisticPages);
    // A Letter page of 612 by 792 points in fixed-point units, with the top edge given before the
    // right and the bottom.
    const pdf::FixedRect letter{0, 792 * pdf::kFixedOne, 612 * pdf::kFixedOne, 0};
    // NewPage hands back a page that is held, so it is released at once; the pages are appended
    // and stay blank.
    for (int32_t i = 0; i < pages; ++i)
      CallHost(pdf::DocModel::ReleasePage,
               CallHost(pdf::DocModel::NewPage, request->pdfDocument, pdf::kAfterLast, &letter));
    request->docPrep = vlmx::MakeDocPrepContext(false);
    vlmx::DocPrepContext& prep = *request->docPrep;
    prep.document = document.Object();
    prep.CreateElementTables();
    // The same count as the pages just added, so page numbers from Word stay within the PDF.
    prep.SetPageCount(pages);
    return prep;
  }
};

TEST_P(CorpusCapture, EveryPassRunsToItsEndAndEveryParagraphHasItsElement) {
  if (GetParam() == "absent") GTEST_SKIP() << test_support::kSharedFolderMissing;
  vlmx::ConversionSettings& settings = request->settings;
  // The link passes do their work only with their switches on. With the defaults they could return
  // early, and the test would prove little.
  settings.bookmarkOptionA = settings.bookmarkOptionB = settings.bookmarkOptionC = 1;
  settings.footnoteLinks = 1;
  request->commentOptions =
      com::Ptr<addin::IAddinCommentOptions>(com::Make<standins::addin::CommentOptions>().Get());
  vlmx::DocPrepContext& prep = OpenCorpusDocument(CorpusFolder() / GetParam());
  const int32_t paragraphs = document.Paragraphs().Count();

  vlmx::MarkTransparentShapes(prep);
  vlmx::ResetListLevelFonts(prep);
  vlmx::AppendParagraphMarkToTextFrames(prep);
  // Asserted because the passes below attach their results to the elements built here; without
  // them the rest has nothing to work on.
  ASSERT_TRUE(vlmx::ColorAndPopulateParagraphStructure(prep));
  vlmx::AttachDropCaps(prep, document);
  vlmx::AttachHyperlinksToElements(prep);
  vlmx::AcquireFieldsInfo(prep, document);
  vlmx::AcquireFootnotesAndEndnotes(prep);
  vlmx::AcquireXRefLinks(prep);
  vlmx::AcquireNonInlineShapesInfo(prep, document, *prep.elementTables[1]);
  vlmx::ColorShapeFills(prep);
  vlmx::CollectWatermarkShapes(prep, document);
  vlmx::ConvertCommentsToAnnots(prep, u"");
  vlmx::LinkInlineShapes(prep);

  EXPECT_EQ(prep.elementTables[0]->GetCount(), paragraphs);
  // There has to be one chunk for each page, including pages on which no paragraph starts.
  EXPECT_EQ(prep.elementTables[0]->PageChunkCount(), prep.pageCount);
  // The comment objects are still there after the conversion, so the list can be compared with the
  // document's own count.
  EXPECT_EQ(prep.comments.size(), static_cast<size_t>(document.Comments().Count()));
  // Most of the passes above are called without looking at a result, so an error inside one of
  // them shows only in this global.
  EXPECT_EQ(vlmx::g_nLastError, vlmx::last_error::Success);
}

INSTANTIATE_TEST_SUITE_P(Documents, CorpusCapture, ::testing::ValuesIn(CorpusDocuments()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           // GoogleTest accepts letters, digits and underscores in a parameter
                           // name, so "a-b.docx" becomes "a_b_docx". Names also have to be unique:
                           // two files that differ only in punctuation would collide.
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
}  // namespace print_colour_test
