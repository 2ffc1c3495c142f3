// The marker runs of the link pass, one run at a time: "<n>H" hyperlinks, "<n>F" note
// references, "<n>B" marked paragraphs and "R" page markers. The state lives for the process
// (one pass at a time, on Word's thread) and is reset at the start of every pass.
#include <cmath>
#include <limits>
#include <string>

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/mailmerge/merge_globals.h"
#include "module/marking/doc_prep_context.h"
#include "module/structmodel/hyperlink.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/text_run_unicode.h"
#include "module/tagging/pages/marked_element_boxes.h"
#include "module/tagging/pages/marker_run_text.h"
#include "module/tagging/print/link_actions.h"
#include "module/tagging/print/link_pass.h"
#include "module/tagging/print/page_tag_record.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/records.h"

namespace vlmx {

namespace {

/// A paragraph's "B" marker and the first run of its text lie on one line when their baselines
/// differ by less than this; the marker's own baseline is then not kept.
constexpr float kSameLineBaseline = 10.0f;
/// A note reference's printed run may be longer than its text (a raised mark with its spacing)
/// when it is shorter than this.
constexpr int32_t kShortNoteRun = 5;

struct LinkPassState {
  std::u16string digits;        ///< Of the marker being read; may grow over several runs.
  std::u16string letters;       ///< Of the marker being read.
  float markerBaseline = 0.0f;  ///< Of the run that started the marker.
  int32_t consumed = 0;         ///< Characters of the current link's text matched to runs.
  int32_t lastMarkerPage = 0;   ///< Page index of the previous "R" marker.
  std::u16string printed;       ///< The current link's text as this page shows it.
  CHyperlink* current = nullptr;
};

LinkPassState& State() {
  static LinkPassState state;
  return state;
}

/// One run as the pass reads it.
struct RunFacts {
  std::u16string text;
  int32_t length = 0;
  bool marker = false;
  float baseline = 0.0f;
  pdf::FixedQuad quad;
};

float Points(pdf::Fixed value) { return static_cast<float>(static_cast<double>(value) / 65536.0); }

bool IsMarkerFont(pdf::ContentObject text, int32_t run) {
  pdf::FontAttributes attributes;
  CallHost(pdf::PageEditRead::FontAttributesOf, CallHost(pdf::PageEditRead::RunFont, text, pdf::kByRun, run),
           &attributes);
  const char* name = AtomText(attributes.name);
  return name != nullptr && IsMarkerFontName(name);
}

RunFacts ReadRun(pdf::ContentObject text, int32_t run, const pdf::FixedQuad& quad) {
  RunFacts facts;
  facts.text = GetTextRunUnicode(text, pdf::kByRun, run).value_or(std::u16string());
  facts.length = CallHost(pdf::PageEditRead::RunCharCount, text, run);
  facts.marker = IsMarkerFont(text, run);
  facts.quad = quad;
  facts.baseline = Points(quad.bottomRight.v);
  return facts;
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
char16_t Upper(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c; }
bool LettersAre(const std::u16string& letters, char16_t code) {
  return letters.size() == 1 && Upper(letters[0]) == code;
}
bool IsPageMarker(const std::u16string& letters) { return !letters.empty() && Upper(letters[0]) == u'R'; }

int32_t DigitsValue(const std::u16string& digits) {
  int64_t value = 0;
  for (const char16_t d : digits) {
    value = value * 10 + (d - u'0');
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  }
  return static_cast<int32_t>(value);
}

const DocPrepContext* Marking() {
  const CConversionContext* request = g_pConversionContext;
  return request != nullptr && request->docPrep ? request->docPrep.get() : nullptr;
}

template <typename Record>
CHyperlink* RecordAt(const std::vector<std::unique_ptr<Record>>& records, int32_t n) {
  return n >= 0 && static_cast<size_t>(n) < records.size() ? records[static_cast<size_t>(n)].get() : nullptr;
}

void ClearMarker(LinkPassState& state) {
  state.digits.clear();
  state.letters.clear();
}

/// Makes the link's annotations of this page; the printed text starts afresh on the next one.
void FinishLinkOnPage(PageTagRecord& record, LinkPassState& state, CHyperlink& link) {
  FinishLink(record, link, state.printed);
  state.printed.clear();
}

void EndCurrentLink(PageTagRecord& record, LinkPassState& state) {
  if (state.current != nullptr) FinishLinkOnPage(record, state, *state.current);
  state.current = nullptr;
  state.consumed = 0;
}

int32_t TextLength(const CHyperlink& link) { return static_cast<int32_t>(link.m_secondText.size()); }

bool IsNoteLink(const CHyperlink& link) {
  return link.m_linkKind == link_kind::FootnoteReference || link.m_linkKind == link_kind::EndnoteReference;
}

/// A paragraph's "<n>B" marker is complete: its element gets the page and this run's box.
void CompleteParagraphMarker(PageTagRecord& record, LinkPassState& state, const RunFacts& run) {
  if (!run.marker && std::fabs(state.markerBaseline - run.baseline) < kSameLineBaseline)
    state.markerBaseline = 0.0f;
  MarkedElementBoxes boxes;
  boxes.SetElementPageBox(DigitsValue(state.digits), run.quad, record.m_pageIndex);
  ClearMarker(state);
}

/// An "R" marker: the page counts between record markers, read by the mail merge.
void CompletePageMarker(const PageTagRecord& record, LinkPassState& state) {
  if (g_vRecordPageLengths.empty()) {
    g_vRecordPageLengths.push_back(-1);
  } else {
    if (g_vRecordPageLengths.front() == -1) g_vRecordPageLengths.clear();
    if (record.m_pageIndex - state.lastMarkerPage != 0)
      g_vRecordPageLengths.push_back(record.m_pageIndex - state.lastMarkerPage);
  }
  state.lastMarkerPage = record.m_pageIndex;
  state.letters.clear();
}

/// A marker-font run met with no letters pending: its digits and letters are collected.
bool StartMarker(LinkPassState& state, const RunFacts& run) {
  if (run.text == u" ") return false;
  size_t digits = 0;
  while (digits < run.text.size() && IsDigit(run.text[digits])) ++digits;
  state.digits += run.text.substr(0, digits);
  state.letters += run.text.substr(digits);
  if (digits < run.text.size()) state.markerBaseline = run.baseline;
  return true;
}

/// Counts a run of the current link's text and adds its box; the link is finished once its
/// text is complete (or `finishNow`).
void ConsumeLinkRun(PageTagRecord& record, LinkPassState& state, CHyperlink& link, const RunFacts& run,
                    bool finishNow) {
  state.consumed += run.length;
  state.printed += run.text;
  link.AddRect(run.quad);
  if (finishNow || state.consumed == TextLength(link)) {
    FinishLinkOnPage(record, state, link);
    state.current = nullptr;
    state.consumed = 0;
  }
}

/// The first run of a link's text, right after its marker.
bool StartLinkText(PageTagRecord& record, LinkPassState& state, const RunFacts& run) {
  CHyperlink* link = state.current;
  if (link == nullptr) return false;
  bool finishNow = false;
  if (TextLength(*link) < run.length) {
    if (IsNoteLink(*link) && run.length < kShortNoteRun) {
      finishNow = true;
    } else if (run.length > 1) {
      record.m_runsChanged = true;
      return true;
    } else {
      state.current = nullptr;
    }
  }
  ConsumeLinkRun(record, state, *link, run, finishNow);
  return false;
}

/// A link's text goes on in this run.
bool ContinueLinkText(PageTagRecord& record, LinkPassState& state, const RunFacts& run) {
  CHyperlink& link = *state.current;
  if (TextLength(link) - state.consumed < run.length) {
    if (run.length > 1) {
      record.m_runsChanged = true;
      return true;
    }
    state.current = nullptr;
    return false;
  }
  ConsumeLinkRun(record, state, link, run, false);
  return false;
}

/// The link record that a complete "<n>H" or "<n>F" marker names; null for other letters or a
/// number past the records.
CHyperlink* CompletedLinkRecord(PageTagRecord& record, LinkPassState& state, bool& known) {
  const DocPrepContext* marking = Marking();
  const int32_t n = DigitsValue(state.digits);
  known = true;
  if (LettersAre(state.letters, u'H')) {
    if (state.consumed > 0 && state.current != nullptr) EndCurrentLink(record, state);
    return marking != nullptr ? RecordAt(marking->hyperlinks, n) : nullptr;
  }
  if (LettersAre(state.letters, u'F')) return marking != nullptr ? RecordAt(marking->noteLinks, n) : nullptr;
  known = false;
  return nullptr;
}

}  // namespace

void ResetLinkPassState() {
  State() = LinkPassState{};
  g_vRecordPageLengths.clear();
}

bool HandleRunMarkers(PageTagRecord& record, pdf::ContentObject text, int32_t run,
                      const pdf::FixedQuad& quad) {
  LinkPassState& state = State();
  const RunFacts facts = ReadRun(text, run, quad);
  record.m_runsChanged = false;
  // A marker of letters alone names nothing (only "R" needs no number): it is dropped here, so
  // that it cannot hold up every later marker.
  if (state.digits.empty() && !state.letters.empty() && !IsPageMarker(state.letters)) state.letters.clear();
  if (!state.digits.empty() && LettersAre(state.letters, u'B')) CompleteParagraphMarker(record, state, facts);
  if (IsPageMarker(state.letters)) {
    CompletePageMarker(record, state);
    if (!facts.marker) return false;
  }
  if (facts.marker && state.letters.empty()) return StartMarker(state, facts);
  if (!state.digits.empty()) {
    bool known = false;
    CHyperlink* link = CompletedLinkRecord(record, state, known);
    ClearMarker(state);
    if (!known) {
      state.current = nullptr;
      return facts.marker && StartMarker(state, facts);
    }
    // A record without text has nothing to follow; the run is not given to another link.
    const bool follows = link != nullptr && !link->m_secondText.empty();
    if (follows) {
      state.current = link;
      state.printed.clear();
    }
    if (facts.marker) return StartMarker(state, facts);
    return follows && StartLinkText(record, state, facts);
  }
  if (state.letters.empty() && state.current != nullptr && state.consumed <= TextLength(*state.current))
    return ContinueLinkText(record, state, facts);
  return false;
}

void FinishPendingLink(PageTagRecord& record) {
  LinkPassState& state = State();
  if (state.current != nullptr) FinishLinkOnPage(record, state, *state.current);
}

}  // namespace vlmx
