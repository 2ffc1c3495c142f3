// PageEditRead: reading page content.
#include "platform/pdf/page_edit_read.h"

#include <cstring>

#include "platform/pdf/table_builder.h"
#include "standins/pdflib/content/colour_text.h"
#include "standins/pdflib/content/content_cache.h"
#include "standins/pdflib/content/content_edit.h"
#include "standins/pdflib/content/content_words.h"
#include "standins/pdflib/content/form_contents.h"
#include "standins/pdflib/content/object_bounds.h"
#include "standins/pdflib/content/path_segments.h"
#include "standins/pdflib/content/text_layout.h"
#include "standins/pdflib/content/text_runs.h"
#include "standins/pdflib/documents/document.h"
#include "standins/pdflib/errors/host_error.h"
#include "standins/pdflib/tables/guarded.h"
#include "standins/pdflib/tables/handle_codec.h"
#include "standins/pdflib/tables/library_tables.h"

namespace standins::pdflib {
namespace {

namespace read = pdf::PageEditRead;

// An item's id has meaning only together with its document, so lookups go through the resolved
// item and never through a bare id.
ContentCache& CacheOf(const ResolvedContent& item) { return item.document->Contents(); }
// Returns a reference to the cached object, not a copy, so its fields are read straight from the
// cache.
PageObject& ObjectOf(const ResolvedContent& item) { return CacheOf(item).Object(item.id); }

/// The run that a (flags, index) selector names.
TextRun& SelectedRun(const ResolvedContent& text, int32_t flags, int32_t index) {
  // In character mode the index counts characters across the whole text object. RunOfCharacter
  // turns it into a run index and an offset, and only the run index is used, so two characters of
  // the same run select the same run. Any other flags value makes index a run index.
  if (flags == pdf::kByCharacter) {
    return RunAtIndex(CacheOf(text), text.id, RunOfCharacter(CacheOf(text), text.id, index).first);
  }
  return RunAtIndex(CacheOf(text), text.id, index);
}

// One handle type covers both whole contents and single page objects. The isContent test has to
// come first, because the two kinds of id are looked up through different cache calls.
pdf::ContentKind KindOf(pdf::ContentObject handle) {
  const ResolvedContent item = FromContentObject(handle);
  if (item.isContent) {
    // The result is dropped; the call is here only for the lookup itself, made before the kind is
    // reported.
    CacheOf(item).ContentOf(item.id);
    return pdf::ContentKind::Content;
  }
  switch (ObjectOf(item).kind) {
    case PageObjectKind::kText:
      return pdf::ContentKind::Text;
    case PageObjectKind::kImage:
      return pdf::ContentKind::Image;
    case PageObjectKind::kForm:
      return pdf::ContentKind::Form;
    case PageObjectKind::kContainer:
      return pdf::ContentKind::Container;
    case PageObjectKind::kPath:
    // Shadings have no kind of their own in this interface and are reported as paths.
    // PathPaintFlags then returns 0 for one whose body is not a path, and PathData raises a kind
    // error.
    case PageObjectKind::kShading:
      return pdf::ContentKind::Path;
  }
  // Reached only if the stored kind matches none of the cases above; it gives every way through
  // the function a return value.
  return pdf::ContentKind::Path;
}

// Measures a content or a single object, depending on what the handle names. The handle is
// resolved before the record is checked, so when both are bad the handle is dealt with first.
void BoundingBox(pdf::ContentObject handle, pdf::FixedRect* rect) {
  const ResolvedContent item = FromContentObject(handle);
  if (rect == nullptr) Raise(ErrorCode::kBadArgument, "bounding box: no record");
  ObjectStore& objects = item.document->Objects();
  *rect = ToFixedRect(item.isContent ? ContentBounds(CacheOf(item), objects, item.id)
                                     : ObjectBounds(CacheOf(item), objects, item.id));
}

/// A colour of a paint state into the record's space, components and count.
void FillColour(Document& document, const std::string& operators, pdf::Object& space,
                std::array<pdf::Fixed, 4>& values, int32_t& count) {
  // Empty operator text means that no colour was set, so the PDF initial colour is used: "0 g",
  // black in DeviceGray, which gives one component of value 0.
  const ColourValue colour = ParseColour(operators.empty() ? "0 g" : operators);
  space = ToObject(document, document.Objects().SharedName(colour.space));
  // The record has room for four components, so a longer colour is cut: with six components, count
  // becomes 4 and the last two are not reported.
  count = static_cast<int32_t>(std::min<size_t>(colour.components.size(), values.size()));
  // Clears all four slots first, so that those past count read as zero and do not keep old values.
  values = {};
  for (int32_t i = 0; i < count; ++i) values[static_cast<size_t>(i)] = ToFixed(colour.components[i]);
}

// Finds the line width in stored operator text. In PDF syntax operands come before their operator,
// so the token just before "w" is the width. For "0 J 2.5 w" the tokens are 0, J, 2.5 and w; at w,
// previous holds 2.5. The first "w" found decides.
double LineWidthOf(const std::string& lineState) {
  ContentWords tokens(lineState);
  std::string previous;
  for (std::string token; tokens.Next(token); previous = token) {
    if (token == "w") return std::strtod(previous.c_str(), nullptr);
  }
  // Without a "w" operator the PDF initial line width of 1 applies.
  return 1;
}

// Fills a graphics state record from a paint state, for page objects and text runs alike. A null
// paint is valid and is read as a default PaintState, so callers can pass the raw pointer of an
// object that was created without one.
void WriteState(Document& document, const PaintState* paint, pdf::GraphicsState* state) {
  if (state == nullptr) Raise(ErrorCode::kBadArgument, "graphics state: no record");
  // Has to be declared before source and at the same scope, because source may refer to it until
  // the function ends.
  const PaintState empty;
  const PaintState& source = paint ? *paint : empty;
  *state = pdf::GraphicsState{};
  FillColour(document, source.fillColor, state->fillColorSpace, state->fillColor, state->fillComponentCount);
  FillColour(document, source.strokeColor, state->strokeColorSpace, state->strokeColor,
             state->strokeComponentCount);
  state->lineWidth = ToFixed(LineWidthOf(source.lineState));
  // The record holds a single ExtGState, so only the first of the list is reported. With an empty
  // list the field keeps the default from the reset above.
  if (!source.extGStateObjects.empty())
    state->extGState = ToObject(document, source.extGStateObjects.front());
}

// Fills the slot's record; the geometry comes from the overload that takes metrics and a run.
// Character mode returns the quad of one character, any other flags value the quad of a whole run.
void RunQuad(pdf::ContentObject handle, int32_t flags, int32_t index, pdf::FixedQuad* quad) {
  const ResolvedContent text = FromPageObject(handle);
  if (quad == nullptr) Raise(ErrorCode::kBadArgument, "run quad: no record");
  ContentCache& cache = CacheOf(text);
  Quad corners;
  if (flags == pdf::kByCharacter) {
    // Both halves of the pair are needed here: run picks the text run, and offset picks the
    // character's quad inside that run.
    const auto [run, offset] = RunOfCharacter(cache, text.id, index);
    const TextRun& selected = RunAtIndex(cache, text.id, run);
    // CodeQuads produces the quads of the whole run, from which one is taken, so asking for each
    // character in turn repeats the work for the run every time.
    corners = CodeQuads(cache.Metrics(selected.font.font), selected)[static_cast<size_t>(offset)];
  } else {
    const TextRun& selected = RunAtIndex(cache, text.id, index);
    corners = RunQuad(cache.Metrics(selected.font.font), selected);
  }
  // Converts one corner to fixed point. The record lists corners in a different order from Quad:
  // its first to fourth points come from corners 3, 2, 0 and 1, so the indexes below must not be
  // put into plain sequence.
  auto point = [](Point p) { return pdf::FixedPoint{ToFixed(p.x), ToFixed(p.y)}; };
  *quad = {point(corners[3]), point(corners[2]), point(corners[0]), point(corners[1])};
}

// Translates a PDF painting operator into flag bits, the reverse of PaintingOperator on the
// writing side. "B*" gives stroke, fill and even-odd; "f" gives fill alone; "n" gives 0. Objects
// without a path body also give 0, so 0 does not prove that the object is a path.
int32_t PathPaintFlags(pdf::ContentObject handle) {
  const ResolvedContent item = FromPageObject(handle);
  const auto* path = std::get_if<PathBody>(&ObjectOf(item).body);
  if (path == nullptr) return 0;
  // The operator must not be empty, since its first and last characters are read below.
  const std::string_view op = path->Painting();
  int32_t flags = 0;
  // Testing the first letter covers B, B*, b and b* at once. The variants that close the path are
  // not told apart: "s" gives the same flags as "S".
  if (op == "S" || op == "s" || op.front() == 'B' || op.front() == 'b') flags |= read::kPaintStroke;
  if (op.front() == 'f' || op == "F" || op.front() == 'B' || op.front() == 'b') flags |= read::kPaintFill;
  if (op.back() == '*') flags |= read::kPaintEvenOdd;
  return flags;
}

// Describes a font from its metrics and dictionary. Weight, slant and pitch are judged only by
// words in the base font name, with case taken into account. "Courier-BoldOblique" therefore sets
// bold, italic and fixedPitch, while a name without any of these words sets none of them.
void FontAttributesOf(pdf::ContentFont handle, pdf::FontAttributes* attributes) {
  const ResolvedObject font = FromFont(handle);
  if (attributes == nullptr) Raise(ErrorCode::kBadArgument, "font attributes: no record");
  ObjectStore& objects = font.document->Objects();
  const FontMetrics& metrics = font.document->Contents().Metrics(font.node);
  *attributes = pdf::FontAttributes{};
  // A font without a base name gets atom 0; the empty string is not turned into an atom.
  attributes->name = ToAtom(metrics.baseName.empty() ? 0 : AtomOf(metrics.baseName));
  attributes->type = ToAtom(objects.NameAt(font.node, "Subtype"));
  const std::string& name = metrics.baseName;
  attributes->bold = name.find("Bold") != std::string::npos || name.find("Black") != std::string::npos;
  attributes->italic = name.find("Italic") != std::string::npos || name.find("Oblique") != std::string::npos;
  attributes->fixedPitch =
      name.find("Mono") != std::string::npos || name.find("Courier") != std::string::npos;
}

void BindContents(pdf::TableBuilder& tables) {
  tables.Bind(read::ObjectCount, Guard([](pdf::Content c) {
                const ResolvedContent content = FromContent(c);
                return ObjectCount(CacheOf(content), content.id);
              }));
  tables.Bind(read::ObjectAt, Guard([](pdf::Content c, int32_t index) {
                const ResolvedContent content = FromContent(c);
                return ToContentObject(*content.document, ObjectAtIndex(CacheOf(content), content.id, index));
              }));
  tables.Bind(read::Kind, Guarded<&KindOf>);
  tables.Bind(read::BoundingBox, Guarded<&BoundingBox>);
  // Only resolves the handle and drops the result. Nothing is freed here, so the object stays in
  // its document's cache.
  tables.Bind(read::Release, Guard([](pdf::ContentObject c) { FromContentObject(c); }));
  tables.Bind(read::ContainerTag, Guard([](pdf::ContentObject c) {
                const ResolvedContent item = FromPageObject(c);
                return ToAtom(CacheOf(item).Container(item.id).tag);
              }));
  tables.Bind(read::ContainerProperties, Guard([](pdf::ContentObject c, pdf::Object* out, int32_t) {
                const ResolvedContent item = FromPageObject(c);
                const NodeId properties = CacheOf(item).Container(item.id).properties;
                // Written even when the container has no properties; out then receives the handle
                // made from kNullNode, and the return value tells the two cases apart.
                if (out != nullptr) *out = ToObject(*item.document, properties);
                return properties != kNullNode;
              }));
  tables.Bind(read::ContainerContent, Guard([](pdf::ContentObject c) {
                const ResolvedContent item = FromPageObject(c);
                return ToContent(*item.document, CacheOf(item).Container(item.id).content);
              }));
  tables.Bind(read::XObjectOf, Guard([](pdf::ContentObject c) {
                const ResolvedContent item = FromPageObject(c);
                const auto* xobject = std::get_if<XObjectBody>(&ObjectOf(item).body);
                // An object without an XObject body yields the handle for kNullNode, not an error,
                // so callers can probe any page object.
                return ToObject(*item.document, xobject ? xobject->xobject : kNullNode);
              }));
  tables.Bind(read::FormContent, Guard([](pdf::ContentObject c) {
                const ResolvedContent item = FromPageObject(c);
                const auto* form = std::get_if<XObjectBody>(&ObjectOf(item).body);
                // Images carry the same body type as forms, so the body test alone would let an
                // image through; the kind has to be checked as well.
                RequireKind(form != nullptr && ObjectOf(item).kind == PageObjectKind::kForm, "form expected");
                return ToContent(*item.document, FormContent(*item.document, form->xobject));
              }));
  tables.Bind(read::MatrixOf, Guard([](pdf::ContentObject c, pdf::FixedMatrix* out) {
                const ResolvedContent item = FromPageObject(c);
                if (out != nullptr) *out = ToFixedMatrix(ObjectOf(item).ctm);
              }));
  tables.Bind(read::GraphicsStateOf, Guard([](pdf::ContentObject c, pdf::GraphicsState* out) {
                const ResolvedContent item = FromPageObject(c);
                // The object's own paint is read here, even for text. The paint of single runs
                // comes from RunGraphicsState.
                WriteState(*item.document, ObjectOf(item).paint.get(), out);
              }));
  tables.Bind(read::PathPaintFlags, Guarded<&PathPaintFlags>);
  // Returns the full size in bytes whether or not anything was copied. Callers can pass a null
  // buffer to learn the size, then call again with enough room.
  tables.Bind(read::PathData, Guard([](pdf::ContentObject c, char* buffer, int32_t size) {
                const ResolvedContent item = FromPageObject(c);
                const auto* path = std::get_if<PathBody>(&ObjectOf(item).body);
                RequireKind(path != nullptr, "path expected");
                const std::vector<int32_t> words = PathSegmentWords(path->Construction(), ObjectOf(item).ctm);
                const size_t bytes = words.size() * sizeof(int32_t);
                // The test for a positive size also keeps a negative one from becoming a huge
                // size_t in the min below. With 10 words, which are 40 bytes, and a size of 16, 16
                // bytes are copied and 40 is returned.
                if (buffer != nullptr && size > 0)
                  std::memcpy(buffer, words.data(), std::min<size_t>(size, bytes));
                return static_cast<int32_t>(bytes);
              }));
}

void BindRuns(pdf::TableBuilder& tables) {
  tables.Bind(read::RunCount, Guard([](pdf::ContentObject c) {
                const ResolvedContent text = FromPageObject(c);
                return static_cast<int32_t>(TextOf(CacheOf(text), text.id).runs.size());
              }));
  tables.Bind(read::RunCharCount, Guard([](pdf::ContentObject c, int32_t run) {
                const ResolvedContent text = FromPageObject(c);
                return RunCharacters(CacheOf(text), RunAtIndex(CacheOf(text), text.id, run));
              }));
  // Adds up the characters of every run, and a text without runs gives 0. This counts characters,
  // while RunByteCount counts bytes, so one must not be used to size a buffer for the other.
  tables.Bind(read::CharCount, Guard([](pdf::ContentObject c) {
                const ResolvedContent text = FromPageObject(c);
                int32_t count = 0;
                for (const TextRun& run : TextOf(CacheOf(text), text.id).runs)
                  count += RunCharacters(CacheOf(text), run);
                return count;
              }));
  tables.Bind(read::RunFirstChar, Guard([](pdf::ContentObject c, int32_t run) {
                const ResolvedContent text = FromPageObject(c);
                return FirstCharacterOf(CacheOf(text), text.id, run);
              }));
  // The index is always a run index here, as there is no flags word. The run is looked up even
  // when out is null. The result is the box around the run's quad, so for rotated text it can
  // cover more than the quad does.
  tables.Bind(read::RunBoundingBox, Guard([](pdf::ContentObject c, int32_t index, pdf::FixedRect* out) {
                const ResolvedContent text = FromPageObject(c);
                const TextRun& run = RunAtIndex(CacheOf(text), text.id, index);
                if (out != nullptr)
                  *out = ToFixedRect(BoxOf(RunQuad(CacheOf(text).Metrics(run.font.font), run)));
              }));
  tables.Bind(read::RunQuad, Guarded<&RunQuad>);
  tables.Bind(read::RunGraphicsState,
              Guard([](pdf::ContentObject c, int32_t flags, int32_t index, pdf::GraphicsState* out) {
                const ResolvedContent text = FromPageObject(c);
                WriteState(*text.document, SelectedRun(text, flags, index).paint.get(), out);
              }));
  tables.Bind(read::RunFont, Guard([](pdf::ContentObject c, int32_t flags, int32_t index) {
                const ResolvedContent text = FromPageObject(c);
                return ToFont(*text.document, SelectedRun(text, flags, index).font.font);
              }));
  tables.Bind(read::RunMatrix,
              Guard([](pdf::ContentObject c, int32_t flags, int32_t index, pdf::FixedMatrix* out) {
                const ResolvedContent text = FromPageObject(c);
                // With a null out the selector is not resolved at all, so such a call does not
                // check the index.
                if (out != nullptr) *out = ToFixedMatrix(SelectedRun(text, flags, index).matrix);
              }));
  // The count is for the whole selected run. In character mode this is the run that holds the
  // character, not the length of that character's code.
  tables.Bind(read::RunByteCount, Guard([](pdf::ContentObject c, int32_t flags, int32_t index) {
                const ResolvedContent text = FromPageObject(c);
                return static_cast<int32_t>(SelectedRun(text, flags, index).Bytes().size());
              }));
  tables.Bind(read::RunBytes, Guard([](pdf::ContentObject c, int32_t flags, int32_t index, char* buffer) {
                const ResolvedContent text = FromPageObject(c);
                const std::string bytes = SelectedRun(text, flags, index).Bytes();
                // No size is passed in, so the buffer must hold at least what RunByteCount returns
                // for the same flags and index. No terminating zero is added, and the bytes may
                // themselves contain zeros.
                if (buffer != nullptr) std::memcpy(buffer, bytes.data(), bytes.size());
              }));
  // Hands out a run as a handle of its own: KeepRun stores it in the cache and the handle carries
  // the id of the stored entry. AddRun on the writing side reads it back through KeptRun.
  tables.Bind(read::RunAt, Guard([](pdf::ContentObject c, int32_t index) {
                const ResolvedContent text = FromPageObject(c);
                return ToTextRun(*text.document,
                                 CacheOf(text).KeepRun(RunAtIndex(CacheOf(text), text.id, index)));
              }));
}

void BindFonts(pdf::TableBuilder& tables) {
  tables.Bind(read::FontObject, Guard([](pdf::ContentFont f, pdf::Object* out) {
                const ResolvedObject font = FromFont(f);
                if (out != nullptr) *out = ToObject(*font.document, font.node);
                return font.node != kNullNode;
              }));
  tables.Bind(read::FontAttributesOf, Guarded<&FontAttributesOf>);
  // Finds the family name of a colour space. A plain name such as /DeviceRGB is its own family; an
  // array such as [/ICCBased stream] is named by its first item. An array that starts with
  // anything but a name gives atom 0.
  tables.Bind(read::ColorSpaceFamily, Guard([](pdf::Object o) {
                const ResolvedObject space = FromLiveObject(o);
                ObjectStore& objects = space.document->Objects();
                if (objects.KindOf(space.node) == Kind::kName) return ToAtom(objects.NameOf(space.node));
                const NodeId first =
                    objects.KindOf(space.node) == Kind::kArray ? objects.Item(space.node, 0) : kNullNode;
                return ToAtom(objects.KindOf(first) == Kind::kName ? objects.NameOf(first) : 0);
              }));
}

}  // namespace

// Fills the reading slots in three independent groups. The ClipOf slot also belongs to the reading
// table but is bound by BindPageEditWrite, together with the other clip calls.
void BindPageEditRead(pdf::TableBuilder& tables) {
  BindContents(tables);
  BindRuns(tables);
  BindFonts(tables);
}

}  // namespace standins::pdflib
