/*
 * Turns block-level markup into the paragraphs, tables, content controls and raw blocks of a
 * container. ReadBlocks hands each child element to ReadBlock, and wrappers, controls and table
 * cells lead back to ReadBlocks with a greater depth. Some state outlives a single block:
 * pendingMarks_ holds range marks waiting for a paragraph, joining_ the paragraphs whose own mark
 * was deleted, and openFields_ the fields still without an end. FinishSegment has to follow the
 * reading of a segment's blocks, since it supplies the last paragraph and closes those fields.
 */
#include "standins/document/read/body_reader.h"

#include <string_view>

#include "standins/document/model/block_walk.h"
#include "standins/document/model/document.h"
#include "standins/document/package/limits.h"
#include "standins/document/read/alternate_content.h"
#include "standins/document/read/properties_reader.h"
#include "standins/document/read/read_context.h"
#include "standins/document/read/section_reader.h"
#include "standins/document/read/xml_values.h"

namespace standins::document {
namespace {

/// Elements whose content is read as if they were not there.
bool IsTransparentBlock(std::string_view name) {
  return name == "w:customXml" || name == "w:ins" || name == "w:moveTo" || name == "w:smartTag";
}

/// Deleted content, dropped because tracked changes are shown as accepted.
bool IsDeleted(std::string_view name) { return name == "w:del" || name == "w:moveFrom"; }

bool IsRangeMark(std::string_view name) {
  return name == "w:bookmarkStart" || name == "w:bookmarkEnd" || name == "w:commentRangeStart" ||
         name == "w:commentRangeEnd";
}

/// Elements between blocks that carry nothing to keep.
bool IsDroppedBlock(std::string_view name) {
  return name == "w:proofErr" || name == "w:permStart" || name == "w:permEnd" || name == "w:sectPr" ||
         name == "w:moveFromRangeStart" || name == "w:moveFromRangeEnd" || name == "w:moveToRangeStart" ||
         name == "w:moveToRangeEnd" || name == "w:customXmlInsRangeStart" ||
         name == "w:customXmlInsRangeEnd" || name == "w:customXmlDelRangeStart" ||
         name == "w:customXmlDelRangeEnd" || name == "w:tblPr" || name == "w:tblGrid" || name == "w:tcPr" ||
         name == "w:sdtPr" || name == "w:sdtEndPr";
}

/// A paragraph mark deleted as a tracked change joins its paragraph with the next.
bool MarkDeleted(const pugi::xml_node& p) {
  // The w:rPr inside w:pPr describes the paragraph mark, not the text, so a w:del there deletes
  // only the mark. Missing elements give empty nodes, so the chain needs no checks.
  const pugi::xml_node rPr = p.child("w:pPr").child("w:rPr");
  return rPr.child("w:del") || rPr.child("w:moveFrom");
}

ContentControl& ReadControlProperties(ReadContext& context, const pugi::xml_node& sdtPr, bool block) {
  ContentControl& control = context.document.NewContentControl();
  control.block = block;
  control.properties = context.kept.Whole(sdtPr);
  control.tag = xml::Text(sdtPr.child("w:tag"), "w:val");
  control.alias = xml::Text(sdtPr.child("w:alias"), "w:val");
  for (const pugi::xml_node& child : sdtPr.children()) {
    const std::string_view name = child.name();
    if (name == "w:text" || name == "w:dropDownList" || name == "w:comboBox" || name == "w:date" ||
        name == "w:picture" || name == "w:docPartObj" || name == "w:docPartList" || name == "w:group" ||
        name == "w:richText" || name == "w:citation" || name == "w:bibliography" || name == "w:equation") {
      // The type is the element name without "w:", so w:dropDownList gives "dropDownList". If
      // several such children are present, the last one decides.
      control.type = name.substr(2);
    } else if (name == "w14:checkbox" || name == "w:checkbox") {
      control.type = "checkBox";
      control.checked = xml::Int32(xml::Attr(child.child("w14:checked"), "w14:val")).value_or(0) != 0;
    }
    if (name == "w:docPartObj") control.gallery = xml::Text(child.child("w:docPartGallery"), "w:val");
  }
  return control;
}

/// Gives back the spare capacity that appending left in the items and their merged text: the
/// paragraphs stay for the whole life of the document.
void FitToSize(Paragraph& paragraph) {
  for (Inline& item : paragraph.items) item.text.shrink_to_fit();
  paragraph.items.shrink_to_fit();
}

}  // namespace

BodyReader::BodyReader(ReadContext& context, std::string partName, Story& story)
    : context_(context),
      part_(std::move(partName)),
      story_(story),
      plain_(std::make_shared<const CharacterProperties>()) {}

void BodyReader::ReadBlocks(const pugi::xml_node& parent, BlockContainer& into, int32_t depth) {
  // Content nested past the limit is left out without an error, which bounds the recursion.
  if (depth > limits::kBlockNesting) return;
  for (pugi::xml_node node = parent.first_child(); node; node = node.next_sibling()) {
    if (node.type() != pugi::node_element) continue;
    ReadBlock(node, into, depth);
  }
}

void BodyReader::CountTrackedChange(std::string_view name) {
  if (name == "w:ins" || name == "w:del" || name == "w:moveFrom" || name == "w:moveTo")
    ++story_.acceptedRevisions;
}

void BodyReader::ReadBlock(const pugi::xml_node& node, BlockContainer& into, int32_t depth) {
  const std::string_view name = node.name();
  // Counted before the dispatch, so that w:del and w:moveFrom count although their content is
  // dropped.
  CountTrackedChange(name);
  if (name == "w:p") {
    ReadParagraph(node, into, depth);
  } else if (name == "w:tbl") {
    ReadTable(node, into, depth);
  } else if (name == "w:sdt") {
    ReadBlockControl(node, into, depth);
  } else if (IsTransparentBlock(name)) {
    // The wrapper leaves no block of its own but still costs a level, so a long chain of wrappers
    // meets the nesting limit too.
    ReadBlocks(node, into, depth + 1);
  } else if (name == "mc:AlternateContent") {
    ReadBlocks(ChosenBranch(node), into, depth + 1);
  } else if (IsRangeMark(name)) {
    // ReadMark writes into a paragraph and none is open between blocks, so a scratch one collects
    // the marks until ReadParagraph or another taker claims them.
    Paragraph scratch;
    ReadMark(node, scratch);
    for (Inline& item : scratch.items) pendingMarks_.push_back(std::move(item));
  } else if (IsDeleted(name) || IsDroppedBlock(name)) {
    return;
  } else {
    // An unrecognised element is kept whole as a raw block rather than lost.
    into.blocks.emplace_back(RawBlock{context_.kept.Whole(node)});
  }
}

void BodyReader::ReadParagraph(const pugi::xml_node& p, BlockContainer& into, int32_t depth) {
  auto paragraph = std::make_unique<Paragraph>();
  if (const pugi::xml_node pPr = p.child("w:pPr"))
    paragraph->properties = ReadParagraphProperties(pPr, context_.kept);
  if (p.first_attribute()) paragraph->element = context_.kept.Outline(p);
  // Waiting marks go in before the paragraph's own content, because they stood in front of it in
  // the file.
  for (Inline& mark : pendingMarks_) Append(*paragraph, std::move(mark));
  pendingMarks_.clear();
  ReadInlines(p, *paragraph, depth);
  // The previous paragraph lost its mark to a tracked deletion: its items open this one.
  if (!into.blocks.empty()) {
    auto* previous = std::get_if<std::unique_ptr<Paragraph>>(&into.blocks.back());
    // Erasing tests and clears the entry in one step, before pop_back destroys the paragraph it
    // points to. The merged paragraph keeps the later one's properties. Joins chain: if A and B
    // both lost their marks, B takes A's items and C then takes those of both. Only the block
    // directly before is looked at, so a table in between prevents the join.
    if (previous && joining_.erase(previous->get())) {
      std::vector<Inline> items = std::move((*previous)->items);
      for (Inline& item : paragraph->items) items.push_back(std::move(item));
      paragraph->items = std::move(items);
      into.blocks.pop_back();
    }
  }
  FitToSize(*paragraph);
  Paragraph& added = into.AppendParagraph(std::move(paragraph));
  // This runs after the join and the append, so objects that came from a joined or scratch
  // paragraph are also given the paragraph that finally holds them.
  for (Inline& item : added.items) {
    if (item.object) item.object->Rehome(item.kind, &added);
  }
  // A section ends at a paragraph of the main text outside tables (content controls may wrap it).
  const pugi::xml_node sectPr = p.child("w:pPr").child("w:sectPr");
  // The section case comes first, so a paragraph that ends a section does not enter joining_ here
  // even if its mark is deleted. A later join therefore does not remove the paragraph that
  // lastParagraph points to.
  if (sectPr && story_.Kind() == StoryKind::Main && !into.OwningCell()) {
    added.mark = ParagraphMark::Section;
    Section& section = context_.document.Sections().emplace_back(ReadSection(context_, part_, sectPr));
    section.lastParagraph = &added;
  } else if (MarkDeleted(p)) {
    joining_.insert(&added);
  }
}

void BodyReader::ReadBlockControl(const pugi::xml_node& sdt, BlockContainer& into, int32_t depth) {
  BlockControl control;
  control.control = &ReadControlProperties(context_, sdt.child("w:sdtPr"), true);
  control.content = std::make_unique<BlockContainer>(ContainerOwner::Control, control.control);
  // The parent is linked before the content is read, because ReadParagraph asks its container for
  // the owning cell as it goes.
  control.content->SetParent(&into);
  ReadBlocks(sdt.child("w:sdtContent"), *control.content, depth + 1);
  into.blocks.emplace_back(std::move(control));
}

void BodyReader::ReadTable(const pugi::xml_node& tbl, BlockContainer& into, int32_t depth) {
  // Rows are read one level below the table and cell content two levels below. A table at depth 0
  // has its cells' blocks at depth 2; one whose rows land exactly on the limit keeps its cells,
  // each with just an empty paragraph.
  if (depth + 1 > limits::kBlockNesting) return;
  auto table = std::make_unique<Table>();
  // Set before the rows are read, since ReadRows and ReadRow both use it.
  table->container = &into;
  table->properties = ReadTableProperties(tbl.child("w:tblPr"), context_.kept);
  for (const pugi::xml_node& column : tbl.child("w:tblGrid").children("w:gridCol")) {
    if (table->gridTwips.size() >= static_cast<size_t>(limits::kGridColumns)) break;
    // A missing or negative width becomes 0 instead of being skipped, so later columns keep their
    // positions.
    table->gridTwips.push_back(std::max(0, xml::Twips(xml::Attr(column, "w:w")).value_or(0)));
  }
  ReadRows(tbl, *table, depth + 1, {});
  if (table->rows.empty()) return;  // a table without rows has no text to keep
  into.blocks.emplace_back(std::move(table));
}

void BodyReader::ReadRows(const pugi::xml_node& parent, Table& table, int32_t depth, pugi::xml_node wrapper) {
  for (const pugi::xml_node& node : parent.children()) {
    const std::string_view name = node.name();
    if (name == "w:tr") {
      ReadRow(node, table, depth, wrapper);
    } else if (name == "w:sdt") {
      // The control's properties travel down as the wrapper, and each row inside stores them.
      // Where controls nest, the innermost one replaces the outer.
      ReadRows(node.child("w:sdtContent"), table, depth, node.child("w:sdtPr"));
    } else if (IsTransparentBlock(name)) {
      ReadRows(node, table, depth, wrapper);
    } else if (IsRangeMark(name)) {
      // For a range mark ReadBlock adds no block to the container; the mark waits for the next
      // paragraph, such as the first one in the next row.
      ReadBlock(node, table.container ? *table.container : story_.Body(), depth);
    }
  }
}

void BodyReader::ReadRow(const pugi::xml_node& tr, Table& table, int32_t depth, pugi::xml_node wrapper) {
  const pugi::xml_node trPr = tr.child("w:trPr");
  if (trPr.child("w:del")) return;  // a deleted row, accepted
  auto row = std::make_unique<Row>(&table);
  row->properties = ReadRowProperties(trPr, context_.kept);
  row->wrapper = context_.kept.Whole(wrapper);
  const pugi::xml_node exceptions = tr.child("w:tblPrEx");
  row->exceptions = context_.kept.Whole(exceptions);
  if (exceptions) row->tableExceptions = ReadTableProperties(exceptions, context_.kept);
  // A row that skips grid columns starts its cells after them: a gridBefore of 2 puts the first
  // cell at column 2.
  int32_t column = row->properties.gridBefore.value_or(0);
  ReadCells(tr, *row, depth, column, {});
  if (row->cells.empty()) return;
  // The end mark is a paragraph held by the row and not listed among any container's blocks, so
  // its links to row and container are set by hand.
  row->endMark = std::make_unique<Paragraph>();
  row->endMark->mark = ParagraphMark::Row;
  row->endMark->markRow_ = row.get();
  row->endMark->container_ = table.container;
  // Marks behind the last paragraph of the last cell are still waiting here; they stay in this row
  // rather than drift into the next. LastParagraph has one to give because ReadCells ends each
  // cell with a paragraph.
  for (Inline& mark : pendingMarks_) Append(*row->cells.back()->content.LastParagraph(), std::move(mark));
  pendingMarks_.clear();
  table.rows.push_back(std::move(row));
}

void BodyReader::ReadCells(const pugi::xml_node& parent, Row& row, int32_t depth, int32_t& column,
                           pugi::xml_node wrapper) {
  for (const pugi::xml_node& node : parent.children()) {
    const std::string_view name = node.name();
    if (name == "w:sdt") {
      // The column is passed by reference, so cells inside a control or wrapper advance the same
      // count as their neighbours outside it.
      ReadCells(node.child("w:sdtContent"), row, depth, column, node.child("w:sdtPr"));
      continue;
    }
    if (IsTransparentBlock(name)) {
      ReadCells(node, row, depth, column, wrapper);
      continue;
    }
    if (name != "w:tc") continue;
    auto cell = std::make_unique<Cell>(&row);
    cell->properties = ReadCellProperties(node.child("w:tcPr"), context_.kept);
    cell->gridColumn = column;
    cell->wrapper = context_.kept.Whole(wrapper);
    // A cell at column 3 spanning 2 puts the next at column 5. The cap stops the count from
    // growing past the grid limit however many cells follow.
    column = std::min(column + cell->properties.gridSpan, limits::kGridColumns);
    ReadBlocks(node, cell->content, depth + 1);
    // Each cell closes with a paragraph that carries its mark; one is added when the cell is empty
    // or ends in a table, control or raw block.
    EnsureLastParagraph(cell->content).mark = ParagraphMark::Cell;
    row.cells.push_back(std::move(cell));
  }
}

Paragraph& BodyReader::EnsureLastParagraph(BlockContainer& container) {
  if (!container.blocks.empty()) {
    if (auto* last = std::get_if<std::unique_ptr<Paragraph>>(&container.blocks.back())) {
      // The last paragraph of a cell or segment has nothing after it to join, so a deleted mark is
      // disregarded here.
      joining_.erase(last->get());
      return **last;
    }
  }
  Paragraph& added = container.AppendParagraph(std::make_unique<Paragraph>());
  // Waiting marks are taken only by a newly added paragraph; when the container already ends in
  // one, they stay pending for the caller or the next paragraph.
  for (Inline& mark : pendingMarks_) Append(added, std::move(mark));
  pendingMarks_.clear();
  return added;
}

void BodyReader::FinishSegment(BlockContainer& segment) {
  Paragraph& last = EnsureLastParagraph(segment);
  // The set holds plain pointers. One can be left over, for example from the last paragraph inside
  // a content control, and must not be matched against a paragraph of a later segment.
  joining_.clear();
  // Fields whose end the file never gave end with the segment, so that they pair up.
  while (!openFields_.empty()) {
    // Fields close innermost first: if A opened and then B, the ends are added as B, A. Each end
    // shares the object of the field it closes.
    Inline end;
    end.kind = InlineKind::FieldEnd;
    end.object = openFields_.back();
    end.properties = plain_;
    openFields_.pop_back();
    Append(last, std::move(end));
  }
}

}  // namespace standins::document
