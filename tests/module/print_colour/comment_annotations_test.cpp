// Comments as text annotations: where they stand, what they carry, and their date texts.
#include "module/capture/comment_annotations.h"

#include "module/capture/comment_dates.h"
#include "module/capture/paragraph_structure.h"
#include "module/structmodel/comment_span.h"
#include "module/structmodel/struct_atoms.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/pdf_obj.h"
#include "standins/addin/option_lists.h"
#include "tests/module/print_colour/print_colour_fixture.h"

namespace print_colour_test {
namespace {

using standins::document::build::Commented;

// Checks the date helpers on their own, then converts a document's comments and reads the
// annotations back from the first page of the PDF. The fixture supplies the comment options, which
// decide by author whether a comment is converted. Whether the comment objects outlive the
// conversion depends on the request's tagging setting, so both cases are covered.
TEST(CommentDatesTest, TheZoneTextSignsTheOffsetFromUtc) {
  // The argument counts the minutes to add to local time to reach UTC, so the sign turns round:
  // -60 gives +01'00', and 300 / 60 = 5 gives -05'00'.
  EXPECT_EQ(vlmx::CommentZoneText(-60), "+01'00'");
  EXPECT_EQ(vlmx::CommentZoneText(300), "-05'00'");
  // Zero falls on the minus side; the plus sign is for negative arguments.
  EXPECT_EQ(vlmx::CommentZoneText(0), "-00'00'");
  // The remainder goes into the minutes: 330 = 5 * 60 + 30.
  EXPECT_EQ(vlmx::CommentZoneText(-330), "+05'30'");
}

TEST(CommentDatesTest, AWordDateBecomesItsCalendarTimeInOrder) {
  // 5 March 2024, 09:07:03 is 45356 days and 0.379895833 of a day after 30 December 1899.
  const vlmx::CommentTime time = vlmx::FromOleDate(45356.0 + (9 * 3600 + 7 * 60 + 3) / 86400.0);
  EXPECT_EQ(vlmx::CommentDateText(time, "+01'00'"), "D:20240305090703+01'00'");
  // A date of 0.0 is treated as no date and gets the marker year, not the year 1899 that its day
  // count would give.
  EXPECT_EQ(vlmx::FromOleDate(0.0).year, vlmx::kEmptyDateYear);
}

class CommentAnnotationsTest : public PrintColourTest {
 protected:
  // The base has to run first, since the request filled here comes from it. The options object is
  // kept under its concrete type as well, so a test can change an author's entry after the request
  // already holds the interface.
  void SetUp() override {
    PrintColourTest::SetUp();
    settingsObject = com::Make<standins::addin::CommentOptions>();
    request->commentOptions = com::Ptr<addin::IAddinCommentOptions>(settingsObject.Get());
  }

  /// The annotations of the first page, as dictionaries.
  std::vector<pdf::Object> Annotations() {
    const pdf::Page page = CallHost(pdf::DocModel::AcquirePage, request->pdfDocument, 0);
    const pdf::Object array =
        CallHost(pdf::PdfObj::DictGetByKey, CallHost(pdf::DocModel::PageDictionary, page), "Annots");
    std::vector<pdf::Object> found;
    // A page without annotations has no such array. The type check turns that case into an empty
    // result, which the second test relies on.
    if (CallHost(pdf::PdfObj::Type, array) == pdf::ObjectType::Array)
      for (int32_t i = 0, n = CallHost(pdf::PdfObj::ArrayLength, array); i < n; ++i)
        found.push_back(CallHost(pdf::PdfObj::ArrayGet, array, i));
    // Pairs with AcquirePage above and comes after the last read through the page, so repeated
    // calls do not leave the page held.
    CallHost(pdf::DocModel::ReleasePage, page);
    return found;
  }

  com::Ptr<standins::addin::CommentOptions> settingsObject;
};

TEST_F(CommentAnnotationsTest, ACommentBecomesATextAnnotationUnderItsAnnotElement) {
  vlmx::DocPrepContext& prep = Open(DocxBuilder().Paragraph("See ", Commented("Check the figure", "here")));
  // The paragraph elements have to exist before the comments are converted, because the annotation
  // goes under an element.
  ASSERT_TRUE(vlmx::ColorAndPopulateParagraphStructure(prep));
  ASSERT_EQ(prep.comments.size(), 1u);
  vlmx::ConvertCommentsToAnnots(prep, u"");

  const std::vector<pdf::Object> annotations = Annotations();
  ASSERT_EQ(annotations.size(), 1u);
  const pdf::Object annotation = annotations[0];
  const pdf::Object subtype = CallHost(pdf::PdfObj::DictGetByKey, annotation, "Subtype");
  EXPECT_STREQ(vlmx::AtomText(CallHost(pdf::PdfObj::NameAtom, subtype)), "Text");
  for (const char* key : {"Contents", "CreationDate", "T"})
    EXPECT_EQ(CallHost(pdf::PdfObj::Type, CallHost(pdf::PdfObj::DictGetByKey, annotation, key)),
              pdf::ObjectType::String)
        << key;
  EXPECT_EQ(CallHost(pdf::PdfObj::Type, CallHost(pdf::PdfObj::DictGetByKey, annotation, "M")),
            pdf::ObjectType::Null)
      << "the builder's comment has no date";
  EXPECT_EQ(prep.comments[0]->m_commentText, u"Check the figure");
  EXPECT_EQ(prep.comments[0]->m_author, u"Reviewer");
  // Counts from one: page 1 is the page that Annotations reads with index 0.
  EXPECT_EQ(prep.comments[0]->m_page, 1);
  EXPECT_EQ(prep.comments.size(), 1u) << "a tagged request keeps its comments";
}

TEST_F(CommentAnnotationsTest, AnAuthorTheAddinDoesNotConvertGetsNoAnnotation) {
  // The entry is keyed by the author's name, so it must match "Reviewer", the name the builder
  // gives its comments.
  settingsObject->authors[u"Reviewer"].converted = false;
  // Tagging is switched off here, so no paragraph structure is built before the conversion, and
  // the comments are not kept for later use.
  request->settings.tagging = 0;
  vlmx::DocPrepContext& prep = Open(DocxBuilder().Paragraph("See ", Commented("Skip me", "here")));
  vlmx::ConvertCommentsToAnnots(prep, u"");
  EXPECT_TRUE(Annotations().empty());
  EXPECT_TRUE(prep.comments.empty()) << "an untagged request deletes its comment objects";
}

}  // namespace
}  // namespace print_colour_test
