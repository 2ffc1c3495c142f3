// The conversion settings that the marking passes read, under the names the passes give them.
#pragma once

#include <cstdint>

#include "module/include/conversion_context.h"

namespace vlmx::marking {

/// The request's context; the marking runs only inside a request, so its absence is an error.
CConversionContext& Request();

/// Links to places in the document (setting 0x0d).
inline bool CrossReferenceLinkOption(const CConversionContext& c) { return c.settings.bookmarkOptionA != 0; }
/// Web links (setting 0x0f).
inline bool HyperlinkOption(const CConversionContext& c) { return c.settings.bookmarkOptionB != 0; }
/// Links to files (setting 0x10).
inline bool ThirdLinkOption(const CConversionContext& c) { return c.settings.bookmarkOptionC != 0; }
/// Footnote and endnote links (setting 0x11).
inline bool NoteLinkOption(const CConversionContext& c) { return c.settings.footnoteLinks != 0; }
/// Comments become annotations (setting 0x09).
inline bool CommentOption(const CConversionContext& c) { return c.settings.comments != 0; }
/// Tagged PDF (setting 0x29).
inline bool TaggingOption(const CConversionContext& c) { return c.settings.tagging != 0; }
/// Inline structure elements (setting 0x56).
inline bool InlineStructureOption(const CConversionContext& c) { return c.settings.setting0x56 != 0; }
/// The document may be edited; cleared when its editing is restricted.
inline bool Editable(const CConversionContext& c) { return c.settings.structurePassSwitch != 0; }
/// Rich media and 3D annotations are wanted and possible.
inline bool RichMediaOption(const CConversionContext& c) { return c.settings.richMediaSupported != 0; }
inline bool ThreeDOption(const CConversionContext& c) { return c.settings.threeDSupported != 0; }
/// Bookmarks from styles, from Word bookmarks, and from headings.
inline bool StyleBookmarkSetting(const CConversionContext& c) {
  return c.settings.bookmarkOptionIndexed0 != 0;
}
inline bool WordBookmarkSetting(const CConversionContext& c) {
  return c.settings.bookmarkOptionIndexed3 != 0;
}
/// Marking mode 2: only the user's selection is converted.
inline constexpr int32_t kMarkingThroughSelection = 2;
inline bool MarksSelectionOnly(const CConversionContext& c) {
  return c.settings.markingMode == kMarkingThroughSelection;
}
/// The bookmark mode in which new top-level bookmarks follow page order.
inline constexpr int32_t kBookmarkModePageOrder = 1;
/// The Word versions the passes test.
inline constexpr int32_t kWord2000 = 9;
inline constexpr int32_t kWord2007 = 12;
inline constexpr int32_t kWord2013 = 15;
inline int32_t WordVersion(const CConversionContext& c) { return c.settings.wordMajorVersion; }
/// Whether a 1-based page lies in the converted page range (every page when the last is -1).
inline bool InPageRange(const CConversionContext& c, int32_t page) {
  return c.settings.lastPage == -1 || (page >= c.settings.firstPage && page <= c.settings.lastPage);
}

}  // namespace vlmx::marking
