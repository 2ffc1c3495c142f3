// The engine listener: when it keeps the context, what a page event does, link elements with
// media keys and screen tips, the engine's values and the role map of custom types.
#include <gtest/gtest.h>

#include "module/structmodel/struct_atoms.h"
#include "module/tagging/callback_handler.h"
#include "module/tagging/link_element_text.h"
#include "module/tagging/media_link_placer.h"
#include "module/tagging/page_content_tagger.h"
#include "module/tagging/tagging_context.h"
#include "module/tagging/tagging_globals.h"
#include "platform/pdf/base_extra.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/page_edit_write.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"
#include "tests/module/tagging_core/pdf_request.h"
#include "tests/module/tagging_core/word_double.h"

namespace {

using namespace vlmx;
using tagging_test::PdfRequest;

/// Records each page that it is asked to tag.
struct RecordingTagger final : IPageContentTagger {
  // Only notes the call and leaves the content alone, so a page event in these tests cannot change
  // the tagging state through the tagger.
  int32_t TagPageContent(CCallbackHandler&, pdf::Content content, bool markerRunsPresent) override {
    calls.push_back({content, markerRunsPresent});
    return 0;
  }
  std::vector<std::pair<pdf::Content, bool>> calls;
};

/// Records the media links and answers with a set result.
struct RecordingPlacer final : IMediaLinkPlacer {
  // The event is copied, but its rect is a pointer to the caller's rectangle, so it may be read
  // only while that rectangle lives.
  MediaLinkResult PlaceMediaLink(const MediaLinkEvent& event) override {
    events.push_back(event);
    return result;
  }
  std::vector<MediaLinkEvent> events;
  MediaLinkResult result;
};

// Gives every case a request with a fake Word application, a document double and one empty page.
// Listeners are created in the tests themselves, because what they keep depends on how the
// document and the context were set up beforehand.
class ListenerTest : public ::testing::Test {
 protected:
  ListenerTest() {
    pdf.context.wordApp = com::Ptr<com::IDispatch>(application);
    // Left, top, right, bottom in fixed-point numbers: 612 by 792 points, US Letter. The page
    // event later reads the 612 back from the media box.
    const pdf::FixedRect letter{0, 792 * pdf::kFixedOne, 612 * pdf::kFixedOne, 0};
    page = pdf.Call(pdf::DocModel::NewPage, pdf.context.pdfDocument, pdf::kAfterLast, &letter);
  }

  /// A context over the document double, made as the engine step makes it.
  std::unique_ptr<TaggingContext> NewContext() {
    // Make the context after setting the fields of the document that a case depends on; the cases
    // below set the footnotes first for this reason.
    return std::make_unique<TaggingContext>(com::Dispatch(com::Ptr<com::IDispatch>(document)), com::Variant(),
                                            kStructurePassProgressShare);
  }
  com::Dispatch Document() const { return com::Dispatch(com::Ptr<com::IDispatch>(document)); }

  /// A content of `count` empty containers; their handles in `objects`.
  pdf::Content NewContent(int count) {
    // Handles are appended to objects on every call, so index i of the vector is object i of the
    // content only for the first content a test makes.
    const pdf::Content content = pdf.Call(pdf::PageEditWrite::NewContent);
    for (int i = 0; i < count; ++i) {
      objects.push_back(pdf.Call(pdf::PageEditWrite::NewContainer, MakeAtom("Span"), pdf::Object(), true));
      pdf.Call(pdf::PageEditWrite::InsertObject, content, pdf::kInsertLast, objects.back());
    }
    return content;
  }
  std::vector<pdf::ContentObject> ObjectsOf(pdf::Content content) {
    std::vector<pdf::ContentObject> found;
    for (int32_t i = 0; i < pdf.Call(pdf::PageEditRead::ObjectCount, content); ++i)
      found.push_back(pdf.Call(pdf::PageEditRead::ObjectAt, content, i));
    return found;
  }

  PdfRequest pdf;
  com::Ptr<tagging_test::Application> application = com::Make<tagging_test::Application>();
  com::Ptr<tagging_test::Document> document = com::Make<tagging_test::Document>();
  pdf::Page page;
  std::vector<pdf::ContentObject> objects;
  RecordingTagger tagger;
  RecordingPlacer placer;
};

TEST_F(ListenerTest, KeepsTheContextOnlyWhenTheConversionNeedsIt) {
  struct Case {
    const char* what;
    WatermarkKind watermark;
    uint16_t footnotes;
    int16_t shapeLinkIds;
    int32_t compatibilityMode;
    bool kept;
  };
  // A shape link needs the context only below mode 13, hence the pair 12 and 13 with otherwise
  // equal values. The compatibility mode is taken over even when the context is dropped.
  for (const Case& c : {Case{"nothing", WatermarkKind::None, 0, 0, 15, false},
                        Case{"picture watermark", WatermarkKind::Picture, 0, 0, 15, true},
                        Case{"footnotes", WatermarkKind::None, 2, 0, 15, true},
                        Case{"shape links, old mode", WatermarkKind::None, 0, 1, 12, true},
                        Case{"shape links, new mode", WatermarkKind::None, 0, 1, 13, false}}) {
    document->compatibilityMode = c.compatibilityMode;
    const std::unique_ptr<TaggingContext> context = NewContext();
    context->m_watermarkKind = c.watermark;
    context->m_footnoteCount = c.footnotes;
    context->m_shapeLinkIds = c.shapeLinkIds;
    // The listener gets a plain pointer, so the context is declared before it and outlives it.
    const CCallbackHandler listener(Document(), context.get());
    EXPECT_EQ(listener.m_context != nullptr, c.kept) << c.what;
    EXPECT_EQ(listener.m_compatibilityMode, c.compatibilityMode);
  }
}

TEST_F(ListenerTest, RecordedRangesAreRemovedAtTheNextPageHighestFirst) {
  CCallbackHandler listener(Document(), nullptr);
  const pdf::Content content = NewContent(10);
  // The list is flat, with first and last index by turns and both ends included: 7 to 7, then 2 to
  // 4. Taking out 2 to 4 first would move object 7 to index 4, and the second removal would hit
  // object 10 or nothing at all.
  listener.m_removeRanges = {7, 7, 2, 4};
  listener.OnPage(pdf.context.pdfDocument, page, content, 0);
  EXPECT_EQ(ObjectsOf(content), (std::vector<pdf::ContentObject>{objects[0], objects[1], objects[5],
                                                                 objects[6], objects[8], objects[9]}));
  // The ranges belong to one page's content; left in the list, they would delete unrelated objects
  // on the next page.
  EXPECT_TRUE(listener.m_removeRanges.empty());
}

TEST_F(ListenerTest, PageEventRecordsThePageAndCountsItInTheContext) {
  // One footnote is enough for the listener to keep the context, without which there would be no
  // counter to check.
  document->footnotes = 1;
  const std::unique_ptr<TaggingContext> context = NewContext();
  CCallbackHandler listener(Document(), context.get(), &tagger);
  ASSERT_NE(listener.m_context, nullptr);
  g_mapHeaderElements[0] = pdf.NewElement("Header");  // left over: the page event resets it
  const pdf::Content content = NewContent(1);
  listener.OnPage(pdf.context.pdfDocument, page, content, 77);
  listener.OnPage(pdf.context.pdfDocument, page, content, 78);

  // The counter goes up with every page event, while the page number is looked up from the page:
  // the same page sent twice counts 2 but keeps the zero-based number 0. The engine handle is
  // simply that of the latest event.
  EXPECT_EQ(context->m_pageCounter, 2);
  EXPECT_EQ(listener.m_engineHandle, 78u);
  EXPECT_EQ(listener.m_pageNumber, 0);
  EXPECT_EQ(listener.m_mediaBox.right, 612 * pdf::kFixedOne);
  EXPECT_EQ(context->m_pageDictionary, pdf.Call(pdf::DocModel::PageDictionary, page));
  EXPECT_EQ(g_mapHeaderElements.size(), 2u);
  EXPECT_TRUE(g_mapHeaderElements[0].IsNone());
  EXPECT_TRUE(g_mapFooterElements[1].IsNone());
  EXPECT_TRUE(tagger.calls.empty()) << "no markers, no watermark, no header or footer tagging";
  // The header and footer tables are globals and outlive the fixture, so they are cleared here to
  // keep this test's elements out of the next one.
  ResetDocumentTaggingTables();
}

TEST_F(ListenerTest, PagesAreTaggedWithMarkersOrAWaitingWatermark) {
  const pdf::Content content = NewContent(1);
  CCallbackHandler withoutContext(Document(), nullptr, &tagger);
  // Markers alone lead to tagging even without a context, and the flag is handed on as
  // markerRunsPresent.
  pdf.context.settings.markerTextTyped = 1;
  withoutContext.OnPage(pdf.context.pdfDocument, page, content, 0);
  ASSERT_EQ(tagger.calls.size(), 1u);
  EXPECT_TRUE(tagger.calls[0].second);

  // With markers off, the waiting text watermark is the only reason left to tag the page, so the
  // recorded flag has to be false.
  pdf.context.settings.markerTextTyped = 0;
  const std::unique_ptr<TaggingContext> context = NewContext();
  context->m_watermarkKind = WatermarkKind::Text;
  CCallbackHandler listener(Document(), context.get(), &tagger);
  listener.OnPage(pdf.context.pdfDocument, page, content, 0);
  ASSERT_EQ(tagger.calls.size(), 2u);
  EXPECT_FALSE(tagger.calls[1].second);
  // The recording tagger places nothing, so the watermark must still count as waiting after the
  // event.
  EXPECT_EQ(listener.m_watermarkDone, 0);
  ResetDocumentTaggingTables();
}

TEST(LinkElementText, KeysAndShapeLinks) {
  EXPECT_EQ(MediaKeyId(u"{12}:Caption"), 12);
  // The end is the index just past the colon: the key {12}: takes characters 0 to 4, so the text
  // starts at 5.
  EXPECT_EQ(MediaKeyEnd(u"{12}:Caption"), 5u);
  EXPECT_EQ(MediaKeyId(u"{ -3}:x"), -3);
  EXPECT_EQ(MediaKeyId(u"{x}:y"), 0);
  // Text that is no number and a number too large for the id both give 0, so a result of 0 cannot
  // be taken for a usable id.
  EXPECT_EQ(MediaKeyId(u"{99999999999}:y"), 0);
  EXPECT_TRUE(HasMediaKey(std::u16string_view(u"{1}:")));
  // A key counts only at the very start and only with its colon; a leading blank makes the whole
  // thing ordinary text.
  EXPECT_FALSE(HasMediaKey(std::u16string_view(u" {1}:")));
  EXPECT_FALSE(HasMediaKey(std::u16string_view(u"{1}")));
  // The same text is a shape link in mode 12 but not in mode 13, the same limit that decides
  // whether the context is kept for shape links.
  EXPECT_TRUE(IsShapeLinkText("P3#y2", 12));
  EXPECT_FALSE(IsShapeLinkText("P3#y2", 13));
  EXPECT_FALSE(IsShapeLinkText("P3#yIS2", 12));
  // Only the low byte of each character survives: U+0142 becomes 0x42, the letter B. Different
  // texts can therefore narrow to the same string.
  EXPECT_EQ(NarrowLinkText(u"A\u0142"), std::string("A\x42"));
}

TEST_F(ListenerTest, KeyedTextHandsTheMediaIdOnAndPointsPastTheKey) {
  CCallbackHandler listener(Document(), nullptr, nullptr, &placer);
  const pdf::FixedRect rect{0, 100, 50, 0};
  const char16_t text[] = u"{12}:Caption";
  const char16_t* out = nullptr;
  listener.OnLinkElement(pdf.context.pdfDocument, page, NewContent(4), &rect, pdf::Element(), 1, 2, text,
                         &out);
  // The result points into the caller's own buffer and not to a copy, so it is valid only as long
  // as the text passed in.
  EXPECT_EQ(out, text + 5);
  ASSERT_EQ(placer.events.size(), 1u);
  EXPECT_EQ(placer.events[0].mediaId, 12);
  EXPECT_EQ(placer.events[0].first, 1);
  // Comparing addresses shows that the rectangle is handed through to the placer and not copied on
  // the way.
  EXPECT_EQ(placer.events[0].rect, &rect);
}

TEST_F(ListenerTest, PrintedPictureIsRemovedOnlyWhenAnAnnotationReplacesIt) {
  struct Case {
    bool written, replaces;
    size_t ranges;
  };
  // Both answers have to be true. If nothing was written, or the annotation does not replace the
  // picture, removing the printed picture would leave a gap on the page. Two entries stand for one
  // range, its first and last index.
  for (const Case& c : {Case{false, true, 0}, Case{true, false, 0}, Case{true, true, 2}}) {
    CCallbackHandler listener(Document(), nullptr, nullptr, &placer);
    placer.result = {c.written, c.replaces};
    const char16_t* out = nullptr;
    // Indexes 3 to 5 need not exist in this one-object content, because the range is only recorded
    // here; removal waits for a page event, and none follows.
    listener.OnLinkElement(pdf.context.pdfDocument, page, NewContent(1), nullptr, pdf::Element(), 3, 5,
                           u"{4}:clip", &out);
    EXPECT_EQ(listener.m_removeRanges.size(), c.ranges) << c.written << c.replaces;
  }
}

TEST_F(ListenerTest, NullTextReadsAsEmpty) {
  CCallbackHandler listener(Document(), nullptr, nullptr, &placer);
  // The starting text proves that the output is really set: a null input has to give a readable
  // empty string, neither null nor the old pointer.
  const char16_t* out = u"unchanged";
  listener.OnLinkElement(pdf.context.pdfDocument, page, NewContent(1), nullptr, pdf::Element(), 0, 0, nullptr,
                         &out);
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(*out, u'\0');
  EXPECT_TRUE(placer.events.empty());
}

TEST_F(ListenerTest, ShapeLinkFindsItsMediaKeyThroughTheShapeMap) {
  // Mode 12 makes the text count as a shape link, and the footnote makes the listener keep the
  // context that holds the shape map.
  document->compatibilityMode = 12;
  document->footnotes = 1;
  const std::unique_ptr<TaggingContext> context = NewContext();
  // The key stands in the second text of the shape's entry, not in the link text that the engine
  // passes in.
  context->m_shapeMap["P4#y1"] = ShapeTexts{u"", u"{7}:Logo"};
  CCallbackHandler listener(Document(), context.get(), nullptr, &placer);
  const char16_t text[] = u"P4#y1";
  const char16_t* out = nullptr;
  listener.OnLinkElement(pdf.context.pdfDocument, page, NewContent(1), nullptr, pdf::Element(), 0, 0, text,
                         &out);
  // There is no key in the link text to skip, so the output is its beginning, unlike the keyed
  // text above, which is moved on by five.
  EXPECT_EQ(out, text);
  ASSERT_EQ(placer.events.size(), 1u);
  EXPECT_EQ(placer.events[0].mediaId, 7);

  listener.OnLinkElement(pdf.context.pdfDocument, page, NewContent(1), nullptr, pdf::Element(), 0, 0,
                         u"P9#y1", &out);
  EXPECT_EQ(placer.events.size(), 1u) << "an unknown shape has no media";
}

// Adds a Link element that refers to a real link annotation on the page. The listener receives
// only the element, so it has to follow the object reference to reach the annotation whose
// /Contents takes the screen tip.
class ScreenTipTest : public ListenerTest {
 protected:
  ScreenTipTest() {
    link = pdf.NewElement("Link");
    const pdf::FixedRect box{0, 10, 10, 0};
    annotation = pdf.Call(pdf::DocModel::CreateAnnotation, page, pdf::kAfterLast, GetLinkAtom(), &box);
    // The reference needs the dictionaries of both the page and the annotation, so the annotation
    // has to be created first.
    pdf.Call(pdf::StructWrite::InsertObjectReferenceKid, link, pdf.Call(pdf::DocModel::PageDictionary, page),
             pdf.Call(pdf::DocModel::AnnotationDictionary, annotation), pdf::kInsertLast);
    document->footnotes = 1;
    context = NewContext();
  }
  /// The annotation's /Contents as text (a PDF text string in UTF-16BE); empty without one.
  std::u16string Contents() {
    const pdf::Object dictionary = pdf.Call(pdf::DocModel::AnnotationDictionary, annotation);
    if (!pdf.Has(dictionary, "Contents")) return u"";
    const std::string bytes = pdf.StringAt(dictionary, "Contents");
    // A string without the FE FF byte order mark is reported as a text of its own, so a wrong
    // encoding is not mistaken for missing contents.
    if (!bytes.starts_with("\xFE\xFF")) return u"(no text string)";
    std::u16string text;
    // Starts after the two mark bytes and reads pairs, high byte first; an odd last byte is
    // ignored. The casts to uint8_t matter where char is signed: the pair 00 FC for U+00FC would
    // otherwise be extended to FFFC.
    for (size_t i = 2; i + 1 < bytes.size(); i += 2)
      text.push_back(
          static_cast<char16_t>(static_cast<uint8_t>(bytes[i]) << 8 | static_cast<uint8_t>(bytes[i + 1])));
    return text;
  }
  // The output pointer is of no interest here; what counts is the write to the annotation.
  void Link(const char16_t* text, CCallbackHandler& listener) {
    const char16_t* out = nullptr;
    listener.OnLinkElement(pdf.context.pdfDocument, page, NewContent(1), nullptr, link, 0, 0, text, &out);
  }

  pdf::Element link;
  pdf::Annotation annotation;
  std::unique_ptr<TaggingContext> context;
};

TEST_F(ScreenTipTest, ShapeLinksTakeTheirRecordedTipAndOtherLinksTheirText) {
  context->m_screenTips["P2#y1"] = pdf.Call(pdf::BaseExtra::NewTextFrom, u"Open the chart", pdf::kTextUtf16);
  CCallbackHandler listener(Document(), context.get());
  listener.m_screenTipsOn = 1;  // the flag is off unless configured
  Link(u"P2#y1", listener);     // mode 15: not a shape link, but the tip lookup still applies
  EXPECT_EQ(Contents(), u"Open the chart");
  // No tip is recorded under this text, so the text itself is used, and it replaces the contents
  // left by the call before.
  Link(u"Read \u00FCber", listener);
  EXPECT_EQ(Contents(), u"Read \u00FCber");
}

TEST_F(ScreenTipTest, WithoutTheFlagNothingIsWritten) {
  CCallbackHandler listener(Document(), context.get());
  listener.m_screenTipsOn = 0;
  Link(u"Read this", listener);
  EXPECT_EQ(Contents(), u"");
}

TEST_F(ListenerTest, EngineValuesKeepTheirFirstEntry) {
  document->footnotes = 1;
  const std::unique_ptr<TaggingContext> context = NewContext();
  CCallbackHandler listener(Document(), context.get());
  // Two signed numbers are packed into one 64-bit key and have to come apart again as the pair
  // {-4, 9}; the negative half shows that the sign survives.
  const uint64_t key = engine::ListenerKey(-4, 9);
  listener.AddKeyedValue(key, 3, 1);
  listener.AddKeyedValue(key, 8, 0);
  // Floats are kept in a map of their own, so the same key may be used in both without a clash. As
  // with the integers, the second value for a key is ignored: 11.5 stays and 20 is lost.
  listener.AddKeyedFloat(key, 11.5f, 1);
  listener.AddKeyedFloat(key, 20.0f, 0);
  // Pointers have no key and are simply appended in order of arrival.
  listener.AddPointer(5);
  listener.AddPointer(6);
  listener.SetScale(10.5);
  EXPECT_EQ(context->m_listenerKeyedValues.at({-4, 9}).value, 3u);
  EXPECT_EQ(context->m_listenerKeyedValues.at({-4, 9}).extra, 1);
  EXPECT_EQ(context->m_listenerFloatMap.at({-4, 9}).value, 11.5f);
  EXPECT_EQ(context->m_listenerPointers, (std::vector<uint64_t>{5, 6}));
  // The scale is kept in the context as the body font size.
  EXPECT_EQ(context->m_bodyFontSize, 10.5);

  // Without a context there is nowhere to keep the values; the calls return 0 and must not follow
  // the null pointer.
  CCallbackHandler withoutContext(Document(), nullptr);
  EXPECT_EQ(withoutContext.AddKeyedValue(key, 1, 1), 0);
  EXPECT_EQ(withoutContext.SetScale(3.0), 0);
}

TEST_F(ListenerTest, CustomTypesAreRoleMappedToSpanUnlessMappedOrStandard) {
  pdf::Element root;
  // The role map hangs on the structure root, so the root has to exist before the types are
  // mapped.
  pdf.Call(pdf::StructWrite::CreateRoot, pdf.context.pdfDocument, &root);
  CCallbackHandler listener(Document(), nullptr);
  // Emphasis is listed twice, as a type may be recorded at more than one place; the repetition
  // must not disturb its mapping.
  listener.m_customTypes = {MakeAtom("Emphasis"), MakeAtom("Quote"), MakeAtom("Emphasis")};
  listener.MapCustomTypesToSpan(pdf.context.pdfDocument);
  pdf::Object roleMap;
  // Fetched after the call because the mapping may be what creates it; the lookups below make no
  // sense without it, hence the assert.
  ASSERT_TRUE(pdf.Call(pdf::StructRead::RoleMap, root, &roleMap));
  EXPECT_EQ(pdf.Call(pdf::StructRead::RoleMapLookup, roleMap, MakeAtom("Emphasis")), GetSpanAtom());
  EXPECT_EQ(pdf.Call(pdf::StructRead::RoleMapLookup, roleMap, MakeAtom("Quote")), pdf::kInvalidAtom)
      << "a standard type keeps its own meaning";
  EXPECT_TRUE(listener.m_customTypes.empty());

  // An entry that is already there wins: Note points to P before the call and must not be
  // redirected to Span.
  pdf.Call(pdf::StructWrite::MapRole, roleMap, MakeAtom("Note"), GetPAtom());
  listener.m_customTypes = {MakeAtom("Note")};
  listener.MapCustomTypesToSpan(pdf.context.pdfDocument);
  EXPECT_EQ(pdf.Call(pdf::StructRead::RoleMapLookup, roleMap, MakeAtom("Note")), GetPAtom());
}

TEST_F(ListenerTest, DocumentWithoutATreeForgetsItsTypes) {
  CCallbackHandler listener(Document(), nullptr);
  // No root is created here, so there is no role map to fill. The list is emptied all the same,
  // which keeps the types from being carried over to a later document.
  listener.m_customTypes = {MakeAtom("Emphasis")};
  listener.MapCustomTypesToSpan(pdf.context.pdfDocument);
  EXPECT_TRUE(listener.m_customTypes.empty());
}

}  // namespace
