/*
 * Cuts noted fonts down to what the document shows. NoteInsertedFonts collects fonts from the
 * resources of the given pages into the document's InsertedFonts set, and TrimInsertedFonts later
 * reads the content of all pages, gathers the codes shown in each noted font and rewrites the
 * fonts. Composite fonts that pass ReadCompositeFont get a new program, widths, ToUnicode map and
 * name; simple fonts lose only unused ToUnicode entries. Noting has to come first, because
 * trimming does nothing while the set is empty, and trimming clears the set.
 */
#include "standins/pdflib/fonts/font_trimming.h"

#include <map>
#include <optional>
#include <set>
#include <unordered_map>

#include "standins/pdflib/content/content_cache.h"
#include "standins/pdflib/content/form_contents.h"
#include "standins/pdflib/documents/document.h"
#include "standins/pdflib/documents/page_tree.h"
#include "standins/pdflib/errors/host_error.h"
#include "standins/pdflib/fonts/font_file.h"
#include "standins/pdflib/fonts/font_metrics.h"
#include "standins/pdflib/fonts/subset_name.h"
#include "standins/pdflib/fonts/to_unicode_writer.h"
#include "standins/pdflib/objects/stream_decoding.h"

namespace standins::pdflib {
namespace {

/// Codes of a composite font are two bytes, the glyph number; those of a simple font one.
constexpr size_t kCompositeCodeBytes = 2;
constexpr size_t kSimpleCodeBytes = 1;
/// Forms drawn inside forms are followed only so deep.
constexpr int kMaxFormDepth = 32;

using GlyphsByFont = std::map<NodeId, std::set<uint32_t>>;
/// The code length of each noted font.
using CodeBytesByFont = std::map<NodeId, size_t>;

/// The parts of an embedded composite font that a subset rewrites.
struct CompositeFont {
  NodeId font = kNullNode;
  NodeId cidFont = kNullNode;
  NodeId descriptor = kNullNode;
  NodeId program = kNullNode;
  // True when the program came from FontFile3; it decides which key and which entries TrimProgram
  // writes.
  bool cff = false;
};

// A stream passes too, since it carries a dictionary whose keys can be read.
bool IsDictionary(const ObjectStore& objects, NodeId node) {
  return node != kNullNode &&
         (objects.KindOf(node) == Kind::kDictionary || objects.KindOf(node) == Kind::kStream);
}

// Accepts just the layout that the trimming can rewrite: Identity-H codes, a single descendant,
// and either a TrueType program or a whole OpenType file. Anything else gives nothing, so the font
// is not treated as composite and its program stays as it is.
std::optional<CompositeFont> ReadCompositeFont(const ObjectStore& objects, NodeId font) {
  if (!IsDictionary(objects, font) || objects.NameAt(font, "Subtype") != AtomOf("Type0") ||
      objects.NameAt(font, "Encoding") != AtomOf("Identity-H")) {
    return std::nullopt;
  }
  const NodeId descendants = objects.Get(font, "DescendantFonts");
  if (objects.KindOf(descendants) != Kind::kArray || objects.Length(descendants) != 1) return std::nullopt;
  CompositeFont composite{font, objects.Item(descendants, 0)};
  if (!IsDictionary(objects, composite.cidFont)) return std::nullopt;
  const Atom map = objects.NameAt(composite.cidFont, "CIDToGIDMap");
  composite.descriptor = objects.Get(composite.cidFont, "FontDescriptor");
  if (!IsDictionary(objects, composite.descriptor)) return std::nullopt;
  composite.program = objects.Get(composite.descriptor, "FontFile2");
  // Under an Identity map the codes are the glyph numbers of the TrueType program and can go to
  // the subset as they are. With another map they would pick the wrong glyphs.
  if (composite.program != kNullNode && map != AtomOf("Identity")) return std::nullopt;
  if (composite.program == kNullNode) {
    composite.program = objects.Get(composite.descriptor, "FontFile3");
    composite.cff = true;
    // FontFile3 can also hold a bare CFF table, which is not a font file that HarfBuzz opens as a
    // face; the OpenType subtype rules that out.
    if (composite.program == kNullNode || objects.NameAt(composite.program, "Subtype") != AtomOf("OpenType"))
      return std::nullopt;
  }
  if (objects.KindOf(composite.program) != Kind::kStream) return std::nullopt;
  return composite;
}

/// A simple font (one byte a code) whose ToUnicode map names what its codes show.
bool IsSimpleFontWithText(const ObjectStore& objects, NodeId font) {
  if (!IsDictionary(objects, font)) return false;
  const Atom subtype = objects.NameAt(font, "Subtype");
  const bool simple = subtype == AtomOf("Type1") || subtype == AtomOf("TrueType") ||
                      subtype == AtomOf("Type3") || subtype == AtomOf("MMType1");
  const NodeId map = objects.Get(font, "ToUnicode");
  return simple && map != kNullNode && objects.KindOf(map) == Kind::kStream;
}

/// Calls `visit` for the resources of a page or form and, to a limited depth, of the forms that
/// its resources name.
template <typename Visit>
void WalkResources(const ObjectStore& objects, NodeId resources, int depth, std::set<NodeId>& seen,
                   Visit& visit) {
  // Marking resources as seen means a dictionary shared by several pages is visited once, and
  // forms whose resources name each other come to an end.
  if (depth > kMaxFormDepth || !IsDictionary(objects, resources) || !seen.insert(resources).second) return;
  visit(resources);
  const NodeId xobjects = objects.Get(resources, "XObject");
  if (!IsDictionary(objects, xobjects)) return;
  for (const DictEntry& entry : objects.Entries(xobjects)) {
    if (objects.KindOf(entry.value) == Kind::kStream &&
        objects.NameAt(entry.value, "Subtype") == AtomOf("Form"))
      WalkResources(objects, objects.Get(entry.value, "Resources"), depth + 1, seen, visit);
  }
}

// Codes are read high byte first, so the bytes 01 2C give glyph 300 in a composite font but codes
// 1 and 44 in a simple one. A leftover odd byte is dropped, as FontMetrics::ForEachCode does.
void AddShownCodes(const TextRun& run, size_t codeBytes, std::set<uint32_t>& glyphs) {
  for (const TextPiece piece : run.pieces) {
    for (size_t i = 0; i + codeBytes <= piece.bytes.size(); i += codeBytes) {
      uint32_t code = 0;
      // The cast to unsigned keeps bytes from 80 upwards from being sign-extended into the high
      // bits of the code.
      for (size_t k = 0; k < codeBytes; ++k)
        code = code << 8 | static_cast<unsigned char>(piece.bytes[i + k]);
      glyphs.insert(code);
    }
  }
}

/// Records the codes shown in a content, its containers and the forms it draws.
class ShownGlyphs {
 public:
  ShownGlyphs(Document& document, GlyphsByFont& glyphs, const CodeBytesByFont& codeBytes)
      : document_(document), glyphs_(glyphs), codeBytes_(codeBytes) {}

  // Walks the objects in a content and recurses into containers and forms, each a level deeper, so
  // the depth limit covers any mix of the two.
  void Content(ContentId content, int depth) {
    if (depth > kMaxFormDepth) return;
    ContentCache& cache = document_.Contents();
    for (PageObjectId id : cache.ContentOf(content).objects) {
      const PageObject& object = cache.Object(id);
      if (const auto* text = std::get_if<TextBody>(&object.body)) {
        for (const TextRun& run : text->runs) Run(run);
      } else if (const auto* container = std::get_if<ContainerBody>(&object.body)) {
        Content(container->content, depth + 1);
      } else if (const auto* xobject = std::get_if<XObjectBody>(&object.body)) {
        if (object.kind == PageObjectKind::kForm) Form(xobject->xobject, depth + 1);
      }
    }
  }

  void Form(NodeId form, int depth) {
    // The form is marked before it is read, so one that draws itself ends here, and a form drawn
    // on many pages is read once.
    if (!forms_.insert(form).second) return;
    Content(FormContent(document_, form), depth);
  }

 private:
  void Run(const TextRun& run) {
    const auto found = glyphs_.find(run.font.font);
    // Fonts that were not noted are ignored. The lookup with at() cannot fail for the others,
    // because ShownInDocument gives both maps the same keys.
    if (found != glyphs_.end()) AddShownCodes(run, codeBytes_.at(run.font.font), found->second);
  }

  Document& document_;
  GlyphsByFont& glyphs_;
  const CodeBytesByFont& codeBytes_;
  std::set<NodeId> forms_;
};

/// The normal appearances of a page's annotations: a stream, or a dictionary of states.
void AppearancesOf(const ObjectStore& objects, NodeId page, std::vector<NodeId>& forms) {
  const NodeId annotations = objects.Get(page, "Annots");
  if (objects.KindOf(annotations) != Kind::kArray) return;
  for (NodeId annotation : objects.Items(annotations)) {
    if (!IsDictionary(objects, annotation)) continue;
    const NodeId appearances = objects.Get(annotation, "AP");
    if (!IsDictionary(objects, appearances)) continue;
    const NodeId appearance = objects.Get(appearances, "N");
    if (appearance != kNullNode && objects.KindOf(appearance) == Kind::kStream) {
      forms.push_back(appearance);
    } else if (IsDictionary(objects, appearance)) {
      // Every state is taken, not just the current one, since a check box may switch to another
      // state later and needs its glyphs then.
      for (const DictEntry& state : objects.Entries(appearance))
        if (objects.KindOf(state.value) == Kind::kStream) forms.push_back(state.value);
    }
  }
}

GlyphsByFont ShownInDocument(Document& document) {
  ObjectStore& objects = document.Objects();
  GlyphsByFont glyphs;
  CodeBytesByFont codeBytes;
  for (NodeId font : document.InsertedFonts()) {
    // Creates an empty set, so a noted font that nothing shows is still returned and trimmed, and
    // Run can tell noted fonts by their presence in the map.
    glyphs[font];
    codeBytes[font] = ReadCompositeFont(objects, font) ? kCompositeCodeBytes : kSimpleCodeBytes;
  }
  ShownGlyphs shown(document, glyphs, codeBytes);
  // All pages are read, not only those whose resources led to the fonts, because a glyph missed
  // here loses its outline in the subset.
  for (int32_t index = 0; index < PageCount(document); ++index) {
    const NodeId page = PageAt(document, index);
    shown.Content(document.Contents().PageContent(page), 0);
    std::vector<NodeId> appearances;
    AppearancesOf(objects, page, appearances);
    for (NodeId form : appearances) shown.Form(form, 1);
  }
  return glyphs;
}

/// The widths of `/W` for the glyphs kept: both the `c [w ...]` and the `first last w` forms.
std::map<uint32_t, NodeId> KeptWidths(const ObjectStore& objects, NodeId widths,
                                      const std::set<uint32_t>& kept) {
  // For [3 [500 600 700] 10 20 650] and kept glyphs 3, 5 and 12, the result maps 3 to 500, 5 to
  // 700 and 12 to 650. The values are the nodes of the old array, which WidthArray reads to make
  // new numbers. A kept glyph that the array does not list is left out and goes on using the
  // font's default width.
  std::map<uint32_t, NodeId> found;
  if (objects.KindOf(widths) != Kind::kArray) return found;
  const auto& items = objects.Items(widths);
  const auto keep = [&](int64_t glyph, NodeId width) {
    // The sign is tested before the cast, which would turn a negative number into a large glyph
    // number.
    if (glyph >= 0 && kept.count(static_cast<uint32_t>(glyph))) found[static_cast<uint32_t>(glyph)] = width;
  };
  for (size_t i = 0; i + 1 < items.size();) {
    if (objects.KindOf(items[i]) != Kind::kInteger) break;
    const int64_t first = objects.IntegerOf(items[i]);
    if (objects.KindOf(items[i + 1]) == Kind::kArray) {
      const auto& run = objects.Items(items[i + 1]);
      for (size_t k = 0; k < run.size(); ++k) keep(first + static_cast<int64_t>(k), run[k]);
      i += 2;
    } else if (i + 2 < items.size() && objects.KindOf(items[i + 1]) == Kind::kInteger) {
      const int64_t last = objects.IntegerOf(items[i + 1]);
      // Goes through the kept glyphs instead of the range, so a very wide range costs no more than
      // a narrow one.
      for (uint32_t glyph : kept)
        if (glyph >= first && glyph <= last) keep(glyph, items[i + 2]);
      i += 3;
    } else {
      break;
    }
  }
  return found;
}

// Writes consecutive glyphs as one run, relying on the map's ascending order: widths for 3, 4 and
// 9 become [3 [500 600] 9 [700]].
NodeId WidthArray(ObjectStore& objects, const std::map<uint32_t, NodeId>& widths) {
  const NodeId array = objects.NewArray();
  NodeId run = kNullNode;
  uint32_t next = 0;
  for (const auto& [glyph, width] : widths) {
    // The null test is needed for glyph 0, which equals the initial `next` before any run exists.
    if (run == kNullNode || glyph != next) {
      objects.Append(array, objects.NewInteger(glyph));
      run = objects.NewArray();
      objects.Append(array, run);
    }
    objects.Append(run, objects.NewReal(objects.NumberOf(width)));
    next = glyph + 1;
  }
  return array;
}

void TrimToUnicode(ObjectStore& objects, NodeId font, const std::set<uint32_t>& kept) {
  const NodeId stream = objects.Get(font, "ToUnicode");
  if (stream == kNullNode || objects.KindOf(stream) != Kind::kStream) return;
  std::unordered_map<uint32_t, std::u16string> map;
  ParseToUnicode(DecodedData(objects, stream), map);
  std::vector<std::pair<uint32_t, std::u16string>> entries;
  for (auto& [code, text] : map)
    if (kept.count(code)) entries.emplace_back(code, std::move(text));
  // A new stream replaces the old one in this font alone, so another font that refers to the old
  // map keeps it whole. PDF requires streams to be indirect objects, hence the next step.
  const NodeId trimmed = objects.NewStream(WriteToUnicodeCMap(std::move(entries)));
  objects.MakeIndirect(trimmed);
  objects.Put(font, "ToUnicode", trimmed);
}

// The subset is complete before anything is put into the descriptor, so when reading or cutting
// raises an error, the old program stays in place. Trim relies on this when it catches the error
// and goes on.
void TrimProgram(ObjectStore& objects, const CompositeFont& font, const std::set<uint32_t>& kept) {
  const std::string bytes = FontFile::FromBytes(DecodedData(objects, font.program))->Subset(kept);
  const NodeId program = objects.NewStream(bytes);
  objects.MakeIndirect(program);
  if (font.cff) {
    objects.Put(program, "Subtype", objects.NewName("OpenType"));
  } else {
    // Length1 is the length of a TrueType program before compression, so it is taken from the
    // subset's bytes.
    objects.Put(program, "Length1", objects.NewInteger(static_cast<int64_t>(bytes.size())));
  }
  objects.Put(font.descriptor, font.cff ? "FontFile3" : "FontFile2", program);
}

void Rename(ObjectStore& objects, const CompositeFont& font, const std::set<uint32_t>& kept) {
  const Atom current = objects.NameAt(font.font, "BaseFont");
  // The old tag is removed first so that a font that was already a subset does not gather a second
  // one; a font without a BaseFont is called "Font".
  const std::string name = SubsetName(kept, WithoutSubsetTag(current == 0 ? "Font" : AtomText(current)));
  // The composite font, its descendant and the descriptor receive the same name, so that they
  // still agree with each other.
  for (NodeId dictionary : {font.font, font.cidFont})
    objects.Put(dictionary, "BaseFont", objects.NewName(name));
  objects.Put(font.descriptor, "FontName", objects.NewName(name));
}

void Trim(ObjectStore& objects, const CompositeFont& font, const std::set<uint32_t>& kept) {
  try {
    TrimProgram(objects, font, kept);
  } catch (const HostError&) {
    // A program that HarfBuzz cannot read is kept whole; the widths and text are still cut.
  }
  // The old array is read in full before the new one takes its place. DW is not touched, so kept
  // glyphs that relied on it keep their width.
  objects.Put(font.cidFont, "W",
              WidthArray(objects, KeptWidths(objects, objects.Get(font.cidFont, "W"), kept)));
  TrimToUnicode(objects, font.font, kept);
  Rename(objects, font, kept);
}

}  // namespace

// Fonts that fit neither test are not noted, so trimming leaves them alone. The seen set is shared
// by all the given pages, and InsertedFonts is a set, so a font named in several places is noted
// once.
void NoteInsertedFonts(Document& document, const std::vector<NodeId>& pages) {
  const ObjectStore& objects = document.Objects();
  std::set<NodeId> seen;
  auto note = [&](NodeId resources) {
    const NodeId fonts = objects.Get(resources, "Font");
    if (!IsDictionary(objects, fonts)) return;
    for (const DictEntry& entry : objects.Entries(fonts))
      if (ReadCompositeFont(objects, entry.value) || IsSimpleFontWithText(objects, entry.value))
        document.InsertedFonts().insert(entry.value);
  };
  for (NodeId page : pages) WalkResources(objects, objects.Get(page, "Resources"), 0, seen, note);
}

void TrimInsertedFonts(Document& document) {
  // Returns before the costly reading of all pages when there is nothing to trim.
  if (document.InsertedFonts().empty()) return;
  ObjectStore& objects = document.Objects();
  // The shown codes of all fonts are gathered before the first font is changed, so the reading
  // sees the fonts as they were.
  for (const auto& [node, glyphs] : ShownInDocument(document)) {
    if (const std::optional<CompositeFont> font = ReadCompositeFont(objects, node))
      Trim(objects, *font, glyphs);
    else if (IsSimpleFontWithText(objects, node))
      TrimToUnicode(objects, node, glyphs);
  }
  // Outlines cut away cannot be brought back from the subset, so these fonts are forgotten and a
  // later call passes them over unless they are noted again.
  document.InsertedFonts().clear();
}

}  // namespace standins::pdflib
