// The fonts a conversion shows: every face the layout shaped with, embedded once as a subset
// with its widths and ToUnicode map, and the invisible marker font.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/pdf/handles.h"
#include "standins/engine/fonts/recorded_glyphs.h"

namespace standins::layout {
class FontFace;
struct GlyphRun;
struct RunCluster;
}  // namespace standins::layout

namespace standins::engine {

class PdfObjects;

/// The name of the font that marker runs are shown in; page tagging finds markers by it.
inline constexpr const char* kMarkerFontName = "DOVovadA";
/// The resource name of the marker font.
inline constexpr const char* kMarkerResource = "FM";

/// Collects the glyphs that the drawn pages show, then writes the fonts.
class FontCatalog {
 public:
  FontCatalog();
  ~FontCatalog();
  FontCatalog(const FontCatalog&) = delete;
  FontCatalog& operator=(const FontCatalog&) = delete;

  /// Records the glyphs of a text or tab run, with the text each one shows.
  void Record(const layout::GlyphRun& run);
  /// Makes the space of `face` the one that empty paragraphs show, when no run gave one: a
  /// document that shows no glyph at all still gives its empty paragraphs white space.
  void RecordWhiteSpace(const std::shared_ptr<const layout::FontFace>& face);
  /// Records the codes of a marker run.
  void RecordMarker(const std::u16string& text);
  /// A space that an empty paragraph shows, so that its element holds white space: the
  /// resource, its code and its width in thousandths; none before any run was recorded.
  struct Space {
    std::string resource;
    uint32_t code = 0;
  };
  const Space* WhiteSpace() const { return space_.resource.empty() ? nullptr : &space_; }
  /// The resource name of a recorded face; small capitals are shown through a font of their own,
  /// whose map gives their capital glyphs the lowercase letters they stand for.
  const std::string& ResourceOf(const layout::FontFace* face, bool smallCapitals = false) const;
  /// The glyphs recorded for a face, with their widths in thousandths of the font size.
  const RecordedGlyphs& GlyphsOf(const layout::FontFace* face, bool smallCapitals = false) const;

  /// Writes every font and returns the /Font resource dictionary that all pages share.
  pdf::Object Write(const PdfObjects& objects);
  /// Whether each font names the glyphs its program holds (a CIDSet), as PDF/A-1 asks.
  void ListGlyphSets(bool on) { listGlyphSets_ = on; }

 private:
  struct Face;
  /// A face, and whether the font shows its small capitals.
  using FaceKey = std::pair<const layout::FontFace*, bool>;
  Face& FaceFor(const std::shared_ptr<const layout::FontFace>& shown, bool smallCapitals = false);
  /// A recorded face; runs come in long stretches of one face, so the last one found is kept.
  Face& Recorded(const FaceKey& key) const;
  /// Records the glyphs of a cluster of several, which show `text` together.
  void RecordCluster(const layout::GlyphRun& run, const layout::RunCluster& cluster, std::u16string_view text,
                     Face& face);
  pdf::Object WriteFace(const PdfObjects& objects, const Face& face) const;
  pdf::Object WriteMarkerFont(const PdfObjects& objects) const;

  std::map<FaceKey, std::unique_ptr<Face>> faces_;
  /// The faces in the order they were first recorded, which is the order they are written in: the
  /// map's order is that of addresses, which differ from run to run.
  std::vector<const Face*> recorded_;
  mutable FaceKey lastKey_{nullptr, false};
  mutable Face* lastFace_ = nullptr;
  std::map<uint32_t, std::u16string> markerCodes_;
  Space space_;
  bool listGlyphSets_ = false;
};

/// The single-byte code of a marker character.
uint8_t MarkerCode(char16_t character);

/// The text of each glyph of one cluster for the ToUnicode map: later glyphs take the
/// characters that the face maps to them (else the last of the first glyph's, while it has more
/// than one), the first glyph the rest of `text`.
std::vector<std::u16string> ClusterGlyphTexts(const layout::FontFace& face, std::u16string_view text,
                                              const std::vector<uint32_t>& glyphs);

}  // namespace standins::engine
