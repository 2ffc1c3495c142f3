// A TrueType or OpenType font file opened with HarfBuzz: glyphs, advances, metrics and subsets.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

struct hb_blob_t;
struct hb_face_t;
struct hb_font_t;

namespace standins::pdflib {

/// One face of a font file.
class FontFile {
 public:
  /// Opens a face; raises kFileNotFound or kBadArgument (not a font).
  static std::shared_ptr<FontFile> Open(const std::string& path, uint32_t faceIndex = 0);
  /// Reads the first face of a font program held in memory, such as an embedded font's stream;
  /// raises kBadArgument when it holds no glyphs.
  static std::shared_ptr<FontFile> FromBytes(const std::string& bytes);
  ~FontFile();
  FontFile(const FontFile&) = delete;
  FontFile& operator=(const FontFile&) = delete;

  /// The glyph of a character, or 0 (.notdef).
  uint32_t GlyphOf(char32_t character) const;
  /// Whether the face draws something for a glyph: false for one without an outline, such as a
  /// glyph that a subset left out.
  bool HasOutline(uint32_t glyph) const;
  /// A glyph's advance in thousandths of the em.
  double AdvanceOf(uint32_t glyph) const;
  /// Vertical metrics and the bounding box, in thousandths of the em.
  double Ascent() const;
  double Descent() const;
  double CapHeight() const;
  double ItalicAngle() const;
  void BoundingBox(double& left, double& bottom, double& right, double& top) const;
  /// The PostScript name, without characters that a PDF name should not hold.
  std::string PostScriptName() const;
  /// Whether the outlines are CFF (an OpenType font) rather than TrueType glyphs.
  bool HasCffOutlines() const;
  bool IsFixedPitch() const;
  /// The bytes of a subset holding the glyphs (and .notdef) under their old numbers.
  std::string Subset(const std::set<uint32_t>& glyphs) const;
  hb_font_t* Font() const { return font_; }

 private:
  FontFile(hb_blob_t* blob, hb_face_t* face, hb_font_t* font);

  hb_blob_t* blob_;
  hb_face_t* face_;
  hb_font_t* font_;
  double unitsPerEm_;
};

}  // namespace standins::pdflib
