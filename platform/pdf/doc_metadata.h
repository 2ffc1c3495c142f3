// DocMetadata: the XMP packet of a document.
#pragma once

#include <cstdint>

#include "platform/pdf/handles.h"
#include "platform/pdf/operation.h"

namespace pdf::DocMetadata {

/// The document's XMP packet as a new text object; none when it has none.
inline constexpr Operation<HostText(Document)> XmpPacket{Table::DocMetadata, 1};
/// Replaces the document's XMP packet.
inline constexpr Operation<void(Document, HostText)> SetXmpPacket{Table::DocMetadata, 2};
/// Sets a simple XMP property (document, namespace URI, prefix, property name, value).
inline constexpr Operation<void(Document, HostText, HostText, HostText, HostText)> SetXmpProperty{
    Table::DocMetadata, 9};
/// Sets an XMP property with options (document, namespace URI, prefix, property name, options 0,
/// value).
inline constexpr Operation<void(Document, HostText, HostText, HostText, int32_t, HostText)>
    SetXmpPropertyWith{Table::DocMetadata, 13};

}  // namespace pdf::DocMetadata
