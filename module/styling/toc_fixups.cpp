// Two fix-ups of the table of contents after the tree is built: consecutive "TOC" elements become
// one, and the link annotations of one contents item become one.
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/element_bbox.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/styling/dynamic_view_styler.h"
#include "module/styling/element_page_list.h"
#include "module/styling/struct_kid_index.h"
#include "module/tagging/rework/structure_edits.h"
#include "module/tagging/rework_steps/structure_kid_operations.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

/// Eight numbers per annotation: its rectangle's corners as quad points.
constexpr int32_t kQuadNumbers = 8;

int32_t FirstPageNumber(pdf::Element element) {
  return CallHost(pdf::DocModel::PageNumber, CallHost(pdf::StructRead::FirstPage, element));
}

// Writes the corners in the order lower left, lower right, upper right, upper left. Annotation k
// fills the slots from 8k to 8k + 7, so k = 2 writes 16 to 23 and leaves its neighbours' numbers
// alone.
void PutQuad(pdf::ObjDocument document, pdf::Object quads, int32_t k, const pdf::FixedRect& r) {
  const pdf::Fixed numbers[kQuadNumbers] = {r.left,  r.bottom, r.right, r.bottom,
                                            r.right, r.top,    r.left,  r.top};
  for (int32_t n = 0; n < kQuadNumbers; ++n)
    CallHost(pdf::PdfObj::ArrayPut, quads, kQuadNumbers * k + n,
             CallHost(pdf::PdfObj::NewFixed, document, false, numbers[n]));
}

pdf::FixedRect RectOf(pdf::Annotation annotation) {
  pdf::FixedRect rect;
  CallHost(pdf::DocModel::AnnotationRect, annotation, &rect);
  return rect;
}

}  // namespace

// Works from the last record to the first so that chains collapse. With numbers 4, 5 and 6, the
// kids of 6 move into 5, then 5 with all it now holds moves into 4. Going forwards, 5 would
// already be out of the tree when the kids of 6 arrived in it.
void CDynamicViewStyler::MergeContinuedElements() {
  const size_t n = continuedElements.size();
  if (n < 2) return;
  pdf::Element parent;
  // The first record's parent serves for every removal below, so the records are expected to share
  // one parent. Without it nothing is merged.
  if (!TryHostStep("MergeContinuedElements", [&] { parent = ParentOf(continuedElements[0].element); }))
    return;
  for (size_t i = n - 1; i >= 1; --i) {
    const ContinuedElementRecord& later = continuedElements[i];
    const ContinuedElementRecord& earlier = continuedElements[i - 1];
    // Only directly following numbers join: with 4, 5 and 7, element 7 stays on its own and 5 goes
    // into 4.
    if (later.number != earlier.number + 1) continue;
    // The step's result is ignored, so the loop goes on to the earlier pairs even when this one
    // reports failure.
    TryHostStep("MergeContinuedElements element", [&] {
      // Every kid moves, marked content and references too; a later element that still holds a
      // kid of no kind that moves stays in the tree with it.
      MoveStructKids(later.element, earlier.element);
      if (KidCountOf(later.element) == 0) CallHost(pdf::StructWrite::RemoveKid, parent, later.element);
      // The page is read after the move, so it reflects the kids the surviving element has gained.
      ElementPageList().push_back({earlier.element, FirstPageNumber(earlier.element)});
    });
  }
}

// Walks the subtree depth first, so the annotations come out in structure order. The two vectors
// run in parallel: entry k of one belongs to entry k of the other, which is why both are filled
// together after the last check.
void CDynamicViewStyler::CollectLinkAnnotations(pdf::Element element,
                                                std::vector<pdf::Annotation>& annotations,
                                                std::vector<pdf::Object>& references) {
  if (element.IsNone()) return;
  const int32_t kids = KidCountOf(element);
  for (int32_t i = 0; i < kids; ++i) {
    const StructKid kid = ReadStructKid(element, i);
    if (kid.IsElement()) {
      CollectLinkAnnotations(kid.element, annotations, references);
      continue;
    }
    if (!kid.IsObjectReference()) continue;
    const pdf::Object object = CallHost(pdf::StructRead::ReferencedObject, kid.content);
    // An object reference may point to something other than an annotation, so the object's type
    // and then the annotation's validity are tested before it is taken.
    if (CallHost(pdf::PdfObj::Type, object) != pdf::ObjectType::Dictionary) continue;
    const pdf::Annotation annotation = CallHost(pdf::DocModel::AnnotationFromDictionary, object);
    if (!CallHost(pdf::DocModel::AnnotationIsValid, annotation)) continue;
    annotations.push_back(annotation);
    references.push_back(object);
  }
}

// The first annotation takes over the areas of all: it gets one quad per annotation and a
// rectangle around them. Rectangles (72, 700, 300, 712) and (72, 686, 200, 698), as left, bottom,
// right, top, give the box (72, 686, 300, 712) and 16 quad numbers.
void CDynamicViewStyler::MergeLinkAnnotations(pdf::Element tocItem, pdf::ObjDocument document) {
  TryHostStep("MergeLinkAnnotations", [&] {
    std::vector<pdf::Annotation> annotations;
    std::vector<pdf::Object> references;
    // Collecting is finished before anything is edited, because removing references during the
    // walk would shift the kid indices it counts by.
    CollectLinkAnnotations(tocItem, annotations, references);
    const auto n = static_cast<int32_t>(annotations.size());
    if (n < 2) return;
    const pdf::Object quads = CallHost(pdf::PdfObj::NewArray, document, false, kQuadNumbers * n);
    const pdf::Object first = CallHost(pdf::DocModel::AnnotationDictionary, annotations[0]);
    if (CallHost(pdf::PdfObj::Type, first) != pdf::ObjectType::Dictionary) return;
    // The box starts as the first rectangle, so the pass for k = 0 leaves it unchanged and only
    // the later ones can widen it.
    pdf::FixedRect box = RectOf(annotations[0]);
    for (int32_t k = 0; k < n; ++k) {
      const pdf::FixedRect rect = RectOf(annotations[static_cast<size_t>(k)]);
      UnionFixedRect(rect, box);
      PutQuad(document, quads, k, rect);
    }
    CallHost(pdf::PdfObj::DictPut, first, MakeAtom("QuadPoints"), quads);
    CallHost(pdf::DocModel::SetAnnotationRect, annotations[0], &box);
    // Starts at 1 to keep the first annotation and its reference. All rectangles were read in the
    // loop above, so "Rect" can be taken from the others now.
    for (int32_t k = 1; k < n; ++k) {
      const pdf::Object dictionary =
          CallHost(pdf::DocModel::AnnotationDictionary, annotations[static_cast<size_t>(k)]);
      if (CallHost(pdf::PdfObj::Type, dictionary) == pdf::ObjectType::Dictionary)
        CallHost(pdf::PdfObj::DictRemove, dictionary, MakeAtom("Rect"));
      // The reference may sit in an element nested below the contents item, so the host is asked
      // which element holds it.
      pdf::Element holder;
      if (CallHost(pdf::StructRead::ElementOfObjectReference, references[static_cast<size_t>(k)], &holder))
        CallHost(pdf::StructWrite::RemoveObjectReferenceKid, holder, references[static_cast<size_t>(k)]);
    }
  });
}

}  // namespace vlmx
