/*
 * Receives the engine's events for pages, links and collected values, and passes page tagging and
 * media placing on to the two helper objects. Link events and page events are tied together by the
 * recorded object ranges: a placed media link notes the printed picture's range, and the next page
 * event removes it from the content it is given. Link events must therefore precede the page event
 * for the same content. A null context switches off the work that depends on it, while recording
 * the page and removing ranges go on.
 */
#include "module/tagging/callback_handler.h"

#include <algorithm>
#include <string>

#include "module/detectors/heading_detector.h"
#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/logging/feature_flags.h"
#include "module/marking/document_compatibility.h"
#include "module/structmodel/content_queries.h"
#include "module/structmodel/standard_types.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/annotation_contents.h"
#include "module/tagging/header_footer_tagging.h"
#include "module/tagging/link_element_text.h"
#include "module/tagging/media_link_placer.h"
#include "module/tagging/page_content_tagger.h"
#include "module/tagging/tagging_context.h"
#include "module/tagging/tagging_globals.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/page_edit_write.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

/// One link event as the branches of OnLinkElement see it.
struct LinkElementEvent {
  pdf::Document document;
  pdf::Page page;
  pdf::Content content;
  const pdf::FixedRect* rect;
  pdf::Element element;
  // First and last page object of the link, both inclusive; they become the range to remove when a
  // placed annotation replaces the picture.
  int32_t first;
  int32_t last;
  const char16_t* text;  ///< Never null: a null text from the engine reads as empty.
  // A view of the same characters as the text pointer, so the event must not outlive the callback.
  std::u16string_view wide;
  std::string narrow;
  int32_t pageNumber;
  bool shapeLink;
  const char16_t** outText;
};

namespace {

// Has static storage because its address is handed back to the engine through outText when the
// text was null.
constexpr char16_t kEmptyText[] = u"";
/// From this PDF compatibility setting on, "RT" and "RB" are standard types, which a role map
/// may not map to another.
constexpr int32_t kFirstCompatibilityWithRubyTypes = 6;

bool IsStandardRubyType(pdf::Atom type) {
  const CConversionContext* conversion = g_pConversionContext;
  return (type == GetRTAtom() || type == GetRBAtom()) && conversion != nullptr &&
         conversion->settings.compatibility >= kFirstCompatibilityWithRubyTypes;
}

/// Custom types play Span; a standard type keeps its own meaning, except the ruby types at the
/// compatibility values that predate them.
bool MapsToSpan(pdf::Atom type) {
  // The ruby types are decided first, since their answer depends on the compatibility setting.
  // With no conversion context they count as non-standard and map to Span.
  if (type == GetRTAtom() || type == GetRBAtom()) return !IsStandardRubyType(type);
  const char* text = AtomText(type);
  return text == nullptr || !IsStandardStructureType(text);
}

bool IsScreenTipsFlagOn() {
  static CachedFeatureFlag flag{flags::Feature4359148EnableHyperlinkScreenTip};
  return flag.Enabled();
}

int32_t PageNumberOf(pdf::Page page) {
  return CallHost(pdf::DocModel::PageNumber, CallHost(pdf::DocModel::PageDictionary, page));
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

bool IsLinkOrReference(pdf::Element element) {
  const pdf::Atom type = CallHost(pdf::StructRead::Type, element);
  return type == GetLinkAtom() || type == GetReferenceAtom();
}

std::vector<pdf::Annotation> LinkAnnotationsOf(pdf::Element element) {
  std::vector<pdf::Annotation> annotations;
  CollectLinkAnnotRefs(element, annotations);
  return annotations;
}

}  // namespace

// The compatibility mode is read from the member, because the parameter has been moved from by
// then. Members are initialised in the order of their declaration, so m_document has to stay
// declared before m_compatibilityMode.
CCallbackHandler::CCallbackHandler(com::Dispatch document, TaggingContext* context,
                                   IPageContentTagger* pageTagger, IMediaLinkPlacer* mediaPlacer)
    : m_document(std::move(document)),
      m_context(context),
      m_containerTag(GetUnknownAtom()),
      m_compatibilityMode(GetDocumentCompatibilityMode(m_document)),
      pageTagger_(pageTagger),
      mediaPlacer_(mediaPlacer) {
  // The flag is read before the context is judged, since screen tips alone are a reason to keep
  // it. After this a null context means either that none was given or that no feature needs it.
  if (m_context != nullptr) m_screenTipsOn = IsScreenTipsFlagOn();
  if (!ContextIsNeeded()) m_context = nullptr;
}

// One reason is enough to keep the context. When it is dropped, the value callbacks below store
// nothing.
bool CCallbackHandler::ContextIsNeeded() const {
  if (m_context == nullptr) return false;
  const TaggingContext& context = *m_context;
  return context.m_watermarkKind != WatermarkKind::None || m_screenTipsOn != 0 ||
         (m_compatibilityMode <= kLastShapeLinkCompatibilityMode && context.m_shapeLinkIds == 1) ||
         IsHeaderFooterTaggingOn(m_context) || context.m_footnoteCount != 0 || context.m_endnoteCount != 0;
}

// The order matters: the page is recorded first because later steps use its dictionary, and
// replaced pictures are removed before the tagger runs, so that it sees the final object indices.
int32_t CCallbackHandler::OnPage(pdf::Document document, pdf::Page page, pdf::Content content,
                                 uint64_t engineHandle) {
  // Stays set without a context, so that a watermark is then no reason to tag the page.
  m_watermarkDone = 1;
  RecordPage(document, page, content);
  RemoveRecordedRanges(content);
  bool headerFooterTagging = false;
  if (m_context != nullptr) {
    m_watermarkDone = m_context->m_watermarkKind == WatermarkKind::None;
    m_engineHandle = engineHandle;
    // The counter is used as this page's key before it is raised, so from here on it is one ahead
    // of the key. Storing none elements clears whatever an earlier run left under the same key.
    g_mapHeaderElements[m_context->m_pageCounter] = pdf::Element();
    g_mapFooterElements[m_context->m_pageCounter] = pdf::Element();
    ++m_context->m_pageCounter;
    headerFooterTagging = PreparePaginationArtifacts(document);
    m_context->m_pageDictionary = m_pageDictionary;
  }
  if (pageTagger_ != nullptr && ShouldTagPage(headerFooterTagging))
    pageTagger_->TagPageContent(*this, content, MarkerRunsWereTyped());
  return 0;
}

void CCallbackHandler::RecordPage(pdf::Document document, pdf::Page page, pdf::Content content) {
  m_pdfDocument = document;
  m_page = page;
  m_pageContent = content;
  m_pageDictionary = CallHost(pdf::DocModel::PageDictionary, page);
  m_pageNumber = CallHost(pdf::DocModel::PageNumber, m_pageDictionary);
  m_pdfObjDocument = CallHost(pdf::DocModel::ObjDocumentOf, document);
  CallHost(pdf::DocModel::MediaBox, page, &m_mediaBox);
}

// The ranges name objects as they stood when they were recorded; removing from the highest
// pair down keeps the lower indices valid.
void CCallbackHandler::RemoveRecordedRanges(pdf::Content content) {
  if (m_removeRanges.empty()) return;
  std::vector<int32_t> values(m_removeRanges.begin(), m_removeRanges.end());
  // Emptied before the host calls, so that an error in one of them cannot carry these indices over
  // to the next page.
  m_removeRanges.clear();
  // Sorting the flat list keeps each first and last together as long as the ranges do not overlap.
  // The values 12, 14, 3, 5 become 3, 5, 12, 14, and the objects go in the order 14, 13, 12, 5, 4,
  // 3.
  std::sort(values.begin(), values.end());
  for (size_t end = values.size(); end >= 2; end -= 2) {
    const int32_t first = values[end - 2], last = values[end - 1];
    // The index is signed so that a range starting at object 0 can end the loop at -1.
    for (int32_t index = last; index >= first; --index)
      CallHost(pdf::PageEditWrite::RemoveObject, content, index);
  }
}

// Returns whether headers and footers are to be tagged, and as a side effect fetches the first kid
// of the structure root. A waiting watermark alone also fetches the kid but returns false; the
// page is then tagged because m_watermarkDone is 0.
bool CCallbackHandler::PreparePaginationArtifacts(pdf::Document document) {
  if (g_pConversionContext == nullptr || !IsDynamicPDFCreationActive(*g_pConversionContext)) return false;
  const bool watermarkWaits =
      m_context->m_watermarkKind != WatermarkKind::None && m_context->m_paginationMarked == 0;
  const bool headerFooterTagging = IsHeaderFooterTaggingOn(m_context);
  // The isWatermarkEnabled switch gates both features: at 0, header and footer tagging is off for
  // the page as well.
  if (!(watermarkWaits || headerFooterTagging) || m_context->isWatermarkEnabled == 0) return false;
  pdf::Element root;
  // The kid is asked for only when the root has one; otherwise m_firstSectKid keeps its former
  // value.
  if (CallHost(pdf::StructRead::Root, document, &root) && !root.IsNone() &&
      CallHost(pdf::StructRead::RootKidCount, root) > 0)
    CallHost(pdf::StructRead::RootKidAt, root, 0, &m_context->m_firstSectKid);
  return headerFooterTagging;
}

bool CCallbackHandler::MarkerRunsWereTyped() {
  return g_pConversionContext != nullptr && g_pConversionContext->settings.markerTextTyped != 0;
}

bool CCallbackHandler::ShouldTagPage(bool headerFooterTagging) const {
  return MarkerRunsWereTyped() || m_watermarkDone == 0 || headerFooterTagging;
}

int32_t CCallbackHandler::OnLinkElement(pdf::Document document, pdf::Page page, pdf::Content content,
                                        const pdf::FixedRect* rect, pdf::Element element, int32_t first,
                                        int32_t last, const char16_t* text, const char16_t** outText) {
  const char16_t* safeText = text != nullptr ? text : kEmptyText;
  LinkElementEvent event{document, page,     content, rect, element, first,  last,
                         safeText, safeText, {},      0,    false,   outText};
  event.narrow = NarrowLinkText(event.wide);
  event.pageNumber = PageNumberOf(page);
  event.shapeLink = IsShapeLinkText(event.narrow, m_compatibilityMode);
  *outText = safeText;
  // By now outText holds the full text, so each early return in the two branches leaves the engine
  // a valid pointer. Only a media key in the text itself moves it further on.
  if (HasMediaKey(event.wide) || event.shapeLink)
    HandleMediaLink(event);
  else
    HandlePlainLink(event);
  return 0;
}

// The media identifier comes by one of two ways. A shape link looks its text up in the shape map
// and takes the key from the shape's alternative text; any other text carries the key itself, and
// the engine gets back the part after it.
void CCallbackHandler::HandleMediaLink(const LinkElementEvent& event) {
  int32_t mediaId = 0;
  if (m_context != nullptr && event.shapeLink) {
    const auto shape = m_context->m_shapeMap.find(event.narrow);
    // An unknown shape ends the handling; the event does not fall back to the plain link branch.
    if (shape == m_context->m_shapeMap.end()) return;
    const std::u16string& key = shape->second.alternativeText;
    if (!HasMediaKey(key)) return;
    mediaId = MediaKeyId(key);
  } else if (HasMediaKey(event.wide)) {
    *event.outText = event.text + MediaKeyEnd(event.wide);
    mediaId = MediaKeyId(event.wide);
  } else {
    return;
  }
  // An identifier of 0 counts as no media.
  if (mediaId == 0 || mediaPlacer_ == nullptr) return;
  // A keyed text's screen tip is filed under the object's identifier, which follows the key.
  const size_t keyEnd = event.shapeLink ? 0 : MediaKeyEnd(event.wide);
  // The key's end is measured in the wide text but cuts the narrow one, so both must have the same
  // length up to that point. A shape link uses its whole text as the tip's key.
  const MediaLinkEvent media{
      event.document, event.page,  event.content, event.pageNumber, event.rect,
      event.element,  event.first, event.last,    mediaId,          ScreenTipOf(event.narrow.substr(keyEnd))};
  const MediaLinkResult result = mediaPlacer_->PlaceMediaLink(media);
  // The printed picture stays, tags and all, unless an annotation now stands in its place.
  if (result.annotationWritten && result.replacesPrintedPicture) {
    // First and last are pushed as a pair, because the removal reads the list two values at a
    // time.
    m_removeRanges.push_back(event.first);
    m_removeRanges.push_back(event.last);
  }
}

void CCallbackHandler::HandlePlainLink(const LinkElementEvent& event) {
  if (m_context == nullptr || m_screenTipsOn == 0 || event.element.IsNone() ||
      !IsLinkOrReference(event.element))
    return;
  // Texts with one of these marks serve only as a key to a filed screen tip. When none is filed
  // the annotations keep their contents, so the marked text itself is not shown. Other texts,
  // unless empty, become the contents directly.
  if (Contains(event.narrow, "#y") || Contains(event.narrow, "inTB")) {
    const pdf::HostText tip = ScreenTipOf(event.narrow);
    if (tip.IsNone()) return;
    for (const pdf::Annotation annotation : LinkAnnotationsOf(event.element))
      SetAnnotationText(annotation, tip);
  } else if (!event.narrow.empty()) {
    for (const pdf::Annotation annotation : LinkAnnotationsOf(event.element))
      SetAnnotationText(annotation, event.wide);
  }
}

// A none result stands for both a switched-off feature and a missing tip. The lookup uses find, so
// asking for an unknown text adds no entry.
pdf::HostText CCallbackHandler::ScreenTipOf(const std::string& narrow) const {
  if (m_context == nullptr || m_screenTipsOn == 0) return {};
  const auto tip = m_context->m_screenTips.find(narrow);
  return tip == m_context->m_screenTips.end() ? pdf::HostText() : tip->second;
}

// The first value for a key wins: 5 followed by 9 under the same key leaves 5. The 64-bit key is
// split into its two parts to form the map key.
int32_t CCallbackHandler::AddKeyedValue(uint64_t key, uint32_t value, uint16_t extra) {
  if (m_context != nullptr)
    m_context->m_listenerKeyedValues.try_emplace({engine::KeyFirst(key), engine::KeySecond(key)},
                                                 ListenerKeyedValue{value, extra});
  return 0;
}

// Keeps the first value as well, but in a map of its own, so one key can have an entry in both
// maps.
int32_t CCallbackHandler::AddKeyedFloat(uint64_t key, float value, uint8_t extra) {
  if (m_context != nullptr)
    m_context->m_listenerFloatMap.try_emplace({engine::KeyFirst(key), engine::KeySecond(key)},
                                              ListenerKeyedFloat{value, extra});
  return 0;
}

int32_t CCallbackHandler::SetScale(double size) {
  if (m_context == nullptr) return 0;
  // The size is kept in the context even when there is no heading detector to tell.
  m_context->m_bodyFontSize = size;
  if (m_context->m_headingDetector) m_context->m_headingDetector->SetBodyFontSize(size);
  return 0;
}

int32_t CCallbackHandler::AddPointer(uint64_t value) {
  // Unlike the keyed values, repeated pointers are all kept, in order of arrival.
  if (m_context != nullptr) m_context->m_listenerPointers.push_back(value);
  return 0;
}

// Gives each custom type without a role a mapping to Span, creating the role map when the document
// has none. Existing mappings are left alone, which also makes a type recorded twice harmless: the
// second lookup finds the entry made by the first.
void CCallbackHandler::MapCustomTypesToSpan(pdf::Document document) {
  pdf::Element root;
  if (CallHost(pdf::StructRead::Root, document, &root) && !root.IsNone()) {
    pdf::Object roleMap;
    if (!CallHost(pdf::StructRead::RoleMap, root, &roleMap) || roleMap.IsNone())
      roleMap = CallHost(pdf::StructWrite::CreateRoleMap, root);
    for (auto type = m_customTypes.rbegin(); !roleMap.IsNone() && type != m_customTypes.rend(); ++type)
      if (MapsToSpan(*type) && CallHost(pdf::StructRead::RoleMapLookup, roleMap, *type) == pdf::kInvalidAtom)
        CallHost(pdf::StructWrite::MapRole, roleMap, *type, GetSpanAtom());
  }
  // The list is emptied even when there was no structure root, so its types do not reach a later
  // document.
  m_customTypes.clear();
}

}  // namespace vlmx
