// CParagraph: one paragraph of the Word document as a structure element, with everything that
// becomes an inline element inside it and the working state of the page tagging.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "module/marking/color_coder.h"
#include "module/structmodel/list_item_state.h"
#include "module/structmodel/paragraph_inlines.h"
#include "module/structmodel/struct_elem.h"
#include "platform/pdf/fixed.h"
#include "platform/pdf/handles.h"

namespace vlmx {

class CHyperlink;
class CFootnoteEndnoteLink;
class CXRefLink;
class CCharStyle;
class CComment;
class COutline;
class CDropCap;
class CSpan;
struct LinkGeometry;

/// A paragraph element, "P" unless renamed. Owns its links, character styles, outlines and drop
/// cap; refers to its comments and inline objects, which others own.
class CParagraph : public CStructElem {
 public:
  /// An empty paragraph with its "P" element, made in the request's document.
  CParagraph();
  ~CParagraph() override;

  /// Renames the paragraph and its element (UTF-8, cut at a character boundary for PDF/A-1a and
  /// PDF/A-2a names over 91 bytes).
  void SetTypeName(std::u16string_view name);
  /// Appends this paragraph's links, outlines and comments to the other's lists; they stay here
  /// and stay owned by this paragraph.
  void AppendContentsTo(CParagraph& other) const;
  void SetAnchoredShape(uint8_t flag) { m_anchoredShape = flag; }
  uint8_t HasAnchoredShape() const { return m_anchoredShape; }
  /// Releases the page-content container, if any, and sets the container flag.
  void ReleaseContent();

  /// Creates the drop cap (replacing one made before) with the paragraph as its parent.
  void SetDropCap(int32_t id, int32_t tolerance, int32_t baselineShift);
  /// The drop cap when it has that id, else null.
  void GetDropCapById(CDropCap** out, int32_t id) const;

  /// A new comment under the paragraph, owned by the preparation context's comment list.
  CComment* AddComment();
  /// A new character-style span for the style.
  CCharStyle* AddCharStyle(std::u16string_view styleName);
  /// A new outline-text span carrying the text.
  COutline* AddOutline(std::u16string_view text);
  /// A link made from a Word field: id 0, the page and geometry; no parent until it is opened.
  CHyperlink* AddFieldHyperlink(const LinkGeometry& geometry, int32_t destinationPage);
  /// A kind-1 copy of a marking record under the paragraph.
  CHyperlink* AddHyperlinkCopy(const CHyperlink& source);
  /// A plain link with the kind, page and geometry of a note reference record.
  CHyperlink* AddNoteLinkRecord(const CFootnoteEndnoteLink& record);
  /// A plain link with the kind, page and geometry of a cross-reference record.
  CHyperlink* AddXRefLinkRecord(const CXRefLink& record);

  /// Hands a run's quad to every link of the colour id and every link with a known page.
  void AddRectToLinks(int32_t id, const pdf::FixedQuad& quad);
  /// Makes the link annotations of the collected rectangles on the page being tagged and empties
  /// the links' rectangle lists.
  void CreateLinkAnnotations(pdf::Page page);

  const std::vector<std::unique_ptr<CHyperlink>>& Links() const { return Inlines().links; }
  const std::vector<CHyperlink*>& LinkRefs() const { return Inlines().linkRefs; }
  const std::vector<COutline*>& OutlineRefs() const { return Inlines().outlineRefs; }
  const std::vector<CComment*>& Comments() const { return Inlines().comments; }
  const std::vector<CCharStyle*>& CharStyleRefs() const { return Inlines().charStyleRefs; }
  CDropCap* DropCap() const { return Inlines().dropCap.get(); }
  /// Keeps a span that the run builder made (underline, baseline shifts, strikeout, ruby).
  CSpan* KeepBuiltSpan(std::unique_ptr<CSpan> span);
  /// The inline media and 3-D objects collected in the paragraph; not owned.
  const std::vector<CStructElem*>& InlineObjects() const { return Inlines().inlineObjects; }
  void AddInlineObject(CStructElem* object) { EditInlines().inlineObjects.push_back(object); }
  /// The run cursor of a slot (run_cursor::...): where the run codes stand in a list of inline
  /// elements; null until a code moved it, which takes a list that is not empty.
  CSpan* RunCursor(size_t slot) const { return Inlines().runCursors[slot]; }
  CSpan*& EditRunCursor(size_t slot) { return EditInlines().runCursors[slot]; }

  /// The list-item state; that of no list item until the capture placed the paragraph in a list.
  const ListItemState& ListItem() const { return m_listItem ? *m_listItem : ListItemState::None(); }
  /// The list-item state to change, made on first use.
  ListItemState& EditListItem();

  pdf::ContentObject m_textObject;      ///< The text object being placed into the container.
  pdf::ContentObject m_container;       ///< The container that receives the paragraph's content.
  pdf::ContentObject m_suspectContent;  ///< The content of an open "TagSuspect" container.
  uint8_t m_containerFlag = 1;          ///< 1 until a container or span is opened.
  uint8_t m_anchoredShape = 0;          ///< A floating shape is anchored here.
  std::u16string m_typeName = u"P";     ///< Changed only by SetTypeName.
  int32_t m_identifierNumber = 0;
  CColorCoder m_colorId;
  int32_t m_paragraphIndex = 0;  ///< 0-based among the document's paragraphs; -1 once collected.
  int32_t m_storyStart = -1;     ///< Where its range starts in its story; -1 when not captured.
  int32_t m_elementNumber = 0;   ///< Number in its element table.
  /// The paragraph's number in its story; in the text-frame story it counts on from frame to frame.
  int32_t m_storyParagraphNumber = 0;
  int32_t m_colorPass = 0;         ///< The chunk of its element table the paragraph was added under.
  CSpan* m_currentSpan = nullptr;  ///< Innermost open span; not owned.
  int32_t m_suspectFlag = 0;       ///< 1: the content goes into "TagSuspect".

 private:
  CHyperlink* AppendNewLink();
  /// A new link of the paragraph with the record's kind, destination page and geometry.
  CHyperlink* AddPlacedLink(const CHyperlink& record);

  /// The inline contents as read; an empty block while the paragraph has none.
  const ParagraphInlines& Inlines() const { return m_inlines ? *m_inlines : ParagraphInlines::None(); }
  /// The inline contents to add to, made on first use.
  ParagraphInlines& EditInlines();

  std::unique_ptr<ParagraphInlines> m_inlines;
  std::unique_ptr<ListItemState> m_listItem;
};

/// The UTF-8 bytes of a type name as the element gets them: under `limitBytes` (0 for none),
/// cut at the last character boundary that leaves at most that many bytes.
std::string ParagraphTypeBytes(std::u16string_view name, size_t limitBytes);

}  // namespace vlmx
