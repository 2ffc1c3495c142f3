/*
 * Gives the note passes their status percentage and an estimated page for each endnote text.
 * EndnotePages keeps a running state of last vertical position and page breaks so far, so its
 * answers depend on the calls before and hold only when the endnotes are asked in order, each
 * once. For notes at section ends, EnterSection resets that state whenever the section changes.
 */
#include "module/marking/note_walk.h"
#include "module/include/decimal_text.h"

#include "module/include/conversion_context.h"
#include "module/marking/marking_progress.h"
#include "module/marking/note_references.h"
#include "platform/addin/strings.h"

namespace vlmx {

namespace {}  // namespace

int32_t RangeInformation(const word::Range& range, word::WdInformation kind) {
  return com::FromVariant<int32_t>(range.Information(kind).ConvertedTo(com::VT_I4));
}

NoteProgress::NoteProgress(const CConversionContext& request, int32_t total)
    : request_(request),
      total_(total),
      before_(marking::AddinText(request, addin::strings::NoteStatus)),
      after_(marking::AddinText(request, addin::strings::PercentWord)) {}

void NoteProgress::Step() {
  // The count is taken before it is raised, so 4 steps show 0, 25, 50 and 75. A total of 0 shows 0
  // instead of dividing by it, and the 64-bit product cannot overflow.
  const int64_t percent = total_ > 0 ? int64_t{counter_} * 100 / total_ : 0;
  ++counter_;
  marking::ShowStatusText(request_, before_ + u" " + DecimalText(percent) + u" " + after_);
}

EndnotePages::EndnotePages(const word::Document& document, int32_t location)
    : document_(document),
      sections_(document.Sections().Count()),
      location_(location),
      docEndPage_(RangeInformation(document.Content(), word::WdInformation::ActiveEndPageNumber)),
      pageCount_(RangeInformation(document.Content(), word::WdInformation::NumberOfPagesInDocument)) {
  if (location_ == kEndnotesAtDocumentEnd) {
    const int32_t end = document.Sections().Item(sections_).Range().End();
    // The first endnote is compared with the end of the body text. For notes at section ends,
    // EnterSection sets this value instead.
    previousY_ = VerticalAt(end - 1);
  }
}

int32_t EndnotePages::PageIndexOf(const word::Range& text) {
  int32_t base = docEndPage_;
  int32_t limit = pageCount_;
  if (location_ == kEndnotesAtSectionEnd) {
    const int32_t section = text.Sections().First().Index();
    // currentSection_ starts at 0 and Word numbers sections from 1, so the first endnote always
    // enters its section.
    if (section != currentSection_) EnterSection(section);
    base = known_[section].endPage;
    limit = known_[section].endnoteAreaEnd;
  }
  // The notes have no further page to run on to, so all of them lie on the page where the text
  // ends.
  if (limit == base) return base - 1;
  const float y = com::FromVariant<float>(
      text.Information(word::WdInformation::VerticalPositionRelativeToPage).ConvertedTo(com::VT_R4));
  // With text ending on page 4 at height 500 in a document of 6 pages, endnotes at 560, 90, 300
  // and 72 get the indexes 3, 4, 4 and 5. An equal height is no break.
  if (y < previousY_) ++breaks_;
  previousY_ = y;
  return base + breaks_ - 1;
}

float EndnotePages::VerticalAt(int32_t position) const {
  return com::FromVariant<float>(document_.Range(position, position)
                                     .Information(word::WdInformation::VerticalPositionRelativeToPage)
                                     .ConvertedTo(com::VT_R4));
}

/// Learns the pages of the sections up to `section` and starts its endnotes afresh: base page,
/// previous position and the count of page breaks.
void EndnotePages::EnterSection(int32_t section) {
  // Sections without endnotes are learnt on the way, and known ones are not asked of Word again.
  for (int32_t k = 1; k <= section; ++k) {
    if (known_.count(k) != 0) continue;
    const int32_t end = document_.Sections().Item(k).Range().End();
    SectionPages pages;
    pages.endPage =
        RangeInformation(document_.Range(end - 1, end - 1), word::WdInformation::ActiveEndPageNumber);
    pages.endPosition = VerticalAt(end - 1);
    if (k == sections_) {
      pages.endnoteAreaEnd = pageCount_;
    } else {
      const int32_t next = document_.Sections().Item(k + 1).Range().Start();
      // The notes end before the next section starts: if that is on page 6, they can reach page 5.
      pages.endnoteAreaEnd =
          RangeInformation(document_.Range(next, next), word::WdInformation::ActiveEndPageNumber) - 1;
    }
    known_[k] = pages;
  }
  currentSection_ = section;
  previousY_ = known_[section].endPosition;
  breaks_ = 0;
}

}  // namespace vlmx
