#include "module/tagging/rework/element_tree_builder.h"

#include "module/detectors/detector_setup.h"
#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/structmodel/struct_type_predicates.h"
#include "module/styling/dynamic_view_styler.h"
#include "module/styling/styler_setup.h"
#include "module/styling/title_search.h"
#include "module/tagging/rework/continued_element_merge.h"
#include "module/tagging/rework/dynamic_view_block.h"
#include "module/tagging/rework/note_figures.h"
#include "module/tagging/rework/page_break_continuation.h"
#include "module/tagging/rework/rework_progress.h"
#include "module/tagging/rework/rework_route.h"
#include "module/tagging/rework/structure_edits.h"
#include "module/tagging/rework/table_services.h"
#include "module/tagging/rework_steps/alternative_text.h"
#include "module/tagging/rework_steps/captions.h"
#include "module/tagging/rework_steps/destination_registration.h"
#include "module/tagging/rework_steps/figure_rework.h"
#include "module/tagging/rework_steps/table_cells.h"
#include "module/tagging/rework_steps/table_rework.h"
#include "module/tagging/rework_steps/table_rows.h"
#include "module/tagging/tagging_context.h"
#include "module/tagging/tagging_globals.h"
#include "module/workflow/usage_event.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/pdf_obj.h"

namespace vlmx {

namespace {

/// The percentage of a progress value.
constexpr float kPercent = 100.0f;
/// Depth of the kids of a "Sect": the top-level elements.
constexpr int32_t kTopLevel = 1;
/// Depth of a table's rows and of a list's items.
constexpr int32_t kRowLevel = 2;
/// Depth of a table's cells.
constexpr int32_t kCellLevel = 3;

/// What a step leaves for the rest of a kid's steps.
enum class StepEnd { GoOn, NextKid };

/// Flags of one kid, set by its steps and read by the later ones.
struct KidFlags {
  bool recurse = true;
  bool emptied = false;
  bool mergeIntoPrevious = false;
  bool newPage = false;
  int32_t skip = 0;
  int32_t rowIndex = 0;
};

/// One call of the walk: the kids of one element, with the state of this level.
class ElementWalk {
 public:
  ElementWalk(TaggingContext& context, pdf::Element element, float progress, int32_t lastRowIndex,
              uint8_t continuation)
      : context_(context),
        element_(element),
        progress_(progress),
        lastRowIndex_(lastRowIndex),
        continuation_(continuation) {}

  com::HRESULT Run(bool* emptied, uint8_t* continuation) {
    count_ = KidCountOf(element_);
    context_.m_openPath.push_back(element_);
    depth_ = static_cast<int32_t>(context_.m_openPath.size());
    if (depth_ == kTopLevel) context_.m_topLevelElements.reserve(context_.m_topLevelElements.size() + count_);
    for (index_ = 0; !com::FAILED(status_) && index_ < count_; ++index_) WalkKid();
    if (depth_ == kTopLevel && OnDynamicRoute()) HandPageToCollectors(context_, element_);
    context_.m_openPath.pop_back();
    if (continuation != nullptr) *continuation = continuation_;
    if (emptied != nullptr) *emptied = count_ == 0;
    return status_;
  }

 private:
  /// Takes a step's status unless a cancel or failure already decided it. A failed step ends
  /// the kid's steps; a cancel lets them run and ends the walk before the next kid.
  void SetStatus(com::HRESULT status) {
    if (com::FAILED(status)) stepFailed_ = true;
    if (!com::FAILED(status_)) status_ = status;
  }

  void WalkKid() {
    flags_ = KidFlags{};
    // The steps of an earlier kid may have moved later kids out of this element.
    if (index_ >= KidCountOf(element_)) {
      count_ = index_;
      return;
    }
    const StructKid read = ReadStructKid(element_, index_);
    if (!read.IsElement()) return;
    kid_ = read.element;
    type_ = TypeOf(kid_);
    if (OnDynamicRoute() && type_ == GetArtifactAtom()) return RemoveKid();
    if (OnDynamicRoute()) OfferToTitleSearch(context_, kid_);
    if (DepthSteps() == StepEnd::NextKid || stepFailed_) return;
    if (depth_ == kTopLevel && OnDynamicRoute() && DynamicViewBlockStep() == StepEnd::NextKid) return;
    if (depth_ != kTopLevel && OnDynamicRoute()) RecordNestedElementForDetectors(context_, kid_, index_);
    if (CommonSteps() == StepEnd::NextKid || stepFailed_) return;
    if (depth_ == kTopLevel && OnDynamicRoute()) OfferToHeadingDetector(context_, kid_, index_, count_);
    ClosingSteps();
  }

  /// A chart is left to the rasterizer: none of the kid's later steps touch it.
  StepEnd DynamicViewBlockStep() {
    const com::HRESULT result = ProcessDynamicViewBlock(context_, kid_, element_, index_, type_);
    SetStatus(result);
    if (result == kChartNotWalked) return StepEnd::NextKid;
    return stepFailed_ ? StepEnd::NextKid : StepEnd::GoOn;
  }

  StepEnd DepthSteps() {
    StyleWalkedElement(context_, kid_, type_);
    if (depth_ == kTopLevel) return TopLevelSteps();
    if (depth_ == kRowLevel && type_ == GetTRAtom()) BeginTableRow(context_, kid_);
    if (depth_ == kCellLevel) return CellLevelSteps();
    if (depth_ > kCellLevel && !IsBlockLevelType(type_)) return StepEnd::NextKid;
    return StepEnd::GoOn;
  }

  StepEnd TopLevelSteps() {
    const bool skippedBreaks = SkipSectionBreakParagraphs(context_);
    context_.m_topLevelElements.push_back(kid_);
    if (OnDynamicRoute() && DynamicHeadSteps() == StepEnd::NextKid) return StepEnd::NextKid;
    const pdf::Object page = FirstPageOf(kid_);
    if (IsNullObject(page)) return StepEnd::NextKid;
    if (type_ == GetDiagramAtom()) CountDiagram();
    if (type_ == GetFootnoteAtom() || type_ == GetEndnoteAtom()) LiftNoteFigures();
    StyleTopLevelElement(context_, kid_, type_, index_);
    if (!IsBlockLevelType(type_)) return StepEnd::NextKid;
    if (!OnDynamicRoute() && type_ == GetChartAtom()) return LookUpChart();
    if (!OnDynamicRoute() && type_ == GetTextBoxAtom()) return ReworkShapeKid();
    if (!CallHost(pdf::PdfObj::Equal, page, context_.m_currentPage)) StartNewPage(page);
    StyleEmptyParagraphRun(context_, kid_);
    NoteTableCellElement(context_, kid_);
    DispatchTopLevel(skippedBreaks);
    if (flags_.newPage) ++context_.m_pagesSeen;
    if (ShouldRegisterDestinations(context_)) RegisterStructuredDestination(context_, kid_);
    return StepEnd::GoOn;
  }

  static bool IsPaginationType(pdf::Atom type) {
    return type == GetWatermarkAtom() || type == GetHeaderAtom() || type == GetFooterAtom();
  }

  /// Headers and footers stay as the page tagging made them; a watermark is pictured whole.
  void ProposePaginationElement() {
    const pdf::Object page = FirstPageOf(kid_);
    if (IsNullObject(page) || type_ != GetWatermarkAtom()) return;
    ProposeWatermark(context_, kid_, element_, index_,
                     static_cast<uint32_t>(CallHost(pdf::DocModel::PageNumber, page)));
  }

  /// The dynamic view's first look at a top-level element: pagination elements are not walked, a
  /// row or cell there ends the dynamic view, and tables, figures and the paragraphs after them are searched
  /// for captions.
  StepEnd DynamicHeadSteps() {
    if (IsPaginationType(type_)) {
      ProposePaginationElement();
      return StepEnd::NextKid;
    }
    if (type_ == GetTRAtom() || type_ == GetTDAtom())
      g_pConversionContext->SetDynamicViewFailure(dynamic_view_failure::TableCellCase);
    AssociateCaption(context_, kid_, element_);
    return StepEnd::GoOn;
  }

  /// A diagram is not walked; the usage report notes that the document has one.
  void CountDiagram() {
    flags_.recurse = false;
    if (g_pConversionContext != nullptr && g_pConversionContext->usageEvent)
      g_pConversionContext->usageEvent->GetCounters()[usage_counter::HasDiagrams] = 1;
  }

  /// The type's own step. Tables, figures and text boxes have theirs in the table and figure
  /// rework; every other block may continue the previous page's element.
  void DispatchTopLevel(bool skippedBreaks) {
    if (type_ == GetLAtom()) return ReworkTopLevelList();
    if (type_ == GetTableAtom()) return ReworkTopLevelTable();
    if (type_ == GetFigureAtom() || type_ == GetTextBoxAtom()) {
      ReworkShapeKid();
      return;
    }
    if (!flags_.newPage || context_.m_pagesSeen == 0 || skippedBreaks) return;
    bool continued = continuation_ != 0;
    SetStatus(TestBlockContinuation(context_, type_, &flags_.skip, &continued));
    continuation_ = continued ? 1 : 0;
  }

  /// A chart of the standard route only gets its shape's texts; it is not walked.
  StepEnd LookUpChart() {
    const std::u16string identifier = AlternativeTextOf(kid_);
    if (!identifier.empty()) context_.LookupShape(kid_, identifier);
    return StepEnd::NextKid;
  }

  /// Figures and text boxes are laid out and filed; a text box of the standard route ends there.
  StepEnd ReworkShapeKid() {
    SetStatus(ReworkFigureOrTextBox(context_, kid_, type_, &flags_.recurse));
    return StepEnd::NextKid;
  }

  /// The table step's result is not used: a table that cannot be bound is walked as it is.
  void ReworkTopLevelTable() {
    TableReworkResult result;
    ReworkTable(context_, kid_, flags_.newPage, result, ReworkTableServices());
    flags_.recurse = result.descend;
    flags_.mergeIntoPrevious = result.merge;
  }

  void ReworkTopLevelList() {
    pdf::Element sibling;
    bool continued = continuation_ != 0;
    bool merge = false;
    SetStatus(ReworkList(context_, kid_, element_, &sibling, depth_, index_, flags_.newPage, &continued, 0,
                         &merge));
    continuation_ = continued ? 1 : 0;
    flags_.mergeIntoPrevious = merge;
  }

  void LiftNoteFigures() {
    int32_t moved = 0;
    HoistNoteFigures(context_, kid_, index_, &moved);
    index_ += moved;
    count_ += moved;
  }

  void StartNewPage(pdf::Object page) {
    flags_.newPage = true;
    if (OnDynamicRoute()) HandPageToCollectors(context_, element_);
    BeginReworkPage(context_, page);
    if (ReportReworkProgress(progress_ * kPercent)) status_ = com::E_ABORT;
  }

  /// Table cells are handed to the cell step, which walks their content itself.
  StepEnd CellLevelSteps() {
    if (type_ != GetTDAtom() && type_ != GetTHAtom()) return StepEnd::GoOn;
    TableCellResult result;
    SetStatus(ReworkTableCell(context_, kid_, result, ReworkTableServices()));
    flags_.recurse = result.descend;
    flags_.emptied = result.remove;
    return StepEnd::GoOn;
  }

  StepEnd CommonSteps() {
    if (IsBodyJoinedBeforeItsKids()) {
      JoinOrLayOut();
      if (stepFailed_) return StepEnd::NextKid;
    }
    if (flags_.recurse) {
      bool emptied = false;
      SetStatus(BuildElementTree(context_, kid_, progress_, flags_.rowIndex, &emptied, &continuation_));
      flags_.emptied = emptied;
      if (stepFailed_) return StepEnd::NextKid;
    }
    if (IsJoinedOrLaidOut()) JoinOrLayOut();
    return StepEnd::GoOn;
  }

  /// Paragraph-like elements and tables outside a table consume their Word paragraph here,
  /// after their kids were walked.
  bool IsJoinedOrLaidOut() const {
    if (!IsParagraphLikeType(type_) && type_ != GetTableAtom()) return false;
    if (GetAncestorTypeOrUnknown(context_, 0) == GetTableAtom()) return false;
    return !(OnDynamicRoute() && type_ == GetLBodyAtom());
  }

  /// On the dynamic route a list body outside tables consumes its Word paragraph before its kids
  /// are walked, so that the styling of its kids reads the paragraph after it.
  bool IsBodyJoinedBeforeItsKids() const {
    return type_ == GetLBodyAtom() && OnDynamicRoute() &&
           GetAncestorTypeOrUnknown(context_, 0) != GetTableAtom();
  }

  void JoinOrLayOut() {
    bool continued = continuation_ != 0;
    bool remove = flags_.emptied;
    bool laidOut = false;
    bool merge = flags_.mergeIntoPrevious;
    SetStatus(JoinContinuedBlock(context_, kid_, depth_, &index_, &count_, type_, flags_.skip, &continued,
                                 &remove, &laidOut, &merge));
    continuation_ = continued ? 1 : 0;
    flags_.emptied = remove;
    flags_.mergeIntoPrevious = merge;
  }

  /// A continued row gives what its cells kept to the last row of the table before it, and goes
  /// only once it is empty: a row that kept content (nothing before the table to merge it into)
  /// stays in the tree. A repeated header row goes at once.
  bool IsRowToDrop() {
    if (type_ != GetTRAtom()) return false;
    if (context_.m_rowContinues != 0) return MergeContinuedRow();
    return OnDynamicRoute() && context_.m_repeatedHeaderRow != 0;
  }

  bool MergeContinuedRow() {
    if (KidCountOf(kid_) == 0) return true;
    bool rowEmptied = false;
    SetStatus(MergeRowIntoPreviousTable(context_, kid_, ReworkTableServices().merge, &rowEmptied));
    return rowEmptied;
  }

  void ClosingSteps() {
    if (flags_.emptied || IsRowToDrop()) {
      RemoveKid();
    } else if (IsListInList()) {
      NestListInPreviousBody();
    } else if (depth_ == kTopLevel && flags_.mergeIntoPrevious) {
      MergeIntoPrevious();
    }
    if (type_ == GetTRAtom()) KeepRowBooks();
  }

  void RemoveKid() {
    RemoveElementKid(element_, kid_);
    if (depth_ == kTopLevel && !context_.m_topLevelElements.empty()) context_.m_topLevelElements.pop_back();
    if (depth_ == kTopLevel) NotifyHeadingKidRemoved(context_, index_);
    --index_;
    --count_;
  }

  /// The body that a list standing directly in a list belongs to: the last kid of the item
  /// before it, when that is an "LBody".
  pdf::Element PreviousItemBody() const {
    const StructKid previous = ReadStructKid(element_, index_ - 1);
    if (!previous.IsElement() || TypeOf(previous.element) != GetLIAtom()) return {};
    const int32_t kids = KidCountOf(previous.element);
    if (kids == 0) return {};
    const StructKid last = ReadStructKid(previous.element, kids - 1);
    if (!last.IsElement() || TypeOf(last.element) != GetLBodyAtom()) return {};
    return last.element;
  }

  bool IsListInList() {
    if (depth_ < kRowLevel || index_ == 0 || type_ != GetLAtom() || TypeOf(element_) != GetLAtom())
      return false;
    nestingBody_ = PreviousItemBody();
    return !nestingBody_.IsNone();
  }

  void NestListInPreviousBody() {
    MoveElementKid(element_, kid_, nestingBody_);
    --index_;
    --count_;
  }

  /// The earlier top-level element that the kid continues, `back` places below the top; on the
  /// dynamic route a table part joins the first part of its Word table.
  pdf::Element MergeTarget(size_t back) const {
    const auto& stack = context_.m_topLevelElements;
    const int32_t tableStart = context_.m_tableStackIndex;
    if (OnDynamicRoute() && type_ == GetTableAtom() && tableStart >= 0 &&
        static_cast<size_t>(tableStart) < stack.size())
      return stack[static_cast<size_t>(tableStart)];
    if (stack.size() < back) return {};
    return stack[stack.size() - back];
  }

  /// The dynamic view lists the element that takes content from a later page, with the page
  /// before the styler's.
  void RecordCrossPageMerge(pdf::Element target) const {
    if (!OnDynamicRoute() || !context_.m_styler) return;
    g_ContinuedElements.push_back({target, context_.m_styler->currentPageNumber - 1});
  }

  void MergeIntoPrevious() {
    context_.m_topLevelElements.pop_back();
    const size_t back =
        context_.EnableParaMismatchFixes != 0 && flags_.skip != 0 ? static_cast<size_t>(flags_.skip) + 1 : 1;
    const pdf::Element target = MergeTarget(back);
    if (target.IsNone()) {
      context_.m_topLevelElements.push_back(kid_);
      return;
    }
    RecordCrossPageMerge(target);
    const com::HRESULT merged = MergeContinuedElement(context_, target, kid_, nullptr, false);
    SetStatus(merged);
    if (com::FAILED(merged)) return;
    RemoveElementKid(element_, kid_);
    NotifyHeadingKidRemoved(context_, index_);
    --index_;
    --count_;
  }

  void KeepRowBooks() {
    if (lastRowIndex_ != 0 && context_.m_rowContinues != 0) --lastRowIndex_;
    if (context_.m_repeatedHeaderRow != 0 && context_.m_rowsOnPage != 0) --context_.m_rowsOnPage;
    if (lastRowIndex_ == index_) context_.m_lastRowPending = 0;
  }

  TaggingContext& context_;
  pdf::Element element_;
  float progress_;
  int32_t lastRowIndex_;
  uint8_t continuation_;
  int32_t depth_ = 0;
  int32_t count_ = 0;
  int32_t index_ = 0;
  com::HRESULT status_ = com::S_OK;
  bool stepFailed_ = false;
  KidFlags flags_;
  pdf::Element kid_;
  pdf::Atom type_ = pdf::kInvalidAtom;
  pdf::Element nestingBody_;
};

}  // namespace

com::HRESULT BuildElementTree(TaggingContext& context, pdf::Element element, float progress,
                              int32_t lastRowIndex, bool* emptied, uint8_t* continuation) {
  ElementWalk walk(context, element, progress, lastRowIndex, continuation != nullptr ? *continuation : 0);
  return walk.Run(emptied, continuation);
}

pdf::Atom GetAncestorTypeOrUnknown(const TaggingContext& context, int32_t depth) {
  const auto& stack = context.m_topLevelElements;
  if (depth < 0 || stack.size() <= static_cast<size_t>(depth)) return GetUnknownAtom();
  return TypeOf(stack[stack.size() - 1 - static_cast<size_t>(depth)]);
}

}  // namespace vlmx
