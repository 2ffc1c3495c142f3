// Choosing the branch of mc:AlternateContent that the reader understands.
#pragma once

#include <pugixml.hpp>

namespace standins::document {

/// The mc:Choice whose requirements the reader meets (DrawingML shapes, groups, canvases, Word 2010
/// markup), else the mc:Fallback; an empty node when neither is there.
pugi::xml_node ChosenBranch(const pugi::xml_node& alternateContent);

}  // namespace standins::document
