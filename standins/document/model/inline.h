// The items of a paragraph: text runs and the marks, fields and objects between them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "standins/document/model/character_properties.h"
#include "standins/document/model/raw_xml.h"

namespace standins::document {

class Paragraph;
class InlineObject;

/// What an item of a paragraph is. The comment gives how many text positions it takes.
enum class InlineKind : uint8_t {
  Text,              ///< its text's length
  FieldBegin,        ///< 1 (U+0013)
  FieldSeparate,     ///< 1 (U+0014)
  FieldEnd,          ///< 1 (U+0015)
  NoteReference,     ///< 1 (U+0002): a footnote or endnote reference in the text
  NoteMark,          ///< 1 (U+0002): the note's own number at the start of its text
  Shape,             ///< 1 (U+0001) when inline, 0 when floating
  BookmarkStart,     ///< 0
  BookmarkEnd,       ///< 0
  CommentStart,      ///< 0
  CommentEnd,        ///< 0
  CommentReference,  ///< 0
  ControlStart,      ///< 0: start of an inline content control
  ControlEnd,        ///< 0
  Atom,              ///< its text's length; kept whole (equations, positional tabs, ...)
};

inline constexpr char16_t kFieldBeginChar = 0x13;
inline constexpr char16_t kFieldSeparateChar = 0x14;
inline constexpr char16_t kFieldEndChar = 0x15;
inline constexpr char16_t kNoteChar = 0x02;
inline constexpr char16_t kInlineShapeChar = 0x01;
inline constexpr char16_t kParagraphMarkChar = u'\r';
inline constexpr char16_t kCellMarkChar = 0x07;
inline constexpr char16_t kLineBreakChar = 0x0B;
inline constexpr char16_t kPageBreakChar = 0x0C;
inline constexpr char16_t kColumnBreakChar = 0x0E;
inline constexpr char16_t kNonBreakingHyphenChar = 0x1E;
inline constexpr char16_t kSoftHyphenChar = 0x1F;

/// One item of a paragraph. Objects (fields, notes, shapes, bookmarks, comments, controls) are owned
/// by the document; the item points at them.
struct Inline {
  InlineKind kind = InlineKind::Text;
  /// Text of a field code (w:instrText) rather than of the result.
  bool fieldCode = false;
  /// Text and Atom: what the item reads as. Tabs, breaks and hyphens are the characters above.
  std::u16string text;
  /// Run formatting; shared between runs that were split from one another.
  std::shared_ptr<const CharacterProperties> properties;
  InlineObject* object = nullptr;
  /// Atom: the element as read, written back on save.
  RawXml raw;

  /// Text positions the item takes.
  int32_t Length() const;
  /// Appends what the item reads as to `out` (one character for marks, nothing for zero-width items).
  void AppendText(std::u16string& out) const;
  /// Whether the run is in the marker font.
  bool IsMarker() const { return properties && properties->IsMarker(); }
};

/// Base of objects that items point at; `Rehome` tells the object that its item moved paragraphs.
class InlineObject {
 public:
  virtual ~InlineObject() = default;
  /// Called when the item of `kind` that points here moves to `paragraph`.
  virtual void Rehome(InlineKind kind, Paragraph* paragraph) = 0;
};

}  // namespace standins::document
