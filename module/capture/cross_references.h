// Cross-reference fields and hyperlinks of the document: where each stands on its page, which
// paragraph it leads to, the table-of-contents entries and the marker keys of hyperlinks.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/com/hresult.h"
#include "platform/word/forward.h"

namespace vlmx {

class TaggingContext;

/// Marker numbers handed out per paragraph locator during one run.
using HyperlinkMarkerCounts = std::map<std::string, int32_t>;

/// Walks the document's fields and records the REF, PAGEREF and in-document HYPERLINK targets
/// when the cross-reference link option is on. E_FAIL when some field's handling failed.
com::HRESULT CollectCrossReferences(TaggingContext& context);

/// Gives a hyperlink in text or on an inline shape its key: locator + "#h" + n. Errors are
/// swallowed; the hyperlink then has no marker.
void RecordHyperlinkMarker(TaggingContext& context, const word::Hyperlink& hyperlink,
                           HyperlinkMarkerCounts& counts);

/// The bookmark that a lower-case REF or PAGEREF field code names, trimmed; empty when none.
std::u16string BookmarkNameOfFieldCode(std::u16string_view lowerCaseCode);

}  // namespace vlmx
