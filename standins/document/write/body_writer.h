// Writing a story's blocks and items back as WordprocessingML.
#pragma once

#include <map>
#include <pugixml.hpp>
#include <set>
#include <vector>

namespace standins::document {

class BlockContainer;
class Document;
class Field;
class Paragraph;
class Row;
class Shape;
class Table;
struct Inline;

/// Writes blocks under an element. Runs, fields, hyperlinks and objects come back in the form they
/// were read in; what the model did not read is copied from the source tree.
class BodyWriter {
 public:
  explicit BodyWriter(Document& document);

  void WriteBlocks(const BlockContainer& container, pugi::xml_node parent);

 private:
  void WriteParagraph(const Paragraph& paragraph, pugi::xml_node parent);
  void WriteTable(const Table& table, pugi::xml_node parent);
  void WriteRow(const Row& row, pugi::xml_node parent);
  void WriteItems(const Paragraph& paragraph, pugi::xml_node p);
  void WriteRunItem(const Inline& item, pugi::xml_node run);
  /// A mark between runs (bookmark, comment range, control) or an element kept as read.
  void WriteMark(const Inline& item, std::vector<pugi::xml_node>& parents, size_t keptFields);
  void WriteText(const Inline& item, pugi::xml_node run);
  void WriteShape(const Shape& shape, pugi::xml_node run);
  /// Whether a field read from a hyperlink, simple field or ruby can be written in that form:
  /// its marks are all in `paragraph` and, for a ruby, its code is unchanged.
  bool KeepsOriginalForm(const Field& field, const Paragraph& paragraph, size_t begin) const;

  Document& document_;
  std::map<const Paragraph*, pugi::xml_node> sectionProperties_;
};

}  // namespace standins::document
