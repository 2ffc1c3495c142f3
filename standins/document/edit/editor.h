// Edits of a story's text: typing, deleting, formatting and splitting paragraphs.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "standins/document/edit/change.h"
#include "standins/document/model/character_properties.h"
#include "standins/document/model/paragraph_properties.h"

namespace standins::document {

class Document;
class Paragraph;
class Shape;
class Story;

/// Makes edits and reports them. Each costs the size of the paragraphs it touches plus a logarithm
/// of the story's; only splitting or joining paragraphs rebuilds the story's index.
class Editor {
 public:
  explicit Editor(Document& document) : document_(document) {}

  /// Types `text` at `position` with `properties`; "\r" starts a new paragraph. Text typed at the
  /// boundary of a field, note reference, bookmark or comment lies outside it. Throws
  /// std::invalid_argument for a position on a row mark or outside the story.
  void InsertText(Story& story, int32_t position, std::u16string_view text,
                  std::shared_ptr<const CharacterProperties> properties);
  /// Deletes [start, end). Zero-width marks (bookmarks, comment ranges) stay; cell and row marks stay;
  /// a paragraph mark inside the range joins its paragraph with the next.
  void Delete(Story& story, int32_t start, int32_t end);
  /// Applies `change` to the character properties of every run in [start, end); `effect` says
  /// whether the change can move text.
  void Format(Story& story, int32_t start, int32_t end,
              const std::function<void(CharacterProperties&)>& change,
              FormatEffect effect = FormatEffect::Layout);
  /// Applies `change` to a paragraph's properties.
  void FormatParagraph(Paragraph& paragraph, const std::function<void(ParagraphProperties&)>& change);
  /// Sets the identifier the module stores its locators in; it never changes the layout.
  void SetParagraphId(Paragraph& paragraph, std::u16string id);
  /// Removes item `index` of `paragraph` (a shape, a mark) as one edit.
  void RemoveItem(Paragraph& paragraph, size_t index);
  /// Sets a shape's alternative text; it never changes the layout.
  void SetAlternativeText(Shape& shape, std::u16string text);
  /// Puts an inline shape (made by Document::NewShape) at `position`, as one text position.
  /// Throws std::invalid_argument for a position on a row mark or outside the story.
  void InsertInlineShape(Story& story, int32_t position, Shape& shape);
  /// Splits `paragraph` at `offset`; the new second half follows it and takes its mark.
  Paragraph& SplitParagraph(Paragraph& paragraph, int32_t offset);

 private:
  void InsertRun(Paragraph& paragraph, int32_t offset, std::u16string_view text,
                 const std::shared_ptr<const CharacterProperties>& properties);
  int32_t DeleteWithin(Paragraph& paragraph, int32_t from, int32_t to);
  bool JoinWithNext(Paragraph& paragraph);
  void FormatWithin(Paragraph& paragraph, int32_t from, int32_t to,
                    const std::function<void(CharacterProperties&)>& change, bool& affectsLayout);

  Document& document_;
};

}  // namespace standins::document
