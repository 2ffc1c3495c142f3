// The bookmark and media pass over the engine's PDF.
#pragma once

namespace vlmx {

class CConversionContext;
class MediaRecordStore;

/// Stores the page count in the marking state and, when the element tables hold entries, writes
/// the Word document's bookmarks (with Word-bookmark placement, the PDF's first earlier bookmark
/// moves after the new ones). Then, when the marking holds media records or `mediaPages` holds
/// page entries, writes the media annotations left for after the print; null `mediaPages`
/// skips them. A mail-merge batch then gets its record markers counted. Host errors reach the
/// caller's frame.
void PostProcessPrintedPdf(CConversionContext& context, MediaRecordStore* mediaPages);

}  // namespace vlmx
