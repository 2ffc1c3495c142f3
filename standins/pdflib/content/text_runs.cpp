/*
 * Finds, splits and removes the runs of a text object, addressed by run index or by character
 * index. Character indexes count codes across all runs in order, and nothing stores them: each
 * lookup adds up the runs' code counts from the font metrics. Splitting works on copies of a run,
 * and the edits then change the object's run vector in place, so references to its runs do not
 * survive them.
 */
#include "standins/pdflib/content/text_runs.h"

#include "standins/pdflib/content/content_cache.h"
#include "standins/pdflib/content/text_layout.h"
#include "standins/pdflib/errors/host_error.h"

namespace standins::pdflib {
namespace {

/// The pieces of a run split before its n-th code.
std::pair<std::vector<TextPiece>, std::vector<TextPiece>> SplitPieces(const FontMetrics& metrics,
                                                                      const TextPieces& pieces,
                                                                      int32_t character) {
  std::vector<TextPiece> before;
  std::vector<TextPiece> after;
  int32_t seen = 0;
  const auto bytesPerCode = static_cast<size_t>(metrics.bytesPerCode);
  for (const TextPiece piece : pieces) {
    const auto codes = static_cast<int32_t>(piece.bytes.size() / bytesPerCode);
    // A piece that ends right at the split stays in front with its adjustment, as does an empty
    // piece there.
    if (seen + codes <= character) {
      before.push_back(piece);
    } else if (seen >= character) {
      after.push_back(piece);
    } else {
      // Splitting pieces of 2 and 4 single-byte codes before code 3 cuts the second after 1 byte.
      // The adjustment applies after the piece's bytes, so it goes with the rear part.
      const size_t cut = static_cast<size_t>(character - seen) * bytesPerCode;
      before.push_back({piece.bytes.substr(0, cut), 0});
      after.push_back({piece.bytes.substr(cut), piece.adjustment});
    }
    seen += codes;
  }
  return {before, after};
}

}  // namespace

TextBody& TextOf(ContentCache& cache, PageObjectId object) {
  auto* text = std::get_if<TextBody>(&cache.Object(object).body);
  RequireKind(text != nullptr, "text object expected");
  return *text;
}

int32_t RunCharacters(ContentCache& cache, const TextRun& run) {
  return RunCodeCount(cache.Metrics(run.font.font), run);
}

TextRun& RunAtIndex(ContentCache& cache, PageObjectId object, int32_t runIndex) {
  auto& runs = TextOf(cache, object).runs;
  if (runIndex < 0 || static_cast<size_t>(runIndex) >= runs.size()) Raise(ErrorCode::kBadIndex, "run index");
  return runs[static_cast<size_t>(runIndex)];
}

std::pair<int32_t, int32_t> RunOfCharacter(ContentCache& cache, PageObjectId object, int32_t character) {
  const auto& runs = TextOf(cache, object).runs;
  int32_t start = 0;
  for (size_t i = 0; i < runs.size() && character >= 0; ++i) {
    const int32_t count = RunCharacters(cache, runs[i]);
    // A run without codes never matches: with runs of 3, 0 and 4 codes, character 3 is offset 0 of
    // run 2.
    if (character < start + count) return {static_cast<int32_t>(i), character - start};
    start += count;
  }
  Raise(ErrorCode::kBadIndex, "character index");
}

int32_t FirstCharacterOf(ContentCache& cache, PageObjectId object, int32_t runIndex) {
  // Called only for its range check.
  RunAtIndex(cache, object, runIndex);
  const auto& runs = TextOf(cache, object).runs;
  int32_t start = 0;
  for (int32_t i = 0; i < runIndex; ++i) start += RunCharacters(cache, runs[static_cast<size_t>(i)]);
  return start;
}

std::pair<TextRun, TextRun> SplitRun(ContentCache& cache, const TextRun& run, int32_t character) {
  const FontMetrics& metrics = cache.Metrics(run.font.font);
  auto [before, after] = SplitPieces(metrics, run.pieces, character);
  TextRun first = run;
  first.pieces = std::move(before);
  TextRun second = run;
  second.pieces = std::move(after);
  // The advance includes the adjustments kept in the first part, and is applied in text space
  // before the run's own matrix.
  second.matrix = Matrix::Translation(RunAdvance(metrics, first), 0).Then(run.matrix);
  return {std::move(first), std::move(second)};
}

void SplitRunAtCharacter(ContentCache& cache, PageObjectId object, int32_t character) {
  const auto [runIndex, offset] = RunOfCharacter(cache, object, character);
  if (offset == 0) return;
  auto& runs = TextOf(cache, object).runs;
  // Both parts must exist before the slot is overwritten, since they are made from the run in it.
  auto [first, second] = SplitRun(cache, runs[static_cast<size_t>(runIndex)], offset);
  runs[static_cast<size_t>(runIndex)] = std::move(first);
  runs.insert(runs.begin() + runIndex + 1, std::move(second));
}

void RemoveRuns(ContentCache& cache, PageObjectId object, bool byCharacter, int32_t index, int32_t count) {
  auto& runs = TextOf(cache, object).runs;
  if (count <= 0) return;
  int32_t first = index;
  int32_t last = index + count - 1;
  if (byCharacter) {
    first = RunOfCharacter(cache, object, index).first;
    // The end is clamped to the object's last character: with runs of 3 and 4 codes, index 2 and
    // count 10 give min(11, 6), so both runs go. Run indexes are not clamped and raise when they
    // pass the end.
    last = RunOfCharacter(cache, object,
                          std::min(index + count - 1,
                                   FirstCharacterOf(cache, object, static_cast<int32_t>(runs.size()) - 1) +
                                       RunCharacters(cache, runs.back()) - 1))
               .first;
  }
  if (first < 0 || static_cast<size_t>(last) >= runs.size() || last < first)
    Raise(ErrorCode::kBadIndex, "remove runs");
  runs.erase(runs.begin() + first, runs.begin() + last + 1);
}

}  // namespace standins::pdflib
