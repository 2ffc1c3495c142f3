#include "standins/engine/fonts/font_subset.h"

#include <hb-subset.h>
#include <hb.h>

#include <memory>
#include <stdexcept>

namespace standins::engine {
namespace {

struct BlobDeleter {
  void operator()(hb_blob_t* blob) const { hb_blob_destroy(blob); }
};
struct FaceDeleter {
  void operator()(hb_face_t* face) const { hb_face_destroy(face); }
};
struct InputDeleter {
  void operator()(hb_subset_input_t* input) const { hb_subset_input_destroy(input); }
};
using Blob = std::unique_ptr<hb_blob_t, BlobDeleter>;
using Face = std::unique_ptr<hb_face_t, FaceDeleter>;
using Input = std::unique_ptr<hb_subset_input_t, InputDeleter>;

std::string PostScriptName(hb_face_t* face) {
  char buffer[128];
  unsigned int size = sizeof buffer;
  if (hb_ot_name_get_utf8(face, HB_OT_NAME_ID_POSTSCRIPT_NAME, HB_LANGUAGE_INVALID, &size, buffer) == 0) {
    return "Font";
  }
  std::string name;
  for (char c : std::string(buffer)) {
    // A PDF name of a font keeps to printable ASCII without delimiters.
    if (c > 32 && c < 127 && std::string_view("()<>[]{}/%#").find(c) == std::string_view::npos) name += c;
  }
  return name.empty() ? "Font" : name;
}

Input SubsetInput(const std::set<uint32_t>& glyphs) {
  Input input(hb_subset_input_create_or_fail());
  if (!input) throw std::runtime_error("cannot subset a font");
  hb_set_t* kept = hb_subset_input_glyph_set(input.get());
  hb_set_add(kept, 0);
  for (uint32_t glyph : glyphs) hb_set_add(kept, glyph);
  // Glyph ids stay as the layout shaped them, so the content can show them directly.
  hb_subset_input_set_flags(input.get(), HB_SUBSET_FLAGS_RETAIN_GIDS | HB_SUBSET_FLAGS_NO_HINTING);
  return input;
}

uint32_t ReadBigEndian(const char* data, int bytes) {
  uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) value = (value << 8) | static_cast<uint8_t>(data[i]);
  return value;
}

/// The glyphs of a TrueType program that have outline data, from its 'loca' table: composite
/// glyphs bring their parts into the subset.
std::set<uint32_t> GlyphsWithOutlines(hb_face_t* face, uint32_t glyphCount) {
  std::set<uint32_t> present;
  const Blob head(hb_face_reference_table(face, HB_TAG('h', 'e', 'a', 'd')));
  const Blob loca(hb_face_reference_table(face, HB_TAG('l', 'o', 'c', 'a')));
  unsigned int headLength = 0, locaLength = 0;
  const char* headData = hb_blob_get_data(head.get(), &headLength);
  const char* locaData = hb_blob_get_data(loca.get(), &locaLength);
  constexpr unsigned int kIndexToLocFormat = 50;
  if (headLength < kIndexToLocFormat + 2 || locaData == nullptr) return present;
  const int entry = ReadBigEndian(headData + kIndexToLocFormat, 2) == 0 ? 2 : 4;
  for (uint32_t glyph = 0; glyph < glyphCount && (glyph + 2) * entry <= locaLength; ++glyph) {
    const uint32_t start = ReadBigEndian(locaData + glyph * entry, entry);
    const uint32_t end = ReadBigEndian(locaData + (glyph + 1) * entry, entry);
    if (end > start) present.insert(glyph);
  }
  return present;
}

/// The glyph ids the subset holds, one bit each: glyph 0, every glyph asked for and, in a
/// TrueType program, every glyph with an outline.
std::string GlyphSetBits(hb_face_t* subset, const std::set<uint32_t>& glyphs) {
  const uint32_t glyphCount = hb_face_get_glyph_count(subset);
  std::string bits((glyphCount + 7) / 8, '\0');
  const auto mark = [&](uint32_t glyph) {
    if (glyph < glyphCount) bits[glyph / 8] = static_cast<char>(bits[glyph / 8] | (0x80 >> (glyph % 8)));
  };
  mark(0);
  for (uint32_t glyph : glyphs) mark(glyph);
  for (uint32_t glyph : GlyphsWithOutlines(subset, glyphCount)) mark(glyph);
  return bits;
}

}  // namespace

FontSubset SubsetFont(const std::string& path, uint32_t index, const std::set<uint32_t>& glyphs) {
  const Blob file(hb_blob_create_from_file_or_fail(path.c_str()));
  if (!file) throw std::runtime_error("cannot read the font file " + path);
  const Face face(hb_face_create(file.get(), index));
  const Input input = SubsetInput(glyphs);
  const Face subset(hb_subset_or_fail(face.get(), input.get()));
  if (!subset) throw std::runtime_error("cannot subset the font " + path);
  const Blob program(hb_face_reference_blob(subset.get()));
  unsigned int length = 0;
  const char* data = hb_blob_get_data(program.get(), &length);
  FontSubset result;
  result.program.assign(data, length);
  const Blob cff(hb_face_reference_table(subset.get(), HB_TAG('C', 'F', 'F', ' ')));
  result.cff = hb_blob_get_length(cff.get()) > 0;
  result.postScriptName = PostScriptName(face.get());
  result.glyphSet = GlyphSetBits(subset.get(), glyphs);
  return result;
}

}  // namespace standins::engine
