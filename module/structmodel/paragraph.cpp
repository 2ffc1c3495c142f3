/*
 * Builds a paragraph's structure element and collects the inline elements that belong under it.
 * The methods that add links, character styles and outlines store an owning pointer in one list
 * and a raw pointer in a parallel reference list, and later stages walk the reference lists.
 * Comments differ: the preparation context owns them, and the paragraph holds just the raw
 * pointer. The inline block and the list-item block come into being on the first edit, so reading
 * a plain paragraph allocates nothing.
 */
#include "module/structmodel/paragraph.h"

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/marking/doc_prep_context.h"
#include "module/structmodel/char_style_span.h"
#include "module/structmodel/comment_span.h"
#include "module/structmodel/drop_cap.h"
#include "module/structmodel/element_context.h"
#include "module/structmodel/hyperlink.h"
#include "module/structmodel/outline_span.h"
#include "module/structmodel/pdf_text.h"
#include "module/structmodel/struct_atoms.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/struct_write.h"
#include "platform/win/code_pages.h"

namespace vlmx {

namespace {

/// PDF/A-1a and PDF/A-2a limit names to 127 bytes; the paragraph keeps its type names to 91.
constexpr size_t kLimitedNameBytes = 91;
constexpr int32_t kPdfA1a = 1;
constexpr int32_t kPdfA2a = 3;

// Without a conversion context the code counts as 0, which leaves names unlimited.
bool NamesAreLimited() {
  const int32_t code = g_pConversionContext != nullptr ? g_pConversionContext->settings.conformance : 0;
  return code == kPdfA1a || code == kPdfA2a;
}

// Continuation bytes have the bit pattern 10xxxxxx. For "é" (C3 A9), A9 & C0 gives 80 and matches,
// while the lead byte C3 gives C0 and does not.
bool IsUtf8Continuation(char byte) { return (static_cast<uint8_t>(byte) & 0xC0) == 0x80; }

// Throws instead of returning null, so callers can use the reference without a check.
DocPrepContext& RequestDocPrep() {
  if (g_pConversionContext == nullptr || !g_pConversionContext->docPrep)
    throw com::Error(com::E_POINTER, "no document-preparation context");
  return *g_pConversionContext->docPrep;
}

}  // namespace

std::string ParagraphTypeBytes(std::u16string_view name, size_t limitBytes) {
  // A view need not end in a null character, so it is copied into a string before its pointer is
  // handed on.
  std::string bytes = WideToUtf8(std::u16string(name).c_str());
  if (limitBytes == 0 || bytes.size() <= limitBytes) return bytes;
  // bytes[cut] is the first byte to be dropped, and it exists because the size is above the limit
  // here. If a two-byte character occupies bytes 90 and 91 and the limit is 91, bytes[91] is a
  // continuation byte, so cut steps back to 90 and the whole character goes.
  size_t cut = limitBytes;
  while (cut > 0 && IsUtf8Continuation(bytes[cut])) --cut;
  bytes.resize(cut);
  return bytes;
}

CParagraph::CParagraph() {
  // The member initializer has already set m_typeName to "P" when this body runs, so the element
  // and the stored name start out equal.
  const std::string ansi = win::WideToMultiByte(win::GetACP(), m_typeName);
  m_element = NewStructElement(CurrentElementCreation(), MakeAtom(ansi.c_str()));
}

CParagraph::~CParagraph() {
  if (!m_container.IsNone()) CallHost(pdf::PageEditRead::Release, m_container);
}

// m_typeName keeps the full name, and only the element's type is shortened; comparisons such as
// the TOC check therefore see the uncut text. If no atom can be made, the element keeps its
// earlier type.
void CParagraph::SetTypeName(std::u16string_view name) {
  m_typeName = name;
  const std::string bytes = ParagraphTypeBytes(name, NamesAreLimited() ? kLimitedNameBytes : 0);
  const pdf::Atom atom = MakeAtom(bytes.c_str());
  if (atom == pdf::kInvalidAtom) return;
  CallHost(pdf::StructWrite::SetType, m_element, atom);
  if (CurrentRequestIsPdfA()) WriteStructElemTypeKey(m_element, CurrentObjDocument());
}

ListItemState& CParagraph::EditListItem() {
  if (!m_listItem) m_listItem = std::make_unique<ListItemState>();
  return *m_listItem;
}

ParagraphInlines& CParagraph::EditInlines() {
  if (!m_inlines) m_inlines = std::make_unique<ParagraphInlines>();
  return *m_inlines;
}

// Copies raw pointers only, so this paragraph must outlive the other's use of them, and each
// element's m_parent still names its old parent. Character styles, the drop cap, built spans and
// inline objects are not handed over. The other paragraph must not be this one, since the loops
// would then grow the lists they walk.
void CParagraph::AppendContentsTo(CParagraph& other) const {
  const ParagraphInlines& own = Inlines();
  // Returning here keeps EditInlines from making an empty block in the other paragraph.
  if (own.linkRefs.empty() && own.outlineRefs.empty() && own.comments.empty()) return;
  ParagraphInlines& target = other.EditInlines();
  for (CHyperlink* link : own.linkRefs)
    if (link != nullptr) target.linkRefs.push_back(link);
  for (COutline* outline : own.outlineRefs)
    if (outline != nullptr) target.outlineRefs.push_back(outline);
  for (CComment* comment : own.comments)
    if (comment != nullptr) target.comments.push_back(comment);
}

void CParagraph::ReleaseContent() {
  if (!m_container.IsNone()) {
    CallHost(pdf::PageEditRead::Release, m_container);
    // The handle is reset so that neither a second call nor the destructor releases the same
    // container again.
    m_container = {};
  }
  m_containerFlag = 1;
}

void CParagraph::SetDropCap(int32_t id, int32_t tolerance, int32_t baselineShift) {
  std::unique_ptr<CDropCap>& dropCap = EditInlines().dropCap;
  // Assigning the new drop cap destroys the previous one, so pointers obtained earlier from
  // GetDropCapById become invalid.
  dropCap = std::make_unique<CDropCap>();
  dropCap->m_id = id;
  dropCap->m_tolerance = tolerance;
  dropCap->m_baselineShift = baselineShift;
  dropCap->m_parent = this;
}

void CParagraph::GetDropCapById(CDropCap** out, int32_t id) const {
  CDropCap* dropCap = DropCap();
  *out = dropCap != nullptr && dropCap->m_id == id ? dropCap : nullptr;
}

// The raw pointer is taken before the move empties the unique_ptr. The context list is filled
// first: if there is no preparation context the call throws before the paragraph's list has
// changed.
CComment* CParagraph::AddComment() {
  auto comment = std::make_unique<CComment>();
  comment->m_parent = this;
  CComment* added = comment.get();
  RequestDocPrep().comments.push_back(std::move(comment));
  EditInlines().comments.push_back(added);
  return added;
}

CCharStyle* CParagraph::AddCharStyle(std::u16string_view styleName) {
  ParagraphInlines& inlines = EditInlines();
  // The raw pointer stays valid when the owning vector grows, because reallocation moves the
  // unique_ptr and not the object it points to.
  CCharStyle* style = inlines.charStyles.emplace_back(std::make_unique<CCharStyle>(styleName)).get();
  style->m_parent = this;
  inlines.charStyleRefs.push_back(style);
  return style;
}

COutline* CParagraph::AddOutline(std::u16string_view text) {
  ParagraphInlines& inlines = EditInlines();
  COutline* outline = inlines.outlines.emplace_back(std::make_unique<COutline>()).get();
  outline->m_parent = this;
  outline->m_outlineText = text;
  inlines.outlineRefs.push_back(outline);
  return outline;
}

// The span gets no entry in a reference list; the returned pointer is valid as long as the
// paragraph keeps its inline block.
CSpan* CParagraph::KeepBuiltSpan(std::unique_ptr<CSpan> span) {
  return EditInlines().builtSpans.emplace_back(std::move(span)).get();
}

// Leaves m_parent for the caller to set, which AddFieldHyperlink does not do.
CHyperlink* CParagraph::AppendNewLink() {
  ParagraphInlines& inlines = EditInlines();
  CHyperlink* link = inlines.links.emplace_back(std::make_unique<CHyperlink>(true)).get();
  inlines.linkRefs.push_back(link);
  return link;
}

// With a page other than -1, AddRectToLinks gives this link every quad it receives, whatever the
// colour id.
CHyperlink* CParagraph::AddFieldHyperlink(const LinkGeometry& geometry, int32_t destinationPage) {
  CHyperlink* link = AppendNewLink();
  link->m_id = 0;
  link->m_destinationPage = destinationPage;
  link->m_geometry = geometry;
  return link;
}

// The link kind, the collected rectangles and the attached flag are not copied, so the copy starts
// with those of a new link and gathers its own rectangles.
CHyperlink* CParagraph::AddHyperlinkCopy(const CHyperlink& source) {
  CHyperlink* link = AppendNewLink();
  link->m_parent = this;
  link->m_id = source.m_id;
  link->m_destinationPage = source.m_destinationPage;
  link->m_isVertical = source.m_isVertical;
  link->m_hasFragment = source.m_hasFragment;
  link->m_isExternal = source.m_isExternal;
  link->m_targetText = source.m_targetText;
  link->m_secondText = source.m_secondText;
  link->m_geometry = source.m_geometry;
  link->m_isNamedTarget = source.m_isNamedTarget;
  return link;
}

CHyperlink* CParagraph::AddNoteLinkRecord(const CFootnoteEndnoteLink& record) {
  return AddPlacedLink(record);
}

CHyperlink* CParagraph::AddXRefLinkRecord(const CXRefLink& record) { return AddPlacedLink(record); }

// Neither the record's id nor its target text is carried over; the link receives its quads because
// its destination page is known.
CHyperlink* CParagraph::AddPlacedLink(const CHyperlink& record) {
  CHyperlink* link = AppendNewLink();
  link->m_parent = this;
  link->m_linkKind = record.m_linkKind;
  link->m_destinationPage = record.m_destinationPage;
  link->m_secondText = record.m_secondText;
  link->m_geometry = record.m_geometry;
  return link;
}

}  // namespace vlmx
