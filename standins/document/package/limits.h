// Bounds on what a package may make the reader do; input beyond them is refused or passed over.
#pragma once

#include <cstdint>

namespace standins::document::limits {

inline constexpr uint64_t kMiB = 1024 * 1024;
/// The largest file accepted.
inline constexpr uint64_t kPackageBytes = 512 * kMiB;
/// The most entries a package may have.
inline constexpr int64_t kEntries = 20000;
/// The largest inflated part.
inline constexpr uint64_t kPartBytes = 192 * kMiB;
/// The most bytes all parts read may inflate to together.
inline constexpr uint64_t kTotalInflatedBytes = 768 * kMiB;
/// Parts larger than this must not inflate by more than kCompressionRatio.
inline constexpr uint64_t kRatioCheckedBytes = 4 * kMiB;
inline constexpr uint64_t kCompressionRatio = 200;
/// The deepest element nesting of an XML part.
inline constexpr int32_t kXmlDepth = 512;
/// The deepest nesting of tables in tables (and content controls, text boxes).
inline constexpr int32_t kBlockNesting = 48;
/// The longest basedOn chain; longer chains are cut.
inline constexpr int32_t kStyleChain = 64;
/// The most grid columns, and the widest span of a cell.
inline constexpr int32_t kGridColumns = 1024;

}  // namespace standins::document::limits
