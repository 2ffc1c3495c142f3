// What a reader announces for a 3D model or a clip that the conversion embedded.
#pragma once

#include <string>

namespace vlmx {

struct MediaAnnotParams;

/// The object's own alternative text (without its "{id}:" key); else what it is: "3D model",
/// or "Media clip" with the clip's file name.
std::u16string MediaObjectDescription(const MediaAnnotParams& record);

/// Writes the description into the record's annotation (/Contents); nothing without an
/// annotation. The element around it keeps the object's own description, as a picture does.
void DescribeMediaObject(const MediaAnnotParams& record);

}  // namespace vlmx
