// The top of the dynamic view's tree: the title and subtitle of the first page, and a "Document"
// whose sections nest by heading level with each page's header and footer in reading order.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "module/detectors/heading_detector.h"
#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "module/styling/document_root.h"
#include "module/tagging/rework/structure_tree_creation.h"
#include "module/tagging/tagging_globals.h"
#include "platform/com/error_observer.h"
#include "platform/pdf/call_hook.h"
#include "platform/pdf/ft_doc_creation_private.h"
#include "platform/pdf/struct_write.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"
#include "standins/engine/testing/tag_tree_dump.h"
#include "tests/module/rework/reworked_conversion.h"

namespace detectors_test {
namespace {

using standins::document::build::DocxBuilder;
using ::testing::HasSubstr;
using ::testing::Not;

// The paragraphs below refer to this style by its id, so it has to be added to the builder. The
// size is in half-points: 32 means 16 points.
constexpr const char* kSubtitleStyle =
    "<w:style w:type=\"paragraph\" w:styleId=\"Subtitle\"><w:name w:val=\"Subtitle\"/>"
    "<w:rPr><w:sz w:val=\"32\"/></w:rPr></w:style>";

// The tests follow one order: convert with the listener context, run the structure pass, build the
// document root inside a HostFrame, then compare a text dump of the tag tree.
class DocumentRoot : public ::testing::Test {
 protected:
  /// Converts, runs the structure pass and builds the document root; fails on any swallowed error.
  std::string Build(const DocxBuilder& builder) {
    EXPECT_TRUE(conversion_.ConvertWithListenerContext(builder.Bytes()));
    // Recording starts after the conversion, so only errors of the structure pass and the root
    // building can fail the test.
    const com::ErrorRecorder errors;
    EXPECT_EQ(vlmx::CreateStructureTree(conversion_.Context(), conversion_.Pdf()), com::S_OK);
    {
      vlmx::HostFrame frame;
      EXPECT_TRUE(vlmx::BuildDocumentRoot(conversion_.Pdf(), vlmx::CurrentDynamicView()));
    }
    for (const com::ErrorReport& report : errors.Reports())
      ADD_FAILURE() << report.place << ": " << report.message;
    return Dump();
  }

  std::string Dump() const {
    standins::engine::testing::DumpOptions options;
    // Alternate text is left out of the dump, so the exact comparisons see element types and their
    // texts without it.
    options.alternateText = false;
    return standins::engine::testing::DumpTagTree(conversion_.Pdf(), options);
  }

  /// A new element of the dynamic view outside the tree.
  pdf::Element NewElement(const char* type) {
    pdf::Element element;
    vlmx::CallHost(pdf::FTDocCreationPrivate::CreateElement, conversion_.Pdf(), &element,
                   vlmx::MakeAtom(type), 1);
    return element;
  }

  rework_test::ReworkedConversion conversion_;
};

TEST_F(DocumentRoot, HeadingsNestTheirSections) {
  const std::string tree = Build(
      DocxBuilder().Paragraph("a").Heading(1, "b").Paragraph("c").Heading(2, "d").Paragraph("e").Heading(
          1, "f"));
  // "a" comes before the first heading and gets a section of its own. The H1 "b" opens the next
  // one, the H2 "d" opens a section inside it, and the H1 "f" closes both and starts a sibling.
  EXPECT_EQ(tree,
            "Document\n"
            "  Sect\n    P \"a\"\n"
            "  Sect\n    H1 \"b\"\n    P \"c\"\n    Sect\n      H2 \"d\"\n      P \"e\"\n"
            "  Sect\n    H1 \"f\"\n");
}

TEST_F(DocumentRoot, TitleAndSubtitleAreFoundByTheirStyles) {
  const std::string tree = Build(DocxBuilder()
                                     .Style(kSubtitleStyle)
                                     .StyledParagraph("Title", {"Annual Report"})
                                     .StyledParagraph("Subtitle", {"The year in review"})
                                     .Heading(1, "Summary")
                                     .Paragraph("Text."));
  EXPECT_THAT(tree, HasSubstr("Title \"Annual Report\"")) << tree;
  EXPECT_THAT(tree, HasSubstr("Subtitle \"The year in review\""));
  // The two leading spaces place this section directly under "Document".
  EXPECT_THAT(tree, HasSubstr("  Sect\n    H1 \"Summary\"\n    P \"Text.\"\n"));
}

// The styled subtitle is the same as in the previous test, so the table between it and the title
// is what keeps it from becoming a "Subtitle". The search looks for the type name, which the
// paragraph's own text does not contain.
TEST_F(DocumentRoot, ATableAfterTheTitleEndsTheSearchForItsSubtitle) {
  const std::string tree = Build(DocxBuilder()
                                     .Style(kSubtitleStyle)
                                     .StyledParagraph("Title", {"Annual Report"})
                                     .Table({{"a", "b"}})
                                     .StyledParagraph("Subtitle", {"The year in review"}));
  EXPECT_THAT(tree, HasSubstr("Title \"Annual Report\"")) << tree;
  EXPECT_THAT(tree, Not(HasSubstr("Subtitle"))) << tree;
}

TEST_F(DocumentRoot, EachPagesHeaderAndFooterStandInReadingOrder) {
  DocxBuilder builder;
  // The paragraph holding the page break remains in the tree and shows up as the P with a single
  // space in the expected dump.
  builder.Paragraph("first page").Paragraph(standins::document::build::PageBreak());
  builder.Heading(1, "Two").Paragraph("second page");
  // The steps of Build are spelled out here because the map entries must be filled after the
  // structure pass and before the root is built.
  ASSERT_TRUE(conversion_.ConvertWithListenerContext(builder.Bytes()));
  ASSERT_EQ(vlmx::CreateStructureTree(conversion_.Context(), conversion_.Pdf()), com::S_OK);
  ASSERT_EQ(vlmx::g_mapHeaderElements.size(), 2u) << "the listener keeps an entry for each page";
  {
    vlmx::HostFrame frame;
    for (int32_t page = 0; page < 2; ++page) {
      // The maps are keyed by the page index from 0. The new elements have no parent yet; building
      // the root puts them into the tree.
      vlmx::g_mapHeaderElements[page] = NewElement("Header");
      vlmx::g_mapFooterElements[page] = NewElement("Footer");
    }
    vlmx::BuildDocumentRoot(conversion_.Pdf(), vlmx::CurrentDynamicView());
  }
  // The second page's header stands in the first section, because it is read before the H1 that
  // opens the second one. Sections follow headings, not pages.
  EXPECT_EQ(Dump(),
            "Document\n"
            "  Sect\n    Header\n    P \"first page\"\n    P \" \"\n    Footer\n    Header\n"
            "  Sect\n    H1 \"Two\"\n    P \"second page\"\n    Footer\n");
}

/// The quoted texts of a dump, in reading order.
std::vector<std::string> TextsOf(const std::string& dump) {
  // Capture group 1 is the text between the quotes. A text that itself contains a quote would be
  // split, so the test documents avoid them.
  static const std::regex quoted("\"([^\"]*)\"");
  std::vector<std::string> texts;
  for (auto it = std::sregex_iterator(dump.begin(), dump.end(), quoted); it != std::sregex_iterator(); ++it)
    texts.push_back((*it)[1]);
  return texts;
}

/// A host error in one of the regrouping's moves: which call fails.
struct FailedMove {
  // "InsertKid" selects that call; the test treats any other name as RemoveKid.
  const char* call;
  int64_t nth;
};

class DocumentRootFailure : public DocumentRoot, public ::testing::WithParamInterface<FailedMove> {};

// A failed move may leave the sections nested differently, so the nesting is not compared. What
// must hold is that the root is still "Document" and that no text is lost, doubled or out of
// order.
TEST_P(DocumentRootFailure, KeepsEveryKidInOrder) {
  ASSERT_TRUE(conversion_.ConvertWithListenerContext(
      DocxBuilder().Paragraph("a").Heading(1, "b").Paragraph("c").Heading(2, "d").Paragraph("e").Bytes()));
  ASSERT_EQ(vlmx::CreateStructureTree(conversion_.Context(), conversion_.Pdf()), com::S_OK);
  const com::ErrorRecorder errors;
  {
    // The counter exists only from here on, so calls made by the conversion and the structure pass
    // do not count towards nth.
    pdf::CallCounter calls;
    if (std::string(GetParam().call) == "InsertKid")
      calls.FailNthCallOf(pdf::StructWrite::InsertKid, GetParam().nth);
    else
      calls.FailNthCallOf(pdf::StructWrite::RemoveKid, GetParam().nth);
    // The hook ends with this block, so the dump below reads the tree without injected failures.
    pdf::ScopedCallHook hook(calls);
    vlmx::HostFrame frame;
    // The result is ignored on purpose of the check: the state of the tree and the reported error
    // are what count here.
    vlmx::BuildDocumentRoot(conversion_.Pdf(), vlmx::CurrentDynamicView());
  }
  const std::string tree = Dump();
  // Searching backwards from position 0 can match only at the very start, so this is a starts-with
  // test.
  EXPECT_EQ(tree.rfind("Document\n", 0), 0u) << tree;
  EXPECT_EQ(TextsOf(tree), (std::vector<std::string>{"a", "b", "c", "d", "e"})) << tree;
  EXPECT_FALSE(errors.Reports().empty()) << "the injected failure is reported";
}

// The later numbers let some moves succeed first, so the failure meets a tree that is already
// partly regrouped.
INSTANTIATE_TEST_SUITE_P(Moves, DocumentRootFailure,
                         ::testing::Values(FailedMove{"RemoveKid", 1}, FailedMove{"RemoveKid", 3},
                                           FailedMove{"InsertKid", 2}, FailedMove{"InsertKid", 4},
                                           FailedMove{"InsertKid", 7}));

}  // namespace
}  // namespace detectors_test
