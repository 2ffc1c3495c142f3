// A printed copy: the document drawn as the engine draws it, untagged, with its form fields as
// widgets, written to a PDF file.
#pragma once

#include <stdexcept>
#include <string>

namespace com {
class IDispatch;
}

namespace standins::printer {

/// A print that could not be made; says why.
class PrintFailed : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// What a print leaves of the glyphs of the document's layout.
enum class GlyphsAfterPrint {
  kRelease,
  /// Kept for a print of the same document that follows: it lays out again only what changed.
  kKeepForNextPrint,
};

/// Prints the Word document (which answers the engine's document source) into `windowsPath`;
/// throws PrintFailed, or the library's error, when no file could be written.
void WritePrintedCopy(com::IDispatch* document, const std::u16string& windowsPath,
                      GlyphsAfterPrint glyphs = GlyphsAfterPrint::kRelease);

/// Lets go of the glyphs that a print kept for a next print of `document` that will not come.
void ReleaseKeptGlyphs(com::IDispatch* document);

/// Lets go of the whole layout of `document` once the prints are made and nothing will ask
/// where its text lies; a later question lays the document out again.
void ReleaseLayout(com::IDispatch* document);

}  // namespace standins::printer
