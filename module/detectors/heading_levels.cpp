// The heading detector's level assignment: candidates' font sizes to H1, H2, ...
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "module/detectors/heading_detector.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/logging/feature_flag.h"
#include "module/logging/feature_flags.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/rework/structure_edits.h"
#include "platform/pdf/ft_doc_creation_private.h"

namespace vlmx {

namespace {

/// The range of a style size that no real heading has widened yet.
constexpr double kUntouchedMinimum = 2147483647.0;
constexpr double kUntouchedMaximum = -2147483648.0;
/// The level that the range mode gives to sizes below the lowest range.
constexpr const char* kLowestLevel = "H6";
/// The number of levels the range mode produces.
constexpr uint16_t kRangeModeLevels = 6;
/// Fewer unique sizes than this are never filtered in the ranking mode.
constexpr size_t kFewestSizesToFilter = 7;
/// Word's largest font size; a level table never reaches beyond it.
constexpr int32_t kLargestFontSize = 1638;
/// The interquartile fences lie this many ranges beyond the quartiles.
constexpr double kFenceFactor = 1.5;

/// Rounded size -> level name.
using LevelMap = std::map<double, std::string>;

bool IsUntouched(const LevelRange& range) {
  return range.minimum == kUntouchedMinimum && range.maximum == kUntouchedMaximum;
}

std::vector<double> UniqueDescending(std::vector<double> sizes) {
  std::sort(sizes.begin(), sizes.end(), std::greater<>());
  sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
  return sizes;
}

size_t UniqueCount(const std::vector<double>& sizes) { return UniqueDescending(sizes).size(); }

std::string LevelName(size_t level) { return "H" + std::to_string(level); }

}  // namespace

/// One run of the level assignment: the map from rounded sizes to level names.
class HeadingLevelAssignment {
 public:
  explicit HeadingLevelAssignment(CHeadingDetector& detector) : d_(detector) {}

  void Run(pdf::Document document) {
    if (d_.styleSizesSeen != 0) d_.NormaliseLevelRanges();
    std::vector<double> sizes;
    for (const HeadingCandidate& candidate : d_.candidates) sizes.push_back(candidate.size);
    d_.FilterOutlierSizes(sizes);
    const std::vector<double> unique = UniqueDescending(sizes);
    top_ = unique.empty() ? 0.0 : unique.front();
    if (d_.styleSizesSeen == 0 || d_.levelRanges.empty()) {
      MapByRank(unique);
    } else {
      MapByRange(unique);
    }
    Retype(document);
  }

 private:
  void MapByRank(const std::vector<double>& unique) {
    for (size_t n = 0; n < unique.size(); ++n) levels_.try_emplace(std::round(unique[n]), LevelName(n + 1));
    d_.levelCount = static_cast<uint16_t>(unique.size());
  }

  void MapByRange(const std::vector<double>& unique) {
    const double firstMaximum = std::round(d_.levelRanges.begin()->second.maximum);
    if (top_ <= firstMaximum) top_ = firstMaximum;
    const int32_t last = std::clamp(static_cast<int32_t>(std::trunc(top_)), 0, kLargestFontSize);
    const std::vector<std::string> names = NamesBySize(last);
    const double low = std::floor(d_.levelRanges.rbegin()->second.minimum);
    d_.levelCount = kRangeModeLevels;
    top_ = last;
    for (const double size : unique) {
      const double r = std::round(size);
      if (r <= 0 || r >= last + 1) continue;
      levels_.try_emplace(r, r >= low ? names[static_cast<size_t>(r)] : kLowestLevel);
    }
  }

  /// The level name of each whole size 0..last, filled from the top down through the ranges.
  std::vector<std::string> NamesBySize(int32_t last) const {
    std::vector<std::string> names(static_cast<size_t>(last) + 1);
    int32_t cursor = last;
    for (const auto& [name, range] : d_.levelRanges) {
      while (cursor >= 0 && cursor >= std::floor(range.minimum)) names[static_cast<size_t>(cursor--)] = name;
    }
    return names;
  }

  void Retype(pdf::Document document) {
    for (const HeadingCandidate& candidate : d_.candidates) {
      const auto found = levels_.find(std::round(candidate.size));
      if (found == levels_.end()) {
        d_.ruledOut.push_back({candidate.element, candidate.size > top_ ? d_.topLevel : d_.levelCount});
      } else if (!found->second.empty() && TypeOf(candidate.element) != GetCaptionAtom()) {
        CallHost(pdf::FTDocCreationPrivate::SetElementType, document, candidate.element,
                 MakeAtom(found->second.c_str()));
      }
    }
  }

  CHeadingDetector& d_;
  double top_ = 0.0;
  LevelMap levels_;
};

void CHeadingDetector::AddStyleFontSize(const std::string& name, double size) {
  levelRanges.try_emplace(name, LevelRange{kUntouchedMinimum, kUntouchedMaximum, size});
}

void CHeadingDetector::RecordTypeFontSize(pdf::Element element, pdf::DynamicView view) {
  TryHostStep("RecordTypeFontSize", [&] {
    const char* name = AtomText(TypeOf(element));
    if (name == nullptr) return;
    double size = 0.0;
    GetElementFontInfo(element, view, &size, nullptr, nullptr);
    LevelRange& range = levelRanges.try_emplace(name, LevelRange{}).first->second;
    range.minimum = std::min(range.minimum, size);
    range.maximum = std::max(range.maximum, size);
    styleSizesSeen = 1;
  });
}

void CHeadingDetector::AssignHeadingLevels(pdf::Document document) {
  static CachedFeatureFlag enabled{flags::HandcraftedHeadingDetectionEnabled};
  if (!enabled.Enabled() || candidates.empty()) return;
  HeadingLevelAssignment(*this).Run(document);
}

// In the range mode the fences always take in the sizes of the document's real headings.
void CHeadingDetector::FilterOutlierSizes(std::vector<double>& sizes) const {
  const bool rangeMode = styleSizesSeen != 0 && !levelRanges.empty();
  if (!rangeMode && UniqueCount(sizes) < kFewestSizesToFilter) return;
  std::vector<double> sorted = sizes;
  std::sort(sorted.begin(), sorted.end());
  const size_t n = sorted.size();
  if (n <= 3) return;
  const double q1 = sorted[(n + 1) / 4 - 1];
  const double q3 = sorted[3 * (n + 1) / 4 - 1];
  const double spread = q3 - q1;
  const double innerLow = rangeMode ? levelRanges.rbegin()->second.minimum : kUntouchedMinimum;
  const double innerHigh = rangeMode ? levelRanges.begin()->second.maximum : kUntouchedMaximum;
  const double lower = std::round(std::min(q1 - kFenceFactor * spread, innerLow));
  const double upper = std::round(std::max(q3 + kFenceFactor * spread, innerHigh));
  std::erase_if(sizes, [&](double size) { return std::round(size) < lower || std::round(size) > upper; });
}

void CHeadingDetector::NormaliseLevelRanges() {
  if (levelRanges.size() < 2) return;
  for (auto a = levelRanges.begin(), b = std::next(a); b != levelRanges.end(); ++a, ++b) {
    LevelRange& upper = a->second;
    LevelRange& lower = b->second;
    if (lower.maximum >= upper.minimum) {
      if (lower.maximum >= upper.styleSize) {
        lower.maximum = lower.styleSize;
      } else {
        upper.minimum = upper.styleSize;
      }
      continue;
    }
    if (IsUntouched(upper)) upper.minimum = upper.maximum = upper.styleSize;
    if (upper.minimum > upper.styleSize) upper.minimum = std::max(upper.styleSize, lower.maximum + 1.0);
  }
  LevelRange& last = levelRanges.rbegin()->second;
  if (IsUntouched(last)) last.minimum = last.maximum = last.styleSize;
}

}  // namespace vlmx
