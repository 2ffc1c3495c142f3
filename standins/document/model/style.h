// Styles: paragraph, character, table and numbering styles with their basedOn chains.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "standins/document/model/character_properties.h"
#include "standins/document/model/paragraph_properties.h"
#include "standins/document/model/raw_xml.h"
#include "standins/document/model/table.h"

namespace standins::document {

enum class StyleType : uint8_t { Paragraph, Character, Table, Numbering };

/// The regions of a table that a table style can format apart (w:tblStylePr types).
enum class TableRegion : uint8_t {
  WholeTable,
  FirstRow,
  LastRow,
  FirstColumn,
  LastColumn,
  OddRowBand,
  EvenRowBand,
  OddColumnBand,
  EvenColumnBand,
  NorthWestCell,
  NorthEastCell,
  SouthWestCell,
  SouthEastCell
};

/// What a table style does to one region.
struct ConditionalFormat {
  TableRegion region = TableRegion::WholeTable;
  ParagraphProperties paragraph;
  CharacterProperties character;
  TableProperties table;
  RowProperties row;
  CellProperties cell;
};

/// A style. `basedOn` is resolved when the styles are read; chains never loop.
struct Style {
  std::u16string id, name;
  StyleType type = StyleType::Paragraph;
  std::u16string basedOnId, nextId, linkId;
  const Style* basedOn = nullptr;
  bool isDefault = false;
  bool custom = false;
  bool hidden = false;
  /// Made by the model for a built-in name the file lacks; saving adds it to the styles part.
  bool synthetic = false;
  ParagraphProperties paragraph;
  CharacterProperties character;
  TableProperties table;
  RowProperties row;
  CellProperties cell;
  std::vector<ConditionalFormat> conditions;
  RawXml source;

  /// The name as Word shows it: built-in names capitalised ("heading 1" reads "Heading 1").
  std::u16string WordName() const;
};

/// The styles of a document, with look-up by id and by name, and the built-ins.
class StyleSheet {
 public:
  /// Document defaults (w:docDefaults).
  ParagraphProperties defaultParagraph;
  CharacterProperties defaultCharacter;

  Style& Add(std::unique_ptr<Style> style);
  const Style* ById(std::u16string_view id) const;
  /// By name, ignoring case. A built-in name that the file lacks ("Heading 1", "FollowedHyperlink",
  /// ...) is made on demand, under Word's capitalised name.
  const Style* ByName(std::u16string_view name);
  /// The default style of a type (w:default="1"), or null.
  const Style* DefaultOf(StyleType type) const;
  const std::vector<std::unique_ptr<Style>>& All() const { return styles_; }
  /// Resolves every basedOn and cuts links that would close a loop or exceed the depth limit.
  void LinkChains();
  /// Whether `name` is one of Word's built-in style names.
  static bool IsBuiltInName(std::u16string_view name);

 private:
  const Style* MakeBuiltIn(std::u16string_view name);
  /// The character style linked to the paragraph style that `name` less " Char" names.
  const Style* LinkedCharacterHalf(std::u16string_view name) const;

  std::vector<std::unique_ptr<Style>> styles_;
  std::unordered_map<std::u16string, const Style*> byId_;
};

}  // namespace standins::document
