/*
 * Fits the new "Link" of a note reference into the structure tree and registers it on the dynamic
 * route. A "Span" at the end of the element path is first replaced by the link it holds, with the
 * path, container depth and insertion place adjusted to match. The link is then numbered by
 * counters in the tagging context, which run on from call to call, separately for footnotes and
 * endnotes. The element path must not be empty on entry, and its last element is the link's
 * surrounding element, not the link itself.
 */
#include "module/tagging/pages/note_reference_registration.h"

#include <algorithm>

#include "module/include/hft_table.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/whitespace_queries.h"
#include "module/tagging/callback_handler.h"
#include "module/tagging/pages/inline_run_sources.h"
#include "module/tagging/pages/page_tagging_state.h"
#include "module/tagging/tagging_context.h"
#include "platform/pdf/ft_doc_creation_private.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

// Registration numbers the kinds 1 and 2 where NoteLinkKind has 2 and 3, so the enum value cannot
// be passed on directly.
constexpr int32_t kRegisteredFootnote = 1;
constexpr int32_t kRegisteredEndnote = 2;

bool IsNoteLinkKind(int32_t linkKind) {
  return linkKind == static_cast<int32_t>(NoteLinkKind::Footnote) ||
         linkKind == static_cast<int32_t>(NoteLinkKind::Endnote);
}

bool HoldsInlineText(pdf::Element parent) {
  const pdf::Atom type = CallHost(pdf::StructRead::Type, parent);
  return type == GetPAtom() || type == GetLBodyAtom() || MatchesHeadingPattern(parent);
}

int32_t ElementKidIndex(pdf::Element parent, pdf::Element kid) {
  const int32_t count = CallHost(pdf::StructRead::KidCount, parent);
  for (int32_t i = 0; i < count; ++i) {
    pdf::Element element;
    if (CallHost(pdf::StructRead::KidAt, parent, i, &element, nullptr, nullptr) == GetStructElemAtom() &&
        element == kid)
      return i;
  }
  return -1;
}

// The "Span" around a note reference gives way to the "Link".
void ReplaceSpanByLink(CCallbackHandler& listener, PageTaggingState& state, pdf::Element link) {
  const pdf::Element span = listener.m_elementPath.back();
  if (span.IsNone() || CallHost(pdf::StructRead::Type, span) != GetSpanAtom()) return;
  pdf::Element parent;
  if (!CallHost(pdf::StructRead::Parent, span, &parent, nullptr) || parent.IsNone() ||
      !HoldsInlineText(parent))
    return;
  // The position has to be found while the span is still a kid of its parent; it serves both the
  // insertion and the new place below.
  const int32_t position = ElementKidIndex(parent, span);
  if (position < 0) return;
  // The link is detached from the span before it is inserted under the parent, so that it does not
  // hang in the tree twice.
  CallHost(pdf::StructWrite::RemoveKid, span, link);
  CallHost(pdf::StructWrite::RemoveKid, parent, span);
  listener.m_elementPath.pop_back();
  // The path has just become shorter, and the container depth must not reach past its end.
  state.containerDepth = std::min(state.containerDepth, listener.m_elementPath.size());
  // The index names the kid to insert after: for a span at 3, passing 2 puts the link at 3.
  CallHost(pdf::StructWrite::InsertKid, parent, link, position - 1);
  // What the container still gives goes after the link, in the span's old place.
  if (state.place.parent == span) state.place = {parent, position};
}

void RegisterNumbered(const CCallbackHandler& listener, pdf::Element link, uint16_t& tagged, uint16_t notes,
                      int32_t kind, const char* className) {
  // The counter also advances for references that are not registered. With two notes, the first
  // two references get numbers 1 and 2, and a third gets neither registration nor class.
  ++tagged;
  if (tagged > notes) return;
  CallHost(pdf::FTDocCreationPrivate::RegisterNoteReference, pdf::DynamicView(listener.m_engineHandle), link,
           static_cast<int32_t>(tagged), kind);
  CallHost(pdf::StructWrite::AddClass, link, MakeAtom(className));
}

}  // namespace

void RegisterDynamicNoteReference(CCallbackHandler& listener, PageTaggingState& state, pdf::Element link,
                                  int32_t linkKind) {
  if (!IsNoteLinkKind(linkKind)) return;
  ReplaceSpanByLink(listener, state, link);
  TaggingContext* context = listener.m_context;
  // Only the registration depends on this setting; the span has already been replaced by now.
  if (context == nullptr || context->isFENoteEnabled == 0) return;
  if (linkKind == static_cast<int32_t>(NoteLinkKind::Footnote))
    RegisterNumbered(listener, link, context->m_footnoteRefsTagged, context->m_footnoteCount,
                     kRegisteredFootnote, kFootnoteReferenceClass);
  else
    RegisterNumbered(listener, link, context->m_endnoteRefsTagged, context->m_endnoteCount,
                     kRegisteredEndnote, kEndnoteReferenceClass);
}

}  // namespace vlmx
