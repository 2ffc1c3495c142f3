/*
 * Opens one face through HarfBuzz, from a path or from bytes, and answers questions about its
 * glyphs and metrics or cuts a subset from it. Both factories turn away a face without glyphs
 * before they hand the blob, face and font to the private constructor, which takes over their
 * release. The constructor scales the font to its em, so positions arrive in font units and the
 * getters turn them into thousandths. That scale has to stay as it is, or the advances, metrics
 * and box would all be wrong.
 */
#include "standins/pdflib/fonts/font_file.h"

#include <hb-ot.h>
#include <hb-subset.h>
#include <hb.h>

#include <filesystem>

#include "standins/pdflib/errors/host_error.h"

namespace standins::pdflib {
namespace {

/// A HarfBuzz object released at the end of its scope.
template <typename T, void (*Destroy)(T*)>
struct Scoped {
  // Copying is deleted so that one reference is released once. A null value may be held, as
  // HarfBuzz's destroy functions ignore null; this lets Subset wrap a result first and test it
  // afterwards.
  explicit Scoped(T* value) : value(value) {}
  ~Scoped() { Destroy(value); }
  Scoped(const Scoped&) = delete;
  Scoped& operator=(const Scoped&) = delete;
  T* value;
};

// The fallback is in font units like the value, since callers convert the result: for an em of
// 2048 without a cap height, 2048 * 0.7 = 1433.6 becomes 700.
double OtMetric(hb_font_t* font, hb_ot_metrics_tag_t tag, double fallback) {
  hb_position_t value = 0;
  return hb_ot_metrics_get_position(font, tag, &value) ? value : fallback;
}

}  // namespace

std::shared_ptr<FontFile> FontFile::Open(const std::string& path, uint32_t faceIndex) {
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(path, ignored)) Raise(ErrorCode::kFileNotFound, "font file: " + path);
  hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
  if (blob == nullptr) Raise(ErrorCode::kFileNotFound, "font file: " + path);
  hb_face_t* face = hb_face_create(blob, faceIndex);
  // HarfBuzz returns an empty face, not null, for data that it cannot read, so the glyph count is
  // what tells a font from other files. Raise leaves the function, so both objects are released
  // first.
  if (hb_face_get_glyph_count(face) == 0) {
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    Raise(ErrorCode::kBadArgument, "font file: no glyphs in " + path);
  }
  hb_font_t* font = hb_font_create(face);
  return std::shared_ptr<FontFile>(new FontFile(blob, face, font));
}

std::shared_ptr<FontFile> FontFile::FromBytes(const std::string& bytes) {
  // The bytes are duplicated because the face reads its tables from the blob long after the
  // caller's string may be gone.
  hb_blob_t* blob = hb_blob_create_or_fail(bytes.data(), static_cast<unsigned>(bytes.size()),
                                           HB_MEMORY_MODE_DUPLICATE, nullptr, nullptr);
  if (blob == nullptr) throw std::bad_alloc();
  hb_face_t* face = hb_face_create(blob, 0);
  if (hb_face_get_glyph_count(face) == 0) {
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    Raise(ErrorCode::kBadArgument, "font program: no glyphs");
  }
  return std::shared_ptr<FontFile>(new FontFile(blob, face, hb_font_create(face)));
}

FontFile::FontFile(hb_blob_t* blob, hb_face_t* face, hb_font_t* font)
    : blob_(blob), face_(face), font_(font), unitsPerEm_(hb_face_get_upem(face)) {
  // Metrics come in font units; scaling by the em gives them in thousandths after division.
  hb_font_set_scale(font_, static_cast<int>(unitsPerEm_), static_cast<int>(unitsPerEm_));
}

FontFile::~FontFile() {
  hb_font_destroy(font_);
  hb_face_destroy(face_);
  hb_blob_destroy(blob_);
}

uint32_t FontFile::GlyphOf(char32_t character) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(font_, character, &glyph) ? glyph : 0;
}

bool FontFile::HasOutline(uint32_t glyph) const {
  hb_glyph_extents_t extents{};
  // A space has an advance but empty extents, so it counts as having no outline.
  return hb_font_get_glyph_extents(font_, glyph, &extents) && extents.width != 0 && extents.height != 0;
}

double FontFile::AdvanceOf(uint32_t glyph) const {
  return hb_font_get_glyph_h_advance(font_, glyph) * 1000.0 / unitsPerEm_;
}

double FontFile::Ascent() const {
  return OtMetric(font_, HB_OT_METRICS_TAG_HORIZONTAL_ASCENDER, unitsPerEm_ * 0.8) * 1000.0 / unitsPerEm_;
}

double FontFile::Descent() const {
  return OtMetric(font_, HB_OT_METRICS_TAG_HORIZONTAL_DESCENDER, -unitsPerEm_ * 0.2) * 1000.0 / unitsPerEm_;
}

double FontFile::CapHeight() const {
  return OtMetric(font_, HB_OT_METRICS_TAG_CAP_HEIGHT, unitsPerEm_ * 0.7) * 1000.0 / unitsPerEm_;
}

double FontFile::ItalicAngle() const { return hb_style_get_value(font_, HB_STYLE_TAG_SLANT_ANGLE); }

void FontFile::BoundingBox(double& left, double& bottom, double& right, double& top) const {
  // Starting from zero keeps the origin inside the box, even when every glyph lies to one side of
  // it.
  left = bottom = right = top = 0;
  const unsigned count = hb_face_get_glyph_count(face_);
  for (unsigned glyph = 0; glyph < count; ++glyph) {
    hb_glyph_extents_t extents{};
    if (!hb_font_get_glyph_extents(font_, glyph, &extents)) continue;
    left = std::min(left, extents.x_bearing * 1000.0 / unitsPerEm_);
    right = std::max(right, (extents.x_bearing + extents.width) * 1000.0 / unitsPerEm_);
    top = std::max(top, extents.y_bearing * 1000.0 / unitsPerEm_);
    // The extents' height is negative, as it runs down from the top bearing: 1400 with a height of
    // -1800 ends at -400.
    bottom = std::min(bottom, (extents.y_bearing + extents.height) * 1000.0 / unitsPerEm_);
  }
}

std::string FontFile::PostScriptName() const {
  char buffer[128] = {};
  unsigned size = sizeof buffer;
  hb_ot_name_get_utf8(face_, HB_OT_NAME_ID_POSTSCRIPT_NAME, HB_LANGUAGE_INVALID, &size, buffer);
  std::string name;
  for (const char* c = buffer; *c != '\0'; ++c) {
    if (*c > ' ' && *c < 0x7F && std::string_view("()<>[]{}/%#").find(*c) == std::string_view::npos)
      name += *c;
  }
  return name.empty() ? "Font" : name;
}

bool FontFile::HasCffOutlines() const {
  Scoped<hb_blob_t, hb_blob_destroy> table(hb_face_reference_table(face_, HB_TAG('C', 'F', 'F', ' ')));
  return hb_blob_get_length(table.value) > 0;
}

bool FontFile::IsFixedPitch() const {
  const unsigned count = std::min(hb_face_get_glyph_count(face_), 256u);
  // Glyph 0 and glyphs without an advance are passed over. Advances 600, 0, 600 give true, 600, 0,
  // 650 give false, and a face with no advance at all gives false because this stays -1.
  hb_position_t first = -1;
  for (unsigned glyph = 1; glyph < count; ++glyph) {
    const hb_position_t advance = hb_font_get_glyph_h_advance(font_, glyph);
    if (advance == 0) continue;
    if (first >= 0 && advance != first) return false;
    first = advance;
  }
  return first > 0;
}

std::string FontFile::Subset(const std::set<uint32_t>& glyphs) const {
  Scoped<hb_subset_input_t, hb_subset_input_destroy> input(hb_subset_input_create_or_fail());
  if (input.value == nullptr) throw std::bad_alloc();
  hb_set_t* keep = hb_subset_input_glyph_set(input.value);
  hb_set_add(keep, 0);
  for (uint32_t glyph : glyphs) hb_set_add(keep, glyph);
  // Kept glyphs hold their numbers, so codes already written in page content still reach the same
  // outlines.
  hb_subset_input_set_flags(input.value, HB_SUBSET_FLAGS_RETAIN_GIDS);
  Scoped<hb_face_t, hb_face_destroy> subset(hb_subset_or_fail(face_, input.value));
  if (subset.value == nullptr) Raise(ErrorCode::kGeneral, "font subset failed");
  Scoped<hb_blob_t, hb_blob_destroy> bytes(hb_face_reference_blob(subset.value));
  unsigned length = 0;
  const char* data = hb_blob_get_data(bytes.value, &length);
  // The string copies the data before the blob that owns it is released.
  return std::string(data, length);
}

}  // namespace standins::pdflib
