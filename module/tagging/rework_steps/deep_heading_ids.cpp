#include "module/tagging/rework_steps/deep_heading_ids.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "module/capture/word_information.h"
#include "module/include/conversion_context.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/selection_position.h"
#include "module/tagging/tagging_context.h"
#include "platform/com/error.h"
#include "platform/com/value_conversion.h"
#include "platform/word/document.h"
#include "platform/word/find.h"
#include "platform/word/paragraphs.h"
#include "platform/word/range.h"
#include "platform/word/sections.h"
#include "platform/word/selection.h"
#include "platform/word/window.h"

namespace vlmx {

namespace {

using word::WdInformation;
using word::WdUnits;

/// The outline levels below the common heading levels, searched in this order.
constexpr std::array<int32_t, 3> kDeepOutlineLevels = {7, 8, 9};
/// The marking mode in which only Word's selection is converted.
constexpr int32_t kSelectionMarkingMode = 2;

/// What the converted part of the document is.
struct ConversionScope {
  bool selectionOnly = false;
  int32_t selectionStart = 0;
  int32_t selectionEnd = 0;
  int32_t firstPage = 1;
  int32_t lastPage = -1;
};

ConversionScope ScopeOfRequest() {
  const CConversionContext* request = g_pConversionContext;
  if (request == nullptr) return {};
  return {request->settings.markingMode == kSelectionMarkingMode, request->selectionStart,
          request->selectionEnd, request->settings.firstPage, request->settings.lastPage};
}

bool WithinTable(const word::TextSpan& span) {
  return com::FromVariant<bool>(span.Information(WdInformation::WithInTable).ConvertedTo(com::VT_BOOL));
}

bool InsideContentControl(const word::Range& range) {
  const CConversionContext* request = g_pConversionContext;
  if (request != nullptr && request->docPrep) return InContentControl(*request->docPrep, range);
  return com::FromVariant<bool>(range.Information(WdInformation::InContentControl).ConvertedTo(com::VT_BOOL));
}

int32_t PageOf(const word::Selection& selection) {
  return com::FromVariant<int32_t>(
      selection.Information(WdInformation::ActiveEndPageNumber).ConvertedTo(com::VT_I4));
}

/// What the search does after Word gave back a place it had given already.
enum class Resume { SearchAgain, TakeRange, EndLevel };

/// The search for one outline level: the range that Find redefines to each hit, and the start
/// of the previous hit.
class LevelSearch {
 public:
  LevelSearch(TaggingContext& context, const word::Document& document, const word::Selection& selection,
              int32_t level)
      : context_(context), selection_(selection), range_(document.Range()), scope_(ScopeOfRequest()) {
    const word::Find find = range_.Find();
    find.ParagraphFormat().SetOutlineLevel(static_cast<word::WdOutlineLevel>(level));
    find.SetForward(true);
    selection_.HomeKey(WdUnits::Story);
  }

  void Run() {
    while (range_.Find().Execute()) {
      range_.Select();
      const int32_t paragraphs = std::max(1, range_.Paragraphs().Count());
      if (range_.Start() <= previous_) {
        const Resume resume = MoveOn();
        if (resume == Resume::EndLevel) return;
        if (resume == Resume::SearchAgain) continue;
      }
      TakeHit(paragraphs);
    }
  }

 private:
  /// Moves by a cell and, when that did not get past the previous hit, by a table. True when
  /// the range got past it.
  bool MoveOutOfCell() {
    range_.Move(WdUnits::Cell, 1);
    if (range_.Start() <= previous_) range_.Move(WdUnits::Table, 1);
    return range_.Start() > previous_;
  }

  Resume MoveOn() {
    if (range_.Start() == previous_) return MoveOnFromSamePlace();
    range_.SetStart(previous_);
    range_.SetEnd(previous_);
    if (WithinTable(range_)) return MoveOutOfCell() ? Resume::SearchAgain : Resume::EndLevel;
    if (range_.Sections().Count() <= 1) return Resume::EndLevel;
    range_.Move(WdUnits::Section, 1);
    return Resume::SearchAgain;
  }

  /// A cell or table step that does not get past the previous hit ends the level, where the
  /// search would otherwise come back to the same place for ever.
  Resume MoveOnFromSamePlace() {
    if (WithinTable(selection_)) {
      if (!InsideContentControl(range_)) return MoveOutOfCell() ? Resume::SearchAgain : Resume::EndLevel;
      const int32_t after = selection_.End() + 1;
      range_.SetStart(after);
      range_.SetEnd(after);
      range_.Select();
      return Resume::SearchAgain;
    }
    range_.Move(WdUnits::Paragraph, 1);
    return range_.Start() > previous_ ? Resume::TakeRange : Resume::EndLevel;
  }

  bool OutsideScope() {
    if (scope_.selectionOnly) {
      const int32_t start = selection_.Start();
      if (start < scope_.selectionStart || start > scope_.selectionEnd) return true;
    }
    if (scope_.lastPage == -1) return false;
    const int32_t page = PageOf(selection_);
    return page < scope_.firstPage || page > scope_.lastPage;
  }

  void TakeHit(int32_t paragraphs) {
    range_.Select();
    previous_ = range_.Start();
    if (OutsideScope()) {
      selection_.SetStart(selection_.End());
      return;
    }
    const word::Paragraphs hit = selection_.Range().Paragraphs();
    for (int32_t i = 1; i <= paragraphs; ++i) {
      std::u16string id = hit.Item(i).ID();
      if (!id.empty()) context_.m_destinationIds.push_back(std::move(id));
    }
  }

  TaggingContext& context_;
  word::Selection selection_;
  word::Range range_;
  ConversionScope scope_;
  int32_t previous_ = -1;
};

}  // namespace

void CollectDeepHeadingParagraphIds(TaggingContext& context) {
  if (!context.m_document) throw com::Error(com::E_POINTER, "no Word document");
  const word::Document document(context.m_document.Object());
  const word::Window window = document.ActiveWindow();
  if (!window) throw com::Error(com::E_POINTER, "no active window");
  const word::Selection selection = window.Selection();
  if (!selection) throw com::Error(com::E_POINTER, "no selection");
  for (const int32_t level : kDeepOutlineLevels) LevelSearch(context, document, selection, level).Run();
}

}  // namespace vlmx
