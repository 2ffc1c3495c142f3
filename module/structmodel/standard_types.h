// The standard structure types of PDF 1.7, which a role map may never remap.
#pragma once

#include <string_view>

namespace vlmx {

/// Whether `type` is one of PDF 1.7's standard structure types. An element of such a type is
/// read by that type alone, so a Word style carrying the same name may neither rename an
/// element to it nor map it to another role.
bool IsStandardStructureType(std::string_view type);

}  // namespace vlmx
