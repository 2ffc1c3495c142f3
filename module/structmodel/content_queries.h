// What an element's content holds: paths, images, object references and link annotations.
// Each walk opens one host frame per kid or object, so that a host error loses only that one.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/pdf/handles.h"

namespace vlmx {

/// The first path object in an element's marked content, in kid order; none when there is none.
pdf::ContentObject FindFirstPathObject(pdf::Element element);

/// Whether an element's marked content holds a path.
bool ContainsPathObject(pdf::Element element);

/// The first path object of a content, searching nested containers; none when there is none.
pdf::ContentObject FindFirstPathInContent(pdf::Content content);

/// Whether an element or one of its element kids has an object-reference kid.
bool ContainsObjectReference(pdf::Element element);

/// Appends the link annotations that the element's own object-reference kids refer to.
void CollectLinkAnnotRefs(pdf::Element element, std::vector<pdf::Annotation>& out);

/// Whether an element's marked content holds anything that is not an image.
bool HasNonImageContent(pdf::Element element);

/// Whether a content holds anything that is not an image (a container always counts).
bool ContentHasNonImage(pdf::Content content);

/// Whether one content of an element's marked content holds two images.
bool HasTwoImagesInOneContent(pdf::Element element);

/// Whether a content holds two images at its own level.
bool ContentHasTwoImages(pdf::Content content);

/// Adds the run at an index of one text object at the end of another; a host error is swallowed.
void AppendContentElement(pdf::ContentObject source, int32_t index, pdf::ContentObject target);

}  // namespace vlmx
