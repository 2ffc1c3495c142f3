// A paragraph: its items, its properties and the mark that ends it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "standins/document/model/inline.h"
#include "standins/document/model/paragraph_properties.h"

namespace standins::document {

class Anchor;
class BlockContainer;
class Cell;
class Row;
class Story;

/// What ends a paragraph. Each mark takes one text position.
enum class ParagraphMark : uint8_t {
  Paragraph,  ///< "\r"
  Cell,       ///< end of a table cell: reads as "\r\a"
  Row,        ///< end of a table row; the paragraph has no items
  Section,    ///< a section break (the paragraph carried the section's properties)
};

/// A paragraph. Items change only through the editor (edit/editor.h) once the document is open,
/// so that the story's index and the anchors stay right.
class Paragraph {
 public:
  Paragraph() = default;
  Paragraph(const Paragraph&) = delete;
  Paragraph& operator=(const Paragraph&) = delete;
  ~Paragraph();

  std::vector<Inline> items;
  ParagraphProperties properties;
  ParagraphMark mark = ParagraphMark::Paragraph;
  /// The writable identifier that the module stores its locators in; not saved to the file.
  std::u16string id;
  /// The w:p element's name and attributes as read, for what saving writes back from them (its
  /// w14:paraId); empty for a paragraph that the editor made or that the file gave no attributes.
  RawXml element;

  /// Text positions, the mark included.
  int32_t Length() const;
  /// What the paragraph reads as, field codes included, with its mark ("\r", "\r\a" for a cell, "\r\a" for a
  /// row).
  std::u16string Text() const;
  /// The offset within the paragraph at which item `index` starts.
  int32_t OffsetOfItem(size_t index) const;
  /// Index of the item that holds `offset`, and the offset inside it; at a boundary, the later item.
  std::pair<size_t, int32_t> ItemAt(int32_t offset) const;

  Story* GetStory() const { return story_; }
  BlockContainer* Container() const { return container_; }
  /// The innermost table cell that holds the paragraph, or null.
  Cell* ContainingCell() const;
  /// The row whose end mark this is, for a row mark.
  Row* RowOfMark() const { return markRow_; }
  /// Bumped whenever a change to the paragraph may change its layout.
  uint64_t LayoutStamp() const { return layoutStamp_; }
  /// Position of the paragraph in its story's index (maintained by the story).
  int32_t IndexSlot() const { return slot_; }

 private:
  friend class Anchor;
  friend class BodyReader;
  friend class Document;
  friend class Story;
  /// Anchors after `offset` (and at it, for Gravity::After) move by `count`.
  void ShiftAnchorsForInsert(int32_t offset, int32_t count);
  /// Anchors inside [from, to) go to `from`, those after move back.
  void ShiftAnchorsForDelete(int32_t from, int32_t to);
  /// Anchors at or after `fromOffset` move to `target`, at their offset less `fromOffset` plus `shift`.
  void MoveAnchorsTo(Paragraph& target, int32_t fromOffset, int32_t shift);

  friend class BlockContainer;
  friend class Editor;
  friend class Row;
  Story* story_ = nullptr;
  BlockContainer* container_ = nullptr;
  Row* markRow_ = nullptr;
  uint64_t layoutStamp_ = 0;
  int32_t slot_ = -1;
  std::vector<Anchor*> anchors_;
};

/// The direct formatting of the paragraph's mark, or null when it has none.
inline const CharacterProperties* MarkPropertiesOf(const Paragraph& paragraph) {
  const auto& mark = paragraph.properties.markProperties;
  return mark ? &*mark : nullptr;
}

}  // namespace standins::document
