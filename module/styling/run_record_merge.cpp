/*
 * Turns overlapping run records into disjoint pieces. Non-empty records are sorted, their starts
 * and ends become cut points, and each stretch between neighbouring cuts that a record covers
 * becomes a piece with the combined flags. Empty records bypass the cutting and are sorted back in
 * at the end. The styler applies this in place to its own records.
 */
#include "module/styling/run_record_merge.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "module/styling/dynamic_view_styler.h"

namespace vlmx {

namespace {

bool ByPosition(const TextRunRecord& a, const TextRunRecord& b) {
  return std::tie(a.start, a.end) < std::tie(b.start, b.end);
}

bool Covers(const TextRunRecord& record, int32_t from, int32_t to) {
  return record.start <= from && to <= record.end;
}

/// The piece [from, to) of the sorted non-empty records that cover it; flags 0 when none does.
TextRunRecord PieceOf(const TextRunRecords& sorted, int32_t from, int32_t to) {
  TextRunRecord piece{from, to, 0, {}};
  bool highlighted = false;
  for (const TextRunRecord& record : sorted) {
    if (!Covers(record, from, to)) continue;
    piece.flags |= record.flags;
    if (!highlighted && (record.flags & TextStyleFlag::kHighlight) != 0) {
      piece.info.highlightIndex = record.info.highlightIndex;
      highlighted = true;
    }
  }
  return piece;
}

}  // namespace

TextStyleInfo MergeRunStyles(const TextRunRecord& first, const TextRunRecord& second) {
  TextStyleInfo merged;
  if ((first.flags & TextStyleFlag::kHighlight) != 0) {
    merged.highlightIndex = first.info.highlightIndex;
  } else if ((second.flags & TextStyleFlag::kHighlight) != 0) {
    merged.highlightIndex = second.info.highlightIndex;
  }
  return merged;
}

void MakeRunRecordsDisjoint(TextRunRecords& records) {
  TextRunRecords spans;
  TextRunRecords points;
  for (TextRunRecord& record : records)
    (record.start < record.end ? spans : points).push_back(std::move(record));
  std::stable_sort(spans.begin(), spans.end(), ByPosition);
  std::set<int32_t> cuts;
  for (const TextRunRecord& record : spans) cuts.insert({record.start, record.end});
  TextRunRecords pieces;
  // The records [0, 10) and [5, 15) give the cuts 0, 5, 10 and 15, and so the pieces [0, 5), [5,
  // 10) and [10, 15).
  for (auto cut = cuts.begin(); cut != cuts.end() && std::next(cut) != cuts.end(); ++cut) {
    TextRunRecord piece = PieceOf(spans, *cut, *std::next(cut));
    // Coverage is tested apart from the flags, because a record without flags still yields a
    // piece. A gap yields none: [0, 3) and [5, 8) leave out [3, 5).
    const bool covered = std::any_of(spans.begin(), spans.end(), [&](const TextRunRecord& r) {
      return Covers(r, piece.start, piece.end);
    });
    if (covered) pieces.push_back(std::move(piece));
  }
  pieces.insert(pieces.end(), points.begin(), points.end());
  std::stable_sort(pieces.begin(), pieces.end(), ByPosition);
  records = std::move(pieces);
}

void CDynamicViewStyler::MergeRunRecords() { MakeRunRecordsDisjoint(runRecords); }

}  // namespace vlmx
