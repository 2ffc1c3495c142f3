// What kind of element a Word paragraph becomes.
#pragma once

#include <cstdint>

namespace standins::document {
class Document;
class Paragraph;
}  // namespace standins::document

namespace standins::engine {

/// The part a paragraph plays in the tree.
struct ParagraphRole {
  enum class Kind : uint8_t { Paragraph, Heading, ListItem, TocEntry };
  Kind kind = Kind::Paragraph;
  /// The heading's outline level, 0 for H1; a list item's level in its list, 0 for the outermost.
  int32_t level = 0;
};

/// The role of a paragraph: a heading by its outline level, an entry of a table of contents by
/// its "toc N" style, a list item by its numbering, else a plain paragraph.
ParagraphRole RoleOf(const document::Document& document, const document::Paragraph& paragraph);

}  // namespace standins::engine
