/*
 * Gathers the notes of a page as pieces, each a laid-out stack and the first unit still to show.
 * StartPage comes first: it sets the width and takes over the pieces carried from the page before.
 * Add queues notes, HeightWith tells what room they would need, and Finish emits what fits and
 * carries the rest. A carried piece keeps its stack, so its unit index holds even if the next
 * page's width differs.
 */
#include "standins/layout/notes/note_area.h"

#include <algorithm>

namespace standins::layout {
namespace {

double SeparatorHeight() { return 2 * kNoteSeparatorGap + kNoteSeparatorThickness; }

}  // namespace

// Keeps pointers into `notes`, so that vector has to outlive this object unchanged.
NoteArea::NoteArea(const std::vector<NoteInput>& notes, FlowContext& context) : context_(context) {
  for (const NoteInput& note : notes) inputs_[note.id] = &note;
}

void NoteArea::StartPage(double width) {
  width_ = width;
  pieces_ = std::move(carry_);
  carry_.clear();
}

std::shared_ptr<const ContentStack> NoteArea::LinesOf(int32_t noteId) const {
  // Layout depends on the width, so it is part of the key; an unknown id gets an empty stack,
  // cached like the others.
  const auto key = std::make_pair(noteId, width_);
  auto found = laidOut_.find(key);
  if (found != laidOut_.end()) return found->second;
  auto input = inputs_.find(noteId);
  auto stack = input == inputs_.end()
                   ? std::make_shared<const ContentStack>()
                   : std::make_shared<const ContentStack>(ContentStack::Build(
                         input->second->blocks, width_, input->second->story, context_, Region::Footnote));
  laidOut_.emplace(key, stack);
  return stack;
}

double NoteArea::PieceHeight(const Piece& piece) {
  return piece.note->HeightOf(piece.firstUnit, piece.note->Units().size());
}

double NoteArea::HeightWith(const std::vector<int32_t>& noteIds) const {
  double height = 0;
  for (const Piece& piece : pieces_) height += PieceHeight(piece);
  for (int32_t id : noteIds) {
    // Notes added before are skipped: they already count in `pieces_` or were dealt with by an
    // earlier page.
    if (std::find(placed_.begin(), placed_.end(), id) == placed_.end()) height += LinesOf(id)->Height();
  }
  return height > 0 ? height + SeparatorHeight() : 0;
}

void NoteArea::Add(const std::vector<int32_t>& noteIds) {
  for (int32_t id : noteIds) {
    if (std::find(placed_.begin(), placed_.end(), id) != placed_.end()) continue;
    placed_.push_back(id);
    pieces_.push_back(Piece{LinesOf(id), 0});
  }
}

void NoteArea::Finish(Page& page, double x, double bottom, double room) {
  if (pieces_.empty()) return;
  double used = SeparatorHeight();
  std::vector<std::pair<Piece, size_t>> shown;
  for (size_t p = 0; p < pieces_.size(); ++p) {
    const Piece& piece = pieces_[p];
    const size_t units = piece.note->Units().size();
    size_t end = piece.firstUnit + piece.note->FitCount(piece.firstUnit, room - used);
    // The first unit always goes on, so a note taller than a page still moves on.
    if (end == piece.firstUnit && shown.empty() && units > piece.firstUnit) ++end;
    used += piece.note->HeightOf(piece.firstUnit, end);
    if (end > piece.firstUnit) shown.emplace_back(piece, end);
    if (end < units) {
      carry_.push_back(Piece{piece.note, end});
      // Later notes wait too, so the order holds.
      for (size_t rest = p + 1; rest < pieces_.size(); ++rest) carry_.push_back(pieces_[rest]);
      break;
    }
  }
  // Worked up from the bottom: at 700 with 40 points of notes, `used` is 52.5, the rule lies at
  // 653.5 and the notes run from 660 to 700.
  double y = bottom - used + kNoteSeparatorGap;
  page.rules.push_back(
      Decoration{Decoration::Kind::Rule, Rect{x, y, kNoteSeparatorLength, kNoteSeparatorThickness}});
  y += kNoteSeparatorThickness + kNoteSeparatorGap;
  for (const auto& [piece, end] : shown) {
    std::vector<PageItem> items = piece.note->Emit(piece.firstUnit, end, x, y);
    for (PageItem& item : items) page.footnotes.push_back(std::move(item));
    y += piece.note->HeightOf(piece.firstUnit, end);
  }
  pieces_.clear();
}

}  // namespace standins::layout
