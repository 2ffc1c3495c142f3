// The document's structure tree: its root, the one section under it, new elements, the role map
// and the mark information.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/pdf/handles.h"

namespace standins::engine {

class DynamicView;
class PdfObjects;

/// Makes the tree of one document; with tagging off it makes nothing and every element is none.
/// With a dynamic view, elements are made through the creation-time table, so that each has a
/// style from the start.
class StructureWriter {
 public:
  /// `language` is the document's, which the catalog names; elements in it say nothing of theirs.
  StructureWriter(const PdfObjects& objects, bool tagging, const DynamicView& view,
                  std::optional<std::string> language = std::nullopt);

  bool Tagging() const { return tagging_; }
  /// The dynamic view the elements are styled in; inactive on the plain route.
  const DynamicView& View() const { return view_; }
  /// The section that holds every top-level element.
  pdf::Element Sect() const { return sect_; }
  /// A new element of a type, attached nowhere yet.
  pdf::Element NewElement(const char* type) const;
  /// Sets an element's alternate text.
  void SetAlternateText(pdf::Element element, const std::u16string& text) const;
  /// Adds a class name to an element.
  void AddClass(pdf::Element element, const std::string& className) const;
  /// Gives an element /Lang when its text is in a language other than the document's.
  void MarkLanguage(pdf::Element element, const std::optional<std::string>& language) const;
  /// Gives an element /Lang, whatever the document's language.
  void SetLanguage(pdf::Element element, const std::string& language) const;
  /// The document's language, as the catalog names it; nullopt when it names none.
  const std::optional<std::string>& Language() const { return language_; }
  /// Gives a table cell its Table attributes: ColSpan and RowSpan when above 1, and the Scope
  /// ("Column", "Row") of a header cell when `scope` is not null.
  void SetCellAttributes(pdf::Element cell, int32_t columnSpan, int32_t rowSpan, const char* scope) const;
  /// Writes /MarkInfo and the role map; called once the tree is complete.
  void Finish() const;

 private:
  void WriteRoleMap() const;
  void WriteMarkInfo() const;
  /// Gives a footnote or endnote element the /ID that every Note needs, unique in the document.
  void IdentifyNote(pdf::Element element, std::string_view type) const;

  const PdfObjects& objects_;
  bool tagging_;
  const DynamicView& view_;
  std::optional<std::string> language_;
  pdf::Element root_;
  pdf::Element sect_;
  // Counts the notes identified so far; making an element does not otherwise change the writer.
  mutable int32_t notesIdentified_ = 0;
};

}  // namespace standins::engine
