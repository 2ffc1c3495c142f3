// Lists: abstract numberings with their levels, the instances that paragraphs name, and overrides.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "standins/document/model/character_properties.h"
#include "standins/document/model/paragraph_properties.h"

namespace standins::document {

class Shape;

inline constexpr int32_t kListLevels = 9;

/// One level of a list.
struct NumberingLevel {
  int32_t start = 1;
  std::string format = "decimal";       ///< "decimal", "lowerLetter", "upperRoman", "bullet", "none", ...
  std::u16string text;                  ///< the label pattern, "%1." for level 1 and so on
  std::optional<int32_t> restartAfter;  ///< w:lvlRestart: restart after this (1-based) level
  bool legal = false;
  std::string suffix = "tab";  ///< "tab", "space", "nothing"
  std::string justification = "left";
  std::u16string styleId;
  std::optional<int32_t> pictureBulletId;  ///< w:lvlPicBulletId: the picture shown as the bullet
  ParagraphProperties paragraph;
  CharacterProperties character;
};

/// An abstract numbering: the levels that instances share.
struct AbstractNumbering {
  int32_t id = 0;
  std::array<NumberingLevel, kListLevels> levels;
  std::u16string styleLink, numStyleLink;
};

/// A numbering instance (w:num): the id paragraphs name, with its overrides.
struct NumberingInstance {
  int32_t id = 0;
  int32_t abstractId = 0;
  std::array<std::optional<int32_t>, kListLevels> startOverride;
  std::array<std::optional<NumberingLevel>, kListLevels> levelOverride;
};

/// The numbering part.
class Numbering {
 public:
  std::map<int32_t, AbstractNumbering> abstracts;
  std::map<int32_t, NumberingInstance> instances;
  /// The pictures of w:numPicBullet by their id; the document owns the shapes.
  std::map<int32_t, const Shape*> pictureBullets;

  /// The level a paragraph of instance `numId` at `level` uses, overrides applied; null when unknown.
  const NumberingLevel* Level(int32_t numId, int32_t level) const;
  /// The abstract numbering of an instance, following numStyleLink; null when unknown.
  const AbstractNumbering* AbstractOf(int32_t numId) const;
  /// The picture a level shows in place of its bullet text; null when it shows text.
  const Shape* PictureBulletOf(const NumberingLevel& level) const;
};

/// Formats `value` in a list number format ("decimal", "upperRoman", ...); bullets give "".
std::u16string FormatListNumber(int32_t value, std::string_view format);

}  // namespace standins::document
