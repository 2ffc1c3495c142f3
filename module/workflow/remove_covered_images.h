// Removing flattened images that a later image of the same page covers.
#pragma once

namespace vlmx {

struct FlattenContext;

/// Marks each replacement whose box a later one contains (equal boxes cover nothing) and removes
/// the covered images, last first, with a container that they leave empty.
void RemoveCoveredImages(FlattenContext& context);

}  // namespace vlmx
