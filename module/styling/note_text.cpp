// Footnote and endnote texts in the dynamic view: each note one element, classed and registered
// under its Word note number, its further paragraphs folded into it as spans.
#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/marking/note_walk.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/structmodel/whitespace_queries.h"
#include "module/styling/dynamic_view_styler.h"
#include "module/styling/struct_kid_index.h"
#include "module/tagging/rework/structure_edits.h"
#include "platform/pdf/ft_doc_creation_private.h"
#include "platform/pdf/struct_write.h"
#include "platform/word/notes.h"
#include "platform/word/range.h"

namespace vlmx {

namespace {

/// Note kinds of the dynamic view's note registration.
constexpr int32_t kFootnoteKind = 1, kEndnoteKind = 2;
/// Word's number of a page less the host's (Word counts from 1, the host from 0).
constexpr int32_t kWordPageOfHostPage = 1;

word::Range NoteRange(const word::Document& document, bool footnote, int32_t number) {
  if (footnote) return document.Footnotes().Item(number).Range();
  return document.Endnotes().Item(number).Range();
}

/// How many of the note's paragraphs end on the page: each leaves its last piece there.
int32_t ParagraphsEndingOn(const word::Range& note, int32_t page) {
  const word::Paragraphs paragraphs = note.Paragraphs();
  const int32_t count = paragraphs.Count();
  int32_t ending = 0;
  for (int32_t index = 1; index <= count; ++index)
    if (RangeInformation(paragraphs.Item(index).Range(), word::WdInformation::ActiveEndPageNumber) == page)
      ++ending;
  return ending;
}

/// The "Endnote" element right after `element` among the parent's kids, or none.
pdf::Element EndnoteAfter(pdf::Element parent, pdf::Element element) {
  const int32_t index = FindStructKidIndex(parent, element) + 1;
  if (index <= 0 || index >= KidCountOf(parent)) return {};
  const StructKid next = ReadStructKid(parent, index);
  if (!next.IsElement() || TypeOf(next.element) != GetEndnoteAtom()) return {};
  return next.element;
}

}  // namespace

void CDynamicViewStyler::MergeNoteParagraph(pdf::Element first, pdf::Element next, pdf::Element container) {
  TryHostStep("MergeNoteParagraph", [&] {
    CallHost(pdf::FTDocCreationPrivate::SetElementType, pdfDocument, next, GetSpanAtom());
    CallHost(pdf::StructWrite::RemoveKid, container, next);
    CallHost(pdf::StructWrite::InsertKid, first, next, kAppendKidIndex);
  });
}

void CDynamicViewStyler::FoldLeadingNoteKids(pdf::Element first, pdf::Element from, int32_t pieces) {
  for (int32_t index = 0; pieces > 0 && index < KidCountOf(from); --pieces) {
    const StructKid kid = ReadStructKid(from, index);
    if (!kid.IsElement()) {
      ++index;
      continue;
    }
    const int32_t before = KidCountOf(from);
    MergeNoteParagraph(first, kid.element, from);
    if (KidCountOf(from) == before) return;
  }
}

void CDynamicViewStyler::JoinContinuedEndnote(pdf::Element container, pdf::Element first,
                                              uint16_t noteNumber) {
  Swallow(ErrorKinds::Any, "JoinContinuedEndnote", [&] {
    HostFrame frame;
    const pdf::Element parent = ParentOf(container);
    if (parent.IsNone()) return;
    const word::Range note = NoteRange(wordDocument, false, noteNumber);
    const int32_t lastPage = RangeInformation(note, word::WdInformation::ActiveEndPageNumber);
    // Each later page of the note has an "Endnote" element of its own after this one: a page
    // before the note's last holds nothing else, the last one the pieces of the paragraphs that
    // end there, ahead of the next notes.
    pdf::Element previous = container;
    for (int32_t page = currentPageNumber + kWordPageOfHostPage + 1; page <= lastPage; ++page) {
      const pdf::Element next = EndnoteAfter(parent, previous);
      if (next.IsNone() || KidCountOf(next) == 0) return;
      const int32_t pieces = page < lastPage ? KidCountOf(next) : ParagraphsEndingOn(note, lastPage);
      FoldLeadingNoteKids(first, next, pieces);
      // The rework walks the parent's kids from the container on and reads the count anew, so
      // an emptied element after it can leave the tree here.
      if (KidCountOf(next) == 0)
        CallHost(pdf::StructWrite::RemoveKid, parent, next);
      else
        previous = next;
    }
  });
}

void CDynamicViewStyler::ClassifyNoteText(pdf::Element note, bool footnote) {
  Swallow(ErrorKinds::Any, "ClassifyNoteText", [&] {
    HostFrame frame;
    int32_t count = KidCountOf(note);
    for (int32_t j = 0; j < count;) {
      const StructKid kid = ReadStructKid(note, j++);
      if (!kid.IsElement() || IsWhitespaceOnlyParagraph(kid.element, true, false)) continue;
      const uint16_t number = footnote ? ++footnoteCounter : ++endnoteCounter;
      int32_t paragraphs = NoteRange(wordDocument, footnote, number).Paragraphs().Count();
      for (; paragraphs > 1 && j < count; --paragraphs) {
        const StructKid further = ReadStructKid(note, j);
        if (!further.IsElement()) {
          ++j;
          continue;
        }
        MergeNoteParagraph(kid.element, further.element, note);
        --count;
      }
      // After this page's paragraphs of the note, so that its text stays in reading order.
      if (!footnote) JoinContinuedEndnote(note, kid.element, number);
      CallHost(pdf::FTDocCreationPrivate::RegisterKid, dynamicView, kid.element, static_cast<int32_t>(number),
               footnote ? kFootnoteKind : kEndnoteKind);
      CallHost(pdf::StructWrite::AddClass, kid.element,
               MakeAtom(footnote ? "vlmx-footnoteText" : "vlmx-endnoteText"));
    }
  });
}

}  // namespace vlmx
