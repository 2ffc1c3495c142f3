/*
 * Walks the footnotes and then the endnotes, makes a link record for each note inside the page
 * range and types a numbered marker before its reference mark. MarkFootnote and MarkEndnote differ
 * in how they find the page; both hand over to Store, which fills the record, types the marker and
 * appends the record. The marker's number is the record's index in noteLinks, so the list must
 * start empty and grow only after the marker text is built. A false result passes up through these
 * methods and ends the walk.
 */
#include "module/marking/note_references.h"
#include "module/include/decimal_text.h"

#include <memory>
#include <string>

#include "module/include/errors/swallow.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/marker_runs.h"
#include "module/marking/marking_progress.h"
#include "module/marking/marking_settings.h"
#include "module/marking/note_walk.h"
#include "module/marking/range_geometry.h"
#include "module/structmodel/hyperlink.h"
#include "module/tagging/marker_constants.h"
#include "platform/addin/strings.h"
#include "platform/word/all.h"

namespace vlmx {

namespace {

class NoteReferenceMarker {
 public:
  explicit NoteReferenceMarker(DocPrepContext& context)
      : context_(context), document_(context.document), request_(marking::Request()) {}

  void Run() {
    const word::Footnotes footnotes = document_.Footnotes();
    const int32_t f = footnotes.Count();
    context_.noteLinks.clear();
    const word::Endnotes endnotes = document_.Endnotes();
    const int32_t e = endnotes.Count();
    // One step per note, counted for notes that are left out too, so the total needs no knowledge
    // of the page range.
    NoteProgress progress(request_, f + e);
    for (int32_t i = 1; i <= f; ++i) {
      progress.Step();
      if (!MarkFootnote(footnotes.Item(i))) return;
    }
    // Without endnotes there is nothing to estimate, and the page queries in the EndnotePages
    // constructor are spared.
    if (e == 0) return;
    EndnotePages pages(document_, EndnoteLocation(endnotes));
    for (int32_t i = 1; i <= e; ++i) {
      progress.Step();
      if (!MarkEndnote(endnotes.Item(i), pages)) return;
    }
  }

 private:
  static int32_t EndnoteLocation(const word::Endnotes& endnotes) {
    return SwallowOr(ErrorKinds::Com, "MarkFootnoteEndnoteRefs", kEndnotesAtDocumentEnd,
                     [&] { return endnotes.Get<int32_t>(u"Location"); });
  }

  /// False when the user cancelled.
  bool MarkFootnote(const word::Footnote& note) {
    word::Range text;
    // True means go on with the next note; only a cancel in Store gives false.
    if (!Swallow(ErrorKinds::Com, "MarkFootnoteEndnoteRefs", [&] { text = note.Range(); })) return true;
    auto record = std::make_unique<CFootnoteEndnoteLink>(false);
    const int32_t page = RangeInformation(text, word::WdInformation::ActiveEndPageNumber);
    // The range check takes Word's page number counted from 1, while the record stores it counted
    // from 0.
    if (!marking::InPageRange(request_, page)) return true;
    record->m_destinationPage = page - 1;
    return Store(std::move(record), text, note.Reference(), link_kind::FootnoteReference);
  }

  bool MarkEndnote(const word::Endnote& note, EndnotePages& pages) {
    auto record = std::make_unique<CFootnoteEndnoteLink>(false);
    const word::Range text = note.Range();
    // Asked before the range check on purpose: the estimate compares each text with the one before
    // it, so an endnote left out must still be seen or a page break would be missed.
    const int32_t pageIndex = pages.PageIndexOf(text);
    if (!marking::InPageRange(request_, pageIndex + 1)) return true;
    record->m_destinationPage = pageIndex;
    return Store(std::move(record), text, note.Reference(), link_kind::EndnoteReference);
  }

  /// Types the record's marker before the reference mark and keeps the record.
  bool Store(std::unique_ptr<CFootnoteEndnoteLink> record, const word::Range& text,
             const word::Range& reference, int32_t kind) {
    Swallow(ErrorKinds::Com, "MarkFootnoteEndnoteRefs", [&] { GetRangeGeometry(record->m_geometry, text); });
    reference.Select();
    const word::Selection selection = document_.ActiveWindow().Selection();
    // Read before the marker is typed, so that it holds the text of the mark alone.
    record->m_secondText = reference.Text();
    record->m_linkKind = kind;
    selection.Collapse(word::Direction::Start);
    // The size before push_back is the index the record will get: with three records kept, the
    // next marker starts with 3. Endnotes use the footnote code as well, and m_linkKind tells the
    // two apart.
    const std::u16string marker = DecimalText(static_cast<int64_t>(context_.noteLinks.size())) +
                                  std::u16string(marker_code::FootnoteReference);
    InsertMarkerText(context_, selection, marker, kMarkerAutomaticColor);
    context_.noteLinks.push_back(std::move(record));
    return !marking::PollCancel(request_);
  }

  DocPrepContext& context_;
  word::Document document_;
  const CConversionContext& request_;
};

}  // namespace

void MarkFootnoteEndnoteRefs(DocPrepContext& context) { NoteReferenceMarker(context).Run(); }

}  // namespace vlmx
