// CDynamicViewStyler: the working object of the dynamic view.
//
// One styler lives for one structure pass on the engine route with tagging on: the structure pass
// creates it and stores it in the tagging context, which destroys it after post-processing. It
// turns Word's formatting into CSS-like properties of the structure elements and keeps the queues
// and per-page state that the rework, the detectors and the later passes share. Like the tagging
// context its state is public data that those steps read and write; it has no virtual operations.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "module/capture/scan_records.h"
#include "module/styling/element_record.h"
#include "module/styling/locator_key_memo.h"
#include "module/styling/section_columns.h"
#include "module/styling/text_run_record.h"
#include "module/styling/text_style.h"
#include "module/tagging/tagging_context.h"
#include "platform/com/hresult.h"
#include "platform/pdf/handles.h"
#include "platform/word/document.h"
#include "platform/word/paragraphs.h"
#include "platform/word/sections.h"
#include "platform/word/tables.h"

namespace vlmx {

class BorderedGroupSink;
class ThemeColorLookup;
class CHeadingDetector;
struct ListIndentState;

/// Text width and left margin of a Word section, whole points.
struct SectionPageSetup {
  int32_t textWidth = 0;
  int32_t leftMargin = 0;
};

/// Default text area in points: a 612-point page less two one-inch margins.
inline constexpr int32_t kDefaultTextWidth = 468;
inline constexpr int32_t kDefaultPageMargin = 72;

/// Which Word table a "Table" element stands for (tables spanning pages repeat one index).
struct WordTableCursor {
  int32_t tableIndex = 0;  ///< 1-based; 0 before the first table.
  int32_t pageSpan = 0;
  int32_t repeatsLeft = 0;
  int16_t notUniform = 0;
};

/// A "TOC" element with its number among its parent's kids, for the merge of continued ones.
struct ContinuedElementRecord {
  pdf::Element element;
  int32_t number = 0;
};

/// Where a header or footer object was placed; only the page number is read here.
struct HeaderFooterPlacement {
  int32_t pageNumber = -1;  ///< Host page number; negative when unknown.
};

/// Left-indent cache key: element and first-run left edges (negated for one-line paragraphs).
using IndentCacheKey = std::pair<int32_t, int32_t>;
/// Left-indent cache value: Word's left and first-line indents.
using IndentCacheValue = std::pair<int32_t, int32_t>;

/// The text-box styles of the Word capture, by shape key.
using TextBoxStyleMap = std::unordered_multimap<std::string, TextBoxStyleRecord>;
/// The placement of inline and floating shapes of the Word capture, by shape key.
using InlineShapeMap = std::unordered_map<std::string, WordShapeRecord>;
/// The Word capture's hyperlinks by marker key.
using HyperlinkMap = std::map<std::string, HyperlinkMarkerInfo>;
/// Counts per paragraph locator (manual line breaks, tabs).
using LocatorCountMap = std::unordered_map<std::string, int32_t>;

/// The tagging context's per-paragraph maps that the element styling reads; the steps that have
/// none pass empty ones.
struct ParagraphMaps {
  const InlineShapeMap* inlineShapes = nullptr;
  const HyperlinkMap* hyperlinks = nullptr;
  const LocatorCountMap* lineBreaks = nullptr;
  const LocatorCountMap* tabs = nullptr;
};

/// How StyleElement's caller sees the element.
struct StyleElementPlace {
  bool inTableCell = false;     ///< The element lies in a table cell.
  bool cellBackground = false;  ///< A path of the cell was taken for its background.
};

/// The engine's decoration counts by element key.
using EngineElementCounts = std::map<ListenerKey, ListenerKeyedValue>;

/// The element's key in the engine's counts.
ListenerKey EngineKeyOf(pdf::Element element);

/// The references the styler takes from the tagging context and the conversion.
struct StylerBindings {
  pdf::Document pdfDocument;
  com::Dispatch wordDocument;
  com::Dispatch wordTables;
  pdf::DynamicView dynamicView;
  TextBoxStyleMap* textBoxStyles = nullptr;
  std::vector<pdf::Element>* textBoxExclusions = nullptr;
  EngineElementCounts* engineCounts = nullptr;
  std::vector<uint64_t>* engineListed = nullptr;
};

/// The styling state and operations of one structure pass.
class CDynamicViewStyler {
 public:
  /// Stores the bindings, reads the five feature flags and each section's page setup, and whether
  /// the document has equations. A COM failure of Word throws com::Error to the caller.
  explicit CDynamicViewStyler(const StylerBindings& bindings);
  ~CDynamicViewStyler();
  CDynamicViewStyler(const CDynamicViewStyler&) = delete;
  CDynamicViewStyler& operator=(const CDynamicViewStyler&) = delete;

  // Construction and accessors.

  /// Fills the section page setup from Word, one record per section not yet stored.
  void ReadSectionPageSetup();
  /// Whether the engine listed the element through its element-list callback.
  bool IsEngineListedElement(pdf::Element element) const;
  /// Adds b's engine count to a's (inserting a with flag 0); nothing when b has no count.
  void AddEngineKey(pdf::Element a, pdf::Element b);
  /// The engine's decoration count of an element; 0 when the engine did not report it.
  int32_t EngineCount(pdf::Element element) const;
  /// Drops every run record.
  void ClearRunRecords();
  /// The structured-destination builder; null until the structure pass sets it.
  void* GetDestinationBuilder() const { return destinationBuilder.get(); }
  /// Takes over the structured-destination builder.
  void SetDestinationBuilder(std::shared_ptr<void> builder) { destinationBuilder = std::move(builder); }
  /// Whether some section has more than one text column.
  bool HasMultiColumnSections() const;
  /// The number of text columns of a section; 1 when it is not a multi-column section.
  int32_t GetSectionColumnCount(int32_t section) const;
  /// Takes an element out of the title results (a title candidate, else the subtitle).
  void ForgetElement(pdf::Element element);
  /// Moves the title detection past a table: state 1 becomes 64, else bit 8 is cleared.
  void AdvanceTitleState();
  /// Starts a page of the rework: its handle, its host number and the number of the page before.
  void SetCurrentPage(pdf::Object page, int32_t pageNumber, int32_t previousPageNumber);

  // Services for the tagging (section columns, line analysis, table cursor, notes, TOC fix-ups).

  /// Reads the text columns of every multi-column section and the pages those sections cover.
  void CollectSectionColumns();
  /// The result code of reading the last section's end page; S_OK without Word sections, E_FAIL
  /// when a COM error is thrown.
  com::HRESULT CollectSectionEndPages();
  /// The Word section number of a paragraph; E_FAIL without a paragraph or on a COM error, when
  /// `section` stays unchanged.
  com::HRESULT GetParagraphSectionNumber(int32_t& section, const word::Paragraph& paragraph);
  /// Appends the element's ElementRecord to the page element records (none when a text element
  /// has no Word paragraph or an error is met).
  void AnalyzeParagraphLine(pdf::Element element, const word::Paragraph& paragraph, bool textElement,
                            bool heading, int32_t number, bool withinTocPages, bool tocBuilt);
  /// The Word table of the next "Table" element: true when it continues the previous table on a
  /// new page. More tables than Word has records the dynamic view's failure and returns false.
  bool NextWordTable(int32_t& index);
  /// The number of header rows of the cursor's table as the element shows them; -1 when unknown.
  int32_t CountHeaderRows(pdf::Element tableElement);
  /// Whether the element (or a text box's figure) carries a table-cell paragraph locator.
  bool HasTableCellLocator(pdf::Element element);
  /// Splits a header or footer text element at a character position and moves the object into
  /// the span made there.
  void TagHeaderFooterObject(int32_t position, pdf::Element textElement, pdf::Element object,
                             const HeaderFooterPlacement& placement);
  /// Collapses each run of consecutive "TOC" elements into its first one.
  void MergeContinuedElements();
  /// Gives the first link annotation of a contents item the quads and box of all of them.
  void MergeLinkAnnotations(pdf::Element tocItem, pdf::ObjDocument document);
  /// The annotations of the element's object-reference kids, depth first, with their kids.
  void CollectLinkAnnotations(pdf::Element element, std::vector<pdf::Annotation>& annotations,
                              std::vector<pdf::Object>& references);

  // Styling of elements from Word formatting.

  /// Styles an element from its Word paragraph: flags, borders, shading, highlight, runs, layout.
  /// `paragraph` may be advanced past display equations, `counter` with it; `continueFlag` is set
  /// to 0 when a list body is skipped and to 1 when a deferral ends.
  void StyleElement(pdf::Element element, word::Paragraph& paragraph, uint8_t& continueFlag, int32_t& counter,
                    StyleElementPlace place, const ParagraphMaps& maps,
                    BorderedGroupSink* borderedParagraphs = nullptr);
  /// Cuts the run records at their boundaries, applies them as spans and drops them.
  void ApplyPendingRunRecords(pdf::Element element);
  /// Writes the styles that the flags ask for from the values in `info` (may be null).
  void ApplyTextStyles(pdf::Element element, pdf::ViewStyle style, TextStyleFlags flags,
                       const TextStyleInfo* info, int32_t tabCount);

  // Text boxes and shapes.

  /// Gives a text-box element the box of its Word text box; S_OK, E_FAIL after a host error.
  com::HRESULT StyleTextBox(pdf::Element element, std::string key);
  /// Lays an inline shape or text box out as a block, or an inline block aligned like its paragraph.
  void SetTextBoxDisplay(const InlineShapeMap& shapes, const std::string& key, pdf::Element element);
  /// Wraps each queued element into a group of its type and marks it for rasterising.
  void GroupPendingFigures();
  /// Cuts each small rectangle that a paragraph's marked content draws as a path (a check box)
  /// out into a "Span" of its own, rasterised in its place, and raises `*found` for each; stops
  /// after the container in which `*found` reached `wanted`. Host errors end it.
  void IsolateCheckboxPaths(pdf::Element element, int32_t* found, int32_t wanted);

  // Lists.

  /// Gives a list paragraph's element its level class, alignment and indent; queues the item.
  void AssignListLevel(TextStyleFlags flags, pdf::Element element, const word::Paragraph& paragraph);
  /// Whether the element's first kid is an "Lbl" element.
  bool FirstKidIsLabel(pdf::Element element) const;
  /// Nests the queued list items by their levels.
  void NestListsByLevel();
  /// Moves an item to the end of a list; an item without a parent stays.
  void MoveToList(pdf::Element item, pdf::Element list);
  /// Styles a list laid out in several columns.
  void StyleMultiColumnList(pdf::Element list, const word::Paragraph& paragraph);
  /// Gives a list item body with a picture bullet its bullet box.
  void WrapPictureBullet(pdf::Element body);
  /// Gives the list item holding a body the paragraph's background.
  void ApplyListItemBackground(pdf::Element element, const std::string& background);

  // Notes.

  /// Turns a note's further paragraph into a "Span" at the end of its first paragraph.
  void MergeNoteParagraph(pdf::Element first, pdf::Element next, pdf::Element container);
  /// Folds the first `pieces` kids of `from` into a note's first paragraph; a kid that is no
  /// element uses up a piece and stays.
  void FoldLeadingNoteKids(pdf::Element first, pdf::Element from, int32_t pieces);
  /// Folds the parts of an endnote that runs on over later pages, each in the "Endnote" element
  /// of its page, into its first paragraph; an emptied "Endnote" element leaves the tree.
  void JoinContinuedEndnote(pdf::Element container, pdf::Element first, uint16_t noteNumber);

  /// Classes a footnote's or endnote's text and registers its references.
  void ClassifyNoteText(pdf::Element note, bool footnote);

  // Paragraph layout.

  /// The text width and left margin that indents are measured against.
  void GetSectionTextArea(int32_t& textWidth, int32_t& leftMargin) const;
  /// Works out the first-line, left and right indents as percentages into `info`.
  void AddHorizontalIndentationInfo(const word::Paragraph& paragraph, TextStyleInfo* info,
                                    TextStyleFlags* flags, pdf::Element element, int32_t alignment);
  /// Aligns a shape anchored in a paragraph by where it sits between the margins.
  void AlignAnchoredShape(pdf::Element element, const word::Paragraph& paragraph);
  /// Whether a paragraph of a multi-column section starts in one column and ends in another.
  bool ParagraphSpansColumns(const word::Paragraph& paragraph, int32_t section);
  /// The right indent of a paragraph whose printed text ends at `right`: 0 near the right margin,
  /// else Word's, asked once per right edge.
  int32_t RightIndentAt(const word::Paragraph& paragraph, int32_t right, int32_t pageWidth, int32_t width);
  /// The margin or classes that stand for `count` empty paragraphs before `element`.
  void MarkEmptyParagraphRun(pdf::Element element, const std::vector<pdf::Element>& elements, int32_t count,
                             bool samePage);
  /// The column of a section that holds a horizontal position; -1 past the last.
  int32_t ColumnIndexAt(int32_t x, int32_t section) const;
  /// Turns runs of empty top-level paragraphs into vertical space or marker classes.
  void StyleEmptyParagraph(pdf::Element element, std::vector<pdf::Element>* elements, int32_t* emptyCount,
                           int32_t* lastPage);

  // Text runs.

  /// Records the runs of a paragraph that carry one kind of formatting (a TextStyleFlag bit),
  /// adding the lines they cover to `lineCount` when given.
  void CollectFormattedRuns(const word::Paragraph& paragraph, TextStyleFlags kind, int32_t offset,
                            int32_t* lineCount, const ParagraphMaps& maps);
  /// Records each manual line break of the paragraph.
  void CollectLineBreakRuns(const word::Paragraph& paragraph, const LocatorCountMap* lineBreaks);
  /// Records each run of tabs of the paragraph.
  void CollectTabRuns(const word::Paragraph& paragraph, pdf::Element element, const LocatorCountMap* tabs,
                      int32_t offset);
  /// Cuts the element's marked content at the run records' boundaries and styles each run span.
  void ApplyTextRunRecords(pdf::Element element);
  /// Sorts the run records and cuts them at every boundary, each piece with the union of flags.
  void MergeRunRecords();

  // Titles and page graphics (built with the heading detection).

  /// Looks for the document's title and subtitle among the first pages' elements.
  void DetectTitleAndSubtitle(pdf::Element element, const word::Paragraph* paragraph);
  /// Wraps each page's loose paths and images into figures.
  void WrapPageGraphicsInFigures();

 private:
  /// Where a list item stands on the page and how its paragraph is aligned.
  struct ItemPlace {
    int32_t left = 0;
    int32_t top = 0;
    std::string align;
  };
  ItemPlace MeasureListItem(pdf::Element item, pdf::ViewStyle style);
  void ClassifyListItem(pdf::Element item, const word::Paragraph& paragraph, const ItemPlace& place,
                        bool nested);
  void ClassifyAtLevel(pdf::Element item);
  void NestListItems(pdf::Element list);
  pdf::Element NestingTarget(pdf::Element previous, int32_t previousLevel, int32_t level,
                             const std::vector<std::pair<pdf::Element, int32_t>>& seen);
  pdf::Element NewSublistIn(pdf::Element item);
  pdf::Element SublistOf(pdf::Element item);

 public:
  // State. The other steps name these fields as the styler's.

  TextBoxStyleMap* textBoxStyles = nullptr;                ///< The Word capture's text-box styles.
  std::vector<pdf::Element>* textBoxExclusions = nullptr;  ///< Text boxes the rasterizer leaves alone.
  CHeadingDetector* headingDetector = nullptr;             ///< Set before the rework.
  /// The heading detector's test of a one-line paragraph's text for a separator line; set with
  /// the heading detector, empty without one.
  std::function<void(pdf::Element, const char*)> markSeparatorParagraph;
  std::vector<pdf::Element> listItemQueue;  ///< Items to nest by level.
  std::vector<pdf::Element> figureQueue;    ///< Elements to group into figures.
  pdf::Document pdfDocument;
  pdf::Object currentPage;  ///< The page being tagged; the null object before the first.
  pdf::DynamicView dynamicView;
  std::map<int32_t, SectionPageSetup> sectionPageSetup;  ///< By section number from 1.
  std::shared_ptr<void> destinationBuilder;              ///< Owned; set once by the structure pass.
  MultiColumnSections multiColumnSections;
  std::map<IndentCacheKey, IndentCacheValue> leftIndentCache;
  ListIndentState* listIndentState = nullptr;  ///< Owned; the rework may delete it and reset it.
  std::vector<ElementRecord> pageElementRecords;
  word::Document wordDocument;
  word::Tables wordTables;
  int32_t currentPageNumber = -1;
  int32_t previousPageNumber = -1;
  int32_t sectionCount = 0;
  TextRunRecords runRecords;
  LocatorKeyMemo locatorKeys;  ///< The narrow key of the paragraph locator last looked up.
  word::Sections wordSections;
  int32_t currentSection = 1;
  std::set<int32_t> sectionEndPages;
  uint16_t footnoteCounter = 0;
  uint16_t endnoteCounter = 0;
  bool documentHasEquations = false;
  std::u16string mathFontName;
  uint16_t equationCounter = 0;
  int16_t DisableListStyling = 0;
  int16_t EnableHCTableDetection = 1;
  int16_t EnableHCFlowchartDetection = 1;
  int16_t EnableHCAssociatedObjectDetection = 1;
  int16_t EnableStructuredDestination = 1;
  int16_t complexLayout = 0;  ///< Set by the element styling, never cleared.
  EngineElementCounts* engineCounts = nullptr;
  std::map<int32_t, int32_t> rightIndentCache;
  std::vector<uint64_t>* engineListed = nullptr;
  int16_t pendingParagraph = 0;  ///< The element styling deferred a paragraph.
  pdf::Atom pendingType = pdf::kInvalidAtom;
  WordTableCursor tableCursor;
  int32_t titleState = 1;
  std::vector<pdf::Element> titleCandidates;
  pdf::Element subtitleElement;
  uint16_t titleParagraphCounter = 0;
  std::vector<ContinuedElementRecord> continuedElements;
  std::string lastListAlignment;
  pdf::Element lastRunSpan;  ///< The span made for the last run record.
  /// The rework's run of empty top-level paragraphs: how many, and the page of the last element
  /// that was not empty.
  int32_t emptyParagraphCount = 0;
  int32_t emptyParagraphLastPage = -1;
  /// The section-level elements whose paragraphs lie in table cells, in the order the rework met them.
  std::vector<pdf::Element> tableCellElements;
  std::unique_ptr<ThemeColorLookup> theme;  ///< The document's theme colours, for WordColorToRgb.
};

}  // namespace vlmx
