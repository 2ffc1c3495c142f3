// Member tables of Word's objects: every property can also be called as a method, and every
// method with a result read as a property, as Word's own dispatch allows.
#pragma once

#include <string_view>
#include <vector>

#include "platform/com/member_table.h"

namespace standins::word {

/// The entries with each getter also bound as a method and each method as a getter.
std::vector<com::MemberEntry> EitherWay(std::vector<com::MemberEntry> entries);

}  // namespace standins::word
