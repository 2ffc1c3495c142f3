/*
 * Follows one note reference from its marker to the end of its mark text. Starting a reference
 * opens a "Link", adds a link-area record and notes how many characters the mark has; each later
 * run adds to the count and widens the area until the mark is complete. All progress is kept in
 * the tagging state's tracker, where a non-null noteLink means that a reference is open. The
 * tracker keeps only a pointer to the note link, so the sources must keep that object alive until
 * then.
 */
#include "module/tagging/pages/note_reference_tracker.h"

#include <algorithm>

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/callback_handler.h"
#include "module/tagging/pages/inline_element_toggle.h"
#include "module/tagging/pages/inline_run_sources.h"
#include "module/tagging/pages/page_tagging_state.h"
#include "platform/pdf/pend_support.h"

namespace vlmx {

namespace {

constexpr int32_t kNoLastPage = -1;

float ToFloat(pdf::Fixed value) { return CallHost(pdf::PendSupport::FixedToFloat, value); }

float PageHeightOf(const CCallbackHandler& listener) {
  return ToFloat(listener.m_mediaBox.top) - ToFloat(listener.m_mediaBox.bottom);
}

int32_t FirstConvertedPage() {
  return g_pConversionContext != nullptr ? g_pConversionContext->settings.firstPage : 1;
}

int32_t LastConvertedPage() {
  return g_pConversionContext != nullptr ? g_pConversionContext->settings.lastPage : kNoLastPage;
}

// Notes on pages that the conversion leaves out get neither link nor record.
bool NoteIsConverted(const NoteLinkView& note) {
  // The settings count pages from 1 and notePage from 0. For pages 3 to 5, notePage 2, 3 and 4
  // pass.
  const int32_t last = LastConvertedPage();
  if (last == kNoLastPage) return true;
  return note.notePage >= FirstConvertedPage() - 1 && note.notePage < last;
}

// The area starts inverted, so that the first measured run sets all four edges.
NoteLinkArea NewLinkArea(const CCallbackHandler& listener, const NoteLinkView& note) {
  NoteLinkArea link;
  const pdf::FixedRect& media = listener.m_mediaBox;
  link.area = {ToFloat(media.right), ToFloat(media.top), ToFloat(media.left), ToFloat(media.bottom)};
  // Gives the page within the produced PDF: with conversion starting at page 3, notePage 4 becomes
  // 2.
  link.targetPage = note.notePage - FirstConvertedPage() + 1;
  link.targetBox = note.noteBox;
  link.pageHeight = PageHeightOf(listener);
  return link;
}

// Quads measure upwards and the area downwards from the page's top. On a 612 by 792 page with its
// origin at 0 the area starts as {612, 792, 0, 0}; a run from 100 to 110 across and 700 down to
// 690 makes it {100, 92, 110, 102}.
void GrowArea(TopDownBox& box, float height, const pdf::FixedQuad& quad) {
  box[0] = std::min(box[0], ToFloat(quad.topLeft.h));
  box[1] = std::min(box[1], height - ToFloat(quad.topLeft.v));
  box[2] = std::max(box[2], ToFloat(quad.bottomRight.h));
  box[3] = std::max(box[3], height - ToFloat(quad.bottomRight.v));
}

}  // namespace

void StartNoteReference(CCallbackHandler& listener, PageTaggingState& state, int32_t number) {
  NoteReferenceTracker& notes = state.notes;
  if (state.sources == nullptr) return;
  if (const NoteLinkView* link = state.sources->NoteLinkAt(number); link != nullptr) notes.noteLink = link;
  if (notes.noteLink == nullptr) return;
  const NoteLinkView& note = *notes.noteLink;
  // Reset before the early return below, so that the runs after a left-out note cannot widen the
  // area of an earlier reference.
  notes.noteRefArea = kNoLinkArea;
  notes.expected = static_cast<int32_t>(note.markText.size());
  notes.seen = 0;
  if (!NoteIsConverted(note)) {
    notes.noteLink = nullptr;
    notes.expected = 0;
    return;
  }
  if (!listener.m_elementPath.empty())
    ToggleInlineElement(listener, state, GetLinkAtom(), -1, static_cast<int32_t>(note.kind));
  const NoteLinkArea link = NewLinkArea(listener, note);
  notes.area = link.area;
  notes.areaPageHeight = link.pageHeight;
  notes.noteRefArea = state.sources->AddNoteLinkArea(link);
}

bool CountNoteReferenceRun(CCallbackHandler& listener, PageTaggingState& state, int32_t characters,
                           const pdf::FixedQuad& quad) {
  NoteReferenceTracker& notes = state.notes;
  bool last = false;
  // The run is compared with the whole mark, not with what is left of it. For the mark "12", a run
  // of 3 characters ends the reference at once, while one of 5 or more is ignored and leaves it
  // open.
  if (notes.expected < characters) {
    if (characters >= kLongRunCharacters) return false;
    last = true;
  }
  notes.seen += characters;
  if (notes.noteRefArea != kNoLinkArea) {
    GrowArea(notes.area, notes.areaPageHeight, quad);
    state.sources->UpdateNoteLinkArea(notes.noteRefArea, notes.area, listener.m_pageNumber);
  }
  // The mark may be spread over several runs: "1" and then "2" give counts of 1 and 2, and the
  // second completes the mark "12".
  if (notes.seen < notes.expected && !last) return false;
  notes.noteLink = nullptr;
  notes.seen = 0;
  return true;
}

}  // namespace vlmx
