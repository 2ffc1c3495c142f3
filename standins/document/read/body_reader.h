// Reading block and inline content (paragraphs, tables, runs, fields, objects) into a story.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include <pugixml.hpp>

#include "standins/document/model/block.h"
#include "standins/document/model/inline.h"

namespace standins::document {

class Field;
class Paragraph;
class Shape;
class Story;
class Table;
struct ReadContext;

/// Reads the content of one part into one story. Complex fields may span paragraphs, so one reader
/// reads a whole segment (a body, a note, a header).
class BodyReader {
 public:
  BodyReader(ReadContext& context, std::string partName, Story& story);

  /// Reads the block children of `parent` into `into`; content nested deeper than
  /// limits::kBlockNesting is passed over.
  void ReadBlocks(const pugi::xml_node& parent, BlockContainer& into, int32_t depth);
  /// Closes fields left open at the end of a segment, so that every begin has an end.
  void FinishSegment(BlockContainer& segment);

 private:
  void ReadBlock(const pugi::xml_node& node, BlockContainer& into, int32_t depth);
  void ReadParagraph(const pugi::xml_node& p, BlockContainer& into, int32_t depth);
  void ReadTable(const pugi::xml_node& tbl, BlockContainer& into, int32_t depth);
  void ReadRows(const pugi::xml_node& parent, Table& table, int32_t depth, pugi::xml_node wrapper);
  void ReadRow(const pugi::xml_node& tr, Table& table, int32_t depth, pugi::xml_node wrapper);
  void ReadCells(const pugi::xml_node& parent, class Row& row, int32_t depth, int32_t& column,
                 pugi::xml_node wrapper);
  void ReadBlockControl(const pugi::xml_node& sdt, BlockContainer& into, int32_t depth);
  /// Counts an insertion, deletion or move in the story, which the reader takes as accepted.
  void CountTrackedChange(std::string_view name);
  /// Ends a cell or other container that must end with a paragraph.
  Paragraph& EnsureLastParagraph(BlockContainer& container);

  // Inline content (inline_reader.cpp).
  void ReadInlines(const pugi::xml_node& parent, Paragraph& paragraph, int32_t depth);
  void ReadInline(const pugi::xml_node& node, Paragraph& paragraph, int32_t depth);
  void ReadRun(const pugi::xml_node& r, Paragraph& paragraph, int32_t depth);
  void ReadRunChild(const pugi::xml_node& child, Paragraph& paragraph,
                    const std::shared_ptr<const CharacterProperties>& properties, int32_t depth);
  void ReadFieldChar(const pugi::xml_node& fldChar, Paragraph& paragraph,
                     const std::shared_ptr<const CharacterProperties>& properties);
  void ReadHyperlink(const pugi::xml_node& hyperlink, Paragraph& paragraph, int32_t depth);
  void ReadSimpleField(const pugi::xml_node& fldSimple, Paragraph& paragraph, int32_t depth);
  void ReadRuby(const pugi::xml_node& ruby, Paragraph& paragraph,
                const std::shared_ptr<const CharacterProperties>& properties);
  void ReadInlineControl(const pugi::xml_node& sdt, Paragraph& paragraph, int32_t depth);
  void ReadMark(const pugi::xml_node& node, Paragraph& paragraph);
  void ReadNoteReference(const pugi::xml_node& reference, Paragraph& paragraph,
                         const std::shared_ptr<const CharacterProperties>& properties);
  void ReadDrawing(const pugi::xml_node& node, Paragraph& paragraph,
                   const std::shared_ptr<const CharacterProperties>& properties, int32_t depth);
  /// Begin, code and separate of a field made from an element (hyperlink, simple field).
  Field& OpenMadeField(Paragraph& paragraph, std::u16string code, const pugi::xml_node& source,
                       int32_t origin);
  void CloseMadeField(Field& field, Paragraph& paragraph);

  /// Appends an item, merging text into the run before it when they share formatting.
  void Append(Paragraph& paragraph, Inline item);
  void AppendText(Paragraph& paragraph, std::u16string text,
                  const std::shared_ptr<const CharacterProperties>& properties, bool fieldCode);
  void AppendAtom(Paragraph& paragraph, const pugi::xml_node& raw, std::u16string text,
                  const std::shared_ptr<const CharacterProperties>& properties);
  /// Reads the text-box content of a shape into the text-box story.
  void ReadTextBox(const pugi::xml_node& content, Shape& shape, int32_t depth);

  ReadContext& context_;
  std::string part_;
  Story& story_;
  std::vector<Field*> openFields_;
  /// Bookmark and comment marks met between paragraphs, placed at the start of the next one.
  std::vector<Inline> pendingMarks_;
  /// Paragraphs whose mark was deleted as a tracked change; the next paragraph absorbs them.
  std::unordered_set<const Paragraph*> joining_;
  std::shared_ptr<const CharacterProperties> plain_;
};

}  // namespace standins::document
