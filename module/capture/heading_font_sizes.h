// The font sizes of the document's heading styles, handed to the heading detector.
#pragma once

#include <functional>
#include <string>

namespace vlmx {

class TaggingContext;

/// Receives a heading style's key ("H1" to "H6") and its font size in points; the heading
/// detector keeps the first size given for a key.
using HeadingFontSizeSink = std::function<void(std::string key, double size)>;

/// Reads the sizes of "Heading 1" to "Heading 6" and hands each to `sink`. A Word error (a
/// document without one of the styles) ends the step and passes to the caller.
void CollectHeadingFontSizes(TaggingContext& context, const HeadingFontSizeSink& sink);

/// The detector's key of a heading style name: "Heading " replaced by "H".
std::string HeadingStyleKey(const std::string& styleName);

}  // namespace vlmx
