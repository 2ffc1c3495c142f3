// DocPrepContext: what the marking, capture and tagging passes of one request share about the
// Word document being converted.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "module/marking/element_table.h"
#include "platform/com/bstr.h"
#include "platform/com/dispatch.h"
#include "platform/com/ptr.h"

namespace vlmx {

class CFootnoteEndnoteLink;
class CParagraph;
class FilledParagraphs;
class CXRefLink;
class CHyperlink;
class CComment;
class CSection;
class CStructElem;
class CTable;
class CListsAndParas;
class CNoteElement;
class CInlineShape;
class CNonInlineShape;
struct PageTagRecord;
struct MediaAnnotParams;
struct TransparencyRecord;
struct WatermarkInfo;
struct PageBackgroundInfo;

/// Where a paragraph with an ID text was, by the Selection's page and position.
struct ParagraphPositionRecord {
  int32_t page = 0;
  float x = 0;
  float secondX = -1.0f;  ///< The second corner, not set yet.
  float y = 0;
  float secondY = -1.0f;
  std::u16string key;
};

/// The state of the Word document in one request, owned by the conversion context. The print
/// route gets colour ranges and element tables; the engine route has none.
class DocPrepContext {
 public:
  /// `emfRoute` is true on the engine route.
  explicit DocPrepContext(bool emfRoute);
  ~DocPrepContext();
  DocPrepContext(const DocPrepContext&) = delete;
  DocPrepContext& operator=(const DocPrepContext&) = delete;

  /// Makes one element table per colour range, in range order (none on the engine route).
  void CreateElementTables();
  /// Stores the page count of the printed PDF.
  void SetPageCount(int32_t pages) { pageCount = pages; }
  /// The structure element of the 0-based Word section `n` (its "Sect"), into `*out`; null for a
  /// section the objects tree did not make.
  void GetStructElem(CStructElem** out, int32_t n) const;
  /// Collects the names of the character and linked styles in use (cut to 60 characters), but
  /// not the default paragraph font's; Word's failures throw com::Error.
  void CollectLinkedStyleNames();
  /// Records the position of the Selection's first paragraph under its ID text, keeping the
  /// first position of an ID; a paragraph without ID adds nothing.
  void RecordParagraphPosition(const com::Ptr<com::IDispatch>& selection);

  com::Bstr sourcePath;      ///< Full name (path or URL) of the source, recorded for the attachment.
  com::Bstr sourceName;      ///< Name of the source, recorded with it.
  com::Bstr attachmentText;  ///< Set by the source attachment while the dynamic view is possible.
  com::Ptr<com::IDispatch> document;
  int32_t saveFormat = 0;  ///< Document.SaveFormat as the media scan read it.
  int32_t tableCount = 0;
  std::array<int32_t, 7> rangeBounds{};  ///< Packed colours of the first index of each range.
  std::vector<std::u16string> styleNames;
  int32_t pageCount = 0;
  std::vector<std::unique_ptr<CElementTable>> elementTables;
  bool hasColumns = false;
  int32_t cachedParagraphCount = -1;  ///< The paragraph-index cache: count and position.
  int32_t cachedParagraphPosition = -1;
  /// Main-text paragraph indices of the complex-script Find hits, in the order found.
  std::vector<int32_t> findHits;
  bool afterPrintFlag = false;
  std::u16string headingPrefix;
  std::unordered_map<std::u16string, ParagraphPositionRecord> paragraphPositions;
  int32_t lastMarkerFillColor = 0;
  int32_t shapeTransparencyCursor = -1;
  int32_t inlineTransparencyCursor = -1;
  int64_t mediaCount = -1;
  /// The note links of the last note pass; a record's position is the number in its "%dF" run.
  std::vector<std::unique_ptr<CFootnoteEndnoteLink>> noteLinks;
  /// The hyperlinks of the link-only marking; an element's index is the number of its "<n>H"
  /// marker.
  std::vector<std::unique_ptr<CHyperlink>> hyperlinks;
  /// The links of text, text frames and notes that the print route's marking found, in the
  /// order of their markers.
  std::vector<std::unique_ptr<CHyperlink>> typedLinks;
  /// The cross-reference links of the field-code pass, in field order, each field followed by
  /// the paragraphs it continues into; null for a target outside the page range.
  std::vector<std::unique_ptr<CXRefLink>> xrefLinks;
  /// The table-of-contents entry links of the field-code pass, null outside the page range.
  std::vector<std::unique_ptr<CXRefLink>> tocLinks;
  /// An EQ field got marker runs.
  bool hasEquationFields = false;
  /// A cross-reference field covers more than one paragraph.
  bool hasMultiParagraphXRef = false;
  /// The comments of the document; paragraphs refer to them.
  std::vector<std::unique_ptr<CComment>> comments;
  /// One section object per Word section, in document order.
  std::vector<std::unique_ptr<CSection>> sections;
  /// Tables whose rows are all heading rows; their stories own them.
  std::vector<CTable*> tablesWithoutBodyRows;
  /// The "Table" objects of the text-box stories and of their cells, in the order made, for the
  /// layout attributes after the pages; their owners list them and take them out when deleted.
  std::vector<CTable*> tables;
  /// The "L" objects of the same stories and cells, listed the same way.
  std::vector<CListsAndParas*> lists;
  /// The tables and lists of the main text, made after the objects tree; declared after the
  /// lists above, which they leave when deleted.
  std::vector<std::unique_ptr<CTable>> mainTextTables;
  std::vector<std::unique_ptr<CListsAndParas>> mainTextLists;
  /// One "Footnote" or "Endnote" element per note, the parent of the note's paragraphs.
  std::vector<std::unique_ptr<CNoteElement>> notes;
  /// The page the page tagging is working on; null between pages.
  PageTagRecord* currentPage = nullptr;
  /// The paragraph that received a run last on the print route's page tagging.
  CParagraph* lastTaggedParagraph = nullptr;
  /// The "Lbl", "LBody" and body paragraphs that the page tagging makes for list items; not in
  /// the element tables, kept here so that their parents stay valid to the request's end.
  std::vector<std::unique_ptr<CParagraph>> listItemParts;
  /// The paragraphs that the print route's page tagging filled since the pass last released
  /// them; made on first use.
  std::unique_ptr<FilledParagraphs> filledParagraphs;
  /// The media, 3D and linked-object records of the media scan, sorted by id.
  std::vector<std::unique_ptr<MediaAnnotParams>> mediaList;
  /// The document's hyperlink base without a trailing separator; empty when it has none.
  std::u16string hyperlinkBase;
  /// The field-code targets and the target styles of each section's headers and footers, one
  /// slot per section, empty until that section is scanned.
  std::vector<std::optional<std::u16string>> sectionFieldTargets;
  std::vector<std::optional<std::u16string>> sectionTargetStyles;

  /// The shapes whose fill or shadow transparency the marking took away, in walk order:
  /// floating shapes (with group and canvas items) and inline shapes apart.
  std::vector<std::unique_ptr<TransparencyRecord>> shapeTransparencyList;
  std::vector<std::unique_ptr<TransparencyRecord>> inlineTransparencyList;
  /// The floating shapes acquired after the first print; the page lists refer to them.
  std::vector<std::unique_ptr<CNonInlineShape>> floatingShapes;
  /// Per printed page (slot p - 1), the first floating shape filed there; the rest follow
  /// through CShape::m_nextShape. Null for a page without one.
  std::vector<CNonInlineShape*> floatingShapePages;
  /// The inline shapes of the printed pages; the page lists refer to them.
  std::vector<std::unique_ptr<CInlineShape>> inlineShapes;
  /// Per printed page (slot p - 1), the first inline shape; the same chaining as above.
  std::vector<CInlineShape*> inlineShapePages;
  /// Per printed page (bit p - 1): a Word frame stands on that page.
  std::vector<bool> framePages;
  /// The 0-based document paragraph numbers of the frame paragraphs that hold a drop cap.
  std::vector<int32_t> dropCapParagraphs;
  /// The watermark of the first section; null when the document has none.
  std::unique_ptr<WatermarkInfo> watermarkInfo;
  /// The page size, kept only when the document's page background is visible.
  std::unique_ptr<PageBackgroundInfo> backgroundInfo;

  /// True on the engine route, whose paragraph IDs hold locators rather than flags.
  bool IsEngineRoute() const { return emfRoute_; }

  /// The media record with that id, or null (binary search over the first mediaCount records).
  MediaAnnotParams* FindMediaObject(int32_t id) const;

 private:
  bool emfRoute_;
};

/// Word's language ids of the complex scripts that the marking looks for: Hebrew, Arabic, Thai,
/// Vietnamese; filled on the first print-route context.
extern std::vector<int32_t> ComplexScriptLanguageList;
/// Underline styles the marking looks for; filled on the first context of either route.
extern std::vector<int32_t> UnderlineStyleList;
/// The tables HTML file of the table styling; emptied by every new context.
extern std::u16string g_strTablesHtmlPath;

/// Makes the conversion context's marking state owner.
std::unique_ptr<DocPrepContext, void (*)(DocPrepContext*)> MakeDocPrepContext(bool emfRoute);

}  // namespace vlmx
