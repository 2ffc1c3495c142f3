/*
 * Walks a string of run codes and opens or closes inline spans below one paragraph. A and E drive
 * the ruby parts and Z the container; the other known codes work as toggles, where a search up the
 * open chain decides between closing through Leave and opening through Open. The paragraph holds
 * the state that lasts between calls: the innermost open span and the cursors into its lists.
 * RunSpanBuilder lives for one call and holds the tags from which Leave continues spans. Codes
 * must come in text order, because the cursors move in step with them.
 */
#include "module/structmodel/run_spans.h"

#include <algorithm>
#include <memory>
#include <unordered_set>
#include <vector>

#include "module/include/hft_table.h"
#include "module/structmodel/baseline_shift_spans.h"
#include "module/structmodel/char_style_span.h"
#include "module/structmodel/comment_span.h"
#include "module/structmodel/decoration_spans.h"
#include "module/structmodel/hyperlink.h"
#include "module/structmodel/outline_span.h"
#include "module/structmodel/paragraph.h"
#include "module/structmodel/ruby_spans.h"
#include "module/structmodel/suspect_container.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/records.h"

namespace vlmx {

namespace {

/// The selector of PageEditRead 16 that reads a run's graphics state.
constexpr int32_t kRunStateSelector = 1;

CSpan* SpanParent(const CSpan& span) { return dynamic_cast<CSpan*>(span.m_parent); }

bool IsTocEntry(const CParagraph& paragraph) {
  return paragraph.m_typeName == u"TOCI" || paragraph.m_typeName == u"TOFI";
}

/// Whether `candidate` is `start` or lies above it in the chain of span parents.
bool IsSelfOrAncestor(const CSpan* candidate, CStructElem* start) {
  // The visited set ends the walk should the parent links form a circle.
  std::unordered_set<const CStructElem*> seen;
  for (CStructElem* at = start; at != nullptr && seen.insert(at).second; at = at->m_parent) {
    if (at == candidate) return true;
    if (dynamic_cast<CSpan*>(at) == nullptr) return false;
  }
  return false;
}

/// The state of one call: the paragraph, the out element and the reopen list.
class RunSpanBuilder {
 public:
  RunSpanBuilder(CParagraph& paragraph, CStructElem** out, pdf::ContentObject text, int32_t runIndex)
      : p_(paragraph), out_(out), text_(text), runIndex_(runIndex) {}

  /// Carries out one code; false when the call must end at once with `result`.
  bool Code(char16_t code, bool& result);

 private:
  template <typename K>
  bool ChainSearch();
  void Leave();
  CSpan* ReopenElement(char16_t tag);
  void Open(CSpan* span, bool setParent = true);
  template <typename K>
  void CloseOrOpenNext(const std::vector<K*>& list, size_t cursor);
  void NoteLink(size_t cursor, int32_t kind, bool lastAsFallback);
  void Underline();
  template <typename K>
  void Decoration();
  bool Comment();
  void RubyText();
  void RubyBase();

  CParagraph& p_;
  CStructElem** out_;
  pdf::ContentObject text_;
  int32_t runIndex_;
  /// The tags of the spans passed while a code searched the open chain, to reopen on leaving.
  std::vector<char16_t> reopenTags_;
};

// Walks outwards from the innermost span and stops at the first K. The tags of the spans passed
// are stored innermost first, and the K itself adds none.
template <typename K>
bool RunSpanBuilder::ChainSearch() {
  std::unordered_set<const CSpan*> seen;
  for (CSpan* span = p_.m_currentSpan; span != nullptr && seen.insert(span).second;
       span = SpanParent(*span)) {
    if (dynamic_cast<K*>(span) != nullptr) return true;
    if (const char16_t tag = ReopenTagOf(*span)) reopenTags_.push_back(tag);
  }
  return false;
}

// Closes the innermost span and continues passed spans beside the one they were in. Take a
// strikeout below the paragraph with an underline inside it: code S passes the underline (tag U),
// steps up to the strikeout, and then puts a new underline directly under the paragraph as the
// current span.
void RunSpanBuilder::Leave() {
  CSpan* current = p_.m_currentSpan;
  if (current == nullptr) return;
  CSpan* parent = SpanParent(*current);
  p_.m_currentSpan = parent;
  // With no span above, the null current span stands for the paragraph itself and nothing is
  // continued.
  if (parent == nullptr) return;
  for (auto tag = reopenTags_.rbegin(); tag != reopenTags_.rend(); ++tag) {
    CSpan* element = ReopenElement(*tag);
    CStructElem* newParent = p_.m_currentSpan->m_parent;
    // A span that is still open above the new place is not continued under itself.
    if (element == nullptr || IsSelfOrAncestor(element, newParent)) continue;
    element->m_parent = newParent;
    element->AttachToParent();
    p_.m_currentSpan = element;
  }
}

// Decorations are built anew, a continued underline with the colour 0, 0, 0 instead of the run's
// own. Links, styles, comments and outlines come back as the object under the paragraph's cursor.
CSpan* RunSpanBuilder::ReopenElement(char16_t tag) {
  switch (tag) {
    case u'U':
      return p_.KeepBuiltSpan(std::make_unique<CUnderline>(0, 0, 0));
    case u'H':
      return p_.RunCursor(run_cursor::LinkH);
    case u'T':
      return p_.RunCursor(run_cursor::CharStyle);
    case u'C':
      return p_.RunCursor(run_cursor::Comment);
    case u'O':
      return p_.RunCursor(run_cursor::Outline);
    case u'B':
      return p_.KeepBuiltSpan(std::make_unique<CSubscript>());
    case u'P':
      return p_.KeepBuiltSpan(std::make_unique<CSuperscript>());
    case u'S':
      return p_.KeepBuiltSpan(std::make_unique<CStrikeout>());
    // The tags F, D and X end here, so footnote, endnote and cross-reference links are not
    // continued.
    default:
      return nullptr;
  }
}

// A null span means that there was nothing to open, and the code then acts as a close. `setParent`
// is false when the caller has already set the parent, as for the ruby parts.
void RunSpanBuilder::Open(CSpan* span, bool setParent) {
  if (span == nullptr) return Leave();
  // A span that is already open here or further up keeps its parent; hanging it below the current
  // span would turn the parent links into a circle.
  if (setParent && !IsSelfOrAncestor(span, p_.m_currentSpan)) {
    if (p_.m_currentSpan != nullptr)
      span->m_parent = p_.m_currentSpan;
    else
      span->m_parent = &p_;
  }
  *out_ = span;
  p_.m_currentSpan = span;
  span->AttachToParent();
  p_.m_containerFlag = 0;
}

/// The element after the cursor, or the cursor itself at the end, or the first one.
template <typename K>
K* NextAfterCursor(const std::vector<K*>& list, CSpan* cursor) {
  // The list must not be empty, since front() is the last resort. With three entries, a null
  // cursor gives entry 0, a cursor on entry 0 gives entry 1, and one on entry 2 gives entry 2
  // again.
  const auto at = std::find(list.begin(), list.end(), cursor);
  const size_t i = static_cast<size_t>(at - list.begin());
  if (i + 1 < list.size()) return list[i + 1];
  if (cursor != nullptr) return static_cast<K*>(cursor);
  return list.front();
}

template <typename K>
void RunSpanBuilder::CloseOrOpenNext(const std::vector<K*>& list, size_t cursor) {
  // Closing leaves the cursor where it is, so with two links the codes H H H open the first, close
  // it and open the second.
  if (ChainSearch<K>()) return Leave();
  if (list.empty()) return;
  K* next = NextAfterCursor(list, p_.RunCursor(cursor));
  p_.EditRunCursor(cursor) = next;
  Open(next);
}

CHyperlink* FirstOfKind(const std::vector<CHyperlink*>& links, int32_t kind) {
  for (CHyperlink* link : links)
    if (link != nullptr && link->m_linkKind == kind) return link;
  return nullptr;
}

void RunSpanBuilder::NoteLink(size_t cursor, int32_t kind, bool lastAsFallback) {
  if (ChainSearch<CHyperlink>()) return Leave();
  const std::vector<CHyperlink*>& links = p_.LinkRefs();
  if (links.empty()) return;
  CSpan*& current = p_.EditRunCursor(cursor);
  const auto at = std::find(links.begin(), links.end(), current);
  const size_t i = static_cast<size_t>(at - links.begin());
  // `kind` matters only while the cursor is null; later codes step through the shared list and
  // stay on its last entry. With links of the kinds H, F, F, code F opens entry 1 first and entry
  // 2 the next time.
  if (i + 1 < links.size()) {
    current = links[i + 1];
  } else if (current == nullptr) {
    current = FirstOfKind(links, kind);
    // When no link has the kind, F and X leave the cursor null, so that Open closes the current
    // span, while D takes the last link.
    if (current == nullptr && lastAsFallback) current = links.back();
  }
  Open(current);
}

/// False when no comment is open and the paragraph has none to open.
bool RunSpanBuilder::Comment() {
  if (ChainSearch<CComment>()) {
    Leave();
    return true;
  }
  const std::vector<CComment*>& comments = p_.Comments();
  if (comments.empty()) return false;
  CComment* next = NextAfterCursor(comments, p_.RunCursor(run_cursor::Comment));
  p_.EditRunCursor(run_cursor::Comment) = next;
  Open(next);
  return true;
}

void RunSpanBuilder::Underline() {
  // Without a text object there is no colour to read, so the code only leaves the current span.
  if (ChainSearch<CUnderline>() || text_.IsNone()) return Leave();
  pdf::GraphicsState state;
  CallHost(pdf::PageEditRead::RunGraphicsState, text_, kRunStateSelector, runIndex_, &state);
  Open(p_.KeepBuiltSpan(
      std::make_unique<CUnderline>(state.fillColor[0], state.fillColor[1], state.fillColor[2])));
}

template <typename K>
void RunSpanBuilder::Decoration() {
  if (ChainSearch<K>()) return Leave();
  Open(p_.KeepBuiltSpan(std::make_unique<K>()));
}

// Text and base may come in either order, and the ruby ends once both are done. A A E E places the
// text, steps to the ruby, places the base and ends at the paragraph. A E E A goes from text to
// base and back to text before it ends.
void RunSpanBuilder::RubyText() {
  CSpan* current = p_.m_currentSpan;
  if (dynamic_cast<CRubyBase*>(current) != nullptr || dynamic_cast<CRuby*>(current) != nullptr)
    return Leave();
  if (auto* top = dynamic_cast<CRubyTop*>(current)) {
    top->m_ruby->m_textDone = 1;
    p_.m_currentSpan = top->m_ruby->m_baseDone == 0 ? top->m_ruby : nullptr;
    return;
  }
  auto* base = static_cast<CRubyBase*>(p_.KeepBuiltSpan(std::make_unique<CRubyBase>()));
  auto* top = static_cast<CRubyTop*>(p_.KeepBuiltSpan(std::make_unique<CRubyTop>()));
  auto* ruby = static_cast<CRuby*>(p_.KeepBuiltSpan(std::make_unique<CRuby>()));
  base->m_ruby = ruby;
  base->m_top = top;
  top->m_ruby = ruby;
  top->m_base = base;
  ruby->m_base = base;
  ruby->m_top = top;
  // The ruby hangs directly below the paragraph, whatever span is open, and is attached before
  // Open attaches the text part to it. The base is attached when a code opens it.
  ruby->m_parent = &p_;
  ruby->AttachToParent();
  base->m_parent = ruby;
  top->m_parent = ruby;
  Open(top, false);
}

void RunSpanBuilder::RubyBase() {
  CSpan* current = p_.m_currentSpan;
  if (auto* base = dynamic_cast<CRubyBase*>(current)) {
    base->m_ruby->m_baseDone = 1;
    if (base->m_ruby->m_textDone == 0) return Open(base->m_ruby->m_top, false);
    p_.m_currentSpan = nullptr;
    return;
  }
  if (auto* top = dynamic_cast<CRubyTop*>(current)) return Open(top->m_base, false);
  if (auto* ruby = dynamic_cast<CRuby*>(current)) return Open(ruby->m_base, false);
  Leave();
}

bool RunSpanBuilder::Code(char16_t code, bool& result) {
  switch (code) {
    case u'U':
      // The comma expression stores the result and returns false: U in a contents entry ends the
      // call as a success, and the codes after it are not carried out.
      if (IsTocEntry(p_)) return result = true, false;
      Underline();
      break;
    case u'H':
      CloseOrOpenNext(p_.LinkRefs(), run_cursor::LinkH);
      break;
    case u'F':
      NoteLink(run_cursor::LinkF, link_kind::FootnoteReference, false);
      break;
    case u'D':
      NoteLink(run_cursor::LinkD, link_kind::EndnoteReference, true);
      break;
    case u'X':
      NoteLink(run_cursor::LinkX, link_kind::CrossReference, false);
      break;
    case u'T':
      CloseOrOpenNext(p_.CharStyleRefs(), run_cursor::CharStyle);
      break;
    case u'C':
      if (!Comment()) return result = false, false;
      break;
    // Code R makes a subscript, while the reopen tag of a subscript is B; codes and reopen tags
    // are separate sets of letters.
    case u'R':
      Decoration<CSubscript>();
      break;
    case u'P':
      Decoration<CSuperscript>();
      break;
    case u'S':
      Decoration<CStrikeout>();
      break;
    case u'O':
      CloseOrOpenNext(p_.OutlineRefs(), run_cursor::Outline);
      break;
    case u'A':
      RubyText();
      break;
    case u'E':
      RubyBase();
      break;
    case u'Z':
      ToggleSuspectContainer(p_);
      break;
    default:
      break;
  }
  return true;
}

}  // namespace

char16_t ReopenTagOf(const CSpan& span) {
  if (dynamic_cast<const CUnderline*>(&span) != nullptr) return u'U';
  if (const auto* link = dynamic_cast<const CHyperlink*>(&span)) {
    switch (link->m_linkKind) {
      case link_kind::FootnoteReference:
        return u'F';
      case link_kind::EndnoteReference:
        return u'D';
      case link_kind::CrossReference:
        return u'X';
      default:
        return u'H';
    }
  }
  if (dynamic_cast<const CCharStyle*>(&span) != nullptr) return u'T';
  if (dynamic_cast<const CComment*>(&span) != nullptr) return u'C';
  if (dynamic_cast<const CSubscript*>(&span) != nullptr) return u'B';
  if (dynamic_cast<const CSuperscript*>(&span) != nullptr) return u'P';
  if (dynamic_cast<const CStrikeout*>(&span) != nullptr) return u'S';
  if (dynamic_cast<const COutline*>(&span) != nullptr) return u'O';
  return 0;
}

bool BuildRunSpans(CParagraph& paragraph, CStructElem** out, std::u16string_view codes, int32_t,
                   pdf::ContentObject text, int32_t runIndex) {
  if (codes.empty()) return true;
  RunSpanBuilder builder(paragraph, out, text, runIndex);
  for (const char16_t code : codes) {
    *out = nullptr;
    bool result = true;
    if (!builder.Code(code, result)) return result;
    // A code that opened nothing reports the span that is still open, or null when only the
    // paragraph remains.
    if (*out == nullptr) *out = paragraph.m_currentSpan;
  }
  return true;
}

}  // namespace vlmx
