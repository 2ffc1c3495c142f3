// The numbers by which the table-of-contents detector describes one short line, and the logistic
// model that weighs them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace vlmx {

/// The shape of one candidate line: where its digits stand and how long its leader runs are.
struct TocLineFeatures {
  bool firstDigit = false;  ///< The first character after leading blanks is a digit.
  bool pageNumber = false;  ///< The last character before trailing blanks is a digit or i, v, x.
  int32_t dots = 0;
  int32_t dashes = 0;
  int32_t underscores = 0;
  int32_t spaces = 0;  ///< Longest run of spaces plus the inner tab run.
  int32_t ellipses = 0;
  int32_t leaderPercent = 0;  ///< The longest run as a share of the untrimmed line, in percent.
};

/// The number of inputs of the line model, the intercept included.
inline constexpr size_t kTocFeatureCount = 13;
/// The inputs of the line model for one line.
using TocFeatureVector = std::array<double, kTocFeatureCount>;
/// The probability above which the model takes a line for a contents line.
inline constexpr double kTocLineProbability = 0.56;

/// The longest run of tabs between the first and the last character that is no blank; 0 for a
/// text without tabs.
int32_t LongestInnerTabRun(std::u16string_view text);

/// Measures a line; the inner tab run counts only when the line ends in a page number, and
/// spaces count nothing on a line that already holds a link.
TocLineFeatures MeasureTocLine(std::u16string_view text, int32_t innerTabRun, bool holdsObjectReference);

/// Whether the line's only leader is white space.
bool IsBlankSeparated(const TocLineFeatures& line);

/// The model's inputs for each line of a run, each line compared with its neighbours.
std::vector<TocFeatureVector> BuildTocFeatureVectors(const std::vector<TocLineFeatures>& lines);

/// The model's probability that a line is a contents line.
double TocLineProbability(const TocFeatureVector& features);

}  // namespace vlmx
