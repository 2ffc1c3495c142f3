#include "module/detectors/flowchart_detector.h"

#include <algorithm>
#include <deque>

#include "module/detectors/construct_candidate.h"
#include "module/detectors/element_list_removal.h"
#include "module/detectors/flowchart_trace.h"
#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/element_overlap.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_type_predicates.h"
#include "module/styling/struct_kid_index.h"
#include "module/tagging/rework/structure_edits.h"

namespace vlmx {

namespace {

/// A "Figure" covering more of its page than this (percent) is a page picture, not a shape.
constexpr double kLargestShapeCoverage = 80.0;
/// The fewest shapes of a page, and of a cluster.
constexpr size_t kFewestShapes = 6;
/// Gaps (16.16) from which two shapes are not linked: about 59.5 points across, 24.4 down.
constexpr pdf::Fixed kHorizontalGap = 3900000;
constexpr pdf::Fixed kVerticalGap = 1600000;
/// The least of cluster size times coverage, and the most coverage (percent) of a cluster.
constexpr double kLeastSizeTimesCoverage = 60.0;
constexpr double kLargestClusterCoverage = 85.0;
/// The share of an element's box that must lie inside the cluster box for it to join.
constexpr float kInsideShare = 0.8f;

bool IsFlowchartShape(pdf::Document document, pdf::Atom type, const pdf::FixedRect& box, uint32_t page) {
  if (type == GetTextBoxAtom()) return true;
  return type == GetFigureAtom() && PageCoveragePercent(document, box, page) <= kLargestShapeCoverage;
}

bool IsFlowchartText(pdf::Atom type) {
  return type == GetPAtom() || type == GetLAtom() || type == GetDiagramAtom() || IsHeadingAtom(type);
}

bool ShapesLinked(const pdf::FixedRect& a, const pdf::FixedRect& b) {
  return a.top + kVerticalGap > b.bottom && b.top + kVerticalGap > a.bottom;
}

bool TooFarApart(const pdf::FixedRect& a, const pdf::FixedRect& b) {
  return a.right + kHorizontalGap <= b.left || b.right + kHorizontalGap <= a.left;
}

/// The clusters of one page's shapes, and the flowcharts made of them.
class FlowchartSearch {
 public:
  FlowchartSearch(CHandcraftedFlowchartDetector& detector, std::vector<ElementBoxEntry> shapes,
                  const std::vector<ElementBoxEntry>& texts, std::vector<ElementRecord>& records,
                  uint32_t page)
      : detector_(detector), shapes_(std::move(shapes)), texts_(texts), records_(records), page_(page) {}

  void Run() {
    std::stable_sort(shapes_.begin(), shapes_.end(), [](const ElementBoxEntry& a, const ElementBoxEntry& b) {
      return a.box.left < b.box.left;
    });
    LinkShapes();
    reached_.assign(shapes_.size(), false);
    for (size_t k = 0; k < shapes_.size(); ++k)
      if (!reached_[k]) BuildFromCluster(k);
  }

 private:
  void LinkShapes() {
    neighbours_.assign(shapes_.size(), {});
    for (size_t i = 0; i < shapes_.size(); ++i)
      for (size_t j = i + 1; j < shapes_.size(); ++j) {
        if (TooFarApart(shapes_[i].box, shapes_[j].box)) break;
        if (!ShapesLinked(shapes_[i].box, shapes_[j].box)) continue;
        neighbours_[i].push_back(j);
        neighbours_[j].push_back(i);
      }
  }

  std::vector<size_t> ClusterOf(size_t k) {
    std::vector<size_t> cluster{k};
    std::deque<size_t> queue{k};
    reached_[k] = true;
    while (!queue.empty()) {
      const size_t shape = queue.front();
      queue.pop_front();
      for (const size_t next : neighbours_[shape]) {
        if (reached_[next]) continue;
        reached_[next] = true;
        cluster.push_back(next);
        queue.push_back(next);
      }
    }
    return cluster;
  }

  pdf::FixedRect ClusterBox(const std::vector<size_t>& cluster) const {
    pdf::FixedRect box = shapes_[cluster.front()].box;
    box.top = std::max(box.top, pdf::Fixed{0});
    box.right = std::max(box.right, pdf::Fixed{0});
    for (size_t i = 1; i < cluster.size(); ++i) WidenBox(box, shapes_[cluster[i]].box);
    return box;
  }

  void BuildFromCluster(size_t k) {
    const std::vector<size_t> cluster = ClusterOf(k);
    pdf::FixedRect box = ClusterBox(cluster);
    const double coverage = PageCoveragePercent(detector_.pdfDocument, box, page_);
    const bool accepted = cluster.size() >= kFewestShapes &&
                          static_cast<double>(cluster.size()) * coverage >= kLeastSizeTimesCoverage &&
                          coverage <= kLargestClusterCoverage;
    TraceFlowchartCluster(page_, cluster.size(), coverage, accepted);
    if (!accepted) return;
    FlowchartRecord record;
    record.page = page_;
    record.first = shapes_[k].elementNumber;
    record.last = shapes_[k].elementNumber;
    for (const size_t shape : cluster) Add(record, shapes_[shape]);
    AddOverlappingShapes(record, box);
    for (const ElementBoxEntry& text : texts_)
      if (RectOverlapRatioExceeds(text.box, box, kInsideShare)) Add(record, text);
    detector_.AddFlowchart(std::move(record));
  }

  void AddOverlappingShapes(FlowchartRecord& record, pdf::FixedRect& box) {
    for (const ElementBoxEntry& shape : shapes_) {
      const auto& elements = record.elements;
      if (std::find(elements.begin(), elements.end(), shape.element) != elements.end()) continue;
      if (!RectOverlapRatioExceeds(shape.box, box, kInsideShare)) continue;
      Add(record, shape);
      WidenBox(box, shape.box);
    }
  }

  void Add(FlowchartRecord& record, const ElementBoxEntry& entry) {
    record.first = std::min(record.first, entry.elementNumber);
    record.last = std::max(record.last, entry.elementNumber);
    record.elements.push_back(entry.element);
    records_[static_cast<size_t>(entry.recordIndex)].taken = true;
  }

  CHandcraftedFlowchartDetector& detector_;
  std::vector<ElementBoxEntry> shapes_;
  const std::vector<ElementBoxEntry>& texts_;
  std::vector<ElementRecord>& records_;
  uint32_t page_;
  std::vector<std::vector<size_t>> neighbours_;
  std::vector<bool> reached_;
};

}  // namespace

CHandcraftedFlowchartDetector::CHandcraftedFlowchartDetector(HandcraftedConstructManager* manager)
    : IHandcraftedConstructProcessor(construct_type::Flowchart, manager) {}

void CHandcraftedFlowchartDetector::AddFlowchart(FlowchartRecord record) {
  Propose(record.first, record.last, kStrongCandidateScore);
  flowcharts.push_back(std::move(record));
}

void CHandcraftedFlowchartDetector::Process(int32_t start, int32_t end) {
  TryHostStep("CHandcraftedFlowchartDetector::Process", [&] {
    const auto found = std::find_if(flowcharts.begin(), flowcharts.end(), [&](const FlowchartRecord& r) {
      return r.first == start && r.last == end;
    });
    if (found == flowcharts.end() || found->elements.empty()) return;
    const std::vector<pdf::Element> elements = found->elements;
    if (elementLists != nullptr)
      RemoveFromElementLists(*elementLists, elements, [](const auto&, const auto&) {});
    const pdf::Element parent = ParentOf(elements.front());
    pdf::Element group;
    GroupElementsIntoFigure(start, found->page, elements, pdfDocument, dynamicView, parent, &group,
                            GetFigureAtom(), nullptr, kNoAlignment);
  });
}

void CollectFlowchartCandidates(CHandcraftedFlowchartDetector& detector, std::vector<ElementRecord>& records,
                                uint32_t pageIndex) {
  std::vector<ElementBoxEntry> shapes;
  std::vector<ElementBoxEntry> texts;
  for (size_t i = 0; i < records.size(); ++i)
    TryHostStep("CollectFlowchartCandidates", [&] {
      const pdf::Atom type = TypeOf(records[i].element);
      const ElementBoxEntry entry = BoxEntryOf(records, i);
      if (IsFlowchartShape(detector.pdfDocument, type, entry.box, pageIndex)) shapes.push_back(entry);
      if (IsFlowchartText(type)) texts.push_back(entry);
    });
  TraceFlowchartPage(pageIndex, shapes.size(), texts.size());
  if (shapes.size() < kFewestShapes) return;
  FlowchartSearch(detector, shapes, texts, records, pageIndex).Run();
}

}  // namespace vlmx
