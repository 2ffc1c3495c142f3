/*
 * Pairs the captured paragraphs of the footnote story, then of the endnote story, with the notes
 * whose ranges they overlap. GroupNotes gathers the note ranges and the story's element table;
 * GroupStory then moves the element index, the Word paragraph and the current note forward
 * together in a single pass.
 */
#include "module/capture/note_paragraphs.h"

#include <memory>
#include <vector>

#include "module/capture/story_paragraphs.h"
#include "module/marking/doc_prep_context.h"
#include "module/structmodel/note_element.h"
#include "module/structmodel/paragraph.h"
#include "platform/word/document.h"
#include "platform/word/notes.h"
#include "platform/word/paragraphs.h"
#include "platform/word/range.h"

namespace vlmx {

namespace {

/// The element tables of the footnote and endnote stories.
constexpr size_t kFootnoteTable = 2;
constexpr size_t kEndnoteTable = 3;

struct NoteSpan {
  int32_t start = 0;
  int32_t end = 0;
};

template <typename Notes>
std::vector<NoteSpan> NoteSpans(const Notes& notes) {
  std::vector<NoteSpan> spans;
  for (int32_t i = 1, n = notes.Count(); i <= n; ++i) {
    const word::Range range = notes.Item(i).Range();
    spans.push_back({range.Start(), range.End()});
  }
  return spans;
}

/// Walks the story's paragraphs with the notes in story order; each note's element is made when
/// its first captured paragraph is met.
void GroupStory(DocPrepContext& context, const word::Range& story, const std::vector<NoteSpan>& notes,
                const CElementTable& table, NoteKind kind) {
  const std::vector<CParagraph*> elements = ParagraphsByStoryIndex(table);
  size_t note = 0;
  CNoteElement* element = nullptr;
  // One past the last note, so it equals no real index and the first match makes an element.
  size_t elementNote = notes.size();
  word::Paragraph paragraph = story.Paragraphs().Item(1);
  for (size_t i = 0; i < elements.size() && static_cast<bool>(paragraph); ++i, paragraph = paragraph.Next()) {
    // A skipped entry still moves the paragraph on, which keeps i and the Word paragraph in step.
    if (elements[i] == nullptr || elements[i]->m_parent != nullptr) continue;
    // A note's range starts after its reference mark, which its first paragraph holds.
    const word::Range range = paragraph.Range();
    // Say two notes span 1 to 20 and 22 to 40. A paragraph at 0 to 20 ends after 1 and joins the
    // first; one at 20 to 40 moves past the first, since 20 <= 20, and joins the second.
    const int32_t start = range.Start();
    while (note < notes.size() && notes[note].end <= start) ++note;
    if (note == notes.size() || range.End() <= notes[note].start) continue;
    if (elementNote != note) {
      // The number is the new element's place in context.notes: with three there already it is 4,
      // and endnotes count on from the footnotes.
      element =
          context.notes.emplace_back(std::make_unique<CNoteElement>(kind, context.notes.size() + 1)).get();
      elementNote = note;
    }
    elements[i]->m_parent = element;
  }
}

template <typename Notes>
void GroupNotes(DocPrepContext& context, const word::Document& document, const Notes& notes,
                word::WdStoryType story, size_t table, NoteKind kind) {
  // The count is tested first because Word has no such story to return for a document without
  // notes of that kind.
  if (notes.Count() == 0 || table >= context.elementTables.size()) return;
  GroupStory(context, document.StoryRanges().Item(story), NoteSpans(notes), *context.elementTables[table],
             kind);
}

}  // namespace

void GroupNoteParagraphs(DocPrepContext& context, const word::Document& document) {
  GroupNotes(context, document, document.Footnotes(), word::WdStoryType::Footnotes, kFootnoteTable,
             NoteKind::Footnote);
  GroupNotes(context, document, document.Endnotes(), word::WdStoryType::Endnotes, kEndnoteTable,
             NoteKind::Endnote);
}

}  // namespace vlmx
