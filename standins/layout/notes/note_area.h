// The footnotes at the foot of a page: the notes whose references stand on the page, below a
// separator, with what did not fit carried to the next page.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "standins/layout/fonts/font_resolver.h"
#include "standins/layout/input/document_input.h"
#include "standins/layout/pages/page.h"
#include "standins/layout/paragraphs/paragraph_layout.h"

namespace standins::layout {

class ParagraphCache;

/// Gap above the separator, and from the separator to the first note, points.
inline constexpr double kNoteSeparatorGap = 6;
/// Length of the separator line, points.
inline constexpr double kNoteSeparatorLength = 144;
/// Thickness of the separator line, points.
inline constexpr double kNoteSeparatorThickness = 0.5;

/// The laid-out lines of one note, as one column of lines.
struct NoteLines {
  StoryId story;
  std::vector<std::shared_ptr<ParagraphLayout>> paragraphs;
  struct LineRef {
    uint32_t paragraph;
    uint32_t line;
    double height;  ///< With the paragraph's spacing before its first and after its last line.
  };
  std::vector<LineRef> lines;
  double Height() const;
};

/// The notes of the page being filled.
class NoteArea {
 public:
  NoteArea(const std::vector<NoteInput>& notes, FontResolver& fonts, ParagraphCache& cache);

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
    std::shared_ptr<const NoteLines> note;
    uint32_t firstLine;
  };

  std::shared_ptr<const NoteLines> LinesOf(int32_t noteId) const;
  double PieceHeight(const Piece& piece) const;
  void Emit(Page& page, const Piece& piece, uint32_t endLine, double x, double& y) const;

  std::map<int32_t, const NoteInput*> inputs_;
  FontResolver& fonts_;
  ParagraphCache& cache_;
  double width_ = 0;
  mutable std::map<std::pair<int32_t, double>, std::shared_ptr<const NoteLines>> laidOut_;
  std::vector<Piece> pieces_;
  std::vector<Piece> carry_;
  std::vector<int32_t> placed_;
};

}  // namespace standins::layout
