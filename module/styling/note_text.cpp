// Footnote and endnote texts in the dynamic view: each note one element, classed and registered
// under its Word note number, its further paragraphs folded into it as spans.
#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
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
/// Word's number of the page after the host's current page (Word counts from 1, the host from 0).
constexpr int32_t kNextWordPage = 2;

word::Range NoteRange(const word::Document& document, bool footnote, int32_t number) {
  if (footnote) return document.Footnotes().Item(number).Range();
  return document.Endnotes().Item(number).Range();
}

}  // namespace

void CDynamicViewStyler::MergeNoteParagraph(pdf::Element first, pdf::Element next, pdf::Element container) {
  TryHostStep("MergeNoteParagraph", [&] {
    CallHost(pdf::FTDocCreationPrivate::SetElementType, pdfDocument, next, GetSpanAtom());
    CallHost(pdf::StructWrite::RemoveKid, container, next);
    CallHost(pdf::StructWrite::InsertKid, first, next, kAppendKidIndex);
  });
}

void CDynamicViewStyler::JoinContinuedEndnote(pdf::Element container, pdf::Element first,
                                              uint16_t noteNumber) {
  Swallow(ErrorKinds::Any, "JoinContinuedEndnote", [&] {
    HostFrame frame;
    const pdf::Element parent = ParentOf(container);
    if (parent.IsNone()) return;
    const int32_t index = FindStructKidIndex(parent, container) + 1;
    if (index >= KidCountOf(parent)) return;
    const StructKid next = ReadStructKid(parent, index);
    if (!next.IsElement() || TypeOf(next.element) != GetEndnoteAtom()) return;
    const int32_t page =
        NoteRange(wordDocument, false, noteNumber)
            .Get<int32_t>(u"Information", static_cast<int32_t>(word::WdInformation::ActiveEndPageNumber));
    // Word counts pages from 1, the host from 0: a note that runs on ends on the page after.
    if (page != currentPageNumber + kNextWordPage || KidCountOf(next.element) == 0) return;
    const StructKid moved = ReadStructKid(next.element, 0);
    MergeNoteParagraph(first, moved.element, next.element);
    // The rework walks the parent's kids from the container on and reads the count anew, so an
    // emptied element after it can leave the tree here.
    if (KidCountOf(next.element) == 0) CallHost(pdf::StructWrite::RemoveKid, parent, next.element);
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
      if (!footnote) JoinContinuedEndnote(note, kid.element, number);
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
      CallHost(pdf::FTDocCreationPrivate::RegisterKid, dynamicView, kid.element, static_cast<int32_t>(number),
               footnote ? kFootnoteKind : kEndnoteKind);
      CallHost(pdf::StructWrite::AddClass, kid.element,
               MakeAtom(footnote ? "vlmx-footnoteText" : "vlmx-endnoteText"));
    }
  });
}

}  // namespace vlmx
