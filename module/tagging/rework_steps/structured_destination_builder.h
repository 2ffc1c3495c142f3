// The inputs of the structure-destination steps, gathered once the structure tree is reworked:
// where Word's cross-references, contents entries and bookmarks lie, and which structure element
// each of their paragraphs became.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "module/capture/scan_records.h"
#include "platform/com/dispatch_client.h"
#include "platform/pdf/handles.h"

namespace vlmx {

class TaggingContext;

/// Cross-references by Word's 1-based page number.
using XRefEntriesByPage = std::map<int32_t, std::vector<XRefEntry>>;
/// Structure elements by the locator of the paragraph they were made for.
using ElementsByLocator = std::map<std::u16string, pdf::Element>;
/// Word bookmark positions by the locator of their first paragraph.
using BookmarkPositions = std::unordered_map<std::u16string, BookmarkPosition>;
/// Page heights in points by 0-based page index.
using PageHeights = std::unordered_map<int32_t, float>;

/// What the link, contents-entry and outline steps read. The tables belong to the tagging
/// context; the builder only points at them and fills its page heights.
struct StructuredDestinationBuilder {
  XRefEntriesByPage* xrefEntriesByPage = nullptr;
  ElementsByLocator* xrefElements = nullptr;
  ElementsByLocator* bookmarkElements = nullptr;
  BookmarkPositions* bookmarkPositions = nullptr;
  std::map<std::u16string, std::u16string>* tocEntryTargets = nullptr;
  std::vector<std::u16string>* tocEntryLocators = nullptr;
  pdf::Document pdfDocument;
  com::Dispatch wordDocument;
  /// The positions that bookmarkPositions points at: the marking's destination positions, with
  /// the Word scan's bookmark records in place of those of the same paragraph.
  BookmarkPositions m_positions;
  /// Filled by AddStructuredDestinations for every page before the outline step reads it.
  PageHeights m_pageHeights;
};

/// A builder over the tagging context's tables and its PDF and Word documents.
std::unique_ptr<StructuredDestinationBuilder> MakeStructuredDestinationBuilder(TaggingContext& context);

/// Hands the context's styler a new builder when links or outline items are to get structure
/// destinations (the styler's or the context's switch); nothing without a styler.
void PrepareStructuredDestinations(TaggingContext& context);

/// The builder that the structure pass handed to the context's styler; null when none.
StructuredDestinationBuilder* StructuredDestinationBuilderOf(const TaggingContext& context);

}  // namespace vlmx
