// The objects that items point at: fields, notes, bookmarks, comments and content controls.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "standins/document/model/inline.h"
#include "standins/document/model/raw_xml.h"

namespace standins::document {

class BlockContainer;

/// Where a field came from in the file; saving writes it back in the same form.
enum class FieldOrigin : uint8_t {
  Complex,    ///< w:fldChar begin/separate/end with w:instrText
  Simple,     ///< w:fldSimple
  Hyperlink,  ///< w:hyperlink, read as a HYPERLINK field
  Ruby,       ///< w:ruby, read as an EQ field
};

/// A field. Its code and result are the items between its begin, separate and end marks.
class Field : public InlineObject {
 public:
  FieldOrigin origin = FieldOrigin::Complex;
  /// The element a simple field, hyperlink or ruby came from.
  RawXml source;
  /// The code as read, so that an unchanged ruby or hyperlink is written back as it was.
  std::u16string codeAsRead;
  bool locked = false, dirty = false;
  /// Hyperlinks: the target, the bookmark it points at and the tip.
  std::u16string address, subAddress, screenTip, targetFrame;

  Paragraph* beginHome = nullptr;
  Paragraph* separateHome = nullptr;
  Paragraph* endHome = nullptr;
  void Rehome(InlineKind kind, Paragraph* paragraph) override;
};

enum class NoteKind : uint8_t { Footnote, Endnote };

/// A footnote or endnote: its reference in the text and its content in the notes story.
class Note : public InlineObject {
 public:
  NoteKind kind = NoteKind::Footnote;
  int32_t id = 0;  ///< the file's w:id
  bool customMark = false;
  BlockContainer* content = nullptr;
  Paragraph* referenceHome = nullptr;
  void Rehome(InlineKind kind, Paragraph* paragraph) override;
};

/// A bookmark; a name starting with "_" is hidden.
class Bookmark : public InlineObject {
 public:
  std::u16string name;
  int32_t id = 0;
  std::optional<int32_t> firstColumn, lastColumn;  ///< a bookmark of table columns
  Paragraph* startHome = nullptr;
  Paragraph* endHome = nullptr;
  void Rehome(InlineKind kind, Paragraph* paragraph) override;
};

/// A comment: the range it covers, its reference and its content in the comments story.
class Comment : public InlineObject {
 public:
  int32_t id = 0;
  std::u16string author, initials, date;
  BlockContainer* content = nullptr;
  RawXml source;
  Paragraph* startHome = nullptr;
  Paragraph* endHome = nullptr;
  Paragraph* referenceHome = nullptr;
  void Rehome(InlineKind kind, Paragraph* paragraph) override;
};

/// A content control (structured document tag) around runs or blocks.
class ContentControl : public InlineObject {
 public:
  /// "richText", "text", "checkBox", "dropDownList", "comboBox", "date", "picture", "docPartObj", "group",
  /// ...
  std::string type = "richText";
  std::u16string tag, alias, gallery;
  bool checked = false;
  bool block = false;
  /// The control's properties as read (w:sdtPr), written back on save.
  RawXml properties;
  Paragraph* startHome = nullptr;
  Paragraph* endHome = nullptr;
  void Rehome(InlineKind kind, Paragraph* paragraph) override;
};

}  // namespace standins::document
