// Reading the font table part.
#pragma once

#include <pugixml.hpp>

namespace standins::document {

class FontTable;

/// Reads the w:font entries of w:fonts into `table`; a missing part leaves it empty.
void ReadFontTable(const pugi::xml_node& fonts, FontTable& table);

}  // namespace standins::document
