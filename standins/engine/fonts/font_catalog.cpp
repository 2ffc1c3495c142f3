#include "standins/engine/fonts/font_catalog.h"

#include "standins/engine/fonts/font_subset.h"
#include "standins/engine/fonts/to_unicode_cmap.h"
#include "standins/engine/host/pdf_objects.h"
#include "standins/layout/lines/glyph_run.h"

namespace standins::engine {
namespace {

/// Font descriptor flag: the font uses glyphs outside the standard Latin set.
constexpr int32_t kSymbolicFlag = 4;
/// Glyph space of the marker font: one unit is a thousandth of the font size.
constexpr double kThousandth = 0.001;

/// The six capital letters that tag a subset's name, different for each face of a document.
std::string SubsetTag(size_t index) {
  std::string tag = "VLAAAA";
  for (size_t i = 5; index > 0 && i > 1; --i, index /= 26) tag[i] = static_cast<char>('A' + index % 26);
  return tag + "+";
}

}  // namespace

struct FontCatalog::Face {
  std::shared_ptr<const layout::FontFace> face;
  std::string resource;
  RecordedGlyphs glyphs;
};

FontCatalog::FontCatalog() = default;
FontCatalog::~FontCatalog() = default;

uint8_t MarkerCode(char16_t character) { return character < 0x100 ? static_cast<uint8_t>(character) : '?'; }

FontCatalog::Face& FontCatalog::FaceFor(const std::shared_ptr<const layout::FontFace>& shown,
                                        bool smallCapitals) {
  const FaceKey key{shown.get(), smallCapitals};
  if (lastFace_ != nullptr && lastKey_ == key) return *lastFace_;
  auto& slot = faces_[key];
  if (!slot) {
    slot = std::make_unique<Face>();
    slot->face = shown;
    slot->resource = "F" + std::to_string(faces_.size());
    recorded_.push_back(slot.get());
  }
  lastKey_ = key;
  lastFace_ = slot.get();
  return *slot;
}

FontCatalog::Face& FontCatalog::Recorded(const FaceKey& key) const {
  if (lastFace_ == nullptr || lastKey_ != key) {
    lastFace_ = faces_.at(key).get();
    lastKey_ = key;
  }
  return *lastFace_;
}

namespace {

/// The one code point `text` holds, or 0.
char32_t SingleCodePoint(std::u16string_view text) {
  if (text.size() == 1) return text[0];
  if (text.size() == 2 && text[0] >= 0xD800 && text[0] < 0xDC00 && text[1] >= 0xDC00 && text[1] < 0xE000)
    return 0x10000 + ((char32_t{text[0]} - 0xD800) << 10) + (char32_t{text[1]} - 0xDC00);
  return 0;
}

/// Whether `text` is the one character that the face's own map gives `glyph`.
bool IsOwnText(const layout::FontFace& face, uint32_t glyph, std::u16string_view text) {
  const char32_t character = SingleCodePoint(text);
  return character != 0 && face.HasGlyph(character) && face.GlyphOf(character) == glyph;
}

// A glyph keeps one text in the ToUnicode map. The character that the face's own map gives this
// glyph always wins: a leader's dots or a ligature's later glyphs, met first, must not take the
// period's or the letter's text from it.
void RecordGlyph(RecordedGlyphs& glyphs, const layout::FontFace& face, uint32_t glyph,
                 std::u16string_view text) {
  if (!glyphs.Contains(glyph)) {
    glyphs.Add(glyph, face.AdvanceOf(glyph) * 1000.0, text);
  } else if (IsOwnText(face, glyph, text)) {
    glyphs.SetText(glyph, text);
  }
}

/// The code points of a text with where each starts.
std::vector<std::pair<size_t, char32_t>> CodePoints(std::u16string_view text) {
  std::vector<std::pair<size_t, char32_t>> points;
  for (size_t i = 0; i < text.size();) {
    const size_t length = SingleCodePoint(text.substr(i, 2)) >= 0x10000 ? 2 : 1;
    points.emplace_back(i, length == 2 ? SingleCodePoint(text.substr(i, 2)) : char32_t{text[i]});
    i += length;
  }
  return points;
}

}  // namespace

// Every glyph shown needs a text of its own in the ToUnicode map. A later glyph of a cluster (a
// mark that the face draws apart from its letter) takes the characters that the face maps to
// it, or else one of the first glyph's marks; the first glyph carries the rest of the text.
std::vector<std::u16string> ClusterGlyphTexts(const layout::FontFace& face, std::u16string_view text,
                                              const std::vector<uint32_t>& glyphs) {
  std::vector<std::u16string> texts(glyphs.size());
  if (glyphs.empty()) return texts;
  for (const auto& [offset, character] : CodePoints(text)) {
    const std::u16string_view units = text.substr(offset, character >= 0x10000 ? 2 : 1);
    size_t owner = 0;
    for (size_t g = 1; g < glyphs.size() && owner == 0; ++g)
      if (texts[g].empty() && face.HasGlyph(character) && face.GlyphOf(character) == glyphs[g]) owner = g;
    texts[owner] += units;
  }
  // A later glyph that no character maps to (a mark in a form of the face's own) takes the last
  // character of the first glyph's text, while that has more than one.
  for (size_t g = glyphs.size() - 1; g > 0; --g) {
    if (!texts[g].empty()) continue;
    const auto points = CodePoints(texts[0]);
    if (points.size() < 2) break;
    texts[g] = texts[0].substr(points.back().first);
    texts[0].resize(points.back().first);
  }
  return texts;
}

void FontCatalog::RecordWhiteSpace(const std::shared_ptr<const layout::FontFace>& shown) {
  if (!space_.resource.empty() || !shown || !shown->HasGlyph(U' ')) return;
  Face& face = FaceFor(shown);
  space_ = {face.resource, shown->GlyphOf(U' ')};
  if (!face.glyphs.Contains(space_.code))
    face.glyphs.Add(space_.code, shown->AdvanceOf(space_.code) * 1000.0, u" ");
}

// A cluster of one glyph, as nearly every letter is, gives that glyph its whole text, and is
// mostly met again with the very text its glyph holds already.
void FontCatalog::Record(const layout::GlyphRun& run) {
  if (!run.face) return;
  Face& plain = FaceFor(run.face);
  RecordWhiteSpace(run.face);
  Face* smallCapitals = nullptr;
  const layout::RunContent& content = run.content;
  for (size_t c = 0; c < content.ClusterCount(); ++c) {
    const layout::RunCluster cluster = content.Cluster(c);
    if (cluster.glyphCount == 0) continue;
    const layout::ShapedGlyph first = content.Glyph(cluster.firstGlyph);
    if (first.smallCapital && smallCapitals == nullptr) smallCapitals = &FaceFor(run.face, true);
    Face& face = first.smallCapital ? *smallCapitals : plain;
    const std::u16string_view text = content.ClusterText(c);
    if (cluster.glyphCount == 1) {
      if (!face.glyphs.Holds(first.id, text)) RecordGlyph(face.glyphs, *run.face, first.id, text);
    } else {
      RecordCluster(run, cluster, text, face);
    }
  }
}

void FontCatalog::RecordCluster(const layout::GlyphRun& run, const layout::RunCluster& cluster,
                                std::u16string_view text, Face& face) {
  std::vector<uint32_t> glyphs;
  for (uint32_t g = 0; g < cluster.glyphCount; ++g)
    glyphs.push_back(run.content.Glyph(cluster.firstGlyph + g).id);
  const std::vector<std::u16string> texts = ClusterGlyphTexts(*run.face, text, glyphs);
  for (size_t g = 0; g < glyphs.size(); ++g) RecordGlyph(face.glyphs, *run.face, glyphs[g], texts[g]);
}

void FontCatalog::RecordMarker(const std::u16string& text) {
  for (char16_t character : text) markerCodes_.emplace(MarkerCode(character), std::u16string(1, character));
}

const std::string& FontCatalog::ResourceOf(const layout::FontFace* face, bool smallCapitals) const {
  return Recorded({face, smallCapitals}).resource;
}

const RecordedGlyphs& FontCatalog::GlyphsOf(const layout::FontFace* face, bool smallCapitals) const {
  return Recorded({face, smallCapitals}).glyphs;
}

pdf::Object FontCatalog::Write(const PdfObjects& objects) {
  const pdf::Object resources = objects.Dictionary(true);
  for (const Face* face : recorded_)
    objects.Put(resources, face->resource.c_str(), WriteFace(objects, *face));
  objects.Put(resources, kMarkerResource, WriteMarkerFont(objects));
  return resources;
}

namespace {

pdf::Object WidthArray(const PdfObjects& objects, const std::map<uint32_t, double>& widths) {
  const pdf::Object array = objects.Array();
  for (const auto& [glyph, width] : widths) {
    objects.Append(array, objects.Integer(static_cast<int32_t>(glyph)));
    objects.Append(array, objects.Numbers({width}));
  }
  return array;
}

pdf::Object Descriptor(const PdfObjects& objects, const layout::FontFace& face, const std::string& name,
                       const FontSubset& subset, bool listGlyphs) {
  const pdf::Object descriptor = objects.Dictionary(true);
  const double ascent = face.Metrics().ascent * 1000.0;
  const double descent = -face.Metrics().descent * 1000.0;
  objects.Put(descriptor, "Type", objects.Name("FontDescriptor"));
  objects.Put(descriptor, "FontName", objects.Name(name.c_str()));
  objects.Put(descriptor, "Flags", objects.Integer(kSymbolicFlag));
  objects.Put(descriptor, "FontBBox", objects.Numbers({-500, descent, 1500, ascent}));
  objects.Put(descriptor, "ItalicAngle", objects.Integer(0));
  objects.Put(descriptor, "Ascent", objects.Real(ascent));
  objects.Put(descriptor, "Descent", objects.Real(descent));
  objects.Put(descriptor, "CapHeight", objects.Real(ascent * 0.7));
  objects.Put(descriptor, "StemV", objects.Integer(80));
  const pdf::Object file = objects.Dictionary();
  if (subset.cff) objects.Put(file, "Subtype", objects.Name("OpenType"));
  objects.Put(descriptor, subset.cff ? "FontFile3" : "FontFile2",
              objects.Stream(subset.program, file, "FlateDecode"));
  if (listGlyphs)
    objects.Put(descriptor, "CIDSet", objects.Stream(subset.glyphSet, pdf::Object(), "FlateDecode"));
  return descriptor;
}

pdf::Object CidSystemInfo(const PdfObjects& objects) {
  const pdf::Object info = objects.Dictionary();
  objects.Put(info, "Registry", objects.Bytes("Adobe"));
  objects.Put(info, "Ordering", objects.Bytes("Identity"));
  objects.Put(info, "Supplement", objects.Integer(0));
  return info;
}

}  // namespace

pdf::Object FontCatalog::WriteFace(const PdfObjects& objects, const Face& face) const {
  const FontSubset subset = SubsetFont(face.face->Path(), face.face->Index(), face.glyphs.Glyphs());
  const std::string name = SubsetTag(std::stoul(face.resource.substr(1))) + subset.postScriptName;

  const pdf::Object cidFont = objects.Dictionary(true);
  objects.Put(cidFont, "Type", objects.Name("Font"));
  objects.Put(cidFont, "Subtype", objects.Name(subset.cff ? "CIDFontType0" : "CIDFontType2"));
  objects.Put(cidFont, "BaseFont", objects.Name(name.c_str()));
  objects.Put(cidFont, "CIDSystemInfo", CidSystemInfo(objects));
  objects.Put(cidFont, "FontDescriptor", Descriptor(objects, *face.face, name, subset, listGlyphSets_));
  objects.Put(cidFont, "DW", objects.Integer(0));
  objects.Put(cidFont, "W", WidthArray(objects, face.glyphs.Widths()));
  if (!subset.cff) objects.Put(cidFont, "CIDToGIDMap", objects.Name("Identity"));

  const pdf::Object font = objects.Dictionary(true);
  objects.Put(font, "Type", objects.Name("Font"));
  objects.Put(font, "Subtype", objects.Name("Type0"));
  objects.Put(font, "BaseFont", objects.Name(name.c_str()));
  objects.Put(font, "Encoding", objects.Name("Identity-H"));
  const pdf::Object descendants = objects.Array();
  objects.Append(descendants, cidFont);
  objects.Put(font, "DescendantFonts", descendants);
  objects.Put(font, "ToUnicode",
              objects.Stream(ToUnicodeCMap(face.glyphs.Texts(), 2), pdf::Object(), "FlateDecode"));
  return font;
}

pdf::Object FontCatalog::WriteMarkerFont(const PdfObjects& objects) const {
  // Every marker glyph is empty and has no advance: the runs are there to be read, not seen.
  const pdf::Object font = objects.Dictionary(true);
  objects.Put(font, "Type", objects.Name("Font"));
  objects.Put(font, "Subtype", objects.Name("Type3"));
  objects.Put(font, "BaseFont", objects.Name(kMarkerFontName));
  objects.Put(font, "Name", objects.Name(kMarkerFontName));
  objects.Put(font, "FontBBox", objects.Numbers({0, -200, 0, 800}));
  objects.Put(font, "FontMatrix", objects.Numbers({kThousandth, 0, 0, kThousandth, 0, 0}));
  const pdf::Object empty = objects.Stream("0 0 d0\n", pdf::Object(), nullptr);
  const pdf::Object procs = objects.Dictionary();
  const pdf::Object differences = objects.Array();
  const pdf::Object widths = objects.Array();
  const uint32_t first = markerCodes_.empty() ? 32 : markerCodes_.begin()->first;
  const uint32_t last = markerCodes_.empty() ? 32 : markerCodes_.rbegin()->first;
  objects.Append(differences, objects.Integer(static_cast<int32_t>(first)));
  for (uint32_t code = first; code <= last; ++code) {
    const std::string glyph = "m" + std::to_string(code);
    objects.Append(differences, objects.Name(glyph.c_str()));
    objects.Put(procs, glyph.c_str(), empty);
    objects.Append(widths, objects.Integer(0));
  }
  const pdf::Object encoding = objects.Dictionary();
  objects.Put(encoding, "Type", objects.Name("Encoding"));
  objects.Put(encoding, "Differences", differences);
  objects.Put(font, "Encoding", encoding);
  objects.Put(font, "CharProcs", procs);
  objects.Put(font, "FirstChar", objects.Integer(static_cast<int32_t>(first)));
  objects.Put(font, "LastChar", objects.Integer(static_cast<int32_t>(last)));
  objects.Put(font, "Widths", widths);
  objects.Put(font, "Resources", objects.Dictionary());
  objects.Put(font, "ToUnicode",
              objects.Stream(ToUnicodeCMap(markerCodes_, 1), pdf::Object(), "FlateDecode"));
  return font;
}

}  // namespace standins::engine
