/*
 * Builds the numbering tables in one pass over the children of w:numbering, then resolves style
 * links in a second step. Abstract definitions, instances and picture bullets are stored apart
 * under their own ids, and the first entry with an id wins. Definitions and overrides share
 * ReadLevel, so a level is read the same way in both.
 */
#include "standins/document/read/numbering_reader.h"

#include <algorithm>

#include "standins/document/model/numbering.h"
#include "standins/document/model/shape.h"
#include "standins/document/model/style.h"
#include "standins/document/read/drawing_reader.h"
#include "standins/document/read/properties_reader.h"
#include "standins/document/read/xml_values.h"

namespace standins::document {
namespace {

using xml::Attr;

// Bounds how many children of w:numbering are read, whatever their names.
constexpr size_t kMaxDefinitions = 50000;
/// Picture bullets take identities above those that files give their shapes, so that a bullet,
/// read before the body, never stands in for a body shape of the same number.
constexpr int64_t kPictureBulletIdentityBase = 0x7FFF0000;

// Levels count from 0, so valid values run from 0 to kListLevels - 1; for a value outside, the
// caller skips the element instead of indexing past the array.
std::optional<int32_t> LevelIndex(const pugi::xml_node& element) {
  const auto level = xml::Int32(Attr(element, "w:ilvl"));
  if (!level || *level < 0 || *level >= kListLevels) return std::nullopt;
  return level;
}

NumberingLevel ReadLevel(const pugi::xml_node& lvl) {
  NumberingLevel level;
  level.start = xml::ValInt(lvl.child("w:start")).value_or(1);
  // Format, suffix and justification are assigned only where their element is there, so that
  // NumberingLevel's own defaults stand otherwise.
  if (const pugi::xml_node format = lvl.child("w:numFmt")) level.format = Attr(format, "w:val");
  level.text = xml::Text(lvl.child("w:lvlText"), "w:val");
  level.restartAfter = xml::ValInt(lvl.child("w:lvlRestart"));
  // The presence test makes a missing w:isLgl mean off.
  level.legal = lvl.child("w:isLgl") && xml::OnOff(lvl.child("w:isLgl"));
  if (const pugi::xml_node suffix = lvl.child("w:suff")) level.suffix = Attr(suffix, "w:val");
  if (const pugi::xml_node jc = lvl.child("w:lvlJc")) level.justification = Attr(jc, "w:val");
  level.styleId = xml::Text(lvl.child("w:pStyle"), "w:val");
  level.pictureBulletId = xml::ValInt(lvl.child("w:lvlPicBulletId"));
  level.paragraph = ReadParagraphProperties(lvl.child("w:pPr"));
  level.character = ReadCharacterProperties(lvl.child("w:rPr"));
  return level;
}

AbstractNumbering ReadAbstract(const pugi::xml_node& element) {
  AbstractNumbering abstract;
  abstract.id = xml::Int32(Attr(element, "w:abstractNumId")).value_or(0);
  abstract.styleLink = xml::Text(element.child("w:styleLink"), "w:val");
  abstract.numStyleLink = xml::Text(element.child("w:numStyleLink"), "w:val");
  for (const pugi::xml_node& lvl : element.children("w:lvl")) {
    // A level given twice keeps the last one; levels not given keep their defaults.
    if (const auto index = LevelIndex(lvl)) abstract.levels[static_cast<size_t>(*index)] = ReadLevel(lvl);
  }
  return abstract;
}

NumberingInstance ReadInstance(const pugi::xml_node& element) {
  NumberingInstance instance;
  instance.id = xml::Int32(Attr(element, "w:numId")).value_or(0);
  // With -1, an instance that names no abstract numbering is not taken for one that names number
  // 0.
  instance.abstractId = xml::ValInt(element.child("w:abstractNumId")).value_or(-1);
  for (const pugi::xml_node& override : element.children("w:lvlOverride")) {
    const auto index = LevelIndex(override);
    if (!index) continue;
    const size_t slot = static_cast<size_t>(*index);
    // Start and level are overridden independently: an override may give a new start, a whole
    // level or both.
    instance.startOverride[slot] = xml::ValInt(override.child("w:startOverride"));
    if (const pugi::xml_node lvl = override.child("w:lvl")) instance.levelOverride[slot] = ReadLevel(lvl);
  }
  return instance;
}

/// An abstract numbering with w:numStyleLink takes the levels of the list its style names.
void FollowStyleLinks(const StyleSheet& styles, Numbering& numbering) {
  for (auto& [id, abstract] : numbering.abstracts) {
    if (abstract.numStyleLink.empty()) continue;
    const Style* style = styles.ById(abstract.numStyleLink);
    if (!style || !style->paragraph.numbering || !style->paragraph.numbering->numId) continue;
    const AbstractNumbering* linked = numbering.AbstractOf(*style->paragraph.numbering->numId);
    // Only a list that has no link itself is copied from. Such a list is never changed by this
    // loop, so the result does not depend on the order in which the definitions are visited.
    if (linked && linked != &abstract && linked->numStyleLink.empty()) abstract.levels = linked->levels;
  }
}

/// The picture of a w:numPicBullet, drawn in VML (w:pict) or DrawingML (w:drawing).
void ReadPictureBullet(ReadContext& context, const std::string& partName, const pugi::xml_node& element,
                       Numbering& into) {
  const auto id = xml::Int32(Attr(element, "w:numPicBulletId"));
  if (!id) return;
  pugi::xml_node picture = element.child("w:drawing");
  if (!picture) picture = element.child("w:pict");
  if (!picture) return;
  Shape* shape = ReadDrawnObject(context, partName, picture, [](const pugi::xml_node&, Shape&) {});
  if (shape == nullptr) return;
  // Masking to 16 bits keeps the sum between 0x7FFF0000 and 0x7FFFFFFF, the top of the int32
  // range: id 3 gives 0x7FFF0003.
  shape->id = kPictureBulletIdentityBase + (*id & 0xFFFF);
  into.pictureBullets.emplace(*id, shape);
}

}  // namespace

void ReadNumbering(ReadContext& context, const std::string& partName, const pugi::xml_node& numbering,
                   const StyleSheet& styles, Numbering& into) {
  size_t count = 0;
  for (const pugi::xml_node& element : numbering.children()) {
    if (++count > kMaxDefinitions) break;
    const std::string_view name = element.name();
    if (name == "w:numPicBullet") {
      ReadPictureBullet(context, partName, element, into);
    } else if (name == "w:abstractNum") {
      AbstractNumbering abstract = ReadAbstract(element);
      into.abstracts.emplace(abstract.id, std::move(abstract));
    } else if (name == "w:num") {
      NumberingInstance instance = ReadInstance(element);
      into.instances.emplace(instance.id, std::move(instance));
    }
  }
  // Must come last: a link leads through a style and an instance to an abstract numbering, and
  // these may stand later in the part than the definition that links.
  FollowStyleLinks(styles, into);
}

}  // namespace standins::document
