// TaggingContext: the state of one tagging run on the engine route.
//
// One object lives for one engine conversion with tagging on: the engine step creates it before
// the engine call and deletes it after post-processing. Its constructor reads the feature flags,
// counts Word's notes and runs the Word-side scan with screen updating off. The listener, page
// tagging, the rework, the detectors and the styler read and write its members directly, so they
// are public data; the class has no virtual operations.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "module/capture/scan_records.h"
#include "module/tagging/cell_slot.h"
#include "module/tagging/rework_steps/captions.h"
#include "platform/com/dispatch_client.h"
#include "platform/com/variant.h"
#include "platform/pdf/handles.h"

namespace vlmx {

class CConversionContext;
class CDynamicViewStyler;
class CHeadingDetector;
class HandcraftedConstructManager;
class CHandCraftedTOCDetector;
class CBorderedParaManager;
class CTabSpaceTableHandler;
class CHandcraftedFlowchartDetector;
class CHandcraftedObjectAssociator;
class CPDSElementRasterizer;
struct ParagraphPositionRecord;

struct FigureRecord;

/// An object that the context owns but whose type is declared elsewhere: the code that creates
/// it hands over the deleter, so that the context needs only the declaration.
template <typename T>
using OwnedBy = std::unique_ptr<T, void (*)(T*)>;

/// An empty owner of a T.
template <typename T>
OwnedBy<T> NoOwned() {
  return OwnedBy<T>(nullptr, [](T*) {});
}

/// The marking's paragraph positions by paragraph ID (kept by the document-preparation context).
using DestinationPositionMap = std::unordered_map<std::u16string, ParagraphPositionRecord>;

/// The key of the listener's values: the two 32-bit halves of the engine's key, first the low.
using ListenerKey = std::pair<int32_t, int32_t>;

/// A value counted by the engine under a key, with its flag.
struct ListenerKeyedValue {
  uint32_t value = 0;
  uint16_t extra = 0;
};

/// A value measured by the engine under a key, with its flag.
struct ListenerKeyedFloat {
  float value = 0.0f;
  uint8_t extra = 0;
};

/// The title and alternative text that a shape had before the scan put its identifier there.
struct ShapeTexts {
  std::u16string title;
  std::u16string alternativeText;
};

/// Which watermark the document's headers carry.
enum class WatermarkKind : uint32_t { None = 0, Picture = 1, Text = 2 };

/// The share of the progress bar that the engine step gives the structure pass.
inline constexpr float kStructurePassProgressShare = 0.2f;

/// The state of one tagging run on the engine route.
class TaggingContext {
 public:
  /// Reads the flags, counts the notes and scans Word with screen updating off. `pageRanges` is
  /// copied; a failed copy throws its com::Error, and a missing application object or note
  /// collection throws E_POINTER.
  TaggingContext(com::Dispatch document, const com::VARIANT& pageRanges, float progressShare);
  ~TaggingContext();
  TaggingContext(const TaggingContext&) = delete;
  TaggingContext& operator=(const TaggingContext&) = delete;

  /// Gives a shape element the title and alternate description its shape had in Word, when the
  /// identifier is one that the scan wrote; an identifier without recorded texts blanks both.
  /// Host errors are swallowed.
  void LookupShape(pdf::Element element, std::u16string identifier);

  // Flags and Word handles.
  int16_t EnableParaMismatchFixes = 1;   ///< Paragraph-mismatch repairs of the rework.
  int16_t EnableBookmarkStructDest = 0;  ///< The scan collects bookmarks for structure destinations.
  com::Dispatch m_document;              ///< The document being converted.
  com::Dispatch m_selection;             ///< The active window's Selection (scan).
  com::Dispatch m_paragraphs;            ///< Document.Paragraphs (scan).
  com::Dispatch m_lists;                 ///< Document.Lists (scan).
  com::Dispatch m_tables;                ///< Document.Tables (scan, table cursor).
  com::Dispatch m_currentParagraph;      ///< The Word paragraph under the rework's Word cursor.
  std::u16string m_text1;                ///< Working text of the top-level list step.
  std::u16string m_listLocator;          ///< List part of the last list paragraph's locator.
  uint32_t m_pagesSeen = 0;              ///< Pages seen so far in the section span.
  uint32_t m_wordCursor = 0;             ///< Word position of the rework's Word cursor.
  uint32_t m_pendingParagraphs = 0;      ///< Word paragraphs to step over before the next element.
  com::Dispatch m_table;                 ///< The open Word table.
  com::Dispatch m_tableRows;             ///< Rows of the open table's range.
  com::Dispatch m_tableCells;            ///< Cells of the open table's range.
  com::Dispatch m_currentCell;           ///< The current Word cell.

  // Table tracking of the rework.
  uint32_t m_currentTable = 0;                         ///< The "T" number of the open table.
  uint8_t m_sameTable = 0;                             ///< A table on a new page continues the open one.
  int32_t m_tableStackIndex = -1;                      ///< Where the open table stands in m_topLevelElements.
  uint32_t m_headerRows = 0;                           ///< Header rows of the open table.
  uint32_t m_headerRowsToDrop = 0;                     ///< Repeated header rows still to drop.
  uint8_t m_captionPending = 0;                        ///< A Table or Figure waits for its caption.
  uint8_t m_figureInTableCell = 0;                     ///< The top-level Figure has a table-cell locator.
  std::map<pdf::Element, pdf::Element> m_reparentMap;  ///< Element -> new parent, applied at the end.
  uint32_t m_cellNumber = 0;                           ///< The "C" number: index into m_tableCells.
  uint32_t m_tableAccessLevel = 0;                     ///< 0, 1 or 2: how the open table is reached.
  uint32_t m_cellPosition = 0;                         ///< Word position of the current cell.
  uint32_t m_rowsOnPage = 0;                           ///< Rows of the open table seen on this page.
  uint32_t m_slotIndex = 0;                            ///< The current slot of m_cellRecords.
  std::vector<CellSlot> m_cellRecords;                 ///< One slot per column position of the open table.

  // State of the run.
  uint8_t m_handlesReady = 0;       ///< The PDF-side handles below are set.
  uint8_t m_scanStopped = 0;        ///< The Word scan stopped early; a second scan returns at once.
  uint8_t m_rowContinues = 0;       ///< The current row continues from the previous page.
  uint8_t m_lastRowPending = 0;     ///< The last row is pending.
  uint8_t m_repeatedHeaderRow = 0;  ///< The row is a header row repeated on a continued table.
  com::Variant m_pageRanges;        ///< 0-based first,last pairs (VT_ARRAY|VT_I4); else all pages.
  uint32_t m_spanFirstPage = 0;     ///< 1-based first page of the section span being reworked.
  uint32_t m_spanLastPage = 0;      ///< 1-based last page of that span.
  float m_progressShare = kStructurePassProgressShare;  ///< Share of the bar for the structure pass.
  std::vector<pdf::Element> m_topLevelElements;         ///< Stack of the depth-1 kids kept so far.
  std::deque<pdf::Element> m_openPath;                  ///< Open elements of the element-tree builder.
  pdf::Document m_pdfDocument;                          ///< The produced document (structure pass).
  pdf::Element m_structTreeRoot;                        ///< Its structure-tree root.
  pdf::Object m_roleMap;                                ///< The root's role map.
  pdf::ObjDocument m_pdfObjDocument;                    ///< Its low-level document.
  pdf::Object m_parentTree;   ///< "ParentTree", fetched by the first move that needs it.
  pdf::Object m_currentPage;  ///< The current PDF page of the rework.
  uint32_t m_pageCount = 0;   ///< Pages of the produced document.
  WatermarkKind m_watermarkKind = WatermarkKind::None;  ///< Found by the watermark detection.
  /// Page objects the watermark prints as, and the first header object the split examines.
  uint32_t m_watermarkValues[2] = {0, 0};
  int16_t isTBProcessingEnabled = 1;  ///< Text boxes are collected and processed.
  int16_t m_shapeLinkIds = 0;         ///< Set once the scan found a shape link identifier.

  // Word-side scan results.
  std::unordered_map<std::string, ShapeTexts> m_shapeMap;  ///< Shapes' own texts by identifier.
  ShapeIdRegistry m_shapeIdsT;      ///< Identifiers holding "T": text boxes and table-cell anchors.
  ShapeIdRegistry m_shapeIdsL;      ///< Identifiers of list anchors.
  ShapeIdRegistry m_shapeIdsH;      ///< Header identifiers.
  ShapeIdRegistry m_shapeIdsF;      ///< Footer identifiers.
  ShapeIdRegistry m_shapeIdsOther;  ///< Every other identifier.
  std::unordered_multiset<std::u16string> m_allShapeIds;                ///< Every registered identifier.
  std::unordered_multimap<std::string, ShapeIdValue> m_mapGroupShapes;  ///< Group shapes.
  std::unordered_map<std::string, WordShapeRecord> m_mapShapeRecords;   ///< Placement by identifier.
  std::unordered_multimap<std::string, TextBoxStyleRecord> m_mapTextBoxStyles;  ///< By text-box base.
  OwnedBy<CDynamicViewStyler> m_styler = NoOwned<CDynamicViewStyler>();  ///< Made by the structure pass.
  /// Shape elements by shape key (the identifier before "#y"), in the order they were filed.
  std::unordered_map<std::u16string, std::vector<pdf::Element>> m_textBoxMap;
  /// Shape elements by their whole identifier; the first element of an identifier stays.
  std::unordered_map<std::u16string, pdf::Element> m_elementsById;
  std::unordered_map<std::string, pdf::Element> m_paragraphElements;  ///< First element per locator.
  std::vector<pdf::Element> m_textBoxExclusions;  ///< Text boxes styled as text, not rasterised.
  std::unordered_map<std::u16string, std::shared_ptr<FigureRecord>> m_figureMap;
  std::vector<pdf::Element> m_collectedElements;  ///< Gathered for grouping under their section.
  CaptionMap m_captions;                          ///< Captions to move under their table or figure.
  std::unordered_map<std::string, pdf::HostText> m_screenTips;  ///< Screen tips of shape links; owned.

  // Processors, heading detector and listener values.
  OwnedBy<CHeadingDetector> m_headingDetector = NoOwned<CHeadingDetector>();
  OwnedBy<HandcraftedConstructManager> m_constructManager = NoOwned<HandcraftedConstructManager>();
  OwnedBy<CHandCraftedTOCDetector> m_tocDetector = NoOwned<CHandCraftedTOCDetector>();
  OwnedBy<CBorderedParaManager> m_borderedParaManager = NoOwned<CBorderedParaManager>();
  OwnedBy<CTabSpaceTableHandler> m_tabSpaceHandler = NoOwned<CTabSpaceTableHandler>();
  OwnedBy<CHandcraftedFlowchartDetector> m_flowchartDetector = NoOwned<CHandcraftedFlowchartDetector>();
  OwnedBy<CHandcraftedObjectAssociator> m_objectAssociator = NoOwned<CHandcraftedObjectAssociator>();
  OwnedBy<CPDSElementRasterizer> m_rasterizer = NoOwned<CPDSElementRasterizer>();
  pdf::Element m_firstSectKid;                       ///< First kid of the tree root, fetched by the listener.
  pdf::Object m_pageDictionary;                      ///< Dictionary of the page the listener handled last.
  int32_t m_pageCounter = 0;                         ///< Pages handled by the listener.
  int16_t m_paginationMarked = 0;                    ///< Set by the pagination-artifact step.
  uint16_t m_footnoteRefsTagged = 0;                 ///< Footnote references tagged so far.
  uint16_t m_footnoteCount = 0;                      ///< Footnotes in Word.
  uint16_t m_endnoteRefsTagged = 0;                  ///< Endnote references tagged so far.
  uint16_t m_endnoteCount = 0;                       ///< Endnotes in Word.
  uint8_t m_hasHeadersFooters = 0;                   ///< The document has headers or footers.
  uint8_t m_differentFirstPage = 0;                  ///< Page setup: different first page.
  uint8_t m_oddEvenPages = 0;                        ///< Page setup: odd and even headers.
  int16_t isWatermarkEnabled = 1;                    ///< Feature flag.
  int16_t isHeaderFooterEnabled = 1;                 ///< Feature flag.
  std::unordered_set<std::u16string> m_crossRefMap;  ///< Targets and contents entries of cross-references.
  std::map<std::u16string, std::u16string> m_crossRefTargets;        ///< Contents-entry locator -> target.
  std::vector<std::u16string> m_vecTocEntryLocators;                 ///< Contents-entry locators in order.
  std::map<int32_t, std::vector<XRefEntry>> m_mapXRefEntriesByPage;  ///< Cross-references by page.
  std::map<std::u16string, pdf::Element> m_crossRefElements;         ///< Element per targeted locator.
  int16_t m_tocSeen = 0;                                             ///< Set by the element-tree builder.
  int16_t m_bHCTOCFeatureEnabled = 1;                                ///< Handcrafted TOC detection.
  int16_t isFENoteEnabled = 1;                                       ///< Footnote and endnote tagging.
  /// The marking's destination positions by paragraph ID; null unless the dynamic view is on.
  DestinationPositionMap* m_destinationPositions = nullptr;
  std::map<std::u16string, pdf::Element> m_destinationElements;      ///< Elements of destinations.
  std::map<std::string, HyperlinkMarkerInfo> m_mapHyperlinkMarkers;  ///< Hyperlinks by "#h" key.
  /// Word bookmarks by the locator of their first paragraph (scan).
  std::unordered_map<std::u16string, BookmarkPosition> m_bookmarkPositions;
  std::unordered_map<std::string, int32_t> m_lineBreaks;            ///< Manual line breaks per locator.
  std::unordered_map<std::string, int32_t> m_tabs;                  ///< Tab characters per locator.
  std::map<ListenerKey, ListenerKeyedValue> m_listenerKeyedValues;  ///< From AddKeyedValue.
  std::map<ListenerKey, ListenerKeyedFloat> m_listenerFloatMap;     ///< From AddKeyedFloat.
  std::vector<uint64_t> m_listenerPointers;                         ///< From AddPointer.
  double m_bodyFontSize = 0.0;                   ///< The engine's body font size (SetScale).
  std::vector<std::u16string> m_destinationIds;  ///< Paragraph IDs found before the rework.
  int32_t m_readingOrder = 1;      ///< Reading order of the first heading candidate (1 left to right).
  int32_t m_readingOrderRead = 0;  ///< 1 once m_readingOrder was read.

 private:
  void ReadFeatureFlags(const CConversionContext& conversion);
  void CountNotes();
  void ScanWithScreenUpdatingOff(CConversionContext& conversion);
  void DestroyProcessors();
  void DestroyScreenTips();
};

/// A span of pages to convert, 1-based; a last page of -1 runs to the end of the document.
struct PageSpan {
  int32_t first = 1;
  int32_t last = -1;
  friend bool operator==(const PageSpan&, const PageSpan&) = default;
};

/// The page spans that a page-range VARIANT asks for: one per 0-based first,last pair of an array
/// of 32-bit integers; anything else (or an empty array) asks for all pages, {1, -1}.
std::vector<PageSpan> RequestedPageSpans(const com::VARIANT& pageRanges);

}  // namespace vlmx
