// The hyperlink of a floating shape after the first print: its target, made absolute against
// the hyperlink base, and for a place inside the document the page and box it leads to.
#pragma once

#include <string>
#include <string_view>

#include "platform/word/forward.h"

namespace vlmx {

class CShapeLink;
class DocPrepContext;

/// A relative file address joined to the hyperlink base: "/" between them for a URL base, "\"
/// otherwise, none added when the base ends or the address begins with it.
std::u16string JoinShapeLinkBase(std::u16string_view base, std::u16string_view address);

/// Fills the link from the shape's hyperlink. A shape without one keeps an empty target; Word's
/// failures are passed over.
void ReadFloatingShapeLink(DocPrepContext& context, const word::Shape& shape, CShapeLink& link);

}  // namespace vlmx
