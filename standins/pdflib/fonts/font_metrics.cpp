/*
 * Reads a font dictionary into FontMetrics and turns shown bytes into Unicode text with the
 * result. ReadFontMetrics takes widths from the font itself or, for a composite font, from its
 * first descendant, then the descriptor, and fills gaps with fallbacks last. The order matters,
 * because later steps test what earlier ones left empty or zero. It leaves glyphSource and
 * glyphText null, so metrics that come from here work from the dictionary's widths and ToUnicode
 * map alone.
 */
#include "standins/pdflib/fonts/font_metrics.h"

#include <algorithm>

#include "standins/pdflib/errors/host_error.h"
#include "standins/pdflib/fonts/font_file.h"
#include "standins/pdflib/fonts/standard_metrics.h"
#include "standins/pdflib/fonts/windows_1252.h"
#include "standins/pdflib/objects/object_store.h"
#include "standins/pdflib/objects/stream_decoding.h"

namespace standins::pdflib {
namespace {

bool IsKind(const ObjectStore& objects, NodeId node, Kind kind) { return objects.KindOf(node) == kind; }

/// A code as a width array gives it, widened so that counting on from it never wraps round to
/// the low codes; a negative number reads as a code too large to show.
uint64_t CodeOf(const ObjectStore& objects, NodeId number) {
  const int64_t code = objects.IntegerOf(number);
  // Half the maximum leaves room to add an index; from the maximum itself, adding 1 would wrap to
  // code 0.
  return code < 0 ? UINT64_MAX / 2 : static_cast<uint64_t>(code);
}

// A FirstChar of 32 with Widths [250 333] sets code 32 to 250 and code 33 to 333. An entry that is
// not a number is skipped but still uses up its code. When either key is missing or of another
// kind, the widths stay empty, which lets ReadFontMetrics turn to the standard metrics.
void ReadSimpleWidths(ObjectStore& objects, NodeId font, FontMetrics& metrics) {
  const NodeId widths = objects.Get(font, "Widths");
  const NodeId first = objects.Get(font, "FirstChar");
  if (!IsKind(objects, widths, Kind::kArray) || objects.KindOf(first) != Kind::kInteger) return;
  const uint64_t firstChar = CodeOf(objects, first);
  const auto& items = objects.Items(widths);
  for (size_t i = 0; i < items.size() && firstChar + i <= CodeWidths::kMaxCode; ++i) {
    const Kind kind = objects.KindOf(items[i]);
    if (kind == Kind::kInteger || kind == Kind::kReal)
      metrics.widths.Set(static_cast<uint32_t>(firstChar + i), objects.NumberOf(items[i]));
  }
}

/// The W array of a CIDFont: "c [w1 w2 ...]" and "cFirst cLast w" entries.
void ReadCidWidths(ObjectStore& objects, NodeId cidFont, FontMetrics& metrics) {
  if (NodeId dw = objects.Get(cidFont, "DW"); dw != kNullNode)
    metrics.defaultWidth = objects.NumberOf(dw);
  else
    metrics.defaultWidth = 1000;
  const NodeId w = objects.Get(cidFont, "W");
  if (!IsKind(objects, w, Kind::kArray)) return;
  const auto& items = objects.Items(w);
  // The step depends on the form of each entry, so the loop header has none. For "3 [500 600] 10
  // 12 700", codes 3 and 4 get 500 and 600, then i moves to 2, and codes 10 to 12 get 700.
  for (size_t i = 0; i + 1 < items.size();) {
    const uint64_t first = CodeOf(objects, items[i]);
    if (IsKind(objects, items[i + 1], Kind::kArray)) {
      const auto& list = objects.Items(items[i + 1]);
      for (size_t k = 0; k < list.size() && first + k <= CodeWidths::kMaxCode; ++k)
        metrics.widths.Set(static_cast<uint32_t>(first + k), objects.NumberOf(list[k]));
      i += 2;
    } else if (i + 2 < items.size()) {
      // The clamp bounds the loop below, so a huge last code in a damaged file cannot keep it
      // running.
      const uint64_t last = std::min<uint64_t>(CodeOf(objects, items[i + 1]), CodeWidths::kMaxCode);
      const double width = objects.NumberOf(items[i + 2]);
      for (uint64_t code = first; code <= last; ++code)
        metrics.widths.Set(static_cast<uint32_t>(code), width);
      i += 3;
    } else {
      // An entry cut off at the end of the array stops the reading; widths already set remain.
      break;
    }
  }
}

void ReadDescriptor(ObjectStore& objects, NodeId descriptor, FontMetrics& metrics) {
  if (!IsKind(objects, descriptor, Kind::kDictionary)) return;
  if (NodeId ascent = objects.Get(descriptor, "Ascent"); ascent != kNullNode)
    metrics.ascent = objects.NumberOf(ascent);
  if (NodeId descent = objects.Get(descriptor, "Descent"); descent != kNullNode) {
    metrics.descent = objects.NumberOf(descent);
  }
  // MissingWidth counts only while no default is set, so a composite font's DW, or the 1000 that
  // stands in for it, wins. This is why the widths are read before the descriptor.
  if (NodeId missing = objects.Get(descriptor, "MissingWidth");
      missing != kNullNode && metrics.defaultWidth == 0) {
    metrics.defaultWidth = objects.NumberOf(missing);
  }
}

// Runs after the descriptor, so a valid FontBBox overrides its heights. Widths of these fonts are
// in the font's own glyph space: with a matrix scale of 0.01, a width of 50 advances 0.5 of the
// font size.
void ReadType3(ObjectStore& objects, NodeId font, FontMetrics& metrics) {
  const NodeId matrix = objects.Get(font, "FontMatrix");
  if (IsKind(objects, matrix, Kind::kArray) && objects.Length(matrix) == 6) {
    const auto& m = objects.Items(matrix);
    metrics.fontMatrix = {objects.NumberOf(m[0]), objects.NumberOf(m[1]), objects.NumberOf(m[2]),
                          objects.NumberOf(m[3]), objects.NumberOf(m[4]), objects.NumberOf(m[5])};
  }
  const NodeId bbox = objects.Get(font, "FontBBox");
  if (IsKind(objects, bbox, Kind::kArray) && objects.Length(bbox) == 4) {
    metrics.descent = objects.NumberOf(objects.Item(bbox, 1));
    metrics.ascent = objects.NumberOf(objects.Item(bbox, 3));
  }
}

std::string WithoutSubsetPrefix(const std::string& name) {
  // Only the place of the plus sign is tested, and at least one character has to follow it:
  // "ABCDEF+Serif" gives "Serif", while "ABCDEF+" stays whole.
  if (name.size() > 7 && name[6] == '+') return name.substr(7);
  return name;
}

}  // namespace

double FontMetrics::GlyphAdvance(uint32_t glyph) const {
  // The file gives thousandths of the em, so the default matrix turns 600 into 0.6.
  return glyphSource->AdvanceOf(glyph) * fontMatrix.a;
}

std::u16string FontMetrics::Unicode(const std::string& bytes) const {
  std::u16string text;
  AppendUnicode(bytes, text);
  return text;
}

// Sources are tried in order: the ToUnicode map, then the text recorded for shown glyphs, then
// Windows-1252. The last applies to one-byte codes alone; an unmapped two-byte code adds nothing,
// since it numbers a glyph and not a character.
void FontMetrics::AppendUnicode(std::string_view bytes, std::u16string& text) const {
  const auto append = [&](uint32_t code) {
    if (auto found = toUnicode.find(code); found != toUnicode.end()) {
      text += found->second;
      return;
    }
    if (glyphText != nullptr) {
      if (auto shown = glyphText->find(code); shown != glyphText->end()) {
        text += shown->second;
        return;
      }
    }
    if (bytesPerCode == 1) text += Windows1252ToUnicode(static_cast<uint8_t>(code));
  };
  ForEachCode(bytes, append);
}

FontMetrics ReadFontMetrics(ObjectStore& objects, NodeId font) {
  FontMetrics metrics;
  // A node that is not a dictionary gets the plain defaults, with a default width of 0 rather than
  // the 500 set below.
  if (!IsKind(objects, font, Kind::kDictionary)) return metrics;
  const Atom subtype = objects.NameAt(font, "Subtype");
  if (NodeId base = objects.Get(font, "BaseFont"); IsKind(objects, base, Kind::kName)) {
    metrics.baseName = WithoutSubsetPrefix(AtomText(objects.NameOf(base)));
  } else if (NodeId name = objects.Get(font, "Name"); IsKind(objects, name, Kind::kName)) {
    metrics.baseName = AtomText(objects.NameOf(name));  // Type 3 fonts name themselves so
  }
  if (subtype == AtomOf("Type0")) {
    metrics.bytesPerCode = 2;
    const NodeId descendants = objects.Get(font, "DescendantFonts");
    const NodeId cidFont =
        IsKind(objects, descendants, Kind::kArray) ? objects.Item(descendants, 0) : kNullNode;
    if (IsKind(objects, cidFont, Kind::kDictionary)) {
      ReadCidWidths(objects, cidFont, metrics);
      ReadDescriptor(objects, objects.Get(cidFont, "FontDescriptor"), metrics);
    }
  } else {
    ReadSimpleWidths(objects, font, metrics);
    ReadDescriptor(objects, objects.Get(font, "FontDescriptor"), metrics);
    if (subtype == AtomOf("Type3")) ReadType3(objects, font, metrics);
  }
  // Standard metrics go by one-byte codes and a known font name, so neither composite nor Type 3
  // fonts take them.
  if (metrics.widths.empty() && subtype != AtomOf("Type0") && subtype != AtomOf("Type3")) {
    FillStandardMetrics(metrics.baseName, metrics);
  }
  // Half an em keeps text moving forward when nothing gave a width; with a zero advance its glyphs
  // would pile up in one place.
  if (metrics.defaultWidth == 0 && metrics.widths.empty()) metrics.defaultWidth = 500;
  const NodeId toUnicode = objects.Get(font, "ToUnicode");
  if (IsKind(objects, toUnicode, Kind::kStream)) {
    try {
      ParseToUnicode(DecodedData(objects, toUnicode), metrics.toUnicode);
    } catch (const HostError&) {
      // A damaged map leaves the codes to the fallback reading.
    }
  }
  return metrics;
}

}  // namespace standins::pdflib
