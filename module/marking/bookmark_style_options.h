// The add-in's bookmark style list, read through its style-options object by dispatch id.
#pragma once

#include <cstdint>
#include <string>

#include "module/include/conversion_context.h"

namespace vlmx::marking {

/// Method 9: the next style name of the list; empty at its end.
std::u16string NextBookmarkStyle(const CConversionContext& context);
/// Method 7: whether the add-in flags the style.
bool BookmarkStyleFlag(const CConversionContext& context, const std::u16string& name);
/// Property 6: the bookmark level of the style.
int32_t BookmarkStyleLevel(const CConversionContext& context, const std::u16string& name);

}  // namespace vlmx::marking
