/*
 * Describes a candidate line by numbers and weighs them with a logistic model. MeasureTocLine
 * trims the text and measures its edge characters and leader runs. BuildTocFeatureVectors then
 * sets each measured line beside its direct neighbours, so the whole run has to be measured, in
 * order, before the vectors are built. TocLineProbability reduces one vector to a value from 0 to
 * 1 with the weights in g_TocLineWeights. No function here keeps state between calls.
 */
#include "module/detectors/toc_line_features.h"

#include <algorithm>
#include <cmath>
#include <cwctype>

#include "module/detectors/detector_constants.h"

namespace vlmx {

namespace {

constexpr std::u16string_view kLeadingBlanks = u"\t \r";
constexpr std::u16string_view kTrailingBlanks = u"\t \r\f";
constexpr std::u16string_view kInnerBlanks = u" \t\n\r";
// Only the last character of a line is tested against these, so "xii" passes by its final i just
// as "12" passes by its 2.
constexpr std::u16string_view kRomanPageDigits = u"IVXivx";
constexpr char16_t kEllipsis = u'\u2026';
/// Values are "shared" by two lines when their low 16 bits have a bit in common.
constexpr uint32_t kSharedMask = 0xFFFF;
constexpr double kPercent = 100.0;

/// Where the model's inputs stand in a feature vector.
namespace feature {
// TocLineProbability pairs these positions with g_TocLineWeights by index, so moving one means
// moving its weight too. Positions 0 to 12 fill the kTocFeatureCount inputs.
constexpr size_t kIntercept = 0;
constexpr size_t kFirstDigit = 1;
constexpr size_t kPageNumber = 2;
constexpr size_t kDots = 3;
constexpr size_t kDashes = 4;
constexpr size_t kUnderscores = 5;
constexpr size_t kEllipses = 6;
constexpr size_t kSpaces = 7;
constexpr size_t kSharedLeaders = 8;
constexpr size_t kSharedFirstDigit = 9;
constexpr size_t kSharedPageNumber = 10;
constexpr size_t kPageNumberWithLeader = 11;
constexpr size_t kLeaderPercent = 12;
}  // namespace feature

int32_t LongestRunOf(std::u16string_view text, char16_t c) {
  int32_t longest = 0;
  int32_t current = 0;
  for (const char16_t t : text) {
    current = t == c ? current + 1 : 0;
    longest = std::max(longest, current);
  }
  return longest;
}

/// A run of one character is punctuation, not a leader.
int32_t LeaderRunOf(std::u16string_view text, char16_t c) {
  const int32_t run = LongestRunOf(text, c);
  return run == 1 ? 0 : run;
}

bool IsPageNumberCharacter(char16_t c) {
  return std::iswdigit(static_cast<wint_t>(c)) != 0 || kRomanPageDigits.find(c) != std::u16string_view::npos;
}

// This is no test for equality: runs of 5 and 6 share the bit of value 4, while runs of 4 and 3
// share none. A zero is shared with nothing, so an absent leader never counts as common.
bool Shared(int32_t a, int32_t b) {
  return (static_cast<uint32_t>(a) & static_cast<uint32_t>(b) & kSharedMask) != 0;
}

/// Whether a value of a line is shared with the line before or after it.
template <typename Field>
bool SharedWithNeighbour(const std::vector<TocLineFeatures>& lines, size_t i, Field field) {
  // One matching neighbour is enough. The first and last line of a run have one neighbour at most,
  // and the index checks skip the missing side.
  const int32_t value = field(lines[i]);
  if (i > 0 && Shared(value, field(lines[i - 1]))) return true;
  return i + 1 < lines.size() && Shared(value, field(lines[i + 1]));
}

// Gives 0 to 5, one for each kind of leader shared with a neighbour, however long the runs are.
int32_t SharedLeaderCount(const std::vector<TocLineFeatures>& lines, size_t i) {
  int32_t count = 0;
  count += SharedWithNeighbour(lines, i, [](const TocLineFeatures& l) { return l.dots; });
  count += SharedWithNeighbour(lines, i, [](const TocLineFeatures& l) { return l.dashes; });
  count += SharedWithNeighbour(lines, i, [](const TocLineFeatures& l) { return l.spaces; });
  count += SharedWithNeighbour(lines, i, [](const TocLineFeatures& l) { return l.ellipses; });
  count += SharedWithNeighbour(lines, i, [](const TocLineFeatures& l) { return l.underscores; });
  return count;
}

// A line alone in its run gets 0 for the three shared inputs, since it has no neighbour to compare
// with.
TocFeatureVector FeaturesOf(const std::vector<TocLineFeatures>& lines, size_t i) {
  const TocLineFeatures& line = lines[i];
  TocFeatureVector v{};
  v[feature::kIntercept] = 1.0;
  v[feature::kFirstDigit] = line.firstDigit ? 1.0 : 0.0;
  v[feature::kPageNumber] = line.pageNumber ? 1.0 : 0.0;
  v[feature::kDots] = line.dots;
  v[feature::kDashes] = line.dashes;
  v[feature::kUnderscores] = line.underscores;
  v[feature::kEllipses] = line.ellipses;
  v[feature::kSpaces] = line.spaces;
  v[feature::kSharedLeaders] = SharedLeaderCount(lines, i);
  v[feature::kSharedFirstDigit] =
      SharedWithNeighbour(lines, i, [](const TocLineFeatures& l) { return l.firstDigit ? 1 : 0; }) ? 1.0
                                                                                                   : 0.0;
  v[feature::kSharedPageNumber] =
      SharedWithNeighbour(lines, i, [](const TocLineFeatures& l) { return l.pageNumber ? 1 : 0; }) ? 1.0
                                                                                                   : 0.0;
  // Dashes are no leader here: a dashed line before a number is as often a range or a list.
  const bool leader = line.underscores != 0 || line.spaces != 0 || line.dots != 0 || line.ellipses != 0;
  v[feature::kPageNumberWithLeader] = line.pageNumber && leader ? 1.0 : 0.0;
  v[feature::kLeaderPercent] = line.leaderPercent;
  return v;
}

}  // namespace

// Tabs at either end are indentation or padding and are cut off first: "\tIntro\t\t5\t" gives 2.
int32_t LongestInnerTabRun(std::u16string_view text) {
  if (text.find(u'\t') == std::u16string_view::npos) return 0;
  const size_t first = text.find_first_not_of(kInnerBlanks);
  // A text of blanks alone ends here; substr would throw on the npos start.
  if (first == std::u16string_view::npos) return 0;
  const size_t last = text.find_last_not_of(kInnerBlanks);
  return LongestRunOf(text.substr(first, last - first + 1), u'\t');
}

TocLineFeatures MeasureTocLine(std::u16string_view text, int32_t innerTabRun, bool holdsObjectReference) {
  TocLineFeatures line;
  std::u16string_view trimmed = text;
  const size_t first = trimmed.find_first_not_of(kLeadingBlanks);
  trimmed = first == std::u16string_view::npos ? std::u16string_view() : trimmed.substr(first);
  line.firstDigit = !trimmed.empty() && std::iswdigit(static_cast<wint_t>(trimmed.front())) != 0;
  const size_t last = trimmed.find_last_not_of(kTrailingBlanks);
  trimmed = last == std::u16string_view::npos ? std::u16string_view() : trimmed.substr(0, last + 1);
  line.pageNumber = !trimmed.empty() && IsPageNumberCharacter(trimmed.back());
  // Has to precede the sum for spaces below, which adds the tab run.
  if (!line.pageNumber) innerTabRun = 0;
  line.dots = LeaderRunOf(trimmed, u'.');
  line.dashes = LeaderRunOf(trimmed, u'-');
  line.underscores = LeaderRunOf(trimmed, u'_');
  // The tab run is added after LeaderRunOf has dropped single characters, so one tab counts where
  // one space does not: "Title 5" gives 0, and "Title\t5" with a tab run of 1 gives 1.
  line.spaces = holdsObjectReference ? 0 : LeaderRunOf(trimmed, u' ') + innerTabRun;
  line.ellipses = LeaderRunOf(trimmed, kEllipsis);
  const int32_t longest = std::max({line.dots, line.dashes, line.underscores, line.spaces, line.ellipses});
  // An empty text would divide by zero and keeps 0. The divisor is the untrimmed length, so
  // indentation lowers the share: "1 Intro.....7" has 5 dots in 13 characters, which gives 38.
  if (!text.empty())
    line.leaderPercent = static_cast<int32_t>(longest * kPercent / static_cast<double>(text.size()));
  return line;
}

// A line without any leader is not blank separated either. A single full stop in the title does no
// harm, because LeaderRunOf has already turned it into 0.
bool IsBlankSeparated(const TocLineFeatures& line) {
  return line.dots == 0 && line.dashes == 0 && line.underscores == 0 && line.ellipses == 0 &&
         line.spaces != 0;
}

std::vector<TocFeatureVector> BuildTocFeatureVectors(const std::vector<TocLineFeatures>& lines) {
  std::vector<TocFeatureVector> vectors;
  vectors.reserve(lines.size());
  for (size_t i = 0; i < lines.size(); ++i) vectors.push_back(FeaturesOf(lines, i));
  return vectors;
}

// A weighted sum of 0 gives 0.5; the threshold kTocLineProbability of 0.56 is passed once the sum
// exceeds about 0.24.
double TocLineProbability(const TocFeatureVector& features) {
  double z = 0.0;
  for (size_t i = 0; i < kTocFeatureCount; ++i) z += features[i] * g_TocLineWeights[i];
  return 1.0 / (std::exp(-z) + 1.0);
}

}  // namespace vlmx
