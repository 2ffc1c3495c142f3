#include "module/marking/note_references.h"

#include <map>
#include <memory>
#include <string>

#include "module/include/errors/swallow.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/marker_runs.h"
#include "module/marking/marking_progress.h"
#include "module/marking/marking_settings.h"
#include "module/marking/range_geometry.h"
#include "module/structmodel/hyperlink.h"
#include "module/tagging/marker_constants.h"
#include "platform/addin/strings.h"
#include "platform/word/all.h"

namespace vlmx {

namespace {

int32_t InformationOf(const word::Range& range, word::WdInformation kind) {
  return com::FromVariant<int32_t>(range.Information(kind).ConvertedTo(com::VT_I4));
}

std::u16string Decimal(int64_t n) {
  const std::string digits = std::to_string(n);
  return std::u16string(digits.begin(), digits.end());
}

/// The status line and its percentage, one step per note.
class NoteProgress {
 public:
  NoteProgress(const CConversionContext& request, int32_t total)
      : request_(request),
        total_(total),
        before_(marking::AddinText(request, addin::strings::NoteStatus)),
        after_(marking::AddinText(request, addin::strings::PercentWord)) {}
  void Step() {
    const int64_t percent = total_ > 0 ? int64_t{counter_} * 100 / total_ : 0;
    ++counter_;
    marking::ShowStatusText(request_, before_ + u" " + Decimal(percent) + u" " + after_);
  }

 private:
  const CConversionContext& request_;
  int32_t total_;
  int32_t counter_ = 0;
  std::u16string before_;
  std::u16string after_;
};

/// Where a section ends and the last page its endnotes can take.
struct SectionPages {
  int32_t endPage = 0;
  int32_t endnoteAreaEnd = 0;
  float endPosition = 0.0f;
};

/// The page estimate of the endnote walk.
class EndnotePages {
 public:
  EndnotePages(const word::Document& document, int32_t location)
      : document_(document),
        sections_(document.Sections().Count()),
        location_(location),
        docEndPage_(InformationOf(document.Content(), word::WdInformation::ActiveEndPageNumber)),
        pageCount_(InformationOf(document.Content(), word::WdInformation::NumberOfPagesInDocument)) {
    if (location_ == kEndnotesAtDocumentEnd) {
      const int32_t end = document.Sections().Item(sections_).Range().End();
      previousY_ = VerticalAt(end - 1);
    }
  }

  /// The 0-based page index of an endnote's text.
  int32_t PageIndexOf(const word::Range& text) {
    int32_t base = docEndPage_;
    int32_t limit = pageCount_;
    if (location_ == kEndnotesAtSectionEnd) {
      const int32_t section = text.Sections().First().Index();
      if (section != currentSection_) EnterSection(section);
      base = known_[section].endPage;
      limit = known_[section].endnoteAreaEnd;
    }
    if (limit == base) return base - 1;
    const float y = com::FromVariant<float>(
        text.Information(word::WdInformation::VerticalPositionRelativeToPage).ConvertedTo(com::VT_R4));
    if (y < previousY_) ++breaks_;
    previousY_ = y;
    return base + breaks_ - 1;
  }

 private:
  float VerticalAt(int32_t position) const {
    return com::FromVariant<float>(document_.Range(position, position)
                                       .Information(word::WdInformation::VerticalPositionRelativeToPage)
                                       .ConvertedTo(com::VT_R4));
  }
  /// Learns the pages of the sections up to `section` and starts its endnotes afresh: base page,
  /// previous position and the count of page breaks.
  void EnterSection(int32_t section) {
    for (int32_t k = 1; k <= section; ++k) {
      if (known_.count(k) != 0) continue;
      const int32_t end = document_.Sections().Item(k).Range().End();
      SectionPages pages;
      pages.endPage =
          InformationOf(document_.Range(end - 1, end - 1), word::WdInformation::ActiveEndPageNumber);
      pages.endPosition = VerticalAt(end - 1);
      if (k == sections_) {
        pages.endnoteAreaEnd = pageCount_;
      } else {
        const int32_t next = document_.Sections().Item(k + 1).Range().Start();
        pages.endnoteAreaEnd =
            InformationOf(document_.Range(next, next), word::WdInformation::ActiveEndPageNumber) - 1;
      }
      known_[k] = pages;
    }
    currentSection_ = section;
    previousY_ = known_[section].endPosition;
    breaks_ = 0;
  }

  word::Document document_;
  int32_t sections_;
  int32_t location_;
  int32_t docEndPage_;
  int32_t pageCount_;
  std::map<int32_t, SectionPages> known_;
  int32_t currentSection_ = 0;
  float previousY_ = 0.0f;
  int32_t breaks_ = 0;
};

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
    NoteProgress progress(request_, f + e);
    for (int32_t i = 1; i <= f; ++i) {
      progress.Step();
      if (!MarkFootnote(footnotes.Item(i))) return;
    }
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
    if (!Swallow(ErrorKinds::Com, "MarkFootnoteEndnoteRefs", [&] { text = note.Range(); })) return true;
    auto record = std::make_unique<CFootnoteEndnoteLink>(false);
    const int32_t page = InformationOf(text, word::WdInformation::ActiveEndPageNumber);
    if (!marking::InPageRange(request_, page)) return true;
    record->m_destinationPage = page - 1;
    return Store(std::move(record), text, note.Reference(), link_kind::FootnoteReference);
  }

  bool MarkEndnote(const word::Endnote& note, EndnotePages& pages) {
    auto record = std::make_unique<CFootnoteEndnoteLink>(false);
    const word::Range text = note.Range();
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
    record->m_secondText = reference.Text();
    record->m_linkKind = kind;
    selection.Collapse(word::Direction::Start);
    const std::u16string marker = Decimal(static_cast<int64_t>(context_.noteLinks.size())) +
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
