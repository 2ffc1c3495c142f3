/*
 * Replaces transparent objects of a content by rendered images, working from back to front.
 * Objects without transparency are copied to a scratch content as the walk passes them, so at a
 * transparent object the scratch holds what was drawn before it. Containers and forms lead back
 * into FlattenContent with a new place, and the context shares the replacements and the set of
 * open forms between the levels. The result is 0 for no change, 1 for a find or a change, and -1
 * when rendering failed. Detection mode changes neither content.
 */
#include "module/workflow/flatten_content.h"

#include <vector>

#include "module/include/hft_table.h"
#include "module/workflow/flatten_context.h"
#include "module/workflow/has_transparency.h"
#include "module/workflow/render_area_to_image.h"
#include "platform/pdf/core_util.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/page_edit_content.h"
#include "platform/pdf/page_edit_write.h"
#include "platform/pdf/pdf_obj.h"

namespace vlmx {
namespace {

/// PageEditWrite::CopyObject: copy what the object holds as well.
constexpr int32_t kDeepCopy = 2;
/// The client id by which the pass acquires page contents.
constexpr pdf::ContentClientId kFlattenClient = 0x464C5454;

// State of one FlattenContent call; each nested call has its own, sharing only the context. The
// place is held by reference, so the caller's object has to outlive the walk.
struct Walk {
  FlattenContext& context;
  pdf::Content source;
  pdf::Content scratch;
  const WalkPlace& place;
  WalkMode mode;
  int32_t result = 0;
  std::vector<pdf::ContentObject> invisible;
};

void AppendToScratch(pdf::Content scratch, pdf::ContentObject object) {
  const int32_t count = CallHost(pdf::PageEditRead::ObjectCount, scratch);
  // The insert goes behind the given index: with 3 objects it names 2 and the new one becomes
  // number 3. An empty scratch gives -1, which means the front.
  CallHost(pdf::PageEditWrite::InsertObject, scratch, count - 1, object);
}

int32_t IndexOf(pdf::Content content, pdf::ContentObject object) {
  const int32_t count = CallHost(pdf::PageEditRead::ObjectCount, content);
  for (int32_t i = 0; i < count; ++i) {
    if (CallHost(pdf::PageEditRead::ObjectAt, content, i) == object) return i;
  }
  return -1;
}

void WalkContainer(Walk& walk, pdf::ContentObject container) {
  const pdf::Content inner = CallHost(pdf::PageEditRead::ContainerContent, container);
  const WalkPlace place{container, walk.source, walk.place.insideForm, walk.place.toPage};
  // The container's objects go into the same scratch as their surroundings, and the matrix to the
  // page stays the same.
  const int32_t inside = FlattenContent(walk.context, inner, walk.scratch, place, walk.mode);
  // An inner 0 is not taken over, since it would wipe out a change found earlier at this level.
  if (inside != 0) walk.result = inside;
}

double NumberOf(pdf::Object value) {
  // A PDF number may be stored as an integer or a real, and each has its own read call.
  return CallHost(pdf::PdfObj::Type, value) == pdf::ObjectType::Integer
             ? CallHost(pdf::PdfObj::IntegerValue, value)
             : CallHost(pdf::PdfObj::RealValue, value);
}

/// The form's /Matrix followed by the matrix it is drawn with.
Affine FormToPage(pdf::ContentObject form, pdf::Object xobject) {
  Affine matrix;
  const pdf::Object entry =
      CallHost(pdf::PdfObj::DictGetByKey, CallHost(pdf::PdfObj::StreamDictionary, xobject), "Matrix");
  if (CallHost(pdf::PdfObj::Type, entry) == pdf::ObjectType::Array &&
      CallHost(pdf::PdfObj::ArrayLength, entry) == 6) {
    auto at = [&](int32_t i) { return NumberOf(CallHost(pdf::PdfObj::ArrayGet, entry, i)); };
    matrix = {at(0), at(1), at(2), at(3), at(4), at(5)};
  }
  pdf::FixedMatrix drawn;
  CallHost(pdf::PageEditRead::MatrixOf, form, &drawn);
  // The order matters: if /Matrix doubles and the drawing matrix moves by 10, x = 3 becomes 6 and
  // then 16, not 26.
  return matrix.Then(Affine::FromFixed(drawn));
}

void WalkForm(Walk& walk, pdf::ContentObject form) {
  const pdf::Object xobject = CallHost(pdf::PageEditRead::XObjectOf, form);
  // The set holds only the forms on the current path. The key is taken out again below, so a form
  // drawn twice side by side is walked both times.
  if (!walk.context.visiting.insert(xobject.Value()).second) return;  // a form that draws itself
  if (walk.mode == WalkMode::kProcess) {
    const pdf::ObjDocument objects = CallHost(pdf::DocModel::ObjDocumentOf, walk.context.document);
    // The scratch gets the form with an empty stream, which the nested walk then fills object by
    // object, as it does for the page.
    const pdf::Object emptied = CallHost(pdf::CoreUtil::EmptyStreamCopy, xobject, objects);
    const pdf::ContentObject copy = CallHost(pdf::PageEditWrite::CopyFormWithXObject, form, emptied);
    AppendToScratch(walk.scratch, copy);
    const WalkPlace place{{}, {}, true, FormToPage(form, xobject).Then(walk.place.toPage)};
    const int32_t inside = FlattenContent(walk.context, CallHost(pdf::PageEditRead::FormContent, form),
                                          CallHost(pdf::PageEditRead::FormContent, copy), place, walk.mode);
    if (inside != 0) walk.result = inside;
  }
  walk.context.visiting.erase(xobject.Value());
}

/// Puts the rendered image in the place of the object and records it.
void ReplaceByImage(Walk& walk, pdf::ContentObject object, pdf::ContentObject image) {
  const int32_t index = IndexOf(walk.source, object);
  CallHost(pdf::PageEditWrite::InsertObject, walk.source, index, image);
  // With the object at 4, the image goes in at 5 and moves to 4 when the object is removed, so the
  // drawing order is kept.
  CallHost(pdf::PageEditWrite::RemoveObject, walk.source, index);
  // Images placed inside a form get no record, but they still count as a change.
  if (!walk.place.insideForm) {
    ReplacementRecord record{walk.source, image, {}, walk.place.container, walk.place.containerHolder, false};
    CallHost(pdf::PageEditRead::BoundingBox, object, &record.box);
    walk.context.replacements.push_back(record);
  }
  walk.result = 1;
}

void RenderTransparent(Walk& walk, pdf::ContentObject object, pdf::ContentObject copy) {
  AppendToScratch(walk.scratch, copy);
  // The copy has to be in the scratch and the scratch written to its page before rendering;
  // otherwise the page would lack the latest objects.
  CallHost(pdf::PageEditContent::WriteBack, walk.context.scratchPage, kFlattenClient, 0);
  CallHost(pdf::DocModel::NotifyContentsChanged, walk.context.scratchPage);
  const pdf::ContentObject image = RenderAreaToImage(walk.context, copy, walk.scratch, walk.place.toPage);
  if (image.IsNone()) {
    walk.result = -1;
    return;
  }
  ReplaceByImage(walk, object, image);
}

void WalkOther(Walk& walk, pdf::ContentObject object, pdf::ContentKind kind) {
  const pdf::ContentObject copy = CallHost(pdf::PageEditWrite::CopyObject, object, kDeepCopy);
  bool invisible = false;
  const bool transparent = HasTransparency(walk.context, copy, kind, invisible);
  if (walk.mode == WalkMode::kDetection) {
    if (transparent) walk.result = 1;
  } else if (!transparent) {
    AppendToScratch(walk.scratch, copy);
  } else if (invisible) {
    // Left out of the scratch as well, so it does not show in later renderings. Removal waits
    // until the loop has ended.
    walk.invisible.push_back(object);
  } else {
    RenderTransparent(walk, object, copy);
  }
}

void WalkObject(Walk& walk, pdf::ContentObject object) {
  const pdf::ContentKind kind = CallHost(pdf::PageEditRead::Kind, object);
  if (kind == pdf::ContentKind::Container) return WalkContainer(walk, object);
  if (kind == pdf::ContentKind::Form) return WalkForm(walk, object);
  WalkOther(walk, object, kind);
}

/// Removes the invisible objects; a removal is a change of the page.
void RemoveInvisible(Walk& walk) {
  for (auto it = walk.invisible.rbegin(); it != walk.invisible.rend(); ++it) {
    const int32_t index = IndexOf(walk.source, *it);
    // The index is looked up anew for each object, because earlier removals and replacements may
    // have changed the content.
    if (index >= 0) CallHost(pdf::PageEditWrite::RemoveObject, walk.source, index);
  }
  if (!walk.invisible.empty() && walk.result == 0) walk.result = 1;
}

}  // namespace

pdf::ContentClientId FlattenClientId() { return kFlattenClient; }

int32_t FlattenContent(FlattenContext& context, pdf::Content source, pdf::Content scratch,
                       const WalkPlace& place, WalkMode mode) {
  Walk walk{context, source, scratch, place, mode};
  // Objects are visited by identity: replacing one by its image keeps the count.
  std::vector<pdf::ContentObject> objects;
  const int32_t count = CallHost(pdf::PageEditRead::ObjectCount, source);
  for (int32_t i = 0; i < count; ++i) objects.push_back(CallHost(pdf::PageEditRead::ObjectAt, source, i));
  for (const pdf::ContentObject object : objects) {
    WalkObject(walk, object);
    // A failure ends the walk at once and passes up through the enclosing levels; the invisible
    // objects collected at this level then stay in place.
    if (walk.result == -1 || walk.result == 2) return walk.result;
  }
  RemoveInvisible(walk);
  return walk.result;
}

}  // namespace vlmx
