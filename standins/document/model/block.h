// Block-level content: paragraphs, tables and block content controls, in the order of the file.
#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "standins/document/model/raw_xml.h"

namespace standins::document {

class BlockContainer;
class Cell;
class ContentControl;
class Paragraph;
class Table;

/// A content control around whole paragraphs or tables.
struct BlockControl {
  ContentControl* control = nullptr;
  std::unique_ptr<BlockContainer> content;
};

/// An element between paragraphs that the model does not read; it takes no text position.
struct RawBlock {
  RawXml raw;
};

/// One block of a container.
using Block = std::variant<std::unique_ptr<Paragraph>, std::unique_ptr<Table>, BlockControl, RawBlock>;

/// What holds a container.
enum class ContainerOwner : uint8_t { Story, Cell, Control, Note, Comment, TextBox };

/// A sequence of blocks: a story's body, a cell, a note, a comment, a text box.
class BlockContainer {
 public:
  BlockContainer(ContainerOwner owner, void* owning);
  BlockContainer(const BlockContainer&) = delete;
  BlockContainer& operator=(const BlockContainer&) = delete;
  ~BlockContainer();

  std::vector<Block> blocks;

  ContainerOwner Owner() const { return owner_; }
  /// The cell that holds this container, directly or through content controls; null outside tables.
  Cell* OwningCell() const;
  /// The container that holds this one (for controls), else null.
  BlockContainer* Parent() const { return parent_; }
  void SetParent(BlockContainer* parent) { parent_ = parent; }
  /// The owning object: a Cell, BlockControl's ContentControl, Note, Comment or Shape.
  void* Owning() const { return owning_; }
  /// Appends a paragraph and makes this its container.
  Paragraph& AppendParagraph(std::unique_ptr<Paragraph> paragraph);
  /// The first and last paragraphs in reading order, or null when there are none.
  Paragraph* FirstParagraph() const;
  Paragraph* LastParagraph() const;

 private:
  friend class Editor;
  ContainerOwner owner_;
  void* owning_;
  BlockContainer* parent_ = nullptr;
};

}  // namespace standins::document
