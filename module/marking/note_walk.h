// What the two note passes share: the status line of their walk over the notes and the page
// estimate of endnote texts.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/word/all.h"

namespace vlmx {

class CConversionContext;

/// A Word Information value of a range as an integer.
int32_t RangeInformation(const word::Range& range, word::WdInformation kind);

/// The status line and its percentage, one step per note visited.
class NoteProgress {
 public:
  /// `total` is the number of steps the walk will take.
  NoteProgress(const CConversionContext& request, int32_t total);
  /// Shows the percentage of the steps taken before this one.
  void Step();

 private:
  const CConversionContext& request_;
  int32_t total_;
  int32_t counter_ = 0;
  std::u16string before_;
  std::u16string after_;
};

/// The 0-based page of each endnote's text, estimated from the vertical positions of the texts:
/// a text above the one before it starts a new page. The count of page breaks starts afresh for
/// each section's endnotes.
class EndnotePages {
 public:
  /// `location` is Endnotes.Location.
  EndnotePages(const word::Document& document, int32_t location);
  /// The page index of the next endnote's text; asked in document order.
  int32_t PageIndexOf(const word::Range& text);

 private:
  /// Where a section ends and the last page its endnotes can take.
  struct SectionPages {
    int32_t endPage = 0;
    int32_t endnoteAreaEnd = 0;
    float endPosition = 0.0f;
  };

  float VerticalAt(int32_t position) const;
  void EnterSection(int32_t section);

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

}  // namespace vlmx
