// Writing borders, shading and frames back as their elements.
#pragma once

#include <pugixml.hpp>

#include "standins/document/model/border.h"
#include "standins/document/model/paragraph_properties.h"

namespace standins::document {

/// Appends one border line named `name` (w:top, w:bdr, ...) to `parent`.
void WriteBorder(pugi::xml_node parent, const char* name, const Border& border);
/// Appends a paragraph's w:pBdr with the sides that are set; nothing when none is.
void WriteParagraphBorders(pugi::xml_node parent, const BorderSet& borders);
/// Appends w:shd to `parent`.
void WriteShading(pugi::xml_node parent, const Shading& shading);
/// Appends w:framePr to `parent`.
void WriteFrame(pugi::xml_node parent, const Frame& frame);

}  // namespace standins::document
