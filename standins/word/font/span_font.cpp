/*
 * Serves the reads and changes of a Font over a span, choosing its way by whether the span is
 * collapsed and whether a selection was given. A span that covers text is read through the
 * document's RecentRuns and changed through its editor. A collapsed selection collects changes in
 * its pending properties, which TypingFormat lays over the direct formatting when read. A
 * collapsed span without a selection reads the run at its position and takes no changes.
 */
#include "standins/word/font/span_font.h"

#include "standins/document/model/document.h"
#include "standins/document/model/paragraph.h"
#include "standins/document/model/story.h"
#include "standins/word/document/document_state.h"
#include "standins/word/font/run_formatting.h"
#include "standins/word/range/span.h"
#include "standins/word/selection/selection_state.h"

namespace standins::word {
namespace {

/// The item that holds offset `offset` of `paragraph` as text (not a zero-width mark).
const document::Inline* TextItemAt(const document::Paragraph& paragraph, int32_t offset) {
  int32_t at = 0;
  for (const document::Inline& item : paragraph.items) {
    const int32_t length = item.Length();
    if (length > 0 && offset >= at && offset < at + length) return &item;
    at += length;
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<const document::CharacterProperties> TypingFormatAt(const document::Story& story,
                                                                    int32_t position) {
  const document::Location at = story.Locate(position);
  if (at.paragraph == nullptr) return nullptr;
  const document::Inline* item = at.offset > 0 ? TextItemAt(*at.paragraph, at.offset - 1) : nullptr;
  if (item == nullptr) item = TextItemAt(*at.paragraph, at.offset);
  // Only a text item lends its formatting. When the character before is a note reference, say, the
  // result is null and the character after is not tried.
  if (item != nullptr && item->kind == document::InlineKind::Text) return item->properties;
  return nullptr;
}

// The span is held by reference and the selection by pointer, so both must outlive this object;
// the document is kept alive by its shared pointer.
SpanFont::SpanFont(std::shared_ptr<DocumentState> document, Span& span, SelectionState* selection)
    : document_(std::move(document)), span_(span), selection_(selection) {}

// Uses `selection_` without a test, so SharedRuns calls it only once it knows there is one.
document::CharacterProperties SpanFont::TypingFormat() {
  const document::Story& story = span_.Story();
  const document::Location at = story.Locate(span_.Start());
  const auto direct = TypingFormatAt(story, span_.Start());
  // Works on a copy, so that the pending changes do not reach the properties shared with the
  // document's item.
  document::CharacterProperties base = *(direct ? direct : std::make_shared<document::CharacterProperties>());
  if (const document::CharacterProperties* pending = selection_->Pending()) base.OverlayWith(*pending);
  return ResolvedRun(document_->Model(), *at.paragraph, &base);
}

std::vector<document::CharacterProperties> SpanFont::Runs() { return *SharedRuns(); }

std::shared_ptr<const std::vector<document::CharacterProperties>> SpanFont::SharedRuns() {
  using RunList = std::vector<document::CharacterProperties>;
  document::Document& model = document_->Model();
  if (!span_.Collapsed()) return CoveredRuns(model);
  if (selection_ != nullptr) return std::make_shared<const RunList>(RunList{TypingFormat()});
  // Reads one position, so a range collapsed at 12 gives the run or mark in [12, 13).
  return std::make_shared<const RunList>(RunsOf(model, span_.Story(), span_.Start(), span_.Start() + 1));
}

std::shared_ptr<const std::vector<document::CharacterProperties>> SpanFont::CoveredRuns(
    const document::Document& model) {
  const document::Story& story = span_.Story();
  const int32_t start = span_.Start(), end = span_.End();
  RecentRuns& recent = document_->FontRuns();
  if (auto kept = recent.Find(model, story, start, end)) return kept;
  auto runs =
      std::make_shared<const std::vector<document::CharacterProperties>>(RunsOf(model, story, start, end));
  // Passed as a copy of the pointer, since the list is returned as well: RecentRuns may decline a
  // long list, and the caller still gets it.
  recent.Keep(model, story, start, end, runs);
  return runs;
}

void SpanFont::Apply(const std::function<void(document::CharacterProperties&)>& change) {
  if (!span_.Collapsed()) {
    document_->Editor().Format(span_.Story(), span_.Start(), span_.End(), change);
    return;
  }
  if (selection_ == nullptr) return;
  if (selection_->Pending() == nullptr) {
    // Starts from an empty set, so that it holds just what was changed; later changes at the same
    // place add to it.
    selection_->pending.emplace();
    selection_->pendingAt = span_.Start();
    selection_->pendingStory = &span_.Story();
  }
  change(*selection_->pending);
}

void SpanFont::ApplyPaint(const std::function<void(document::CharacterProperties&)>& change) {
  // Pending formatting paints nothing yet, so a collapsed span takes the ordinary way.
  if (span_.Collapsed()) return Apply(change);
  document_->Editor().Format(span_.Story(), span_.Start(), span_.End(), change,
                             document::FormatEffect::PaintOnly);
}

}  // namespace standins::word
