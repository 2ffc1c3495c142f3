/*
 * Turns the stored formatting of a story's runs into the formatting that a Font reads. VisitRunsOf
 * finds the paragraph that holds the start of the span and goes on through the ones after it; in
 * each, the items and then the paragraph mark are resolved through ResolvedRun and handed to the
 * visitor, whose false ends the whole walk. RunsOf and UniformRunShading both sit on that walk,
 * one collecting the runs and the other comparing them. The document is only read, and nothing is
 * kept between calls.
 */
#include "standins/word/font/run_formatting.h"

#include <algorithm>

#include "standins/document/model/document.h"
#include "standins/document/model/paragraph.h"
#include "standins/document/model/resolve.h"
#include "standins/document/model/story.h"

namespace standins::word {
namespace {

// Replaces a theme colour by the value it has in this document; an unset colour, or one with no
// theme reference, stays as it is.
void MakeColorConcrete(const document::Document& document, document::HeapOptional<document::Color>& color) {
  if (!color || !color->theme) return;
  const std::optional<uint32_t> value = document::ColorValueOf(document, *color);
  document::Color concrete;
  // A theme colour that yields no value becomes automatic, with rgb left at 0.
  concrete.automatic = !value;
  concrete.rgb = value.value_or(0);
  color = concrete;
}

/// A theme font slot replaced by the theme's font.
void MakeSlotConcrete(const document::Document& document, document::FontSlot& slot) {
  if (!slot.theme) return;
  // The name lookup takes whole character properties, so the slot goes in as the ascii font of an
  // otherwise empty set, whichever of the four slots it came from.
  document::CharacterProperties probe;
  probe.ascii = slot;
  slot = document::FontSlot{document::FontNameOf(document, probe), std::nullopt};
}

// The kinds of item that count as runs. Others still take up their length in the walk but are not
// handed to the visitor.
bool Writes(const document::Inline& item) {
  return item.kind == document::InlineKind::Text || item.kind == document::InlineKind::Atom ||
         item.kind == document::InlineKind::NoteReference || item.kind == document::InlineKind::NoteMark;
}

}  // namespace

document::CharacterProperties ResolvedRun(const document::Document& document,
                                          const document::Paragraph& paragraph,
                                          const document::CharacterProperties* direct) {
  document::CharacterProperties run = document::ResolvedRunProperties(document, paragraph, direct);
  for (document::FontSlot* slot : {&run.ascii, &run.highAnsi, &run.eastAsia, &run.complex}) {
    MakeSlotConcrete(document, *slot);
  }
  MakeColorConcrete(document, run.color);
  MakeColorConcrete(document, run.underlineColor);
  return run;
}

const document::CharacterProperties* DirectFormattingAt(const document::Story& story, int32_t position) {
  const document::Location at = story.Locate(position);
  if (at.paragraph == nullptr) return nullptr;
  // The mark is the last position of a paragraph: with a length of 6, offsets 0 to 4 lie in the
  // items and 5 gives the mark.
  if (at.offset >= at.paragraph->Length() - 1) return MarkPropertiesOf(*at.paragraph);
  const auto [index, inside] = at.paragraph->ItemAt(at.offset);
  if (index >= at.paragraph->items.size()) return nullptr;
  // The item keeps ownership, so the pointer must not be held across an edit that could replace
  // the item's properties.
  return at.paragraph->items[index].properties.get();
}

namespace {

/// The run of `item` resolved, with the run's own unread properties (text effects among them);
/// styles' unread properties do not go with it.
document::CharacterProperties ResolvedItem(const document::Document& document,
                                           const document::Paragraph& paragraph,
                                           const document::Inline& item) {
  document::CharacterProperties run = ResolvedRun(document, paragraph, item.properties.get());
  if (item.properties) run.unknown = item.properties->unknown;
  return run;
}

/// Visits the runs of `paragraph`, which starts at `paragraphStart`, that [start, end) touches;
/// false once `visit` asked to stop.
bool VisitRunsOfParagraph(const document::Document& document, const document::Paragraph& paragraph,
                          int32_t paragraphStart, int32_t start, int32_t end, const RunVisitor& visit) {
  int32_t offset = 0;
  for (const document::Inline& item : paragraph.items) {
    const int32_t length = item.Length();
    const int32_t from = paragraphStart + offset, to = from + length;
    offset += length;
    // Takes an item when its [from, to) overlaps [start, end): of items at 10 to 15 and 15 to 20,
    // the span 12 to 15 takes only the first. The offset has already moved on, so a skipped item
    // does not shift those after it.
    if (!Writes(item) || to <= start || from >= end || length == 0) continue;
    if (!visit(ResolvedItem(document, paragraph, item))) return false;
  }
  // A paragraph of length 6 that starts at 10 has its mark at 15, so a span ending at 15 leaves
  // the mark out and one ending at 16 adds it as a last run.
  const int32_t mark = paragraphStart + paragraph.Length() - 1;
  if (mark < start || mark >= end) return true;
  return visit(ResolvedRun(document, paragraph, MarkPropertiesOf(paragraph)));
}

}  // namespace

void VisitRunsOf(const document::Document& document, const document::Story& story, int32_t start, int32_t end,
                 const RunVisitor& visit) {
  const document::Location at = story.Locate(start);
  // Goes back to the paragraph's first position, as the loop counts whole paragraphs: a start of
  // 25 at offset 5 gives 20.
  int32_t paragraphStart = start - at.offset;
  for (const document::Paragraph* paragraph = at.paragraph; paragraph != nullptr && paragraphStart < end;
       paragraph = story.Next(*paragraph)) {
    if (!VisitRunsOfParagraph(document, *paragraph, paragraphStart, start, end, visit)) return;
    paragraphStart += paragraph->Length();
  }
}

std::vector<document::CharacterProperties> RunsOf(const document::Document& document,
                                                  const document::Story& story, int32_t start, int32_t end) {
  std::vector<document::CharacterProperties> runs;
  VisitRunsOf(document, story, start, end, [&runs](const document::CharacterProperties& run) {
    runs.push_back(run);
    return true;
  });
  return runs;
}

std::optional<document::Shading> UniformRunShading(const document::Document& document,
                                                   const document::Story& story, int32_t start, int32_t end) {
  // The closing paragraph mark draws no shading, so only the text before it is compared.
  if (end > start) {
    // Only the mark at the very end is dropped; marks of earlier paragraphs in the span are still
    // compared like runs.
    const document::Location last = story.Locate(end - 1);
    if (last.paragraph != nullptr && last.offset == last.paragraph->Length() - 1) --end;
  }
  std::optional<document::Shading> shared;
  bool uniform = true;
  VisitRunsOf(document, story, start, end, [&](const document::CharacterProperties& run) {
    const document::Shading* shading = run.shading ? &*run.shading : nullptr;
    // The first run with no shading, or with another pattern, colour or fill, settles the answer,
    // so the walk stops there.
    if (shading == nullptr ||
        (shared && (shading->pattern != shared->pattern || !(shading->color == shared->color) ||
                    !(shading->fill == shared->fill)))) {
      uniform = false;
      return false;
    }
    if (!shared) shared = *shading;
    return true;
  });
  // When no run was visited, as for a span that held only a mark, `shared` is still empty and the
  // result is none.
  return uniform ? shared : std::nullopt;
}

}  // namespace standins::word
