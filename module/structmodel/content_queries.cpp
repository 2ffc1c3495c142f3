/*
 * Searches the structure tree below an element, and the page content its kids mark, for paths,
 * images and object references. AnyKid and AnyObject carry most of the walks: they run a visitor
 * on one item at a time, each in its own host frame, and stop when it answers true. Element kids
 * lead to recursion, while marked-content kids lead through their container to a content that the
 * content-level functions examine. A host error counts as "not found" for the item concerned, so a
 * negative answer does not prove that the item is absent.
 */
#include "module/structmodel/content_queries.h"

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/page_edit_write.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/struct_read.h"

namespace vlmx {

namespace {

// Looked up once, on the first call, and kept for later ones.
pdf::Atom GetAnnotAtom() {
  static const pdf::Atom atom = MakeAtom("Annot");
  return atom;
}

pdf::ContentKind KindOf(pdf::ContentObject object) { return CallHost(pdf::PageEditRead::Kind, object); }

int32_t ObjectCountOf(pdf::Content content) { return CallHost(pdf::PageEditRead::ObjectCount, content); }

pdf::ContentObject ObjectOf(pdf::Content content, int32_t index) {
  return CallHost(pdf::PageEditRead::ObjectAt, content, index);
}

/// The content that a marked-content kid's container holds.
pdf::Content MarkedContentOf(const StructKid& kid) {
  const pdf::ContentObject container = CallHost(pdf::StructRead::ContainerOfKid, kid.content);
  return CallHost(pdf::PageEditRead::ContainerContent, container);
}

/// Visits the kids of an element, one frame each, until `visit` answers true; whether it did.
template <typename Visit>
bool AnyKid(pdf::Element element, const char* where, Visit&& visit) {
  if (element.IsNone()) return false;
  // Stays 0 when the count cannot be read, so the loop then visits nothing.
  int32_t count = 0;
  TryHostStep(where, [&] { count = KidCountOf(element); });
  bool found = false;
  for (int32_t i = 0; i < count && !found; ++i) {
    // A host error leaves `found` false, and the loop goes on with the next kid.
    TryHostStep(where, [&] { found = visit(ReadStructKid(element, i)); });
  }
  return found;
}

/// Visits the objects of a content, one frame each, until `visit` answers true; whether it did.
template <typename Visit>
bool AnyObject(pdf::Content content, const char* where, Visit&& visit) {
  int32_t count = 0;
  TryHostStep(where, [&] { count = ObjectCountOf(content); });
  bool found = false;
  for (int32_t i = 0; i < count && !found; ++i) {
    TryHostStep(where, [&] { found = visit(ObjectOf(content, i)); });
  }
  return found;
}

// The type is tested first, so the atom is read only from an object that is a name.
bool IsNameOf(pdf::Object object, pdf::Atom name) {
  return CallHost(pdf::PdfObj::Type, object) == pdf::ObjectType::Name &&
         CallHost(pdf::PdfObj::NameAtom, object) == name;
}

bool IsLinkAnnotationDictionary(pdf::Object object) {
  if (CallHost(pdf::PdfObj::Type, object) != pdf::ObjectType::Dictionary) return false;
  const pdf::Object type = CallHost(pdf::PdfObj::DictGet, object, GetTypeAtom());
  const pdf::Object subtype = CallHost(pdf::PdfObj::DictGet, object, GetSubtypeAtom());
  return IsNameOf(type, GetAnnotAtom()) && IsNameOf(subtype, GetLinkAtom());
}

// The dictionary is checked before it is turned into an annotation, and the result is tested
// again, so kids that refer to other objects are passed over without an error.
void AppendLinkAnnotation(const StructKid& kid, std::vector<pdf::Annotation>& out) {
  if (!kid.IsObjectReference()) return;
  const pdf::Object object = CallHost(pdf::StructRead::ReferencedObject, kid.content);
  if (!IsLinkAnnotationDictionary(object)) return;
  const pdf::Annotation annotation = CallHost(pdf::DocModel::AnnotationFromDictionary, object);
  if (CallHost(pdf::DocModel::AnnotationIsValid, annotation)) out.push_back(annotation);
}

// Runs in the single frame its caller opens, so a host error on one of this element's own kids
// ends the loop. The recursion goes through ContainsObjectReference, which opens a new frame: an
// error deeper down loses only that subtree.
bool ContainsObjectReferenceUnframed(pdf::Element element) {
  const int32_t count = KidCountOf(element);
  for (int32_t i = 0; i < count; ++i) {
    const StructKid kid = ReadStructKid(element, i);
    if (kid.IsObjectReference()) return true;
    if (kid.IsElement() && ContainsObjectReference(kid.element)) return true;
  }
  return false;
}

}  // namespace

// Depth first: an element kid is searched completely before the next kid is read. `path` may be
// assigned again for each kid, but only while it is still none, because the walk stops at the
// first hit.
pdf::ContentObject FindFirstPathObject(pdf::Element element) {
  pdf::ContentObject path;
  AnyKid(element, "FindFirstPathObject", [&](const StructKid& kid) {
    if (kid.IsMarkedContent()) path = FindFirstPathInContent(MarkedContentOf(kid));
    if (kid.IsElement()) path = FindFirstPathObject(kid.element);
    return !path.IsNone();
  });
  return path;
}

bool ContainsPathObject(pdf::Element element) { return !FindFirstPathObject(element).IsNone(); }

pdf::ContentObject FindFirstPathInContent(pdf::Content content) {
  pdf::ContentObject path;
  AnyObject(content, "FindFirstPathInContent", [&](pdf::ContentObject object) {
    const pdf::ContentKind kind = KindOf(object);
    if (kind == pdf::ContentKind::Path) path = object;
    // Only containers are entered; a path inside an object of another kind is not found.
    if (kind == pdf::ContentKind::Container) {
      path = FindFirstPathInContent(CallHost(pdf::PageEditRead::ContainerContent, object));
    }
    return !path.IsNone();
  });
  return path;
}

bool ContainsObjectReference(pdf::Element element) {
  if (element.IsNone()) return false;
  bool found = false;
  TryHostStep("ContainsObjectReference", [&] { found = ContainsObjectReferenceUnframed(element); });
  return found;
}

void CollectLinkAnnotRefs(pdf::Element element, std::vector<pdf::Annotation>& out) {
  AnyKid(element, "CollectLinkAnnotRefs", [&](const StructKid& kid) {
    AppendLinkAnnotation(kid, out);
    // Never true, so that the walk reaches every kid. Entries already in `out` stay, and element
    // kids are not entered.
    return false;
  });
}

bool HasNonImageContent(pdf::Element element) {
  return AnyKid(element, "HasNonImageContent", [](const StructKid& kid) {
    if (kid.IsMarkedContent()) return ContentHasNonImage(MarkedContentOf(kid));
    return kid.IsElement() && HasNonImageContent(kid.element);
  });
}

// False for an empty content, and an object whose kind cannot be read does not count either.
bool ContentHasNonImage(pdf::Content content) {
  return AnyObject(content, "ContentHasNonImage",
                   [](pdf::ContentObject object) { return KindOf(object) != pdf::ContentKind::Image; });
}

// Each marked content is counted by itself: two kids with one image each give false, one kid with
// two images gives true.
bool HasTwoImagesInOneContent(pdf::Element element) {
  return AnyKid(element, "HasTwoImagesInOneContent", [](const StructKid& kid) {
    if (kid.IsMarkedContent()) return ContentHasTwoImages(MarkedContentOf(kid));
    return kid.IsElement() && HasTwoImagesInOneContent(kid.element);
  });
}

bool ContentHasTwoImages(pdf::Content content) {
  int32_t images = 0;
  return AnyObject(content, "ContentHasTwoImages", [&](pdf::ContentObject object) {
    if (KindOf(object) == pdf::ContentKind::Image) ++images;
    // The count grows by one at most per object and the walk stops here, so the test for exactly 2
    // cannot be jumped over. Images in a nested container are not counted.
    return images == 2;
  });
}

void AppendContentElement(pdf::ContentObject source, int32_t index, pdf::ContentObject target) {
  TryHostStep("AppendContentElement", [&] {
    const pdf::TextRun run = CallHost(pdf::PageEditRead::RunAt, source, index);
    CallHost(pdf::PageEditWrite::AddRun, target, pdf::kInsertLast, run);
  });
}

}  // namespace vlmx
