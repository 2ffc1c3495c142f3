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

bool NamesAreLimited() {
  const int32_t code = g_pConversionContext != nullptr ? g_pConversionContext->settings.conformance : 0;
  return code == kPdfA1a || code == kPdfA2a;
}

bool IsUtf8Continuation(char byte) { return (static_cast<uint8_t>(byte) & 0xC0) == 0x80; }

DocPrepContext& RequestDocPrep() {
  if (g_pConversionContext == nullptr || !g_pConversionContext->docPrep)
    throw com::Error(com::E_POINTER, "no document-preparation context");
  return *g_pConversionContext->docPrep;
}

}  // namespace

std::string ParagraphTypeBytes(std::u16string_view name, size_t limitBytes) {
  std::string bytes = WideToUtf8(std::u16string(name).c_str());
  if (limitBytes == 0 || bytes.size() <= limitBytes) return bytes;
  size_t cut = limitBytes;
  while (cut > 0 && IsUtf8Continuation(bytes[cut])) --cut;
  bytes.resize(cut);
  return bytes;
}

CParagraph::CParagraph() {
  const std::string ansi = win::WideToMultiByte(win::GetACP(), m_typeName);
  m_element = NewStructElement(CurrentElementCreation(), MakeAtom(ansi.c_str()));
}

CParagraph::~CParagraph() {
  if (!m_container.IsNone()) CallHost(pdf::PageEditRead::Release, m_container);
}

void CParagraph::SetTypeName(std::u16string_view name) {
  m_typeName = name;
  const std::string bytes = ParagraphTypeBytes(name, NamesAreLimited() ? kLimitedNameBytes : 0);
  const pdf::Atom atom = MakeAtom(bytes.c_str());
  if (atom == pdf::kInvalidAtom) return;
  CallHost(pdf::StructWrite::SetType, m_element, atom);
  if (CurrentRequestIsPdfA()) WriteStructElemTypeKey(m_element, CurrentObjDocument());
}

void CParagraph::AppendContentsTo(CParagraph& other) const {
  for (CHyperlink* link : m_linkRefs)
    if (link != nullptr) other.m_linkRefs.push_back(link);
  for (COutline* outline : m_outlineRefs)
    if (outline != nullptr) other.m_outlineRefs.push_back(outline);
  for (CComment* comment : m_comments)
    if (comment != nullptr) other.m_comments.push_back(comment);
}

void CParagraph::ReleaseContent() {
  if (!m_container.IsNone()) {
    CallHost(pdf::PageEditRead::Release, m_container);
    m_container = {};
  }
  m_containerFlag = 1;
}

void CParagraph::SetDropCap(int32_t id, int32_t tolerance, int32_t baselineShift) {
  m_dropCap = std::make_unique<CDropCap>();
  m_dropCap->m_id = id;
  m_dropCap->m_tolerance = tolerance;
  m_dropCap->m_baselineShift = baselineShift;
  m_dropCap->m_parent = this;
}

void CParagraph::GetDropCapById(CDropCap** out, int32_t id) const {
  *out = m_dropCap != nullptr && m_dropCap->m_id == id ? m_dropCap.get() : nullptr;
}

CComment* CParagraph::AddComment() {
  auto comment = std::make_unique<CComment>();
  comment->m_parent = this;
  CComment* added = comment.get();
  RequestDocPrep().comments.push_back(std::move(comment));
  m_comments.push_back(added);
  return added;
}

CCharStyle* CParagraph::AddCharStyle(std::u16string_view styleName) {
  m_charStyles.push_back(std::make_unique<CCharStyle>(styleName));
  m_charStyles.back()->m_parent = this;
  m_charStyleRefs.push_back(m_charStyles.back().get());
  return m_charStyles.back().get();
}

COutline* CParagraph::AddOutline(std::u16string_view text) {
  m_outlines.push_back(std::make_unique<COutline>());
  COutline* outline = m_outlines.back().get();
  outline->m_parent = this;
  outline->m_outlineText = text;
  m_outlineRefs.push_back(outline);
  return outline;
}

CSpan* CParagraph::KeepBuiltSpan(std::unique_ptr<CSpan> span) {
  m_builtSpans.push_back(std::move(span));
  return m_builtSpans.back().get();
}

CHyperlink* CParagraph::AppendNewLink() {
  m_links.push_back(std::make_unique<CHyperlink>(true));
  m_linkRefs.push_back(m_links.back().get());
  return m_links.back().get();
}

CHyperlink* CParagraph::AddFieldHyperlink(const LinkGeometry& geometry, int32_t destinationPage) {
  CHyperlink* link = AppendNewLink();
  link->m_id = 0;
  link->m_destinationPage = destinationPage;
  link->m_geometry = geometry;
  return link;
}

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
