// DocAlternatesPrivate: alternate presentations of page content.
#pragma once

#include "platform/pdf/handles.h"
#include "platform/pdf/operation.h"

namespace pdf::DocAlternatesPrivate {

/// A raster (PNG) alternate of a container's content on a page under a file name; the null
/// object when it cannot be made.
inline constexpr Operation<Object(ContentObject, Page, HostText)> NewRasterAlternate{
    Table::DocAlternatesPrivate, 53};

}  // namespace pdf::DocAlternatesPrivate
