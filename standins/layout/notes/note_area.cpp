#include "standins/layout/notes/note_area.h"

#include <algorithm>

#include "standins/layout/paragraphs/paragraph_builder.h"

namespace standins::layout {
namespace {

double SeparatorHeight() { return 2 * kNoteSeparatorGap + kNoteSeparatorThickness; }

}  // namespace

double NoteLines::Height() const {
  double height = 0;
  for (const LineRef& line : lines) height += line.height;
  return height;
}

NoteArea::NoteArea(const std::vector<NoteInput>& notes, FontResolver& fonts, ParagraphCache& cache)
    : fonts_(fonts), cache_(cache) {
  for (const NoteInput& note : notes) inputs_[note.id] = &note;
}

void NoteArea::StartPage(double width) {
  width_ = width;
  pieces_ = std::move(carry_);
  carry_.clear();
}

std::shared_ptr<const NoteLines> NoteArea::LinesOf(int32_t noteId) const {
  const auto key = std::make_pair(noteId, width_);
  auto found = laidOut_.find(key);
  if (found != laidOut_.end()) return found->second;
  auto lines = std::make_shared<NoteLines>();
  auto input = inputs_.find(noteId);
  if (input != inputs_.end()) {
    lines->story = input->second->story;
    for (const Block& block : input->second->blocks) {
      const ParagraphBlock* paragraph = block.Paragraph();
      if (paragraph == nullptr) continue;
      auto layout =
          std::make_shared<ParagraphLayout>(LayOutParagraph(*paragraph, width_, fonts_, nullptr, &cache_));
      const uint32_t index = static_cast<uint32_t>(lines->paragraphs.size());
      for (uint32_t i = 0; i < layout->lines.size(); ++i) {
        double height = layout->lines[i].height;
        if (i == 0) height += layout->properties.spaceBefore + layout->insetTop;
        if (i + 1 == layout->lines.size()) height += layout->properties.spaceAfter + layout->insetBottom;
        lines->lines.push_back({index, i, height});
      }
      lines->paragraphs.push_back(std::move(layout));
    }
  }
  laidOut_.emplace(key, lines);
  return lines;
}

double NoteArea::PieceHeight(const Piece& piece) const {
  double height = 0;
  for (size_t i = piece.firstLine; i < piece.note->lines.size(); ++i) height += piece.note->lines[i].height;
  return height;
}

double NoteArea::HeightWith(const std::vector<int32_t>& noteIds) const {
  double height = 0;
  for (const Piece& piece : pieces_) height += PieceHeight(piece);
  for (int32_t id : noteIds) {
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
  std::vector<std::pair<Piece, uint32_t>> shown;
  for (size_t p = 0; p < pieces_.size(); ++p) {
    const Piece& piece = pieces_[p];
    uint32_t end = piece.firstLine;
    // The first line always goes on, so a note taller than a page still moves on.
    while (end < piece.note->lines.size() &&
           (used + piece.note->lines[end].height <= room || (shown.empty() && end == piece.firstLine))) {
      used += piece.note->lines[end++].height;
    }
    if (end > piece.firstLine) shown.emplace_back(piece, end);
    if (end < piece.note->lines.size()) {
      carry_.push_back(Piece{piece.note, end});
      for (size_t rest = p + 1; rest < pieces_.size(); ++rest) carry_.push_back(pieces_[rest]);
      break;
    }
  }
  double y = bottom - used + kNoteSeparatorGap;
  page.rules.push_back(
      Decoration{Decoration::Kind::Rule, Rect{x, y, kNoteSeparatorLength, kNoteSeparatorThickness}});
  y += kNoteSeparatorThickness + kNoteSeparatorGap;
  for (const auto& [piece, end] : shown) Emit(page, piece, end, x, y);
  pieces_.clear();
}

void NoteArea::Emit(Page& page, const Piece& piece, uint32_t endLine, double x, double& y) const {
  const NoteLines& note = *piece.note;
  for (uint32_t i = piece.firstLine; i < endLine;) {
    const uint32_t paragraph = note.lines[i].paragraph;
    const auto& layout = note.paragraphs[paragraph];
    ParagraphFragment fragment;
    fragment.story = note.story;
    fragment.paragraph = layout;
    fragment.region = Region::Footnote;
    fragment.x = x;
    fragment.firstLine = note.lines[i].line;
    if (fragment.firstLine == 0) y += layout->properties.spaceBefore + layout->insetTop;
    fragment.y = y;
    fragment.continued = fragment.firstLine > 0;
    while (i < endLine && note.lines[i].paragraph == paragraph) {
      y += layout->lines[note.lines[i].line].height;
      ++fragment.lineCount;
      ++i;
    }
    fragment.continues = fragment.firstLine + fragment.lineCount < layout->lines.size();
    if (!fragment.continues) y += layout->properties.spaceAfter + layout->insetBottom;
    page.footnotes.push_back(PageItem{std::move(fragment)});
  }
}

}  // namespace standins::layout
