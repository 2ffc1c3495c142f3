#include "module/tagging/pages/inline_element_toggle.h"

#include <algorithm>
#include <optional>

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/structmodel/element_creation.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/whitespace_queries.h"
#include "module/tagging/callback_handler.h"
#include "module/tagging/pages/inline_layout_attributes.h"
#include "module/tagging/pages/note_reference_registration.h"
#include "module/tagging/pages/page_tagging_state.h"
#include "module/tagging/pages/pending_containers.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

pdf::Atom RubyAtom() {
  static const pdf::Atom atom = MakeAtom("Ruby");
  return atom;
}

bool IsDynamicCreation() {
  return g_pConversionContext != nullptr && IsDynamicPDFCreationActive(*g_pConversionContext);
}

bool AsksForConformance() {
  return g_pConversionContext != nullptr && g_pConversionContext->settings.conformance != 0;
}

pdf::Element NewInlineElement(const CCallbackHandler& listener, pdf::Atom type) {
  pdf::Element element;
  CreateStructElement(listener.m_pdfDocument, &element, type, IsDynamicCreation());
  // While the engine draws, only the listener knows the PdfObj document of the PDF.
  if (AsksForConformance()) WriteStructElemTypeKey(element, listener.m_pdfObjDocument);
  return element;
}

// In the walked container's parent a new element goes to the container's place; elsewhere (a
// ruby, an inline element) it is the newest kid.
void InsertAtPlace(PageTaggingState& state, pdf::Element parent, pdf::Element kid) {
  ContainerPlace& place = state.place;
  if (parent == place.parent && place.after != pdf::kInsertLast) {
    CallHost(pdf::StructWrite::InsertKid, parent, kid, place.after);
    ++place.after;
  } else {
    CallHost(pdf::StructWrite::InsertKid, parent, kid, pdf::kInsertLast);
  }
}

bool OpenedHere(const CCallbackHandler& listener, const PageTaggingState& state) {
  return listener.m_elementPath.size() > state.containerDepth;
}

void CloseInnermost(CCallbackHandler& listener, PageTaggingState& state, pdf::Atom type) {
  listener.m_elementPath.pop_back();
  if (type == GetRTAtom() && OpenedHere(listener, state)) listener.m_elementPath.pop_back();
  // What follows the closed element belongs to the element that is innermost now, when that is
  // an inline element of its own (the ruby text after its base, say).
  if (OpenedHere(listener, state))
    OpenPendingPair(GetSpanAtom(), listener.m_innerContainer, listener.m_innerContent);
}

/// Where on the path a ruby text opened by a marker stands; none when no ruby text is open.
std::optional<size_t> OpenRubyText(const CCallbackHandler& listener, const PageTaggingState& state) {
  const auto& path = listener.m_elementPath;
  for (size_t i = path.size(); i-- > state.containerDepth;)
    if (CallHost(pdf::StructRead::Type, path[i]) == GetRTAtom()) return i;
  return std::nullopt;
}

/// A ruby-text marker while the ruby's base is open ends the whole ruby: the markers that follow
/// an equation field close what the field opened.
void CloseRuby(CCallbackHandler& listener, PageTaggingState& state, size_t rubyText) {
  while (listener.m_elementPath.size() > rubyText + 1) listener.m_elementPath.pop_back();
  CloseInnermost(listener, state, GetRTAtom());
}

void RememberCustomType(CCallbackHandler& listener, pdf::Atom type) {
  if (type == GetLinkAtom()) return;
  if (std::find(listener.m_customTypes.begin(), listener.m_customTypes.end(), type) ==
      listener.m_customTypes.end())
    listener.m_customTypes.push_back(type);
}

pdf::Element OpenRuby(CCallbackHandler& listener, PageTaggingState& state, pdf::Element under) {
  const pdf::Element ruby = NewInlineElement(listener, RubyAtom());
  InsertAtPlace(state, under, ruby);
  listener.m_elementPath.push_back(ruby);
  return ruby;
}

void OpenInline(CCallbackHandler& listener, PageTaggingState& state, pdf::Atom type, int32_t number,
                int32_t linkKind) {
  pdf::Element innermost = listener.m_elementPath.back();
  FlushOuterContainer(listener, state);
  if (type == GetRTAtom()) innermost = OpenRuby(listener, state, innermost);
  const pdf::Element element = NewInlineElement(listener, type);
  OpenPendingPair(GetSpanAtom(), listener.m_innerContainer, listener.m_innerContent);
  OpenPendingPair(listener.m_containerTag, listener.m_outerContainer, listener.m_outerContent);
  SetInlineLayoutAttributes(listener, element, type, number);
  const auto& path = listener.m_elementPath;
  const pdf::Element parent = type == GetRBAtom() && path.size() >= 2 ? path[path.size() - 2] : innermost;
  InsertAtPlace(state, parent, element);
  if (IsDynamicCreation()) RegisterDynamicNoteReference(listener, state, element, linkKind);
  listener.m_elementPath.push_back(element);
  RememberCustomType(listener, type);
}

}  // namespace

void ToggleInlineElement(CCallbackHandler& listener, PageTaggingState& state, pdf::Atom type, int32_t number,
                         int32_t linkKind) {
  if (listener.m_elementPath.empty()) return;
  const pdf::Element innermost = listener.m_elementPath.back();
  FlushPendingContainer(listener, innermost, listener.m_innerContainer, listener.m_innerContent);
  // Only an element opened by a marker closes: the container's own elements stay on the path.
  if (OpenedHere(listener, state) && CallHost(pdf::StructRead::Type, innermost) == type) {
    CloseInnermost(listener, state, type);
  } else if (const std::optional<size_t> rubyText =
                 type == GetRTAtom() ? OpenRubyText(listener, state) : std::nullopt) {
    CloseRuby(listener, state, *rubyText);
  } else {
    OpenInline(listener, state, type, number, linkKind);
  }
}

}  // namespace vlmx
