// PDF/A and PDF/UA identification in the XMP packet, and the add-in's block of extension schemas.
#pragma once

#include <cstdint>
#include <string>

#include "platform/pdf/handles.h"

namespace vlmx {

/// For conformance codes 1 to 6 writes pdfaid:part ((code + 1) / 2) and pdfaid:conformance ("A"
/// for odd codes, "B" for even ones); other codes write nothing. Errors are swallowed.
void WritePdfaIdentification(pdf::Document document, int32_t code);

/// When `on`, writes pdfuaid:part "1" and pdfuaid:conformance "B" and turns the catalog's
/// DisplayDocTitle on. Errors reach the caller.
void WritePdfuaIdentification(pdf::Document document, bool on);

/// Inserts an XML block right before the packet's "</rdf:RDF>"; a packet that is missing, empty
/// or has no such tag is left as it is. Host errors are swallowed.
void InsertIntoXmpPacket(pdf::Document document, std::u16string block);

/// New annotation flags: (current | set) & ~clear.
void ModifyAnnotFlags(pdf::Annotation annotation, int32_t set, int32_t clear);

}  // namespace vlmx
