// Dynamic-view styles, Info entries mirrored into XMP, and pages inserted from another document.
#include <gtest/gtest.h>

#include "platform/pdf/base_extra.h"
#include "platform/pdf/doc_metadata.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/ft_doc_creation_private.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/pend_support.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"
#include "platform/win/text.h"
#include "standins/pdflib/documents/document_registry.h"
#include "standins/pdflib/tables/handle_codec.h"
#include "table_calls.h"

namespace {

using namespace pdf;

// Calls the host tables the way the module does and checks results through other table calls,
// often by reading the PDF dictionaries behind the handles. The tests cover view styles, XMP
// metadata, inserted pages, annotations, bookmarks, font decoding, transparency, optional content
// and name trees. The table calls and one new document are shared by the helpers of the fixture,
// and TearDown closes all documents, so a source document made within a test needs no closing of
// its own.
class DocumentExtrasTest : public ::testing::Test {
 protected:
  void TearDown() override { standins::pdflib::CloseAllDocuments(); }

  Element NewElement(const char* type) const {
    Element element;
    calls_.Call(StructWrite::CreateElement, document_, &element, calls_.AtomOf(type), 0);
    return element;
  }
  HostText Text(const char16_t* text) const { return calls_.Call(BaseExtra::NewTextFrom, text, kTextUtf16); }
  std::string Utf8(HostText text) const { return win::Utf16ToUtf8(calls_.Call(BaseExtra::WideChars, text)); }

  // Declared before document_, whose initialiser already makes a call through it.
  pdflib_test::TableCalls calls_;
  Document document_ = calls_.Call(DocModel::Create);
};

TEST_F(DocumentExtrasTest, EqualStylesAreWrittenAsOneSharedCssAttributeObject) {
  const DynamicView view = standins::pdflib::DynamicViewOf(standins::pdflib::FromDocument(document_));
  const ViewStyle body = calls_.Call(FTDocCreationPrivate::NewStyle, view);
  calls_.Call(FTDocCreationPrivate::SetStyleLength, body, calls_.AtomOf("font-size"), 12.0f, kStylePoints);
  calls_.Call(FTDocCreationPrivate::SetStyleText, body, calls_.AtomOf("font-weight"), "bold");
  const ViewStyle same = calls_.Call(FTDocCreationPrivate::CopyStyle, body);
  const ViewStyle other = calls_.Call(FTDocCreationPrivate::CopyStyle, body);
  // The copy is changed after it was made: "other" now has 9 points while "body" must keep its 12,
  // so the styles differ in this one property.
  calls_.Call(FTDocCreationPrivate::SetStyleLength, other, calls_.AtomOf("font-size"), 9.0f, kStylePoints);
  const Element first = NewElement("P");
  const Element second = NewElement("P");
  const Element third = NewElement("P");
  calls_.Call(FTDocCreationPrivate::AttachStyle, view, body, first);
  calls_.Call(FTDocCreationPrivate::AttachStyle, view, same, second);
  calls_.Call(FTDocCreationPrivate::AttachStyle, view, other, third);
  // Attaching keeps the very style that was given. Equal styles come together in the written
  // attribute objects, not as style handles.
  EXPECT_EQ(calls_.Call(FTDocCreationPrivate::ElementStyle, view, second), same);
  // Writes the attached styles as attribute objects on the elements, so the checks of those
  // objects have to follow it.
  calls_.Call(FTDocCreationPrivate::FinishDocument, document_, 1);

  const Object a = calls_.Call(StructRead::AttributeObjectAt, first, 0);
  // "body" and "same" hold equal properties and must give one object for both elements; "other"
  // differs in its font size and gets its own.
  EXPECT_EQ(calls_.Call(StructRead::AttributeObjectAt, second, 0), a);
  EXPECT_NE(calls_.Call(StructRead::AttributeObjectAt, third, 0), a);
  EXPECT_STREQ(calls_.Call(CoreHFT::AtomText, calls_.Call(StructRead::AttributeOwner, a)), "CSS-3.00");
  int32_t length = 0;
  char* size = calls_.Call(PdfObj::StringBytes, calls_.Call(PdfObj::DictGetByKey, a, "font-size"), &length);
  EXPECT_STREQ(size, "12pt");
  // StringBytes hands over a buffer that the caller has to free with the host's own Free.
  calls_.Call(PendSupport::Free, static_cast<void*>(size));
  calls_.Call(FTDocCreationPrivate::FinishDocument, document_, 1);
  EXPECT_EQ(calls_.Call(StructRead::AttributeObjectCount, first), 1) << "a second finish replaces, not adds";
}

TEST_F(DocumentExtrasTest, InfoEntriesAreMirroredIntoTheXmpPacket) {
  // The first title has a word that the last one lacks, so any trace of it in the packet shows as
  // "draft". The author is set between the two titles and must survive the second.
  calls_.Call(DocModel::SetInfoEntry, document_, Text(u"Title"), Text(u"Résumé <draft>"));
  calls_.Call(DocModel::SetInfoEntry, document_, Text(u"Author"), Text(u"Ann"));
  calls_.Call(DocModel::SetInfoEntry, document_, Text(u"Title"), Text(u"Résumé"));
  const std::string packet = Utf8(calls_.Call(DocMetadata::XmpPacket, document_));
  EXPECT_NE(packet.find("<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">Résumé</rdf:li>"),
            std::string::npos)
      << packet;
  EXPECT_EQ(packet.find("draft"), std::string::npos) << "the earlier title is replaced";
  EXPECT_NE(packet.find("<dc:creator><rdf:Seq><rdf:li>Ann</rdf:li>"), std::string::npos) << packet;
}

TEST_F(DocumentExtrasTest, InsertedPagesDragNoOtherPageAlong) {
  const Document source = calls_.Call(DocModel::Create);
  // US Letter, 612 by 792 points, scaled to fixed point by kFixedOne.
  const FixedRect letter{0, 792 * kFixedOne, 612 * kFixedOne, 0};
  Page pages[3];
  for (Page& page : pages) page = calls_.Call(DocModel::NewPage, source, kAfterLast, &letter);
  // A link on the second page that leads to the third.
  const Annotation link =
      calls_.Call(DocModel::CreateAnnotation, pages[1], kAfterLast, calls_.AtomOf("Link"), &letter);
  const Destination third = calls_.Call(DocModel::NewViewDestination, source, pages[2], calls_.AtomOf("Fit"),
                                        &letter, DocModel::kKeepZoom, 0);
  calls_.Call(DocModel::SetAnnotationAction, link,
              calls_.Call(DocModel::NewGoToAction, source, third, source));

  // Takes just the page at index 1, the one with the link; the link's target at index 2 stays
  // behind.
  calls_.Call(DocModel::InsertPages, document_, kAfterLast, source, 1, 1, 0);
  ASSERT_EQ(calls_.Call(DocModel::PageCount, document_), 1);
  const Page copy = calls_.Call(DocModel::AcquirePage, document_, 0);
  ASSERT_EQ(calls_.Call(DocModel::AnnotationCount, copy), 1);
  const Annotation copied = calls_.Call(DocModel::AnnotationAt, copy, 0);
  // Starts at a value that is neither -1 nor a page index here, so the -1 expected below must have
  // been written by the call.
  int32_t target = 7;
  calls_.Call(DocModel::DestinationTarget,
              calls_.Call(DocModel::ActionDestination, calls_.Call(DocModel::AnnotationAction, copied)),
              &target, nullptr, nullptr, nullptr);
  EXPECT_EQ(target, -1) << "the third page did not come along";
}

TEST_F(DocumentExtrasTest, AnAnnotationWithoutItsRectangleIsNotValid) {
  const FixedRect letter{0, 792 * kFixedOne, 612 * kFixedOne, 0};
  const Page page = calls_.Call(DocModel::NewPage, document_, kAfterLast, &letter);
  const Annotation link =
      calls_.Call(DocModel::CreateAnnotation, page, kAfterLast, calls_.AtomOf("Link"), &letter);
  EXPECT_TRUE(calls_.Call(DocModel::AnnotationIsValid, link));
  // The entry is removed from the dictionary directly, without telling the annotation functions,
  // so validity has to be read from the dictionary as it is now.
  calls_.Call(PdfObj::DictRemove, calls_.Call(DocModel::AnnotationDictionary, link), calls_.AtomOf("Rect"));
  EXPECT_FALSE(calls_.Call(DocModel::AnnotationIsValid, link)) << "a merged link is removed this way";
}

TEST_F(DocumentExtrasTest, BookmarksLinkInOrderAndPruneThoseThatLeadNowhere) {
  const FixedRect letter{0, 792 * kFixedOne, 612 * kFixedOne, 0};
  const Page page = calls_.Call(DocModel::NewPage, document_, kAfterLast, &letter);
  const Bookmark root = calls_.Call(DocModel::BookmarkRoot, document_);
  const Bookmark a = calls_.Call(DocModel::AddBookmarkChild, root, "A", 1);
  calls_.Call(DocModel::AddBookmarkChild, root, "B\0", 2);  // a title with its terminator
  const Bookmark c = calls_.Call(DocModel::AddBookmarkChild, root, "C", 1);
  // C moves from the end to the place before A, giving C, A, B. It must leave its old place, or
  // the walk would meet it twice.
  calls_.Call(DocModel::AddBookmarkBefore, a, c);
  auto titles = [&] {
    std::string order;
    // Follows the links from the first child until a bookmark that is none, so a wrong link shows
    // as a wrong, missing or repeated letter.
    for (Bookmark item = calls_.Call(DocModel::FirstChildBookmark, root); !item.IsNone();
         item = calls_.Call(DocModel::NextBookmark, item)) {
      int32_t length = 0;
      char* title =
          calls_.Call(PdfObj::StringBytes, calls_.Call(PdfObj::DictGetByKey, item, "Title"), &length);
      // The string is built with the reported length, so a terminator kept in the title of B would
      // make the comparison with "CAB" fail.
      order += std::string(title, static_cast<size_t>(length));
      calls_.Call(PendSupport::Free, static_cast<void*>(title));
    }
    return order;
  };
  EXPECT_EQ(titles(), "CAB");
  const Destination there = calls_.Call(DocModel::NewViewDestination, document_, page, calls_.AtomOf("Fit"),
                                        &letter, DocModel::kKeepZoom, 0);
  // A alone gets an action; C and B lead nowhere and are what the pruning has to remove.
  calls_.Call(DocModel::SetBookmarkAction, a,
              calls_.Call(DocModel::NewGoToAction, document_, there, document_));
  calls_.Call(DocModel::PruneBookmarks, root);
  EXPECT_EQ(titles(), "A") << "only the bookmark that leads to a page stays";
  EXPECT_FALSE(calls_.Call(DocModel::BookmarkHasChildren, a));
}

TEST_F(DocumentExtrasTest, ADocumentFontGivesTheUnicodeOfItsBytes) {
  const ObjDocument objects = calls_.Call(DocModel::ObjDocumentOf, document_);
  const Object font = calls_.Call(PdfObj::NewDictionary, objects, true, 3);
  // The font names no encoding of its own, so the decoder has to choose one from the rest of the
  // dictionary.
  calls_.Call(PdfObj::DictPutByKey, font, "Subtype",
              calls_.Call(PdfObj::NewName, objects, false, calls_.AtomOf("Type1")));
  calls_.Call(PdfObj::DictPutByKey, font, "BaseFont",
              calls_.Call(PdfObj::NewName, objects, false, calls_.AtomOf("Helvetica")));
  const DocFont decoder = calls_.Call(DocModel::DocFontOf, font);
  char utf16[8] = {};
  // Three bytes become three UTF-16 units, high byte first, hence 6. Byte E9 gives U+00E9 and byte
  // 80 gives U+20AC, the euro sign, as in Windows-1252.
  ASSERT_EQ(calls_.Call(DocModel::DecodeText, decoder, "A\xE9\x80", 3, utf16, int32_t(sizeof utf16)), 6);
  EXPECT_EQ(std::string(utf16, 6), std::string("\0A\0\xE9\x20\xAC", 6));
}

TEST_F(DocumentExtrasTest, TransparencyIsFoundInStatesMasksAndNestedForms) {
  const ObjDocument objects = calls_.Call(DocModel::ObjDocumentOf, document_);
  const FixedRect letter{0, 792 * kFixedOne, 612 * kFixedOne, 0};
  auto dict = [&] { return calls_.Call(PdfObj::NewDictionary, objects, false, 2); };
  // Makes a page whose resources hold one value under the given category and name. Nothing is
  // drawn on the page, so the answer has to come from the resources alone.
  auto pageWith = [&](const char* category, const char* name, Object value) {
    const Page page = calls_.Call(DocModel::NewPage, document_, kAfterLast, &letter);
    const Object resources =
        calls_.Call(PdfObj::DictGetByKey, calls_.Call(DocModel::PageDictionary, page), "Resources");
    const Object group = dict();
    calls_.Call(PdfObj::DictPutByKey, group, name, value);
    calls_.Call(PdfObj::DictPutByKey, resources, category, group);
    return page;
  };
  // A "ca" entry by itself is not transparency: 1.0 is fully opaque and must be told apart from
  // the 0.5 below.
  const Object opaque = dict();
  calls_.Call(PdfObj::DictPutByKey, opaque, "ca", calls_.Call(PdfObj::NewReal, objects, false, 1.0f));
  const Object half = dict();
  calls_.Call(PdfObj::DictPutByKey, half, "ca", calls_.Call(PdfObj::NewReal, objects, false, 0.5f));
  // A form whose own resources hold a multiply blend, two levels down.
  const Object blend = dict();
  calls_.Call(PdfObj::DictPutByKey, blend, "BM",
              calls_.Call(PdfObj::NewName, objects, false, calls_.AtomOf("Multiply")));
  // Makes a form with no drawing and one resource of its own. As the value may itself be a form,
  // calls can be nested to any depth needed.
  auto form = [&](const char* category, const char* name, Object value) {
    const HostStream empty = calls_.Call(PendSupport::NewMemoryReadStream, "", int64_t{0});
    const Object stream = calls_.Call(PdfObj::NewStream, objects, true, empty, int64_t{0}, true, Object(),
                                      Object(), int64_t{-1});
    calls_.Call(PdfObj::DictPutByKey, stream, "Subtype",
                calls_.Call(PdfObj::NewName, objects, false, calls_.AtomOf("Form")));
    const Object resources = dict();
    const Object entries = dict();
    calls_.Call(PdfObj::DictPutByKey, entries, name, value);
    calls_.Call(PdfObj::DictPutByKey, resources, category, entries);
    calls_.Call(PdfObj::DictPutByKey, stream, "Resources", resources);
    return stream;
  };
  const Object inner = form("ExtGState", "GS1", blend);
  struct Case {
    const char* what;
    Page page;
    bool transparent;
  };
  // In the last case the page holds Fm1, which holds Fm2, which holds the state GS1 with the
  // Multiply blend, so the search must follow forms inside forms. All three pages stand in one
  // document before the first check, so each answer must depend on its own page.
  const Case cases[] = {
      {"opaque state", pageWith("ExtGState", "GS1", opaque), false},
      {"half opacity", pageWith("ExtGState", "GS1", half), true},
      {"blend in a nested form", pageWith("XObject", "Fm1", form("XObject", "Fm2", inner)), true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(calls_.Call(DocModel::UsesTransparency, c.page, 0), c.transparent) << c.what;
}

TEST_F(DocumentExtrasTest, ContentGroupsMembershipsAndNameTreesAreTheCatalogsOwn) {
  EXPECT_EQ(calls_.Call(DocModel::ContentGroupCount, document_), 0);
  const ContentGroup layer = calls_.Call(DocModel::NewContentGroup, document_, Text(u"Comments"));
  EXPECT_EQ(calls_.Call(DocModel::ContentGroupCount, document_), 1);
  EXPECT_EQ(calls_.Call(DocModel::ContentGroupAt, document_, 0), layer);
  // An empty text made by the caller, which ContentGroupNameInto fills.
  const HostText name = Text(u"");
  calls_.Call(DocModel::ContentGroupNameInto, layer, name);
  EXPECT_EQ(Utf8(name), "Comments");
  // The array is passed without a count; the empty group at its end marks where it stops.
  const ContentGroup groups[] = {layer, ContentGroup()};
  const Object membership = calls_.Call(DocModel::ContentMembershipDictionary,
                                        calls_.Call(DocModel::NewContentMembership, document_, groups, 0));
  // Even a single group is stored in an array under OCGs, and the item is the group's own
  // dictionary, not a copy.
  EXPECT_EQ(calls_.Call(PdfObj::ArrayGet, calls_.Call(PdfObj::DictGetByKey, membership, "OCGs"), 0),
            calls_.Call(DocModel::ContentGroupDictionary, layer));

  const pdf::Atom files = calls_.AtomOf("EmbeddedFiles");
  // Asking for a tree that does not exist gives one that is not valid, without raising. Once
  // CreateNameTree has made it, GetNameTree finds that same tree.
  EXPECT_FALSE(calls_.Call(DocModel::NameTreeIsValid, calls_.Call(DocModel::GetNameTree, document_, files)));
  const NameTree tree = calls_.Call(DocModel::CreateNameTree, document_, files);
  EXPECT_TRUE(calls_.Call(DocModel::NameTreeIsValid, tree));
  EXPECT_EQ(calls_.Call(DocModel::GetNameTree, document_, files), tree);
}

}  // namespace
