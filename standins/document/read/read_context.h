// What the readers of one package share: the document, its parts and the objects read so far.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace standins::document {

class Bookmark;
class Comment;
class Document;
class Note;
class PartStore;
class Story;

/// Shared by every reader of one package.
struct ReadContext {
  Document& document;
  PartStore& parts;
  std::map<int32_t, Note*> footnotes, endnotes;
  std::map<int32_t, Comment*> comments;
  /// Bookmarks whose start was read and whose end is still to come, by w:id.
  std::map<int32_t, Bookmark*> openBookmarks;
  /// Header and footer stories by part name, so that sections that share a part share the story.
  std::map<std::string, Story*> headerFooterParts;
};

}  // namespace standins::document
