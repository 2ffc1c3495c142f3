// What the readers of one package share: the document, its parts and the objects read so far.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace standins::document {

class Bookmark;
class Comment;
class Document;
class KeptXml;
class Note;
class PartStore;
class Shape;
class Story;

/// A text box of a chain of linked boxes, as its file names it: `wps:txbx/@id` for the first box
/// (sequence 0), `wps:linkedTxbx` with its id and sequence for the boxes that continue it.
struct LinkedTextBox {
  std::string part;
  int32_t chain = 0;
  int32_t sequence = 0;
  Shape* shape = nullptr;
};

/// Shared by every reader of one package.
struct ReadContext {
  Document& document;
  PartStore& parts;
  /// What the model keeps of the main part, so that its full tree can go once it is read.
  KeptXml& kept;
  std::map<int32_t, Note*> footnotes, endnotes;
  std::map<int32_t, Comment*> comments;
  /// Bookmarks whose start was read and whose end is still to come, by w:id.
  std::map<int32_t, Bookmark*> openBookmarks;
  /// Header and footer stories by part name, so that sections that share a part share the story.
  std::map<std::string, Story*> headerFooterParts;
  /// The boxes of linked chains, joined once every part is read.
  std::vector<LinkedTextBox> linkedTextBoxes;
};

}  // namespace standins::document
