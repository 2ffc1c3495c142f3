// A detector's proposal: a range of sibling elements that one construct processor should rebuild.
#pragma once

#include <cstdint>

namespace vlmx {

/// The kinds of construct, each with one processor registered under it.
namespace construct_type {
inline constexpr int32_t TabSpaceTable = 0;
inline constexpr int32_t MultiColumnTable = 1;
inline constexpr int32_t TableOfContents = 2;
inline constexpr int32_t Flowchart = 3;
inline constexpr int32_t Rasterize = 4;
inline constexpr int32_t AssociatedObject = 5;
inline constexpr int32_t BorderedGroup = 6;
}  // namespace construct_type

/// The score with which every detector but the tab-space one proposes.
inline constexpr double kStrongCandidateScore = 10.0;

/// A proposal: elements `start` to `end` (element numbers, both included) for the processor of
/// `type`; the higher score wins an overlap.
struct HandcraftedConstructCandidate {
  int32_t type = 0;
  int32_t start = 0;
  int32_t end = 0;
  double score = 0.0;
};

/// Whether a candidate covers one element only; such a candidate is never weighed against others.
inline bool CoversSingleElement(const HandcraftedConstructCandidate& candidate) {
  return candidate.start == candidate.end;
}

/// Whether two ranges share an element number; touching ends overlap.
inline bool RangesOverlap(const HandcraftedConstructCandidate& a, const HandcraftedConstructCandidate& b) {
  return a.start <= b.end && b.start <= a.end;
}

}  // namespace vlmx
