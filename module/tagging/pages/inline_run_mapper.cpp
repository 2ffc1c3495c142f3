/*
 * Sorts each text run by its font name into marker or ordinary text. A marker's text is parsed
 * into a code and a number, and the code then toggles an inline element, records a page box or
 * starts a note reference. An ordinary run first counts towards an open note reference and is then
 * copied into the pending text, if there is pending content to take it. What links one run to the
 * next is the listener's element path and pending text and the note tracker in the tagging state,
 * so runs must be passed in their order within the text object.
 */
#include "module/tagging/pages/inline_run_mapper.h"

#include <string>
#include <vector>

#include "module/include/hft_table.h"
#include "module/structmodel/pdf_text.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/callback_handler.h"
#include "module/tagging/pages/inline_element_toggle.h"
#include "module/tagging/pages/inline_run_sources.h"
#include "module/tagging/pages/marker_run_text.h"
#include "module/tagging/pages/note_reference_tracker.h"
#include "module/tagging/pages/page_tagging_state.h"
#include "module/tagging/pages/pending_containers.h"
#include "module/tagging/pages/text_run_copy.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/page_edit_write.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/records.h"
#include "platform/win/code_pages.h"

namespace vlmx {

namespace {

constexpr int32_t kNoNumber = -1;

/// What the mapper reads of every run. The run's quad is read only where it is used (a page
/// box marker, a note reference being counted): most runs need none.
struct RunFacts {
  int32_t characters = 0;
  std::string fontName;
};

RunFacts ReadRun(pdf::ContentObject text, int32_t run) {
  RunFacts facts;
  facts.characters = CallHost(pdf::PageEditRead::RunCharCount, text, run);
  pdf::FontAttributes attributes;
  CallHost(pdf::PageEditRead::FontAttributesOf, CallHost(pdf::PageEditRead::RunFont, text, pdf::kByRun, run),
           &attributes);
  // A font without a name leaves fontName empty, which cannot contain the marker font's name, so
  // such a run is treated as ordinary text.
  if (const char* name = AtomText(attributes.name); name != nullptr) facts.fontName = name;
  return facts;
}

pdf::FixedQuad RunQuadOf(pdf::ContentObject text, int32_t run) {
  pdf::FixedQuad quad;
  CallHost(pdf::PageEditRead::RunQuad, text, pdf::kByRun, run, &quad);
  return quad;
}

// Single-byte text is in the ANSI code page; otherwise the bytes are UTF-16 up to the first zero.
std::u16string RunText(pdf::ContentObject text, int32_t run, int32_t characters) {
  const int32_t bytes = CallHost(pdf::PageEditRead::RunByteCount, text, pdf::kByRun, run);
  if (bytes <= 0) return {};
  // The two extra zero bytes guarantee a terminating unit for the UTF-16 loop below, even when the
  // host writes none.
  std::vector<char> buffer(static_cast<size_t>(bytes) + 2, 0);
  CallHost(pdf::PageEditRead::RunBytes, text, pdf::kByRun, run, buffer.data());
  // One byte per character means single-byte text: "12U" comes as 3 bytes for 3 characters, but as
  // 6 bytes in UTF-16.
  if (bytes == characters)
    return win::MultiByteToWide(win::GetACP(), std::string_view(buffer.data(), static_cast<size_t>(bytes)));
  std::u16string wide;
  for (size_t i = 0; i + 1 < buffer.size(); i += 2) {
    // The low byte comes first, so 0x55 0x00 gives u'U'. The casts to uint8_t keep a byte of 0x80
    // or more from being sign-extended into the upper half.
    const auto unit =
        static_cast<char16_t>(static_cast<uint8_t>(buffer[i]) | static_cast<uint8_t>(buffer[i + 1]) << 8);
    if (unit == 0) break;
    wide.push_back(unit);
  }
  return wide;
}

pdf::Atom CharacterStyleType(const PageTaggingState& state, int32_t index) {
  static const pdf::Atom fallback = MakeAtom("CharStyle");
  if (state.sources == nullptr) return fallback;
  const std::vector<std::u16string>& names = state.sources->LinkedStyleNames();
  // A "T" marker without digits arrives here with number 0 and so selects the first name; only a
  // number outside the list, or missing sources, gives the fallback type.
  if (index < 0 || static_cast<size_t>(index) >= names.size()) return fallback;
  return AtomFromBstrOrUnknown(names[static_cast<size_t>(index)].c_str());
}

pdf::Atom FormattingType(InlineRunCode code) {
  static const pdf::Atom strikeout = MakeAtom("Strikeout");
  static const pdf::Atom outline = MakeAtom("Outline");
  switch (code) {
    case InlineRunCode::Underline:
      return GetUnderlineAtom();
    case InlineRunCode::Superscript:
      return GetSuperscriptAtom();
    case InlineRunCode::Strikeout:
      return strikeout;
    case InlineRunCode::Outline:
      return outline;
    case InlineRunCode::RubyText:
      return GetRTAtom();
    case InlineRunCode::RubyBase:
      return GetRBAtom();
    case InlineRunCode::Subscript:
      return GetSubscriptAtom();
    default:
      return pdf::kInvalidAtom;
  }
}

void ActOnMarker(CCallbackHandler& listener, PageTaggingState& state, const MarkerRunText& marker,
                 pdf::ContentObject text, int32_t run) {
  switch (marker.code) {
    case InlineRunCode::None:
      return;
    case InlineRunCode::Underline:
      // The number goes along because an underline's layout attributes take it as a packed colour:
      // 16711680 is 255 << 16, pure red. The other formatting codes pass kNoNumber.
      return ToggleInlineElement(listener, state, GetUnderlineAtom(), marker.number, kFormattingLinkKind);
    case InlineRunCode::CharacterStyle:
      return ToggleInlineElement(listener, state, CharacterStyleType(state, marker.number), kNoNumber,
                                 kFormattingLinkKind);
    case InlineRunCode::ElementBox:
      // Without sources nothing is recorded, but the marker run is still removed, since
      // MapInlineRunCode returns true for every marker.
      if (state.sources != nullptr)
        state.sources->SetElementPageBox(marker.number, RunQuadOf(text, run), listener.m_pageNumber);
      return;
    case InlineRunCode::NoteReference:
      return StartNoteReference(listener, state, marker.number);
    default:
      return ToggleInlineElement(listener, state, FormattingType(marker.code), kNoNumber,
                                 kFormattingLinkKind);
  }
}

void MoveIntoPendingText(CCallbackHandler& listener, pdf::ContentObject text, int32_t run) {
  // The text object is created for the first run that needs it and placed in the pending content
  // at once; later runs join it until m_pendingText is reset. This only copies: the run leaves its
  // old place when the caller removes it.
  if (listener.m_pendingText.IsNone()) {
    listener.m_pendingText = CallHost(pdf::PageEditWrite::NewText);
    CallHost(pdf::PageEditWrite::InsertObject, ActivePendingContent(listener), pdf::kInsertLast,
             listener.m_pendingText);
  }
  CopyTextRunWithClip(text, run, listener.m_pendingText);
}

// A completed reference keeps its "Link" as the engine element of its record, so that its
// annotation is referenced from the link.
void CloseCompletedReference(CCallbackHandler& listener, PageTaggingState& state) {
  if (listener.m_elementPath.empty()) return;
  // The link element is read from the end of the path before the toggle below closes it.
  if (state.notes.noteRefArea != kNoLinkArea && state.sources != nullptr)
    state.sources->SetNoteLinkElement(state.notes.noteRefArea, listener.m_elementPath.back());
  state.notes.noteRefArea = kNoLinkArea;
  ToggleInlineElement(listener, state, GetLinkAtom(), kNoNumber, kFormattingLinkKind);
}

bool MapOrdinaryRun(CCallbackHandler& listener, PageTaggingState& state, pdf::ContentObject text, int32_t run,
                    const RunFacts& facts) {
  bool completed = false;
  // The run is counted before it is moved, while its quad can still be read by index, but the link
  // is closed only after the move. Closing it earlier would put the last run of the mark outside
  // its "Link".
  if (state.notes.noteLink != nullptr)
    completed = CountNoteReferenceRun(listener, state, facts.characters, RunQuadOf(text, run));
  // With nothing pending the run stays where it is, and false tells the caller to step past it.
  if (listener.m_pendingText.IsNone() && ActivePendingContent(listener).IsNone()) return false;
  MoveIntoPendingText(listener, text, run);
  if (completed) CloseCompletedReference(listener, state);
  return true;
}

}  // namespace

bool MapInlineRunCode(CCallbackHandler& listener, PageTaggingState& state, pdf::ContentObject text,
                      int32_t runIndex) {
  const RunFacts facts = ReadRun(text, runIndex);
  if (!IsMarkerFontName(facts.fontName)) return MapOrdinaryRun(listener, state, text, runIndex, facts);
  const MarkerRunText marker = ParseMarkerRunText(RunText(text, runIndex, facts.characters));
  ActOnMarker(listener, state, marker, text, runIndex);
  return true;
}

}  // namespace vlmx
