// Paragraphs, lists, tables of contents and tables, each cut at the page and made again as a new
// element on the next.
#include <algorithm>

#include "standins/document/model/paragraph.h"
#include "standins/document/model/table.h"
#include "standins/engine/content/colors.h"
#include "standins/engine/pages/border_painting.h"
#include "standins/engine/pages/page_painter.h"
#include "standins/engine/pages/paragraph_chain.h"
#include "standins/engine/pages/picture_bullet.h"
#include "standins/engine/structure/dynamic_view.h"
#include "standins/engine/structure/equation_paragraph.h"
#include "standins/engine/structure/paragraph_role.h"
#include "standins/engine/structure/section_break_paragraph.h"
#include "standins/engine/structure/structure_types.h"
#include "standins/engine/structure/structure_writer.h"
#include "standins/engine/structure/text_language.h"

namespace standins::engine {
namespace {

/// The scope of the cells of a heading row, which Word repeats at the top of each page.
constexpr const char* kColumnScope = "Column";

/// The title an outline item shows for a heading: the text of its runs, labels and markers left out.
// The heading's number stays in its title, as Word shows it; the tab after it reads as a space.
std::u16string HeadingTitle(const layout::ParagraphFragment& fragment) {
  // Only the lines of this fragment are read, so a heading cut by the page is listed with the part
  // that stands before the cut.
  std::u16string title;
  for (uint32_t i = 0; i < fragment.lineCount; ++i) {
    for (const layout::GlyphRun& run : fragment.LineAt(i).runs) {
      if (run.kind == layout::RunKind::Text) title += run.content.Text();
      // A leading tab adds nothing, while one after text separates: "1", tab, "Scope" reads "1
      // Scope".
      if (run.kind == layout::RunKind::Tab && !title.empty()) title += u' ';
    }
  }
  while (!title.empty() && title.back() == u' ') title.pop_back();
  return title;
}

/// Whether a heading's title shows anything: a heading of blanks makes no bookmark.
bool HasVisibleCharacter(std::u16string_view title) {
  // Control characters, the no-break space and the ideographic space count as blank too.
  return std::any_of(title.begin(), title.end(),
                     [](char16_t c) { return c > u' ' && c != u'\u00A0' && c != u'\u3000'; });
}

}  // namespace

// The two flags are recorded for top-level elements only; for a nested element they are dropped,
// and it is simply added under its parent.
void PagePainter::Place(pdf::Element element, pdf::Element parent, bool topLevel, bool continues,
                        bool interposed) {
  if (topLevel) {
    drawing_.tags.AddTopLevel({element, interposed, continues});
  } else {
    drawing_.tags.AddElement(parent, element);
  }
}

// Ends lists at both borders of the sequence: at the start so that its items don't join a list
// left open earlier, at the end so that nothing after it joins one of its own.
void PagePainter::PaintItems(std::span<const layout::PageItem> items, pdf::Element parent, bool topLevel) {
  EndLists();
  for (const layout::PageItem& item : items) {
    if (const auto* paragraph = item.Paragraph()) {
      PaintParagraphBlock(*paragraph, parent, topLevel);
    } else if (const auto* table = item.Table()) {
      PaintTable(*table, parent, topLevel);
    }
  }
  EndLists();
}

// Paints the two kinds of paragraph that get no element of their own while the dynamic view is
// active: a section break, drawn as an artifact, and a display equation, drawn into the element of
// the paragraph before it. On false nothing has been painted and the caller goes on to make an
// element.
bool PagePainter::PaintOutsideOwnElement(const layout::ParagraphFragment& fragment,
                                         const document::Paragraph* model, pdf::Element parent) {
  if (model == nullptr || !context_.structure.View().Active()) return false;
  if (IsSectionBreakParagraph(*model)) {
    // Whatever it shows stays on the page, outside the structure; a display equation after it
    // does not reach back past it, as Word's next paragraph of the one before is the break.
    context_.paragraphs.Break(parent);
    OpenArtifact("<</Type /Layout>>");
    // Tells the painting inside that an artifact is already open, so that it does not open a
    // second one within it; see PaintCellFrame.
    artifact_ = true;
    PaintParagraph(fragment, ParagraphOwner{});
    artifact_ = false;
    Close();
    return true;
  }
  ParagraphChain::Last* previous = context_.paragraphs.Under(parent);
  if (!IsDisplayEquationParagraph(*model) || previous == nullptr) return false;
  PaintParagraph(fragment, ParagraphOwner{previous->text, pdf::Element(), previous->inToc});
  // One element may take in several display equations in a row but is listed once. If the
  // paragraph itself held an equation, FinishParagraphBlock has listed it already.
  if (!previous->listedAsEquation) drawing_.equationElements.push_back(previous->text);
  previous->listedAsEquation = true;
  return true;
}

// Returns the element that holds the paragraph at block level: the list at the item's level, the
// table of contents, or the paragraph's own element. The result is empty when the paragraph was
// painted without an element of its own.
pdf::Element PagePainter::PaintParagraphBlock(const layout::ParagraphFragment& fragment, pdf::Element parent,
                                              bool topLevel) {
  const document::Paragraph* model = ModelParagraph(fragment);
  if (PaintOutsideOwnElement(fragment, model, parent)) {
    // This path never reaches FinishParagraphBlock, which otherwise paints the anchored shapes.
    PaintFloatsAnchoredIn(fragment, parent, topLevel);
    return pdf::Element();
  }
  // A paragraph cut by a column, not a page, stays one element: the rest joins its first part.
  if (const ColumnCut* cut = ColumnCutContinuedBy(fragment, model, parent)) {
    // A copy, because `cut` points into columnCut_, which FinishParagraphBlock resets while it
    // still needs the owner and the block. The label is left empty below, as any label went with
    // the first part.
    const ColumnCut joined = *cut;
    FinishParagraphBlock(fragment, model, {joined.owner.text, pdf::Element(), joined.owner.inToc},
                         joined.block, parent, topLevel);
    return joined.block;
  }
  const ParagraphRole role = model != nullptr ? RoleOf(context_.model, *model) : ParagraphRole{};
  // A list or table of contents does not run on from one parent element into another.
  if (listParent_ != parent) EndLists();
  listParent_ = parent;
  ParagraphOwner owner;
  pdf::Element block;
  switch (role.kind) {
    case ParagraphRole::Kind::ListItem: {
      // Only the contents end here; open lists stay, so that consecutive items share them.
      toc_ = pdf::Element();
      // The nesting calls back for each list it has to open. Only the outermost is placed under
      // the parent here; a sublist is added by the second callback to the element the nesting
      // names.
      const pdf::Element list = lists_.ListFor(
          role.level,
          [&](bool outermost) {
            const pdf::Element made = NewElement(types::kList);
            if (outermost) Place(made, parent, topLevel, false, false);
            return made;
          },
          [&](pdf::Element into, pdf::Element sublist) { drawing_.tags.AddElement(into, sublist); });
      const pdf::Element item = NewElement(types::kListItem);
      drawing_.tags.AddElement(list, item);
      // A continued item shows no label on this page; a picture bullet is drawn in the body.
      const std::optional<std::string> pictureBullet =
          model != nullptr ? PictureBulletClassOf(context_.model, *model) : std::nullopt;
      if (!fragment.continued && !pictureBullet) {
        owner.label = NewElement(types::kLabel);
        drawing_.tags.AddElement(item, owner.label);
      }
      owner.text = NewElement(types::kListBody);
      drawing_.tags.AddElement(item, owner.text);
      if (pictureBullet && !fragment.continued) context_.structure.AddClass(owner.text, *pictureBullet);
      block = list;
      break;
    }
    case ParagraphRole::Kind::TocEntry:
      // The reverse of the list case: lists end, but toc_ stays, so that consecutive entries
      // gather in one table of contents.
      lists_.End();
      if (toc_ == pdf::Element()) {
        toc_ = NewElement(types::kToc);
        Place(toc_, parent, topLevel, false, false);
      }
      owner.text = NewElement(types::kTocEntry);
      owner.inToc = true;
      drawing_.tags.AddElement(toc_, owner.text);
      block = toc_;
      break;
    case ParagraphRole::Kind::Heading:
    case ParagraphRole::Kind::Paragraph:
      EndLists();
      owner.text = NewElement(role.kind == ParagraphRole::Kind::Heading ? kHeadingTypes[role.level]
                                                                        : types::kParagraph);
      Place(owner.text, parent, topLevel, fragment.continues, false);
      block = owner.text;
      break;
  }
  // Only the first part of a heading counts, so one that runs over a page is listed once; headings
  // inside cells are not top-level and stay out.
  if (role.kind == ParagraphRole::Kind::Heading && topLevel && !fragment.continued) {
    std::u16string title = HeadingTitle(fragment);
    if (HasVisibleCharacter(title))
      drawing_.headings.push_back({role.level, std::move(title), fragment.x, fragment.y});
  }
  FinishParagraphBlock(fragment, model, owner, block, parent, topLevel);
  return block;
}

// Joins only when the same model paragraph goes on under the same parent. The pointer aims into
// columnCut_ and is good only until that is reset or set anew.
const PagePainter::ColumnCut* PagePainter::ColumnCutContinuedBy(const layout::ParagraphFragment& fragment,
                                                                const document::Paragraph* model,
                                                                pdf::Element parent) const {
  if (!fragment.continued || !columnCut_ || model == nullptr) return nullptr;
  return columnCut_->model == model && columnCut_->parent == parent ? &*columnCut_ : nullptr;
}

// The common end for a new paragraph and for one joined after a column cut. The text is painted
// and recorded before the floating shapes, so that their elements come after their anchor's.
void PagePainter::FinishParagraphBlock(const layout::ParagraphFragment& fragment,
                                       const document::Paragraph* model, const ParagraphOwner& owner,
                                       pdf::Element block, pdf::Element parent, bool topLevel) {
  PaintParagraph(fragment, owner);
  Measure(owner, fragment);
  if (model != nullptr && owner.text != pdf::Element())
    context_.structure.MarkLanguage(owner.text, languages_.main);
  const bool listed = model != nullptr && owner.text != pdf::Element() && HoldsEquation(*model);
  if (listed) drawing_.equationElements.push_back(owner.text);
  // Becomes the paragraph that a display equation coming next under this parent is drawn into.
  if (owner.text != pdf::Element()) context_.paragraphs.Set(parent, {owner.text, owner.inToc, listed});
  // A cut is remembered only until the next paragraph: it is cleared first, then set again if this
  // fragment too runs on.
  columnCut_.reset();
  if (fragment.continues && model != nullptr) columnCut_ = ColumnCut{model, parent, owner, block};
  // Floating shapes follow their anchor; they end a list or contents that runs on past them.
  const size_t before = drawing_.tags.TopLevel().size();
  PaintFloatsAnchoredIn(fragment, parent, topLevel);
  if (drawing_.tags.TopLevel().size() != before) EndLists();
}

// Finds the model's row through the first paragraph that knows its cell. Nested tables are passed
// over, since their paragraphs would lead to a row of the inner table. The result is null when no
// cell holds such a paragraph directly, and the row then counts as neither header nor merged.
const document::Row* PagePainter::ModelRow(const layout::RowFragment& row) const {
  for (const layout::CellFragment& cell : row.cells) {
    for (const layout::PageItem& item : cell.content) {
      const layout::ParagraphFragment* fragment = item.Paragraph();
      if (fragment == nullptr) continue;
      const document::Paragraph* paragraph = ModelParagraph(*fragment);
      const document::Cell* modelCell = paragraph != nullptr ? paragraph->ContainingCell() : nullptr;
      if (modelCell != nullptr) return modelCell->GetRow();
    }
  }
  return nullptr;
}

void PagePainter::PaintTable(const layout::TableFragment& table, pdf::Element parent, bool topLevel) {
  EndLists();
  // Text after the table must not join a paragraph from before it, neither as the rest of a column
  // cut nor as a display equation.
  columnCut_.reset();
  context_.paragraphs.Break(parent);
  const pdf::Element element = NewElement(types::kTable);
  Place(element, parent, topLevel, table.continues, false);
  const std::vector<std::vector<GridSlot>> grid = TableGridSlots(GridCellsOf(table));
  for (size_t r = 0; r < table.rows.size(); ++r) {
    const layout::RowFragment& row = table.rows[r];
    const document::Row* modelRow = ModelRow(row);
    const bool header = modelRow != nullptr && modelRow->properties.header;
    pdf::Element rowElement;
    // A row whose positions are all covered by merges gets no element, though its cell frames are
    // still painted below.
    if (!grid[r].empty()) {
      rowElement = NewElement(types::kRow);
      drawing_.tags.AddElement(element, rowElement);
    }
    // Walks the row's slots in step with its cells. If cell 1 of three is covered, the slots name
    // cells 0 and 2: at c = 1 the slot already says 2, so the slot waits, and at c = 2 both agree
    // again.
    auto slot = grid[r].begin();
    for (size_t c = 0; c < row.cells.size(); ++c) {
      // Comes before the test for a covered position, so that merged-away cells keep their shading
      // and borders.
      PaintCellFrame(row.cells[c]);
      // A position covered by a merge has no element of its own.
      if (slot == grid[r].end() || slot->cell != static_cast<int32_t>(c)) continue;
      const pdf::Element cellElement = NewElement(header ? types::kHeaderCell : types::kDataCell);
      drawing_.tags.AddElement(rowElement, cellElement);
      context_.structure.SetCellAttributes(cellElement, slot->columnSpan, slot->rowSpan,
                                           header ? kColumnScope : nullptr);
      PaintCell(row.cells[c], cellElement);
      ++slot;
    }
  }
  EndLists();
}

// Gives one entry for each layout cell, in the same order, because PaintTable compares its cell
// index with the index in the slots.
std::vector<std::vector<GridCell>> PagePainter::GridCellsOf(const layout::TableFragment& table) const {
  std::vector<std::vector<GridCell>> rows;
  for (const layout::RowFragment& row : table.rows) {
    const document::Row* modelRow = ModelRow(row);
    std::vector<GridCell>& cells = rows.emplace_back();
    for (const layout::CellFragment& cell : row.cells) {
      // The layout's cell index is checked against the model's row before use; a cell without a
      // model counts as unmerged.
      const document::Cell* model =
          modelRow != nullptr && cell.cell >= 0 && cell.cell < static_cast<int32_t>(modelRow->cells.size())
              ? modelRow->cells[static_cast<size_t>(cell.cell)].get()
              : nullptr;
      const bool vertical =
          model != nullptr && model->properties.verticalMerge == document::VerticalMerge::Continue;
      const bool horizontal = model != nullptr && model->properties.horizontalContinue;
      // A span of zero or less is taken as one column.
      cells.push_back({cell.gridColumn, std::max(cell.gridSpan, 1), vertical, horizontal});
    }
  }
  return rows;
}

void PagePainter::PaintCellFrame(const layout::CellFragment& cell) {
  const bool shaded = IsSetColor(cell.shading);
  if (!shaded && !cell.borders.Any()) return;
  // Inside an open artifact only the text object has to end, since PDF allows no path painting
  // within one. Otherwise the frame gets an artifact of its own, closed at the end.
  if (artifact_) {
    EndText();
  } else {
    OpenArtifact("<</Type /Layout>>");
  }
  const layout::Rect& r = cell.rect;
  // Layout measures down from the top of the page and PDF up from the bottom, so the layout's
  // bottom edge gives the rectangle's lower corner. The fill goes first, so that the borders lie
  // over it.
  if (shaded) drawing_.stream.FillRectangle(r.x, PdfY(r.Bottom()), r.width, r.height, RgbOf(cell.shading));
  PaintCellBorders(cell);
  if (!artifact_) Close();
}

void PagePainter::PaintCellBorders(const layout::CellFragment& cell) {
  // Each side runs the cell's whole length and meets the sides beside it in a mitre.
  const layout::Rect& r = cell.rect;
  const layout::BoxBorders& borders = cell.borders;
  // A missing border counts as zero wide, so the sides next to it are not cut at that end.
  const auto width = [](const layout::BorderLine& line) { return line.Present() ? line.width : 0.0; };
  const double top = width(borders.top), bottom = width(borders.bottom);
  const double left = width(borders.start), right = width(borders.end);
  const auto side = [&](const layout::BorderLine& line, layout::Rect at, layout::BorderJoin join) {
    if (!line.Present()) return;
    PaintBorderSide(drawing_.stream,
                    BorderSide{at.x, PdfY(at.Bottom()), at.width, at.height, join, line.shadow}, line.pattern,
                    RgbOf(line.color));
  };
  using layout::BoxEdge;
  // The last two numbers are the widths of the sides met at either end. For a cell at x = 50, 100
  // wide, with left 1 and right 3, the top side runs from 50 to 150 on its outer edge and from 51
  // to 147 on its inner one.
  side(borders.top, {r.x, r.y, r.width, top}, {BoxEdge::Top, left, right});
  side(borders.bottom, {r.x, r.Bottom() - bottom, r.width, bottom}, {BoxEdge::Bottom, left, right});
  side(borders.start, {r.x, r.y, left, r.height}, {BoxEdge::Left, top, bottom});
  side(borders.end, {r.Right() - right, r.y, right, r.height}, {BoxEdge::Right, top, bottom});
}

// PaintItems ends lists and contents for the cell's own content, so the state outside the cell is
// saved and put back around it.
void PagePainter::PaintCell(const layout::CellFragment& cell, pdf::Element element) {
  const ListNesting savedLists = lists_;
  const pdf::Element savedToc = toc_, savedParent = listParent_;
  PaintItems(cell.content, element, false);
  lists_ = savedLists;
  toc_ = savedToc;
  listParent_ = savedParent;
}

// Paints with empty owners, so that no text is tied to a structure element. It sets the flag but
// opens no artifact itself, and it leaves the flag false whatever it was before.
void PagePainter::PaintUntagged(const std::vector<layout::PageItem>& items) {
  artifact_ = true;
  for (const layout::PageItem& item : items) {
    if (const auto* paragraph = item.Paragraph()) {
      PaintParagraph(*paragraph, ParagraphOwner{});
    } else if (const auto* table = item.Table()) {
      PaintUntaggedTable(*table);
    }
  }
  artifact_ = false;
}

void PagePainter::PaintUntaggedTable(const layout::TableFragment& table) {
  for (const layout::RowFragment& row : table.rows) {
    for (const layout::CellFragment& cell : row.cells) {
      PaintCellFrame(cell);
      PaintUntagged(cell.content);
      // The nested PaintUntagged has just cleared the flag. Without this, the next cell's frame,
      // and whatever follows the table in the outer call, would be painted as if no artifact were
      // open.
      artifact_ = true;
    }
  }
}

}  // namespace standins::engine
