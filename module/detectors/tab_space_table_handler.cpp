#include "module/detectors/tab_space_table_handler.h"

#include <algorithm>
#include <optional>

#include "module/detectors/construct_candidate.h"
#include "module/detectors/construct_manager.h"
#include "module/detectors/figure_grouping.h"
#include "module/detectors/heading_detector.h"
#include "module/detectors/line_columns.h"
#include "module/detectors/tab_space_blocks.h"
#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/element_creation.h"
#include "module/structmodel/struct_atoms.h"
#include "platform/pdf/ft_doc_creation_private.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

/// A run of rows needs this many votes in a row, or two and a like line after them.
constexpr int32_t kFewestRows = 3;
/// Segments with at most this many single lines between them are one table.
constexpr size_t kMostLinesBetween = 3;
/// The group's "text-align": left.
constexpr int32_t kLeftAlignment = 0;
/// The creation mode of FTDocCreationPrivate 4 for elements of the dynamic view.
constexpr int32_t kCreationMode = 1;

bool HasNoWideColumns(const LineColumnSignature& s) { return s.kind == 1 || s.wide == 1; }

/// The votes of one block's lines and the row segments they give.
class BlockVoting {
 public:
  BlockVoting(std::vector<ElementRecord>& records, std::vector<RecordSpan>* segments)
      : records_(records), segments_(segments) {}

  void Run(const RecordSpan& block) {
    const auto [s, e] = block;
    LineColumnSignature previous = kEdgeSignature;
    LineColumnSignature current = AnalyzeLineColumns(records_[s]);
    for (size_t k = s; k <= e; ++k) {
      const LineColumnSignature next = k == e ? kEdgeSignature : AnalyzeLineColumns(records_[k + 1]);
      const bool votable =
          records_[k].singleLine && !(current.columns == 2 && current.wide == 2) && current.kind != -1;
      records_[k].rowVote = votable ? VoteTableRow(previous, current, next) : 0;
      if (records_[k].rowVote == 1) {
        Row(k, e, current);
      } else {
        NoRow(k, previous, current);
      }
      previous = current;
      current = next;
    }
  }

 private:
  void Row(size_t k, size_t e, const LineColumnSignature& current) {
    if (!start_ && !HasNoWideColumns(current)) start_ = k;
    ++count_;
    if (k == e && count_ >= kFewestRows) {
      Emit(HasNoWideColumns(current) ? static_cast<int64_t>(k) - 1 : static_cast<int64_t>(k));
      start_.reset();
    }
  }

  void NoRow(size_t k, const LineColumnSignature& previous, const LineColumnSignature& current) {
    const bool same = previous == current;
    if (count_ >= kFewestRows || (count_ == 2 && same)) {
      const int64_t here = static_cast<int64_t>(k);
      Emit(HasNoWideColumns(previous) ? here - 2 : (same ? here : here - 1));
    }
    count_ = 0;
    start_.reset();
  }

  void Emit(int64_t last) {
    if (!start_ || last < static_cast<int64_t>(*start_)) return;
    if (CountNonBlank(records_, *start_, static_cast<size_t>(last)) > 2)
      segments_->push_back({*start_, static_cast<size_t>(last)});
  }

  std::vector<ElementRecord>& records_;
  std::vector<RecordSpan>* segments_;
  std::optional<size_t> start_;
  int32_t count_ = 0;
};

/// Whether the records between two segments are few single text lines.
bool JoinsSegments(const std::vector<ElementRecord>& records, const RecordSpan& a, const RecordSpan& b) {
  if (b.first <= a.second) return true;
  const size_t between = b.first - a.second - 1;
  if (between > kMostLinesBetween) return false;
  for (size_t k = a.second + 1; k < b.first; ++k)
    if (!records[k].singleLine || !records[k].textElement) return false;
  return true;
}

void ProposeBlock(CTabSpaceTableHandler& handler, const std::vector<ElementRecord>& records,
                  const RecordSpan& span, int32_t page) {
  TabSpaceBlock block{records[span.first].elementNumber, records[span.second].elementNumber, page, {}};
  int32_t votes = 0;
  for (size_t k = span.first; k <= span.second; ++k) {
    block.elements[records[k].elementNumber] = records[k].element;
    votes += records[k].rowVote;
  }
  handler.blocks.push_back(block);
  const double score = span.second == 0 ? 0.0 : static_cast<double>(votes) / static_cast<double>(span.second);
  if (HandcraftedConstructManager* manager = handler.Manager())
    manager->candidates.push_back({handler.Type(), block.firstNumber, block.lastNumber, score});
}

pdf::Element ParentOf(pdf::Element element) {
  pdf::Element parent;
  CallHost(pdf::StructRead::Parent, element, &parent, nullptr);
  return parent;
}

}  // namespace

CMultiColumnTableHandler::CMultiColumnTableHandler(HandcraftedConstructManager* manager)
    : IHandcraftedConstructProcessor(construct_type::MultiColumnTable, manager) {}

void CMultiColumnTableHandler::Process(int32_t start, int32_t end) {
  const auto first = rows.find(start);
  if (first == rows.end()) return;
  pdf::Element diagram;
  CallHost(pdf::FTDocCreationPrivate::CreateElement, pdfDocument, &diagram, GetDiagramAtom(), kCreationMode);
  if (g_pConversionContext != nullptr && g_pConversionContext->settings.conformance != 0)
    WriteStructElemTypeKey(diagram, g_pConversionContext->pdfObjDocument);
  const pdf::Element parent = ParentOf(first->second);
  for (int32_t number = end; number >= start; --number) {
    const auto row = rows.find(number);
    if (row == rows.end()) continue;
    CallHost(pdf::StructWrite::RemoveKid, parent, row->second);
    CallHost(pdf::StructWrite::InsertKid, diagram, row->second, pdf::kInsertFirst);
  }
  CallHost(pdf::StructWrite::InsertKid, parent, diagram, start - 1);
}

CTabSpaceTableHandler::CTabSpaceTableHandler(HandcraftedConstructManager* manager, bool detection)
    : IHandcraftedConstructProcessor(construct_type::TabSpaceTable, manager),
      tableDetection(detection),
      multiColumn(manager) {}

void CTabSpaceTableHandler::Process(int32_t start, int32_t end) {
  if (start < 0 || start > end) return;
  const auto block = std::find_if(blocks.begin(), blocks.end(), [&](const TabSpaceBlock& b) {
    return b.firstNumber == start && b.lastNumber == end;
  });
  if (block == blocks.end()) return;
  TryHostStep("CTabSpaceTableHandler::Process", [&] {
    const auto first = block->elements.find(start);
    if (first == block->elements.end()) return;
    const pdf::Element parent = ParentOf(first->second);
    std::vector<pdf::Element> rowElements;
    for (int32_t number = start; number <= end; ++number) {
      const auto found = block->elements.find(number);
      if (found != block->elements.end()) rowElements.push_back(found->second);
    }
    pdf::Element group;
    GroupElementsIntoFigure(start, static_cast<uint32_t>(block->page), rowElements, pdfDocument,
                            CurrentDynamicView(), parent, &group, GetFigureAtom(), nullptr, kLeftAlignment);
  });
}

bool DetectTabSpaceTables(CTabSpaceTableHandler& handler, std::vector<ElementRecord>& records, int32_t page) {
  if (!handler.tableDetection || records.empty()) return false;
  std::vector<RecordSpan> found;
  if (!FindTabSpaceBlocks(records, &found)) return false;
  std::vector<RecordSpan> segments;
  for (const RecordSpan& block : found) BlockVoting(records, &segments).Run(block);
  for (size_t i = 0; i < segments.size();) {
    RecordSpan merged = segments[i];
    size_t next = i + 1;
    while (next < segments.size() && JoinsSegments(records, merged, segments[next]))
      merged.second = segments[next++].second;
    ProposeBlock(handler, records, merged, page);
    i = next;
  }
  return true;
}

}  // namespace vlmx
