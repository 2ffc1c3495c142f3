/*
 * Embeds font files in a document as composite fonts whose two-byte codes are glyph numbers.
 * EmbedFontFile builds the font's dictionaries, ShowGlyphs encodes text and records which glyphs
 * it used, and FinishEmbeddedFonts writes the font program, widths and Unicode map for just those
 * glyphs. The finish therefore has to follow the last ShowGlyphs call. The records that link these
 * steps are kept per document serial number, outside the document itself.
 */
#include "standins/pdflib/fonts/embedded_fonts.h"

#include <map>
#include <memory>
#include <set>

#include "standins/pdflib/documents/document.h"
#include "standins/pdflib/errors/host_error.h"
#include "standins/pdflib/fonts/font_file.h"
#include "standins/pdflib/fonts/subset_name.h"
#include "standins/pdflib/fonts/to_unicode_writer.h"

namespace standins::pdflib {
namespace {

/// Font descriptor flags.
constexpr int64_t kFixedPitch = 1;
constexpr int64_t kNonsymbolic = 32;
constexpr int64_t kItalic = 64;

// What is remembered of one font between embedding and finishing. The name is the font's own,
// without the subset's change, and the glyph set is sorted, which the width array relies on.
struct Embedded {
  std::shared_ptr<FontFile> file;
  std::string name;
  NodeId font = kNullNode;
  NodeId cidFont = kNullNode;
  NodeId descriptor = kNullNode;
  std::set<uint32_t> glyphs;
  // Held by shared pointer because EmbeddedFontMetrics hands the same map out.
  std::shared_ptr<std::unordered_map<uint32_t, std::u16string>> text =
      std::make_shared<std::unordered_map<uint32_t, std::u16string>>();
  // The size of the glyph set at the last finish, 0 before the first.
  size_t writtenGlyphs = 0;
};

// Two ways to a font: by path and face, to embed it once, and by the node of its Type0 dictionary,
// which callers hold.
struct DocumentFonts {
  std::map<std::pair<std::string, uint32_t>, NodeId> byFile;
  std::map<NodeId, Embedded> fonts;
};

// This map is never deleted, so no destructor runs for it at exit.
std::map<uint32_t, DocumentFonts>& AllFonts() {
  static auto* fonts = new std::map<uint32_t, DocumentFonts>;
  return *fonts;
}

// The returned reference stays valid while other fonts are added, as a std::map does not move its
// elements.
Embedded& EmbeddedOf(Document& document, NodeId font) {
  auto& fonts = AllFonts()[document.Serial()].fonts;
  auto found = fonts.find(font);
  if (found == fonts.end()) Raise(ErrorCode::kBadArgument, "not a font that the library embedded");
  return found->second;
}

NodeId Number(ObjectStore& objects, double value) { return objects.NewReal(value); }

NodeId NewDescriptor(ObjectStore& objects, const FontFile& file, const std::string& name) {
  const NodeId descriptor = objects.NewDictionary();
  objects.MakeIndirect(descriptor);
  objects.Put(descriptor, "Type", objects.NewName("FontDescriptor"));
  objects.Put(descriptor, "FontName", objects.NewName(name));
  // The flags are single bits joined together: a fixed-pitch italic font gets 32 + 1 + 64 = 97.
  int64_t flags = kNonsymbolic;
  if (file.IsFixedPitch()) flags |= kFixedPitch;
  if (file.ItalicAngle() != 0) flags |= kItalic;
  objects.Put(descriptor, "Flags", objects.NewInteger(flags));
  double left = 0, bottom = 0, right = 0, top = 0;
  file.BoundingBox(left, bottom, right, top);
  const NodeId box = objects.NewArray(4);
  for (double value : {left, bottom, right, top}) objects.Append(box, Number(objects, value));
  objects.Put(descriptor, "FontBBox", box);
  objects.Put(descriptor, "ItalicAngle", Number(objects, file.ItalicAngle()));
  objects.Put(descriptor, "Ascent", Number(objects, file.Ascent()));
  objects.Put(descriptor, "Descent", Number(objects, file.Descent()));
  objects.Put(descriptor, "CapHeight", Number(objects, file.CapHeight()));
  // A fixed stem width; unlike the other metrics here it is not read from the font file.
  objects.Put(descriptor, "StemV", objects.NewInteger(80));
  return descriptor;
}

NodeId NewCidFont(ObjectStore& objects, const FontFile& file, const std::string& name, NodeId descriptor) {
  const NodeId cidFont = objects.NewDictionary();
  objects.MakeIndirect(cidFont);
  objects.Put(cidFont, "Type", objects.NewName("Font"));
  // The subtype follows the outlines, and WriteFontFile makes the same choice for the font
  // program; the two must agree.
  objects.Put(cidFont, "Subtype", objects.NewName(file.HasCffOutlines() ? "CIDFontType0" : "CIDFontType2"));
  objects.Put(cidFont, "BaseFont", objects.NewName(name));
  const NodeId info = objects.NewDictionary();
  objects.Put(info, "Registry", objects.NewString("Adobe"));
  objects.Put(info, "Ordering", objects.NewString("Identity"));
  objects.Put(info, "Supplement", objects.NewInteger(0));
  objects.Put(cidFont, "CIDSystemInfo", info);
  objects.Put(cidFont, "FontDescriptor", descriptor);
  // The identity map makes a CID the glyph number itself. The entry belongs to TrueType-based CID
  // fonts only, so a CFF font goes without it.
  if (!file.HasCffOutlines()) objects.Put(cidFont, "CIDToGIDMap", objects.NewName("Identity"));
  // The default width applies to glyphs that the W array does not list.
  objects.Put(cidFont, "DW", objects.NewInteger(1000));
  return cidFont;
}

// Groups consecutive glyphs: 3, 4 and 7 give [3 [w3 w4] 7 [w7]], where w is a glyph's advance.
// This needs the glyphs in ascending order.
NodeId WidthArray(ObjectStore& objects, const Embedded& font) {
  const NodeId widths = objects.NewArray();
  NodeId run = kNullNode;
  uint32_t next = 0;
  for (uint32_t glyph : font.glyphs) {
    // The null test matters when the first glyph is 0: it equals the initial next, yet there is no
    // run to append to.
    if (run == kNullNode || glyph != next) {
      objects.Append(widths, objects.NewInteger(glyph));
      run = objects.NewArray();
      // The run joins the array while still empty; later widths reach it through its node.
      objects.Append(widths, run);
    }
    objects.Append(run, Number(objects, font.file->AdvanceOf(glyph)));
    next = glyph + 1;
  }
  return widths;
}

// Glyphs that were shown without any text get no entry. The pairs are collected in the arbitrary
// order of the hash map.
std::string ToUnicodeCMap(const Embedded& font) {
  std::vector<std::pair<uint32_t, std::u16string>> entries;
  for (const auto& [glyph, text] : *font.text) {
    if (font.glyphs.count(glyph)) entries.emplace_back(glyph, text);
  }
  return WriteToUnicodeCMap(std::move(entries));
}

void WriteFontFile(ObjectStore& objects, const Embedded& font) {
  const std::string bytes = font.file->Subset(font.glyphs);
  const NodeId stream = objects.NewStream(bytes);
  objects.MakeIndirect(stream);
  if (font.file->HasCffOutlines()) {
    objects.Put(stream, "Subtype", objects.NewName("OpenType"));
    objects.Put(font.descriptor, "FontFile3", stream);
  } else {
    // Length1 is the size of the TrueType program before any stream encoding.
    objects.Put(stream, "Length1", objects.NewInteger(static_cast<int64_t>(bytes.size())));
    objects.Put(font.descriptor, "FontFile2", stream);
  }
}

void Finish(ObjectStore& objects, Embedded& font) {
  // The set only ever gains glyphs, so an equal size means nothing new was shown. A font that
  // never showed a glyph also stops here and keeps its dictionaries as EmbedFontFile made them.
  if (font.glyphs.size() == font.writtenGlyphs) return;
  // The name is derived from the original one each time, so a second finish does not build on the
  // name of the first.
  const std::string name = SubsetName(font.glyphs, font.name);
  for (NodeId dict : {font.font, font.cidFont}) objects.Put(dict, "BaseFont", objects.NewName(name));
  objects.Put(font.descriptor, "FontName", objects.NewName(name));
  WriteFontFile(objects, font);
  objects.Put(font.cidFont, "W", WidthArray(objects, font));
  const NodeId toUnicode = objects.NewStream(ToUnicodeCMap(font));
  objects.MakeIndirect(toUnicode);
  objects.Put(font.font, "ToUnicode", toUnicode);
  // Recorded last, so that if a step above throws, the next finish writes the font again.
  font.writtenGlyphs = font.glyphs.size();
}

}  // namespace

NodeId EmbedFontFile(Document& document, const std::string& path, uint32_t faceIndex) {
  DocumentFonts& fonts = AllFonts()[document.Serial()];
  // Paths are compared as text, so two spellings of one file's path count as two fonts.
  if (auto found = fonts.byFile.find({path, faceIndex}); found != fonts.byFile.end()) return found->second;
  Embedded font;
  // The file is opened before any object is made, so a failure here leaves no half-built font in
  // the document.
  font.file = FontFile::Open(path, faceIndex);
  font.name = font.file->PostScriptName();
  ObjectStore& objects = document.Objects();
  font.descriptor = NewDescriptor(objects, *font.file, font.name);
  font.cidFont = NewCidFont(objects, *font.file, font.name, font.descriptor);
  font.font = objects.NewDictionary();
  objects.MakeIndirect(font.font);
  objects.Put(font.font, "Type", objects.NewName("Font"));
  objects.Put(font.font, "Subtype", objects.NewName("Type0"));
  objects.Put(font.font, "BaseFont", objects.NewName(font.name));
  // Identity-H reads each two-byte code as the CID, which lets ShowGlyphs write glyph numbers
  // directly.
  objects.Put(font.font, "Encoding", objects.NewName("Identity-H"));
  const NodeId descendants = objects.NewArray(1);
  objects.Append(descendants, font.cidFont);
  objects.Put(font.font, "DescendantFonts", descendants);
  // The node is taken before the record is moved into the map.
  const NodeId node = font.font;
  fonts.byFile[{path, faceIndex}] = node;
  fonts.fonts.emplace(node, std::move(font));
  return node;
}

std::string ShowGlyphs(Document& document, NodeId font, const std::vector<ShownGlyph>& glyphs) {
  Embedded& embedded = EmbeddedOf(document, font);
  std::string bytes;
  for (const ShownGlyph& shown : glyphs) {
    // Codes have two bytes, so larger numbers cannot be written. Glyphs earlier in the list stay
    // recorded when this raises.
    if (shown.glyph > 0xFFFF) Raise(ErrorCode::kBadArgument, "glyph number past two bytes");
    embedded.glyphs.insert(shown.glyph);
    // A later text for the same glyph replaces the earlier one; an empty text leaves it alone.
    if (!shown.text.empty()) (*embedded.text)[shown.glyph] = shown.text;
    // The high byte comes first: glyph 0x0123 becomes the bytes 01 23.
    bytes.push_back(static_cast<char>(shown.glyph >> 8));
    bytes.push_back(static_cast<char>(shown.glyph & 0xFF));
  }
  return bytes;
}

// A font that was not embedded here gives no metrics instead of an error, and the lookups add no
// record for the document.
std::optional<FontMetrics> EmbeddedFontMetrics(const Document& document, NodeId font) {
  const auto fonts = AllFonts().find(document.Serial());
  if (fonts == AllFonts().end()) return std::nullopt;
  const auto found = fonts->second.fonts.find(font);
  if (found == fonts->second.fonts.end()) return std::nullopt;
  FontMetrics metrics;
  metrics.bytesPerCode = 2;
  metrics.glyphSource = found->second.file;
  metrics.glyphText = found->second.text;
  metrics.ascent = found->second.file->Ascent();
  metrics.descent = found->second.file->Descent();
  metrics.baseName = found->second.name;
  return metrics;
}

// The records stay afterwards, so showing new glyphs and finishing again writes a larger subset.
void FinishEmbeddedFonts(Document& document) {
  const auto fonts = AllFonts().find(document.Serial());
  if (fonts == AllFonts().end()) return;
  for (auto& [node, font] : fonts->second.fonts) Finish(document.Objects(), font);
}

}  // namespace standins::pdflib
