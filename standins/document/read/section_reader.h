// Reading a section's properties, with the header and footer parts it names.
#pragma once

#include <string>

#include <pugixml.hpp>

#include "standins/document/model/section.h"

namespace standins::document {

struct ReadContext;

/// Reads w:sectPr; header and footer parts are read into their stories on first reference.
Section ReadSection(ReadContext& context, const std::string& partName, const pugi::xml_node& sectPr);

}  // namespace standins::document
