/*
 * Types marker runs around footnote and endnote reference marks and keeps one link record per
 * marked note. The work goes in two rounds: Bracket measures a note's text, types its runs and
 * files its record, and NumberParagraphs later asks Word for the same references again to find
 * their paragraphs. The second round has to wait for the first, because typed runs shift the text
 * behind them. notes_ and the context's noteLinks grow together in Bracket, so one index serves
 * both lists.
 */
#include "module/marking/note_reference_runs.h"

#include <memory>
#include <string_view>
#include <vector>

#include "module/include/errors/swallow.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/find_hits.h"
#include "module/marking/marker_runs.h"
#include "module/marking/marking_progress.h"
#include "module/marking/marking_settings.h"
#include "module/marking/note_references.h"
#include "module/marking/note_walk.h"
#include "module/marking/range_geometry.h"
#include "module/structmodel/hyperlink.h"
#include "module/tagging/marker_constants.h"

namespace vlmx {

namespace {

constexpr std::string_view kPassName = "MarkFootnoteEndnoteRefRuns";

/// Which note a record was made for, so that its paragraph is read from that note's reference
/// even when Word refuses another note's text or reference.
struct NoteOfRecord {
  bool endnote = false;
  int32_t index = 0;
};

class NoteReferenceRuns {
 public:
  explicit NoteReferenceRuns(DocPrepContext& context)
      : context_(context), document_(context.document), request_(marking::Request()) {}

  void Run() {
    const word::Footnotes footnotes = document_.Footnotes();
    const word::Endnotes endnotes = document_.Endnotes();
    const int32_t f = footnotes.Count();
    const int32_t e = endnotes.Count();
    // Notes are visited once to be marked and once to be numbered, so 3 footnotes and 2 endnotes
    // make 10 steps. A footnote left out of the first round has no step in the second, and the
    // percentage then ends lower.
    NoteProgress progress(request_, 2 * (f + e));
    // Emptied before the first Bracket because notes_ starts empty too; a leftover record would
    // shift the pairing by index in NumberParagraphs.
    context_.noteLinks.clear();
    selection_ = document_.ActiveWindow().Selection();
    if (!MarkFootnotes(footnotes, f, progress) || !MarkEndnotes(endnotes, e, progress)) return;
    NumberParagraphs(footnotes, endnotes, progress);
  }

 private:
  /// False when the user cancelled.
  bool MarkFootnotes(const word::Footnotes& footnotes, int32_t count, NoteProgress& progress) {
    for (int32_t i = 1; i <= count; ++i) {
      progress.Step();
      const word::Footnote note = footnotes.Item(i);
      word::Range text;
      // A refused text skips this note only and does not count as a cancel.
      if (!Swallow(ErrorKinds::Com, kPassName, [&] { text = note.Range(); })) continue;
      auto record = std::make_unique<CFootnoteEndnoteLink>(false);
      // Word counts pages from 1 and the record from 0, so page 5 is stored as 4.
      record->m_destinationPage = RangeInformation(text, word::WdInformation::ActiveEndPageNumber) - 1;
      if (!Bracket(std::move(record), text, note.Reference(), {false, i})) return false;
    }
    return true;
  }

  bool MarkEndnotes(const word::Endnotes& endnotes, int32_t count, NoteProgress& progress) {
    // Leaves before EndnotePages is built, as its constructor already asks Word for page numbers
    // and positions.
    if (count <= 0) return true;
    EndnotePages pages(document_, EndnoteLocation(endnotes));
    for (int32_t i = 1; i <= count; ++i) {
      progress.Step();
      const word::Endnote note = endnotes.Item(i);
      selection_.EndKey(word::WdUnits::Story);
      auto record = std::make_unique<CFootnoteEndnoteLink>(false);
      const word::Range text = note.Range();
      record->m_destinationPage = pages.PageIndexOf(text);
      if (!Bracket(std::move(record), text, note.Reference(), {true, i})) return false;
    }
    return true;
  }

  static int32_t EndnoteLocation(const word::Endnotes& endnotes) {
    // If Word does not give the location, the notes are taken to close the document.
    return SwallowOr(ErrorKinds::Com, kPassName, kEndnotesAtDocumentEnd,
                     [&] { return endnotes.Get<int32_t>(u"Location"); });
  }

  /// Types the opening run before the reference mark and, unless the mark ends with a paragraph
  /// mark, the closing run after it; keeps the record. False when the user cancelled.
  bool Bracket(std::unique_ptr<CFootnoteEndnoteLink> record, const word::Range& text,
               const word::Range& reference, NoteOfRecord note) {
    // A text that cannot be measured still gets its record and its runs.
    Swallow(ErrorKinds::Com, kPassName, [&] { GetRangeGeometry(record->m_geometry, text); });
    reference.Select();
    record->m_secondText = reference.Text();
    record->m_linkKind = note.endnote ? link_kind::EndnoteReference : link_kind::FootnoteReference;
    const std::u16string_view code =
        note.endnote ? marker_code::EndnoteReference : marker_code::FootnoteReference;
    // Read while the reference is still selected; after the collapse below the selection no longer
    // spans the mark.
    const bool endsWithParagraphMark =
        selection_.Range().Characters().Last().Text() == std::u16string(1, kParagraphMark);
    selection_.Collapse(word::WdCollapseDirection::Start);
    // The opening and the closing run carry the same code and no number, unlike the numbered
    // markers of MarkFootnoteEndnoteRefs.
    InsertMarkerText(context_, selection_, code, kMarkerAutomaticColor);
    context_.noteLinks.push_back(std::move(record));
    notes_.push_back(note);
    if (endsWithParagraphMark) return true;
    // The selection was collapsed to the start for the opening run, so the reference is selected
    // anew to reach its end.
    reference.Select();
    selection_.Collapse(word::WdCollapseDirection::End);
    InsertMarkerText(context_, selection_, code, kMarkerAutomaticColor);
    return !marking::PollCancel(request_);
  }

  /// Gives each record the paragraph of its own note's reference, read now that every run is
  /// typed; a reference Word refuses leaves its record without paragraph.
  void NumberParagraphs(const word::Footnotes& footnotes, const word::Endnotes& endnotes,
                        NoteProgress& progress) {
    // A paragraph count remembered from before the runs were typed may no longer fit the text, so
    // it is dropped before the first lookup.
    context_.cachedParagraphCount = -1;
    context_.cachedParagraphPosition = -1;
    for (size_t k = 0; k < notes_.size(); ++k) {
      progress.Step();
      const NoteOfRecord note = notes_[k];
      CFootnoteEndnoteLink& record = *context_.noteLinks[k];
      Swallow(ErrorKinds::Com, kPassName, [&] {
        // Uses the stored index and not k: with footnote 2 left out, k = 1 stands for footnote 3.
        const word::Range reference =
            note.endnote ? endnotes.Item(note.index).Reference() : footnotes.Item(note.index).Reference();
        record.m_paragraphNumber = ParagraphIndexAt(context_, reference.Start(), false);
      });
    }
  }

  DocPrepContext& context_;
  word::Document document_;
  const CConversionContext& request_;
  word::Selection selection_;
  std::vector<NoteOfRecord> notes_;
};

}  // namespace

void MarkFootnoteEndnoteRefRuns(DocPrepContext& context) { NoteReferenceRuns(context).Run(); }

}  // namespace vlmx
