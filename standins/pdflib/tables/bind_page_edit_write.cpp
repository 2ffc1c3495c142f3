// PageEditWrite: making and editing page content.
#include "platform/pdf/page_edit_write.h"

#include "platform/pdf/table_builder.h"
#include "standins/pdflib/content/colour_text.h"
#include "standins/pdflib/content/content_cache.h"
#include "standins/pdflib/content/content_edit.h"
#include "standins/pdflib/content/content_syntax.h"
#include "standins/pdflib/content/floating_objects.h"
#include "standins/pdflib/content/text_runs.h"
#include "standins/pdflib/documents/document.h"
#include "standins/pdflib/documents/document_registry.h"
#include "standins/pdflib/documents/handles.h"
#include "standins/pdflib/errors/host_error.h"
#include "standins/pdflib/images/image_store.h"
#include "standins/pdflib/objects/object_copy.h"
#include "standins/pdflib/structure/kid_array.h"
#include "standins/pdflib/tables/guarded.h"
#include "standins/pdflib/tables/handle_codec.h"
#include "standins/pdflib/tables/library_tables.h"

namespace standins::pdflib {
namespace {

namespace write = pdf::PageEditWrite;

// Follows item.document at the time of the call. After BringInto or BringTogether has updated an
// item, this has to be called again, and a reference taken earlier must not be reused.
ContentCache& CacheOf(const ResolvedContent& item) { return item.document->Contents(); }
PageObject& ObjectOf(const ResolvedContent& item) { return CacheOf(item).Object(item.id); }

/// The document that new objects go to: that of `anchor`, or the floating one for none.
Document& HomeOf(pdf::Object anchor) {
  // FromObject allows a handle that belongs to no document, and the floating document then becomes
  // the home. Objects made there can be brought into a real document later, when they are joined
  // with something that lives in it.
  const ResolvedObject object = FromObject(anchor);
  return object.document != nullptr ? *object.document : FloatingDocument();
}

// Stores the object in the given document's cache. Node ids inside the object must already belong
// to that same document, since they are passed on unchanged.
pdf::ContentObject NewObject(Document& document, PageObject object) {
  return ToContentObject(document, document.Contents().NewObject(std::move(object)));
}

/// The paint state of an object, to be changed: a copy when others share it.
PaintState& MutablePaint(PageObject& object) {
  // The copy is made on every call, whether or not the state is shared. Other holders of the old
  // state therefore see no change, and an object without paint starts from a default PaintState.
  // The returned reference stays valid while the object keeps this paint.
  auto copy = std::make_shared<PaintState>(object.paint ? *object.paint : PaintState{});
  object.paint = copy;
  return *copy;
}

/// Applies a change to the paint of an object, or of each run of a text object.
template <typename Change>
void ChangePaint(PageObject& object, Change change) {
  // A text object carries paint on each run as well as on itself, and both are changed. The change
  // is called once per run and once more for the object, four times for three runs, so it must
  // give the same result each time and must not move its captured values away.
  if (auto* text = std::get_if<TextBody>(&object.body)) {
    for (TextRun& run : text->runs) {
      // Each run gets its own copy, so runs that shared a paint state before the change hold
      // separate ones after it.
      auto copy = std::make_shared<PaintState>(run.paint ? *run.paint : PaintState{});
      change(*copy);
      run.paint = copy;
    }
  }
  change(MutablePaint(object));
}

// Picks the PDF painting operator for a set of flags: stroke, fill and even-odd give "B*", fill
// alone gives "f", and no flags give "n", which paints nothing. Even-odd has no effect without
// fill, since the rule concerns only the inside of a path; stroke with even-odd is plain "S".
std::string PaintingOperator(int32_t flags) {
  const bool stroke = (flags & pdf::PageEditRead::kPaintStroke) != 0;
  const bool fill = (flags & pdf::PageEditRead::kPaintFill) != 0;
  const std::string evenOdd = (flags & pdf::PageEditRead::kPaintEvenOdd) != 0 ? "*" : "";
  if (stroke && fill) return "B" + evenOdd;
  if (fill) return "f" + evenOdd;
  return stroke ? "S" : "n";
}

void InsertObjectInto(pdf::Content c, int32_t afterIndex, pdf::ContentObject o) {
  ResolvedContent content = FromContent(c);
  ResolvedContent object = FromPageObject(o);
  // Both items are passed to be updated, since either may be the one that moves. The ids and the
  // cache used for the insertion must be read after this call.
  BringTogether(content, object);
  InsertObject(CacheOf(content), content.id, afterIndex, object.id);
}

// Inserts a copy of a kept run into a text object. The text is brought to the run's document and
// not the other way round, so that the font and other nodes named by the run are in the document
// where the text ends up.
void AddRun(pdf::ContentObject t, int32_t afterIndex, pdf::TextRun r) {
  const ResolvedContent run = FromTextRun(r);
  ResolvedContent text = FromPageObject(t);
  BringInto(*run.document, text);
  // Taken only after the text has been brought over, because the reference points into the cache
  // that now holds it.
  auto& runs = TextOf(CacheOf(text), text.id).runs;
  // Copied by value, so the kept run stays in place and the same run handle can be added again, to
  // this text or another.
  TextRun copy = CacheOf(run).KeptRun(run.id);
  runs.insert(runs.begin() + static_cast<std::ptrdiff_t>(InsertPosition(afterIndex, runs.size())),
              std::move(copy));
}

// Stores pixel data as an image XObject and wraps it in a page object. The unnamed integer and the
// filter argument are accepted but not used, so the bytes are passed to StoreImage just as they
// were given.
pdf::ContentObject NewImage(const pdf::ImageAttributes* attributes, const pdf::FixedMatrix* matrix, int32_t,
                            pdf::Object colorSpace, const pdf::ImageFilter*, const char* pixels,
                            int64_t count) {
  // A null pixel pointer is accepted only with a count of 0. A negative count is refused here
  // because it would turn into a huge length in the cast to size_t below.
  if (attributes == nullptr || (pixels == nullptr && count > 0) || count < 0)
    Raise(ErrorCode::kBadArgument, "new image");
  // The colour space decides which document the image lives in, so the node id taken from the same
  // handle below fits that document's store. Without a colour space the image floats.
  Document& document = HomeOf(colorSpace);
  ImageSpec image;
  image.width = attributes->width;
  image.height = attributes->height;
  image.bitsPerComponent = attributes->bitsPerComponent;
  image.components = attributes->components;
  image.colorSpace = FromObject(colorSpace).node;
  // The length is given explicitly because pixel data may contain zero bytes. The empty literal
  // stands in for a null pointer, which assign must not be given.
  image.data.assign(pixels ? pixels : "", static_cast<size_t>(count));
  const NodeId xobject = StoreImage(document, image);
  const Matrix ctm = matrix ? FromFixedMatrix(*matrix) : Matrix{};
  return NewObject(document, {PageObjectKind::kImage, ctm, nullptr, XObjectBody{xobject, AtomOf("Im1")}});
}

// The container is created in the document of its properties, so their node id can be stored
// unchanged; without properties it floats. The last argument has no effect here.
pdf::ContentObject NewContainerObject(pdf::Atom tag, pdf::Object properties, bool) {
  Document& document = HomeOf(properties);
  return ToContentObject(document,
                         NewContainer(document.Contents(), FromAtom(tag), FromObject(properties).node));
}

void SetContainerContent(pdf::ContentObject c, pdf::Content inner) {
  ResolvedContent container = FromPageObject(c);
  ResolvedContent content = FromContent(inner);
  // GiveContent takes two bare ids and runs on the container's cache, so both items must share one
  // document before it is called.
  BringTogether(container, content);
  CacheOf(container).GiveContent(container.id, content.id);
}

// Places an existing form stream on a page. The object is created in the stream's own document,
// and a null matrix gives a default-constructed one.
pdf::ContentObject NewForm(pdf::Object xobject, const pdf::FixedMatrix* matrix) {
  const ResolvedObject form = FromLiveObject(xobject);
  RequireKind(form.document->Objects().KindOf(form.node) == Kind::kStream, "form XObject expected");
  const Matrix ctm = matrix ? FromFixedMatrix(*matrix) : Matrix{};
  return NewObject(*form.document,
                   {PageObjectKind::kForm, ctm, nullptr, XObjectBody{form.node, AtomOf("Fm1")}});
}

// Sets an object's matrix and carries the runs of a text object along, since each run stores a
// matrix that already includes the object's. The old matrix is undone and the new one applied:
// with an old shift of 10, a run at 15 lies 5 from the object's origin, and a new shift of 100
// puts it at 105.
void SetMatrix(pdf::ContentObject o, const pdf::FixedMatrix* matrix) {
  if (matrix == nullptr) Raise(ErrorCode::kBadArgument, "set matrix: no record");
  PageObject& object = ObjectOf(FromPageObject(o));
  const Matrix next = FromFixedMatrix(*matrix);
  if (auto* text = std::get_if<TextBody>(&object.body)) {
    for (TextRun& run : text->runs) run.matrix = run.matrix.Then(object.ctm.Inverse()).Then(next);
  }
  // Must stay after the loop, which still needs the old matrix for its inverse.
  object.ctm = next;
}

// Turns a record's colour into operator text, with fill choosing between the fill and the stroke
// operators. A space given as a name is used as it is. Otherwise the count decides: 4 means
// DeviceCMYK, 3 means DeviceRGB, and any other count means DeviceGray.
std::string ColourOf(Document& document, pdf::Object space, const std::array<pdf::Fixed, 4>& values,
                     int32_t count, bool fill) {
  ColourValue colour;
  const ResolvedObject resolved = FromObject(space);
  if (resolved.document != nullptr && document.Objects().KindOf(resolved.node) == Kind::kName) {
    colour.space = AtomText(document.Objects().NameOf(resolved.node));
  } else {
    colour.space = count == 4 ? "DeviceCMYK" : count == 3 ? "DeviceRGB" : "DeviceGray";
  }
  // Drops whatever components a new ColourValue starts with, so that only the values from the
  // record are written.
  colour.components.clear();
  // The record has four slots, so the count is limited to 0 through 4: a count of 7 reads four
  // values and a count of -1 reads none.
  for (int32_t i = 0; i < std::clamp(count, 0, 4); ++i) colour.components.push_back(FromFixed(values[i]));
  return ColourOperators(colour, fill);
}

// Replaces the colours, line state and ExtGState of an object, and of every run if it is text. All
// texts and checks are completed before ChangePaint starts, so an error raised on the way leaves
// the paint untouched.
void SetGraphicsState(pdf::ContentObject o, const pdf::GraphicsState* state) {
  if (state == nullptr) Raise(ErrorCode::kBadArgument, "set graphics state: no record");
  ResolvedContent item = FromPageObject(o);
  const ResolvedObject given = FromObject(state->extGState);
  // Joins the object with the document of the ExtGState. It must come before the document
  // reference below is taken, as the item may belong to another document afterwards.
  if (given.document != nullptr) BringInto(*given.document, item);
  Document& document = *item.document;
  const std::string fill =
      ColourOf(document, state->fillColorSpace, state->fillColor, state->fillComponentCount, true);
  const std::string stroke =
      ColourOf(document, state->strokeColorSpace, state->strokeColor, state->strokeComponentCount, false);
  // This becomes the entire line state, so other line settings held there before are dropped. The
  // trailing space keeps the operator apart from text that follows; LineWidthOf on the reading
  // side finds the value again in front of "w".
  const std::string line = NumberText(FromFixed(state->lineWidth)) + " w ";
  const NodeId extGState = FromObjectIn(document, state->extGState);
  if (extGState != kNullNode)
    RequireKind(document.Objects().KindOf(extGState) == Kind::kDictionary, "ExtGState");
  ChangePaint(ObjectOf(item), [&](PaintState& paint) {
    paint.fillColor = fill;
    paint.strokeColor = stroke;
    paint.lineState = line;
    // Both lists are emptied, so the given ExtGState replaces earlier ones, and a null one removes
    // them. The clips in the same paint state are left as they are.
    paint.extGStates.clear();
    paint.extGStateObjects.clear();
    if (extGState != kNullNode) paint.extGStateObjects.push_back(extGState);
  });
}

void BindObjects(pdf::TableBuilder& tables) {
  // New contents start in the floating document because the caller names no target; the same holds
  // for NewText and NewPath below.
  tables.Bind(write::NewContent, Guard([]() {
                Document& floating = FloatingDocument();
                return ToContent(floating, floating.Contents().NewContent());
              }));
  tables.Bind(write::RemoveObject, Guard([](pdf::Content c, int32_t index) {
                const ResolvedContent content = FromContent(c);
                RemoveObjectAt(CacheOf(content), content.id, index);
              }));
  tables.Bind(write::InsertObject, Guarded<&InsertObjectInto>);
  tables.Bind(write::CopyObject, Guard([](pdf::ContentObject o, int32_t) {
                const ResolvedContent object = FromPageObject(o);
                return ToContentObject(*object.document, CopyObject(CacheOf(object), object.id));
              }));
  tables.Bind(write::NewText, Guard([]() {
                return NewObject(FloatingDocument(), {PageObjectKind::kText, Matrix{}, nullptr, TextBody{}});
              }));
  tables.Bind(write::NewPath, Guard([](const char* data, int32_t size, int32_t flags) {
                // Null data is accepted only with size 0, which makes an empty path. A negative
                // size is refused before the cast to size_t.
                if (size < 0 || (data == nullptr && size > 0)) Raise(ErrorCode::kBadArgument, "new path");
                std::string construction(data ? data : "", static_cast<size_t>(size));
                // Ends the construction text with a separator, so that its last operator cannot
                // run into the next one: "re" followed directly by "f" would read as "ref".
                if (!construction.empty() && construction.back() != ' ' && construction.back() != '\n')
                  construction += ' ';
                return NewObject(FloatingDocument(), {PageObjectKind::kPath, Matrix{}, nullptr,
                                                      PathBody{construction, PaintingOperator(flags)}});
              }));
  tables.Bind(write::NewImage, Guarded<&NewImage>);
  // Hands back the handle it was given; no object is created, so the result and the argument name
  // the same colour space.
  tables.Bind(write::NewColorSpace, Guard([](pdf::Object space) { return space; }));
  tables.Bind(write::NewForm, Guarded<&NewForm>);
  tables.Bind(write::CopyFormWithXObject, Guard([](pdf::ContentObject f, pdf::Object xobject) {
                const ResolvedContent form = FromPageObject(f);
                // A full copy, so the original keeps its XObject. The paint pointer is shared
                // between the two, which works because ChangePaint replaces a paint state instead
                // of editing it in place.
                PageObject copy = ObjectOf(form);
                auto* body = std::get_if<XObjectBody>(&copy.body);
                RequireKind(body != nullptr, "form expected");
                body->xobject = FromObjectIn(*form.document, xobject);
                // Images have the same body type and pass the check above, so the kind is set
                // explicitly and the result is a form in every case.
                copy.kind = PageObjectKind::kForm;
                return NewObject(*form.document, std::move(copy));
              }));
  tables.Bind(write::SetMatrix, Guarded<&SetMatrix>);
}

void BindContainers(pdf::TableBuilder& tables) {
  tables.Bind(write::NewContainer, Guarded<&NewContainerObject>);
  tables.Bind(write::SetContainerTag, Guard([](pdf::ContentObject c, pdf::Atom tag) {
                const ResolvedContent container = FromPageObject(c);
                CacheOf(container).Container(container.id).tag = FromAtom(tag);
              }));
  tables.Bind(write::SetContainerProperties,
              Guard([](pdf::ContentObject c, const pdf::Object* properties, bool) {
                const ResolvedContent container = FromPageObject(c);
                // A null pointer clears the properties, after which ContainerProperties returns
                // false. Otherwise the handle is resolved to a node of the container's own
                // document, the only one in which the stored id is looked up.
                const NodeId dict = properties ? FromObjectIn(*container.document, *properties) : kNullNode;
                CacheOf(container).Container(container.id).properties = dict;
              }));
  tables.Bind(write::SetContainerContent, Guarded<&SetContainerContent>);
}

void BindRuns(pdf::TableBuilder& tables) {
  tables.Bind(write::AddRun, Guarded<&AddRun>);
  // The flags word sets the unit for both index and count: characters for kByCharacter, whole runs
  // for any other value.
  tables.Bind(write::RemoveRuns, Guard([](pdf::ContentObject t, int32_t flags, int32_t index, int32_t count) {
                const ResolvedContent text = FromPageObject(t);
                RemoveRuns(CacheOf(text), text.id, flags == pdf::kByCharacter, index, count);
              }));
  tables.Bind(write::SplitRunAt, Guard([](pdf::ContentObject t, int32_t character) {
                const ResolvedContent text = FromPageObject(t);
                SplitRunAtCharacter(CacheOf(text), text.id, character);
              }));
}

// Packs the document serial, the clip space and the index of a kept clip list into one handle;
// ClipsOf takes it apart again.
pdf::Clip ClipHandle(const Document& document, uint32_t kept) {
  return pdf::Clip(MakeHandle(document.Serial(), HandleSpace::kClip, kept));
}

// Returns the clip list behind a handle and reports the owning document through the second
// argument, which is set only once the handle is known to name a clip. The reference points into
// that document's cache.
const std::vector<Clip>& ClipsOf(pdf::Clip handle, Document*& document) {
  const HandleParts parts = SplitHandle(handle.Value());
  if (parts.space != HandleSpace::kClip) Raise(ErrorCode::kWrongType, "clip expected");
  // The floating document is compared by serial first and used directly; only other serials go to
  // DocumentOf.
  document = parts.serial == FloatingDocument().Serial() ? &FloatingDocument() : &DocumentOf(parts.serial);
  return document->Contents().KeptClips(parts.index);
}

void BindClips(pdf::TableBuilder& tables) {
  tables.Bind(pdf::PageEditRead::ClipOf, Guard([](pdf::ContentObject o) {
                const ResolvedContent item = FromPageObject(o);
                const PageObject& object = ObjectOf(item);
                const PaintState* paint = object.paint.get();
                // The first run's paint speaks for the whole text object, even if later runs are
                // clipped differently. A text without runs falls back to the object's own paint.
                if (const auto* text = std::get_if<TextBody>(&object.body); text && !text->runs.empty()) {
                  paint = text->runs.front().paint.get();
                }
                // No paint and an empty clip list are treated alike: nothing is kept in the cache
                // and a default handle is returned.
                if (paint == nullptr || paint->clips.empty()) return pdf::Clip();
                return ClipHandle(*item.document, CacheOf(item).KeepClips(paint->clips));
              }));
  tables.Bind(write::CopyClip, Guard([](pdf::Clip clip) {
                Document* document = nullptr;
                // Copied into a local vector first, because ClipsOf returns a reference into the
                // same cache that KeepClips then adds to.
                const std::vector<Clip> clips = ClipsOf(clip, document);
                return ClipHandle(*document, document->Contents().KeepClips(clips));
              }));
  tables.Bind(write::SetClip, Guard([](pdf::ContentObject o, pdf::Clip clip) {
                const ResolvedContent item = FromPageObject(o);
                Document* document = nullptr;
                // A none handle gives an empty list, so setting it removes every clip. The list
                // replaces the earlier clips, whereas ClipToPath below adds to them.
                const std::vector<Clip> clips = clip.IsNone() ? std::vector<Clip>{} : ClipsOf(clip, document);
                ChangePaint(ObjectOf(item), [&](PaintState& paint) { paint.clips = clips; });
              }));
  tables.Bind(write::ClipToPath,
              Guard([](pdf::ContentObject o, int32_t operation, const pdf::FixedRect* rect) {
                // Only the rectangle operation is supported; any other operation, or a missing
                // rectangle, raises the same error before the object is touched.
                if (operation != write::kClipRectangle || rect == nullptr)
                  Raise(ErrorCode::kUnsupported, "clip to path");
                const Box box = FromFixedRect(*rect);
                // The PDF "re" operator takes a corner, a width and a height, not two corners. A
                // box with left 10, bottom 20, right 110 and top 70 becomes "10 20 100 50 re ".
                const std::string path = NumberText(box.left) + " " + NumberText(box.bottom) + " " +
                                         NumberText(box.right - box.left) + " " +
                                         NumberText(box.top - box.bottom) + " re ";
                ChangePaint(ObjectOf(FromPageObject(o)), [&](PaintState& paint) {
                  // Appended, so clips set earlier stay in force. For text the rectangle is added
                  // to each run and to the object itself.
                  paint.clips.push_back({Matrix{}, path, false});
                });
              }));
}

void BindState(pdf::TableBuilder& tables) {
  tables.Bind(write::SetGraphicsState, Guarded<&SetGraphicsState>);
  tables.Bind(write::DefaultGraphicsState, Guard([](pdf::GraphicsState* state) {
                if (state == nullptr) Raise(ErrorCode::kBadArgument, "default graphics state: no record");
                *state = pdf::GraphicsState{};
                // A count of 1 with no named space makes ColourOf write a DeviceGray colour with
                // one component; with a count of 0 it would have no component to write. The same
                // applies to the stroke count.
                state->fillComponentCount = 1;
                state->strokeComponentCount = 1;
              }));
}

}  // namespace

// Fills the writing slots group by group. BindClips also fills ClipOf from the reading table, so
// that table is complete only when this function and BindPageEditRead have both run.
void BindPageEditWrite(pdf::TableBuilder& tables) {
  BindObjects(tables);
  BindContainers(tables);
  BindRuns(tables);
  BindClips(tables);
  BindState(tables);
  BindExtGStates(tables);
}

}  // namespace standins::pdflib
