#include "standins/engine/pages/picture_bullet.h"

#include "standins/document/model/document.h"
#include "standins/document/model/numbering.h"
#include "standins/document/model/resolve.h"

namespace standins::engine {
namespace {

constexpr const char* kPictureBulletClass = "PictBulletList";

}  // namespace

std::optional<std::string> PictureBulletClassOf(const document::Document& document,
                                                const document::Paragraph& paragraph) {
  const document::ParagraphProperties resolved = document::ResolvedParagraphProperties(document, paragraph);
  if (!resolved.numbering || !resolved.numbering->numId) return std::nullopt;
  const document::NumberingLevel* level =
      document.Lists().Level(*resolved.numbering->numId, resolved.numbering->level.value_or(0));
  if (level == nullptr || document.Lists().PictureBulletOf(*level) == nullptr) return std::nullopt;
  // Bullet ids start at 0; the class counts from 1, so that no number reads as "no picture".
  return kPictureBulletClass + std::to_string(*level->pictureBulletId + 1);
}

}  // namespace standins::engine
