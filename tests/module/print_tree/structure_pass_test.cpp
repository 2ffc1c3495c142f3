// The print route's structure pass over the printed pages, with a page tagging that records
// its steps and fails where a case asks it to.
#include <gtest/gtest.h>

#include <stdexcept>

#include "module/include/hft_table.h"
#include "module/include/last_error.h"
#include "module/marking/doc_prep_context.h"
#include "module/structmodel/paragraph.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/print/filled_paragraphs.h"
#include "module/tagging/print/page_tag_record.h"
#include "module/tagging/print/printed_page_tagger.h"
#include "module/tagging/print/structure_pass.h"
#include "platform/com/object.h"
#include "platform/pdf/pdf_obj.h"
#include "standins/addin/install.h"
#include "standins/addin/status_dialog.h"
#include "standins/addin/word_object.h"
#include "tests/module/print_tree/print_tree_fixture.h"
#include "tests/module/print_tree/tree_dump.h"

namespace print_tree_test {
namespace {

/// Records each step as "<step><page>", and throws at the steps it is told to.
class RecordingTagger : public vlmx::PrintedPageTagger {
 public:
  void ResetRunningMarkers() override { steps += "reset "; }
  void SetUpStructurePage(vlmx::PageTagRecord& page) override { Step("setup", page); }
  void WalkPageContent(vlmx::PageTagRecord& page) override { Step("walk", page); }
  void TagPageTables(vlmx::PageTagRecord& page) override { Step("tables", page); }
  void WriteShapeLayoutAttributes(vlmx::PageTagRecord& page) override { Step("shapes", page); }
  // With false here the pass does not call TagPageShapesAndArtifacts, so "fixups" is in none of
  // the expected step strings.
  bool NeedsShapeFixups(const vlmx::PageTagRecord&) override { return false; }
  void TagPageShapesAndArtifacts(vlmx::PageTagRecord& page) override { Step("fixups", page); }
  void ReleaseStructurePage(vlmx::PageTagRecord& page) override { Step("release", page); }
  void WriteTableAndListAttributes() override { steps += "lists"; }

  std::string steps;
  std::string failAt;  ///< "setup1" fails the set-up of page 1.
  const vlmx::DocPrepContext* context = nullptr;

 private:
  // The step is noted before the throw, so a failing step still shows in the string. The context
  // has to be set before the pass runs, because each step checks that the context's current page
  // is the very record it was given.
  void Step(const char* name, vlmx::PageTagRecord& page) {
    const std::string step = name + std::to_string(page.m_pageIndex);
    EXPECT_EQ(context->currentPage, &page) << step;
    steps += step + " ";
    if (step == failAt) throw std::runtime_error(step);
  }
};

class StructurePassTest : public PrintTreeTest {
 protected:
  void SetUp() override {
    PrintTreeTest::SetUp();
    standins::addin::Install();
    // The test keeps its own pointer to the dialog that the request uses as progress sink, so that
    // it can cancel the pass from outside.
    status = com::Make<standins::addin::StatusDialog>();
    request->progressSink = com::Ptr<addin::IAddinProgress>(status.Get());
    request->addinStrings = com::Ptr<addin::IAddinStrings>(com::Make<standins::addin::StringsObject>().Get());
    request->docPrep->pageCount = 3;
    // The base SetUp has made the context by now; the tagger only borrows it from the request.
    tagger.context = request->docPrep.get();
  }
  std::string MarkInfo() {
    const pdf::Object catalog = vlmx::CallHost(pdf::PdfObj::Catalog, request->pdfObjDocument);
    return DumpValue(vlmx::CallHost(pdf::PdfObj::DictGet, catalog, vlmx::MakeAtom("MarkInfo")));
  }

  com::Ptr<standins::addin::StatusDialog> status;
  RecordingTagger tagger;
};

TEST_F(StructurePassTest, TagsEveryPageThenTheListsAndMarkInfo) {
  vlmx::BuildStructureFromTree(*request->docPrep, tagger);
  EXPECT_EQ(tagger.steps,
            "reset setup0 walk0 tables0 shapes0 release0 setup1 walk1 tables1 shapes1 release1 "
            "setup2 walk2 tables2 shapes2 release2 lists");
  // The current page is set only while a page is being worked on; leaving it set would keep a
  // pointer to a record the pass is done with.
  EXPECT_EQ(request->docPrep->currentPage, nullptr);
  EXPECT_EQ(MarkInfo(), "<<Marked=true LetterspaceFlags=0>>");
  EXPECT_EQ(vlmx::g_nLastError, vlmx::last_error::Success);
}

// A failed set-up skips the walk, the tables and the shapes of that page, but the page is still
// released and the next one starts as usual. A failed walk is milder: the tables and shapes of the
// same page still run.
TEST_F(StructurePassTest, FailuresInsideAPageStayInThatPage) {
  tagger.failAt = "setup1";
  vlmx::BuildStructureFromTree(*request->docPrep, tagger);
  EXPECT_EQ(tagger.steps,
            "reset setup0 walk0 tables0 shapes0 release0 setup1 release1 "
            "setup2 walk2 tables2 shapes2 release2 lists");
  tagger.steps.clear();
  tagger.failAt = "walk0";
  vlmx::BuildStructureFromTree(*request->docPrep, tagger);
  EXPECT_NE(tagger.steps.find("walk0 tables0 shapes0 release0"), std::string::npos) << tagger.steps;
}

// Unlike the failures above, this one leaves the pass as an exception. The page is released and
// the current page cleared on the way out, but neither the other pages nor the lists are reached.
TEST_F(StructurePassTest, ShapeAttributeFailuresEndThePass) {
  tagger.failAt = "shapes0";
  EXPECT_THROW(vlmx::BuildStructureFromTree(*request->docPrep, tagger), std::runtime_error);
  EXPECT_EQ(tagger.steps, "reset setup0 walk0 tables0 shapes0 release0 ");
  EXPECT_EQ(request->docPrep->currentPage, nullptr);
}

// The failure comes back on each page and the fifth one ends the pass. Pages count from 0, so the
// fifth is page 4 and page 5 must not be set up. The pass ends with an error code and not with an
// exception, and writes neither lists nor mark information.
TEST_F(StructurePassTest, FifthPageFailureEndsThePassAsAFailure) {
  request->docPrep->pageCount = 6;
  request->docPrep->CreateElementTables();
  auto* paragraph = new vlmx::CParagraph();
  request->docPrep->elementTables.front()->AddElement(0, 0, paragraph);
  // A handle with no content object behind it.
  paragraph->m_container = pdf::ContentObject(0xDEAD);  // its release fails on every page
  vlmx::MarkParagraphFilled(*paragraph);
  vlmx::BuildStructureFromTree(*request->docPrep, tagger);
  // Puts the handle back to none once the pass is over, so that nothing later tries to use it.
  paragraph->m_container = {};
  EXPECT_EQ(vlmx::g_nLastError, vlmx::last_error::Failure);
  EXPECT_EQ(tagger.steps.find("setup5"), std::string::npos) << tagger.steps;
  EXPECT_EQ(tagger.steps.find("lists"), std::string::npos) << tagger.steps;
  EXPECT_EQ(MarkInfo(), "?");
}

/// Fills paragraph p of the first element table on page p, and notes the container flags of all
/// of them when the page's elements are attached.
class FillingTagger : public RecordingTagger {
 public:
  // Replaces the recorded step, so no "walk" shows up in this tagger's string. The page index
  // picks the paragraph, so there must be at least as many paragraphs as pages; at() throws
  // otherwise.
  void WalkPageContent(vlmx::PageTagRecord& page) override {
    vlmx::MarkParagraphFilled(*paragraphs.at(static_cast<size_t>(page.m_pageIndex)));
  }
  // Runs after the walk and before the page's paragraphs are released, so the paragraph just
  // filled is the one that shows 0.
  void TagPageTables(vlmx::PageTagRecord&) override { steps += Flags() + " "; }
  std::string Flags() const {
    std::string flags;
    for (const vlmx::CParagraph* paragraph : paragraphs) flags += std::to_string(paragraph->m_containerFlag);
    return flags;
  }
  std::vector<vlmx::CParagraph*> paragraphs;
};

// On page 1 the flags read 101: paragraph 0 is already back at 1, paragraph 1 has just been
// filled, and paragraph 2 is still untouched. A paragraph that was not released would leave its 0
// in the strings of later pages.
TEST_F(StructurePassTest, EachPageReleasesTheParagraphsItFilled) {
  request->docPrep->CreateElementTables();
  FillingTagger filling;
  filling.context = request->docPrep.get();
  for (int i = 0; i < 3; ++i) {
    filling.paragraphs.push_back(new vlmx::CParagraph());
    request->docPrep->elementTables.front()->AddElement(0, 0, filling.paragraphs.back());
  }
  vlmx::BuildStructureFromTree(*request->docPrep, filling);
  EXPECT_EQ(
      filling.steps,
      "reset setup0 011 shapes0 release0 setup1 101 shapes1 release1 setup2 110 shapes2 release2 lists");
  // The last page has no page after it, so this shows that its paragraph is released as well.
  EXPECT_EQ(filling.Flags(), "111");
}

// The cancel is seen even before the running markers are reset, so the step string stays empty.
TEST_F(StructurePassTest, CancelBeforeTheFirstPageTouchesNothing) {
  status->SetCancelled(true);
  vlmx::BuildStructureFromTree(*request->docPrep, tagger);
  EXPECT_EQ(tagger.steps, "");
  EXPECT_EQ(vlmx::g_nLastError, vlmx::last_error::Cancelled);
  EXPECT_EQ(MarkInfo(), "?");
}

/// Notes whether forms design is on while each page is set up.
class FormsDesignWatcher : public RecordingTagger {
 public:
  void SetUpStructurePage(vlmx::PageTagRecord& page) override {
    // Noted before the base step, which may throw, so the state is on record for a failing set-up
    // too.
    steps += word::Document(document).Get<bool>(u"FormsDesign") ? "on " : "off ";
    RecordingTagger::SetUpStructurePage(page);
  }
  com::Ptr<com::IDispatch> document;
};

TEST_F(StructurePassTest, FormsDesignIsOnOnlyWhileAPageIsSetUp) {
  Open(DocxBuilder().Paragraph("form"));
  request->docPrep->pageCount = 2;
  request->settings.formsDesignMode = 3;
  request->settings.security0x3b = 1;
  FormsDesignWatcher watcher;
  watcher.context = request->docPrep.get();
  watcher.document = document.Object();
  // The rest of page 0 is skipped, but the switch back must not be skipped with it.
  watcher.failAt = "setup0";  // switched back also when the set-up fails
  vlmx::BuildStructureFromTree(*request->docPrep, watcher);
  // The first 30 characters reach just into the set-up of page 1, which shows forms design on
  // again for the next page.
  EXPECT_EQ(watcher.steps.substr(0, 30), "reset on setup0 release0 on se") << watcher.steps;
  EXPECT_FALSE(document.Get<bool>(u"FormsDesign"));

  // The document now enters the pass with forms design on, and the pass has to leave it as it
  // found it.
  document.Call(u"ToggleFormsDesign");  // already on: neither switched on nor off
  watcher.steps.clear();
  watcher.failAt.clear();
  vlmx::BuildStructureFromTree(*request->docPrep, watcher);
  EXPECT_TRUE(document.Get<bool>(u"FormsDesign"));
}

TEST(StructurePassPercent, ShareOfTheBarLeft) {
  EXPECT_EQ(vlmx::StructurePassPercent(20, 5, 10), 32);
  // A zero as the last argument has to give 0 and must not be divided by.
  EXPECT_EQ(vlmx::StructurePassPercent(0, 1, 0), 0);
}

}  // namespace
}  // namespace print_tree_test
