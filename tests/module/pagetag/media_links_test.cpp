// Media records through the engine: the link element of an object marked "{id}:" gets the
// record's own element, a Link annotation with its action and an object reference; internal
// links to later pages and note references wait for the post-print pass.
#include <gtest/gtest.h>

#include "module/include/hft_table.h"
#include "module/marking/doc_prep_context.h"
#include "module/media/media_object_locator.h"
#include "module/media/post_print_media_pass.h"
#include "module/structmodel/hyperlink.h"
#include "module/structmodel/struct_atoms.h"
#include "platform/com/dispatch_object.h"
#include "platform/com/member_binding.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/pend_support.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"
#include "tests/module/pagetag/engine_page_tagging.h"

namespace pagetag_test {
namespace {

namespace build = standins::document::build;
using vlmx::CallHost;

/// Word's document as the post-print pass marks it saved.
class SavedDocument : public com::DispatchObject<SavedDocument> {
 public:
  // The table is built on the first call and shared by all instances. It binds the name "Saved" to
  // the getter and setter, so a caller that holds just the IDispatch pointer can set the property
  // by name and reach SetSaved.
  static const com::MemberTable& Members() {
    using M = com::Member<SavedDocument>;
    static const com::MemberTable table(
        u"Document", {M::Property(u"Saved", &SavedDocument::Saved, &SavedDocument::SetSaved)});
    return table;
  }
  bool Saved() { return saved; }
  void SetSaved(bool value) { saved = value; }
  // Starts as false, so a true value after the pass proves that the pass set it.
  bool saved = false;
};

/// Finds the Word objects of the records whose ids it knows, on page 0 at a set box.
struct FixedLocator final : vlmx::IMediaObjectLocator {
  // For an unknown id it returns false and leaves the record as it was, so the record stays
  // unplaced and gets no annotation. For the known id it fills the rectangle, sets the placed flag
  // and reports the page before it returns true.
  bool PlaceMediaObjectFromWord(vlmx::MediaAnnotParams& record, int32_t& pageIndex) override {
    if (record.id != knownId) return false;
    // The box is 100 wide and 50 high. The lower coordinates come first, the same order that the
    // first test checks in annotRect.
    const float box[4] = {100, 100, 200, 150};
    std::copy(std::begin(box), std::end(box), record.annotRect);
    record.placed = true;
    pageIndex = 0;
    return true;
  }
  int32_t knownId = 0;
};

// Returns an empty text for an annotation without an action, so a comparison with "URI" or "GoTo"
// fails in the normal way and the subtype of a missing action is never asked for.
std::string ActionSubtype(pdf::Annotation annotation) {
  const pdf::Action action = CallHost(pdf::DocModel::AnnotationAction, annotation);
  if (action.IsNone()) return "";
  return vlmx::AtomText(CallHost(pdf::DocModel::ActionSubtype, action));
}

// Expects an annotation whose action dictionary has a URI string. An annotation with another kind
// of action, such as GoTo, has no such entry and must not be passed in.
std::string UriOf(pdf::Annotation annotation) {
  const pdf::Object dictionary =
      CallHost(pdf::DocModel::ActionDictionary, CallHost(pdf::DocModel::AnnotationAction, annotation));
  int32_t length = 0;
  char* bytes = CallHost(pdf::PdfObj::StringBytes,
                         CallHost(pdf::PdfObj::DictGet, dictionary, vlmx::MakeAtom("URI")), &length);
  // The length comes from the call and not from a terminator. The bytes are copied into the string
  // first, because the buffer belongs to the caller and is released on the next line.
  std::string uri(bytes, static_cast<size_t>(length));
  CallHost(pdf::PendSupport::Free, bytes);
  return uri;
}

TEST(MediaLinks, AnExternalLinkRecordGetsItsOwnLinkElementAnnotationAndReference) {
  TaggedConversion conversion;
  // The reference is kept and read after Convert, so the conversion has to update this very record
  // and must not work on a copy.
  vlmx::MediaAnnotParams& record = conversion.AddMediaRecord(1, vlmx::media_kind::ExternalLink);
  record.target = u"https://example.org/";
  // The "{1}" in the picture's text ties it to the record with id 1. The key is cut off
  // afterwards, so "{1}:Logo" leaves "Logo" as the alternate text.
  const std::string docx = build::DocxBuilder().Paragraph("a ", build::Picture("{1}:Logo"), " b").Bytes();
  ASSERT_TRUE(conversion.Convert(docx));
  EXPECT_TRUE(record.placed);
  EXPECT_TRUE(record.annotWritten);
  // Asserted because the next line turns the object into an annotation, which needs a real
  // dictionary.
  ASSERT_FALSE(record.annotObj.IsNone());
  const pdf::Annotation annotation = CallHost(pdf::DocModel::AnnotationFromDictionary, record.annotObj);
  EXPECT_EQ(ActionSubtype(annotation), "URI");
  EXPECT_EQ(UriOf(annotation), "https://example.org/");
  EXPECT_LT(record.annotRect[0], record.annotRect[2]);
  EXPECT_LT(record.annotRect[1], record.annotRect[3]);
  // The picture's content moved into the record's element, which holds the reference; the
  // picture's text lost its key.
  EXPECT_EQ(conversion.Tree(),
            "Sect\n"
            "  P \"a  b\"\n"
            "    InlineShape [alt: Logo]\n"
            "      Link OBJR\n");
  EXPECT_EQ(conversion.KidSequence(conversion.FindElement("InlineShape")), "Link");
  // The marked content of the picture comes first and the object reference after it, both inside
  // the record's own Link and not directly in the InlineShape.
  EXPECT_EQ(conversion.KidSequence(conversion.FindElement("Link")), "MC OBJR");
  EXPECT_EQ(conversion.Annotations(0).size(), 1u);
}

TEST(MediaLinks, ARecordOfUnknownKindGetsAnUnknownElementAndNoAnnotation) {
  TaggedConversion conversion;
  vlmx::MediaAnnotParams& record = conversion.AddMediaRecord(2, vlmx::media_kind::Nothing);
  ASSERT_TRUE(conversion.Convert(build::DocxBuilder().Paragraph(build::Picture("{2}:Thing")).Bytes()));
  // The written flag is set although no annotation object exists. It tells that the record has
  // been dealt with, so code that wants the annotation has to check annotObj as well.
  EXPECT_TRUE(record.annotWritten);
  EXPECT_TRUE(record.annotObj.IsNone());
  EXPECT_EQ(conversion.KidSequence(conversion.FindElement("InlineShape")), "Unknown");
  EXPECT_TRUE(conversion.Annotations(0).empty());
}

// An internal link whose target page lies beyond the page being tagged waits for the post-print
// pass, which clamps the target to the document and writes a GoTo; a record whose Word object is
// not found gets nothing, and a note reference's link area gets its annotation there too.
TEST(MediaLinks, ThePostPrintPassWritesDeferredLinksAndNoteReferenceLinks) {
  TaggedConversion conversion;
  // This reference and the two below are held while further records are added and while the passes
  // run, so adding a record must not move the earlier ones.
  vlmx::MediaAnnotParams& deferred = conversion.AddMediaRecord(1, vlmx::media_kind::InternalLink);
  // The document has one short paragraph, so page 12 lies far beyond its end and the link cannot
  // be written while page 0 is being tagged.
  deferred.targetPage = 12;
  deferred.targetGeometry = std::make_unique<vlmx::LinkGeometry>();
  // No picture carries the key of record 5 or 6, so tagging cannot place them. That leaves the
  // locator, which knows 5 and refuses 6.
  vlmx::MediaAnnotParams& located = conversion.AddMediaRecord(5, vlmx::media_kind::ExternalLink);
  located.target = u"https://example.org/found";
  vlmx::MediaAnnotParams& lost = conversion.AddMediaRecord(6, vlmx::media_kind::ExternalLink);
  lost.target = u"https://example.org/lost";
  ASSERT_TRUE(
      conversion.Convert(build::DocxBuilder().Paragraph("a ", build::Picture("{1}:Jump"), " b").Bytes()));
  EXPECT_TRUE(deferred.placed);
  // After Convert the record is placed and listed under page 0, but its annotation is still open.
  // These two flags are separate states, and the post-print pass picks up records between them.
  EXPECT_FALSE(deferred.annotWritten);
  EXPECT_EQ(conversion.mediaPages.FirstOnPage(0), &deferred);

  com::Ptr<SavedDocument> word = com::Make<SavedDocument>();
  conversion.context.wordDocument = com::Ptr<com::IDispatch>(word);
  FixedLocator locator;
  locator.knownId = 5;
  // Runs after Convert, since it needs the placed records and the finished pages. The result 0 is
  // expected even though record 6 could not be found, so a lost object does not count as a
  // failure.
  EXPECT_EQ(vlmx::ProcessDocumentMediaObjects(conversion.context, conversion.mediaPages, &locator, nullptr),
            0);
  EXPECT_TRUE(word->saved);
  EXPECT_TRUE(deferred.annotWritten);
  // The target 12 is clamped to the last page, index 0 in this one-page document, and the clamped
  // value is written back to the record.
  EXPECT_EQ(deferred.targetPage, 0);
  EXPECT_EQ(ActionSubtype(CallHost(pdf::DocModel::AnnotationFromDictionary, deferred.annotObj)), "GoTo");
  EXPECT_TRUE(located.annotWritten);
  EXPECT_EQ(UriOf(CallHost(pdf::DocModel::AnnotationFromDictionary, located.annotObj)),
            "https://example.org/found");
  EXPECT_FALSE(lost.placed);
  EXPECT_TRUE(lost.annotObj.IsNone());
  // The deferred link and the located one make two annotations; the lost record adds none.
  EXPECT_EQ(conversion.Annotations(0).size(), 2u);
}

TEST(MediaLinks, ANoteReferenceGetsAGoToLinkReferencedFromItsLinkElement) {
  TaggedConversion conversion;
  conversion.context.docPrep = vlmx::MakeDocPrepContext(true);
  auto note = std::make_unique<vlmx::CFootnoteEndnoteLink>(false);
  note->m_linkKind = vlmx::link_kind::FootnoteReference;
  note->m_destinationPage = 0;
  note->m_geometry = {{72, 700, 300, 712}};
  note->m_secondText = u"1";
  // The link is handed over through the preparation context, where the note reference tests fill
  // the conversion's sources directly. It has to be in the list before Convert, as "0F" refers to
  // it by its position 0.
  conversion.context.docPrep->noteLinks.push_back(std::move(note));
  // Set before Convert so that the run takes the note link from the context above.
  conversion.markingSources = true;
  const std::string docx =
      build::DocxBuilder()
          .Paragraph("Text", build::InFont("DOVovadA", "0F"), build::Footnote("The note."))
          .Bytes();
  ASSERT_TRUE(conversion.Convert(docx));
  const vlmx::MediaAnnotParams* area = conversion.mediaPages.FirstOnPage(0);
  ASSERT_NE(area, nullptr);
  // The id -1 shows that this record was made for a note reference and does not come from a
  // "{id}:" key.
  EXPECT_EQ(area->id, -1);
  EXPECT_TRUE(area->placed);

  com::Ptr<SavedDocument> word = com::Make<SavedDocument>();
  conversion.context.wordDocument = com::Ptr<com::IDispatch>(word);
  // No locator is passed: the area was already placed during tagging, so nothing has to be looked
  // up in Word. The record is updated in place, which is why the pointer taken before the pass can
  // be read after it.
  vlmx::ProcessDocumentMediaObjects(conversion.context, conversion.mediaPages, nullptr, nullptr);
  ASSERT_TRUE(area->annotWritten);
  EXPECT_EQ(ActionSubtype(CallHost(pdf::DocModel::AnnotationFromDictionary, area->annotObj)), "GoTo");
  EXPECT_EQ(conversion.KidSequence(conversion.FindElement("Link")), "MC OBJR");
}

}  // namespace

}  // namespace pagetag_test
