/*
 * Builds one Type 3 font dictionary per document and returns the same node on later requests.
 * MarkerFont looks up the document's serial in a process-wide map and, on a miss, has
 * NewMarkerFont assemble the dictionary, with AddGlyphs filling encoding, glyph procedures and
 * widths and ToUnicode giving the text. The first and last code constants drive these parts
 * together, so a change to the range belongs there.
 */
#include "standins/pdflib/fonts/marker_font.h"

#include <cstdio>
#include <map>

#include "standins/pdflib/documents/document.h"

namespace standins::pdflib {
namespace {

constexpr int kFirstCode = 32;
constexpr int kLastCode = 126;

// Keyed by document serial. The map is never deleted, so it stays usable while static objects are
// destroyed at exit.
std::map<uint32_t, NodeId>& MarkerFonts() {
  static auto* fonts = new std::map<uint32_t, NodeId>;
  return *fonts;
}

std::string GlyphName(int code) { return "m" + std::to_string(code); }

/// Codes to glyph names, and each name to an empty glyph that advances nothing.
void AddGlyphs(ObjectStore& objects, NodeId font) {
  // One indirect stream serves all 95 codes: each CharProcs entry refers to it.
  const NodeId empty = objects.NewStream("0 0 0 0 0 0 d1\n");
  objects.MakeIndirect(empty);
  const NodeId procs = objects.NewDictionary();
  const NodeId differences = objects.NewArray();
  const NodeId widths = objects.NewArray();
  // A Differences array holds a start code and then the names of consecutive codes, here 32 /m32
  // /m33 up to /m126, so names must be appended in code order without gaps. Widths is indexed by
  // code minus FirstChar and needs one entry per code.
  objects.Append(differences, objects.NewInteger(kFirstCode));
  for (int code = kFirstCode; code <= kLastCode; ++code) {
    objects.Append(differences, objects.NewName(GlyphName(code)));
    objects.Put(procs, GlyphName(code), empty);
    objects.Append(widths, objects.NewInteger(0));
  }
  const NodeId encoding = objects.NewDictionary();
  objects.Put(encoding, "Type", objects.NewName("Encoding"));
  objects.Put(encoding, "Differences", differences);
  objects.Put(font, "Encoding", encoding);
  objects.Put(font, "CharProcs", procs);
  objects.Put(font, "Widths", widths);
}

NodeId ToUnicode(ObjectStore& objects) {
  char range[64];
  // Prints <20> <7E> <0020>, so code 0x41 reads as U+0041. The 43 characters and their terminator
  // fit the buffer.
  std::snprintf(range, sizeof range, "1 beginbfrange\n<%02X> <%02X> <%04X>\nendbfrange\n", kFirstCode,
                kLastCode, kFirstCode);
  const std::string cmap = std::string(
                               "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                               "/CMapName /DOVovadA-UCS def\n/CMapType 2 def\n"
                               "1 begincodespacerange\n<00> <FF>\nendcodespacerange\n") +
                           range + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
  const NodeId stream = objects.NewStream(cmap);
  objects.MakeIndirect(stream);
  return stream;
}

NodeId NewMarkerFont(ObjectStore& objects) {
  const NodeId font = objects.NewDictionary();
  objects.MakeIndirect(font);
  objects.Put(font, "Type", objects.NewName("Font"));
  objects.Put(font, "Subtype", objects.NewName("Type3"));
  objects.Put(font, "Name", objects.NewName(kMarkerFontName));
  // Type 3 fonts need no base font; this one carries it so that every reader shows its name.
  objects.Put(font, "BaseFont", objects.NewName(kMarkerFontName));
  const NodeId box = objects.NewArray(4);
  for (int i = 0; i < 4; ++i) objects.Append(box, objects.NewInteger(0));
  objects.Put(font, "FontBBox", box);
  const NodeId matrix = objects.NewArray(6);
  for (double value : {0.001, 0.0, 0.0, 0.001, 0.0, 0.0}) objects.Append(matrix, objects.NewReal(value));
  objects.Put(font, "FontMatrix", matrix);
  objects.Put(font, "FirstChar", objects.NewInteger(kFirstCode));
  objects.Put(font, "LastChar", objects.NewInteger(kLastCode));
  AddGlyphs(objects, font);
  objects.Put(font, "Resources", objects.NewDictionary());
  objects.Put(font, "ToUnicode", ToUnicode(objects));
  return font;
}

}  // namespace

NodeId MarkerFont(Document& document) {
  // One lookup both finds and reserves the entry; `made` is true just for a serial not seen
  // before, and the null node is then replaced by the new font.
  auto [found, made] = MarkerFonts().try_emplace(document.Serial(), kNullNode);
  if (made) found->second = NewMarkerFont(document.Objects());
  return found->second;
}

}  // namespace standins::pdflib
