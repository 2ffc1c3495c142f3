// PageEditContent: a page's live content.
//
// A page has one live, cached, editable content. Acquire gives it; WriteBack writes it into the
// page's content stream; Release lets go of the caller's hold. Write-back and release come in any
// order, with or without an acquire, and a page may never be released. Writing back unchanged
// content changes nothing visible. Every call passes the caller's client id.
#pragma once

#include <cstdint>

#include "platform/pdf/handles.h"
#include "platform/pdf/operation.h"

namespace pdf {

/// The value by which a caller of the page-content operations identifies itself.
using ContentClientId = uint64_t;

}  // namespace pdf

namespace pdf::PageEditContent {

/// The page's live content (page, client id, flags 0), parsed from the page when first asked.
inline constexpr Operation<Content(Page, ContentClientId, int32_t)> Acquire{Table::PageEditContent, 1};
/// Lets go of the caller's hold on the page's content (page, client id, flags 0).
inline constexpr Operation<void(Page, ContentClientId, int32_t)> Release{Table::PageEditContent, 2};
/// Writes the page's live content back into the page (page, client id, flags 0).
inline constexpr Operation<void(Page, ContentClientId, int32_t)> WriteBack{Table::PageEditContent, 3};
/// Lets go of the parsed contents of every page of a document that the caller reads no more
/// (document, client id); what forms hold is kept. A page asked for again is parsed afresh from
/// its streams, so edits that were not written back are lost, and handles to objects of the old
/// contents name empty ones.
inline constexpr Operation<void(Document, ContentClientId)> ReleaseParsedPages{Table::PageEditContent, 4};
/// The attribute word that the content layer keeps for a page (0 when none was set).
inline constexpr Operation<int32_t(Page)> PageAttributes{Table::PageEditContent, 9};
/// Sets the content layer's attribute word of a page.
inline constexpr Operation<void(Page, int32_t)> SetPageAttributes{Table::PageEditContent, 10};

}  // namespace pdf::PageEditContent
