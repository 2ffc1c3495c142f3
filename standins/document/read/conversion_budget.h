// The memory that converting a document takes, estimated from its main part before it is read,
// so that a document which would not fit is refused before the machine starts to swap.
#pragma once

#include <cstdint>
#include <string_view>

namespace standins::document {

inline constexpr uint64_t kGiB = uint64_t{1024} * 1024 * 1024;
/// The most a conversion may take: what a laptop has to spare.
inline constexpr uint64_t kConversionBudget = 4 * kGiB;

/// Peak memory of `vellumix convert` (release build) per paragraph and per run of the main
/// text: document model, layout, the PDF library's objects and qpdf's at the save. Measured on
/// 10,000 paragraphs of one run each against 10,000 of ten runs each.
inline constexpr uint64_t kBytesPerParagraph = 6700;
inline constexpr uint64_t kBytesPerRun = 1150;

/// The paragraphs and runs of a part's XML, counted from its start tags (any prefix).
struct BlockCounts {
  uint64_t paragraphs = 0;
  uint64_t runs = 0;
};
BlockCounts CountBlocks(std::string_view xml);

/// The estimated peak memory of converting a main part of `counts`.
uint64_t EstimatedConversionBytes(const BlockCounts& counts);

/// Raises PackageError, naming the estimate and the budget, when the main part `xml` would need
/// more than kConversionBudget to convert.
void RefuseOverBudget(std::string_view xml);

}  // namespace standins::document
