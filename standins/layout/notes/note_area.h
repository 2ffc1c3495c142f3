// The footnotes at the foot of a page: the notes whose references stand on the page, below a
// separator, with what did not fit carried to the next page.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "standins/layout/input/document_input.h"
#include "standins/layout/pages/flow_context.h"
#include "standins/layout/pages/page.h"
#include "standins/layout/tables/cell_content.h"

namespace standins::layout {

/// Gap above the separator, and from the separator to the first note, points.
inline constexpr double kNoteSeparatorGap = 6;
/// Length of the separator line, points.
inline constexpr double kNoteSeparatorLength = 144;
/// Thickness of the separator line, points.
inline constexpr double kNoteSeparatorThickness = 0.5;

/// The notes of the page being filled.
class NoteArea {
 public:
  NoteArea(const std::vector<NoteInput>& notes, FlowContext& context);

  /// Sets the width notes are laid out at, for the page being started.
  void StartPage(double width);
  /// Height the area would take with the notes `noteIds` added.
  double HeightWith(const std::vector<int32_t>& noteIds) const;
  /// Height the area takes now.
  double Height() const { return HeightWith({}); }
  /// Adds the notes `noteIds`, once each per document.
  void Add(const std::vector<int32_t>& noteIds);
  /// Puts the notes on `page` with their bottom at `bottom`, keeping within `room` points; lines
  /// that do not fit are carried to the next page.
  void Finish(Page& page, double x, double bottom, double room);
  /// Whether lines are waiting for the next page.
  bool HasCarry() const { return !carry_.empty(); }

 private:
  struct Piece {
    std::shared_ptr<const ContentStack> note;
    size_t firstUnit;
  };

  std::shared_ptr<const ContentStack> LinesOf(int32_t noteId) const;
  static double PieceHeight(const Piece& piece);

  std::map<int32_t, const NoteInput*> inputs_;
  FlowContext& context_;
  double width_ = 0;
  mutable std::map<std::pair<int32_t, double>, std::shared_ptr<const ContentStack>> laidOut_;
  std::vector<Piece> pieces_;
  std::vector<Piece> carry_;
  std::vector<int32_t> placed_;
};

}  // namespace standins::layout
