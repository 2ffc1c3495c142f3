// CCallbackHandler: the listener that the engine calls while it converts.
//
// For every finished page it removes the content it was asked to remove, counts the page,
// prepares the pagination artifacts and has the page tagged; for every link element it turns a
// media key into an annotation and gives shape links their screen tips; and it keeps the values
// the engine measures in the tagging context. It re-parents nothing.
#pragma once

#include <cstdint>
#include <list>
#include <vector>

#include "platform/com/dispatch_client.h"
#include "platform/engine/listener.h"
#include "platform/pdf/fixed.h"
#include "platform/pdf/handles.h"

namespace vlmx {

class TaggingContext;
class IPageContentTagger;
class IMediaLinkPlacer;
struct LinkElementEvent;

/// The one implementation of the engine's listener. The engine step that makes it destroys it
/// after post-processing.
class CCallbackHandler final : public engine::IVLMXEngineListener {
 public:
  /// Keeps the document and the context, and drops the context again unless the conversion
  /// needs it during the engine call (a watermark, screen tips, shape-link identifiers, header
  /// and footer tagging, or notes). The page tagger and the media placer may be null.
  CCallbackHandler(com::Dispatch document, TaggingContext* context, IPageContentTagger* pageTagger = nullptr,
                   IMediaLinkPlacer* mediaPlacer = nullptr);
  ~CCallbackHandler() = default;
  CCallbackHandler(const CCallbackHandler&) = delete;
  CCallbackHandler& operator=(const CCallbackHandler&) = delete;

  int32_t OnPage(pdf::Document document, pdf::Page page, pdf::Content content,
                 uint64_t engineHandle) override;
  int32_t OnLinkElement(pdf::Document document, pdf::Page page, pdf::Content content,
                        const pdf::FixedRect* rect, pdf::Element element, int32_t first, int32_t last,
                        const char16_t* text, const char16_t** outText) override;
  int32_t AddKeyedValue(uint64_t key, uint32_t value, uint16_t extra) override;
  int32_t AddKeyedFloat(uint64_t key, float value, uint8_t extra) override;
  int32_t SetScale(double size) override;
  int32_t AddPointer(uint64_t value) override;

  /// Role-maps every custom type that page tagging used and the role map does not map yet to
  /// "Span", then forgets them; "RT" and "RB" stay unmapped where the compatibility setting makes
  /// them standard types. Called once after the engine returned.
  void MapCustomTypesToSpan(pdf::Document document);

  com::Dispatch m_document;             ///< The document being converted.
  TaggingContext* m_context = nullptr;  ///< Not owned; null when the conversion needs none.
  pdf::Document m_pdfDocument;          ///< Document of the last page event.
  pdf::ObjDocument m_pdfObjDocument;    ///< Its low-level document.
  pdf::Page m_page;                     ///< Page of the last page event.
  int32_t m_pageNumber = 0;             ///< 0-based number of that page.
  pdf::FixedRect m_mediaBox;            ///< Media box of that page.
  pdf::Object m_pageDictionary;         ///< That page's dictionary.
  pdf::Content m_pageContent;           ///< Content of the last page event.
  int32_t m_topIndex = 0;               ///< Top-level container that page tagging walks.
  pdf::Atom m_containerTag;             ///< Marked-content tag of that container.
  pdf::Content m_outerContent;          ///< The outer pending pair of page tagging.
  pdf::ContentObject m_outerContainer;
  pdf::ContentObject m_innerContainer;  ///< The inner pending pair of page tagging.
  pdf::Content m_innerContent;
  pdf::ContentObject m_pendingText;         ///< Receives moved text runs.
  std::vector<pdf::Element> m_elementPath;  ///< Top element, ancestors and open inline elements.
  uint8_t m_watermarkDone = 0;              ///< Set at every page; cleared while a watermark waits.
  std::vector<pdf::Atom> m_customTypes;     ///< Custom structure types that page tagging used.
  std::list<int32_t> m_removeRanges;        ///< (first, last) pairs of content to remove at the next page.
  uint64_t m_engineHandle = 0;              ///< The engine's value of the last page.
  int32_t m_compatibilityMode = 0;          ///< Word's compatibility mode of the document.
  int16_t m_screenTipsOn = 0;               ///< Shape links get their screen tips.

 private:
  bool ContextIsNeeded() const;
  void RecordPage(pdf::Document document, pdf::Page page, pdf::Content content);
  void RemoveRecordedRanges(pdf::Content content);
  bool PreparePaginationArtifacts(pdf::Document document);
  bool ShouldTagPage(bool headerFooterTagging) const;
  static bool MarkerRunsWereTyped();
  void HandleMediaLink(const LinkElementEvent& event);
  void HandlePlainLink(const LinkElementEvent& event);
  pdf::HostText ScreenTipOf(const std::string& narrow) const;

  IPageContentTagger* pageTagger_;
  IMediaLinkPlacer* mediaPlacer_;
};

}  // namespace vlmx
