// Lists whose bullets are pictures: the engine shows the picture as an inline shape at the start
// of the item's body and names the bullet in a class of the body, in place of a label element.
#pragma once

#include <optional>
#include <string>

namespace standins::document {
class Document;
class Paragraph;
}  // namespace standins::document

namespace standins::engine {

/// "PictBulletList" followed by the number of the paragraph's picture bullet, counted from 1;
/// nothing when the paragraph's list level shows a text label.
std::optional<std::string> PictureBulletClassOf(const document::Document& document,
                                                const document::Paragraph& paragraph);

}  // namespace standins::engine
