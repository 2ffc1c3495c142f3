// Reads the blocks of a story of the document model into layout input, counting positions as
// the story does.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "standins/document/model/list_labels.h"
#include "standins/layout/adapter/properties_pool.h"
#include "standins/layout/adapter/run_styles.h"
#include "standins/layout/input/block.h"
#include "standins/layout/input/document_input.h"

namespace standins::document {
class BlockContainer;
class Document;
class Note;
class Paragraph;
class Shape;
class Story;
class Table;
}  // namespace standins::document

namespace standins::layout {

/// What reading every story of a document shares.
struct ReadingState {
  const document::Document& document;
  RunStyles styles;
  PropertiesPool properties;  ///< One record for each distinct set of paragraph properties.
  std::map<const document::Note*, int32_t> noteNumbers;  ///< The mark each note shows.
  std::map<const document::Note*, int32_t> noteIds;      ///< The identity of each note in the input.
  std::map<const document::Shape*, int32_t> textBoxes;   ///< Index into the input's text boxes.
  std::map<const document::Story*, std::unique_ptr<document::ListLabels>> labels;
  int32_t nextFootnote = 1;
  int32_t nextEndnote = 1;

  explicit ReadingState(const document::Document& source) : document(source), styles(source) {}
  ~ReadingState();
  const document::ListLabels& LabelsOf(const document::Story& story);
};

/// Reads containers of one story, from a running position.
class StoryReader {
 public:
  StoryReader(ReadingState& state, const document::Story& story, Position start = 0)
      : state_(state), story_(story), at_(start) {}

  /// Appends the blocks of `container` to `out`; a paragraph for which `stop` is true ends the
  /// reading, after it is read (a section's last paragraph), and true is returned. Paragraphs
  /// with the same borders next to each other form border groups.
  bool Read(const document::BlockContainer& container, std::vector<Block>& out,
            const document::Paragraph* stop = nullptr);
  /// The position after what was read.
  Position At() const { return at_; }

 private:
  bool ReadBlocks(const document::BlockContainer& container, std::vector<Block>& out,
                  const document::Paragraph* stop);
  ParagraphBlock ReadParagraph(const document::Paragraph& paragraph);
  TableBlock ReadTable(const document::Table& table);

  ReadingState& state_;
  const document::Story& story_;
  Position at_;
  int32_t tables_ = 0;
};

}  // namespace standins::layout
