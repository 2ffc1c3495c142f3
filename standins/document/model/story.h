// A story: a run of text with its own positions (main text, a header, all footnotes, ...).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "standins/document/model/block.h"
#include "standins/document/model/paragraph_index.h"

namespace standins::document {

class Document;
class Paragraph;

/// The kinds of story. All footnotes form one story, as do all endnotes, comments and text boxes.
enum class StoryKind : uint8_t { Main, Footnotes, Endnotes, Comments, TextBoxes, Header, Footer };

/// Which pages of a section a header or footer is for.
enum class HeaderFooterType : uint8_t { Default, First, Even };

/// A paragraph and an offset inside it.
struct Location {
  Paragraph* paragraph = nullptr;
  int32_t offset = 0;
};

/// A story: one or more segments (one per note, comment or text box) read in order. Positions are
/// UTF-16 units from 0; paragraph, cell and row marks take one each.
class Story {
 public:
  Story(Document& document, StoryKind kind);
  Story(const Story&) = delete;
  Story& operator=(const Story&) = delete;
  ~Story();

  StoryKind Kind() const { return kind_; }
  Document& GetDocument() const { return document_; }
  /// The part the story was read from ("word/header1.xml"), for headers and footers.
  std::string partName;
  /// The tracked changes that the reader took as accepted (insertions, deletions and moves),
  /// which Word still lists as revisions.
  int32_t acceptedRevisions = 0;

  /// The story's segments; main text and headers have one.
  const std::vector<std::unique_ptr<BlockContainer>>& Segments() const { return segments_; }
  BlockContainer& AddSegment(ContainerOwner owner, void* owning);
  BlockContainer& Body() { return *segments_.front(); }
  /// Removes the segment owned by `owning` (a deleted note or comment).
  void RemoveSegment(const void* owning);
  /// Puts the segments in the order `before` gives (notes in the order of their references).
  void SortSegments(const std::function<bool(const BlockContainer&, const BlockContainer&)>& before);

  /// Positions in the story, the last mark included.
  int32_t Length() const;
  int32_t ParagraphCount() const;
  /// Paragraph by 0-based index; null when out of range.
  Paragraph* ParagraphAt(int32_t index) const;
  /// 0-based index of a paragraph of this story.
  int32_t IndexOf(const Paragraph& paragraph) const;
  /// Position of the paragraph's first character.
  int32_t StartOf(const Paragraph& paragraph) const;
  /// The paragraph that holds `position` (the last one for the end of the story).
  Location Locate(int32_t position) const;
  Paragraph* Next(const Paragraph& paragraph) const;
  Paragraph* Previous(const Paragraph& paragraph) const;
  /// Text of [start, end), field codes and marks included; cell and row marks read as "\r\a".
  std::u16string Text(int32_t start, int32_t end) const;
  /// Text of the whole story.
  std::u16string Text() const { return Text(0, Length()); }

  /// The index after a paragraph's length changed.
  void LengthChanged(const Paragraph& paragraph);
  /// Marks the paragraph order as changed; the index is rebuilt at the next look-up.
  void StructureChanged();
  /// Counts structural changes, for caches keyed on the paragraph order (list labels, sections).
  uint64_t StructureVersion() const { return structureVersion_; }

 private:
  void EnsureIndex() const;

  Document& document_;
  StoryKind kind_;
  std::vector<std::unique_ptr<BlockContainer>> segments_;
  mutable ParagraphIndex index_;
  mutable bool indexDirty_ = true;
  uint64_t structureVersion_ = 0;
};

}  // namespace standins::document
