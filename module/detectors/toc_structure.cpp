// The detected block rebuilt as a "TOC": each element an entry, each entry that named a heading
// linked to it through a "Reference" that holds the entry's content and the link.
#include "module/detectors/toc_detector.h"
#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/element_bbox.h"
#include "module/structmodel/element_creation.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/styling/struct_kid_index.h"
#include "module/tagging/rework/structure_edits.h"
#include "module/tagging/rework_steps/acquired_page.h"
#include "module/tagging/rework_steps/link_appearance.h"
#include "module/tagging/rework_steps/structure_kid_operations.h"
#include "module/tagging/rework_steps/toc_entry_links.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

/// The items of an XYZ destination array: page, "XYZ", left, top, zoom.
constexpr int32_t kXyzItems = 5;
/// Where StructWrite inserts a kid to make it the first.
constexpr int32_t kFirstKidIndex = -1;

pdf::FixedRect BoxOf(pdf::Element element) {
  pdf::FixedRect box;
  GetStructElemBBox(element, &box, ContainerFilter{}, false);
  return box;
}

pdf::Element NewElement(pdf::Document document, const char* type) {
  ElementCreation how = CurrentElementCreation();
  how.document = document;
  return NewStructElement(how, MakeAtom(type));
}

/// Inserts an element into a parent after a kid when the scope ends, also when an error cut the
/// filling short, so that what was moved into it stays in the tree; an empty element stays out.
class InsertWhenFilled {
 public:
  InsertWhenFilled(pdf::Element parent, pdf::Element element, int32_t after)
      : parent_(parent), element_(element), after_(after) {}
  ~InsertWhenFilled() {
    Swallow(ErrorKinds::Any, "InsertWhenFilled", [&] {
      HostFrame frame;
      if (KidCountOf(element_) > 0) CallHost(pdf::StructWrite::InsertKid, parent_, element_, after_);
    });
  }
  InsertWhenFilled(const InsertWhenFilled&) = delete;
  InsertWhenFilled& operator=(const InsertWhenFilled&) = delete;

 private:
  pdf::Element parent_;
  pdf::Element element_;
  int32_t after_;
};

/// An XYZ destination array to the top left corner of a heading's box, the zoom kept.
pdf::Object HeadingDestinationArray(pdf::Document document, pdf::Element heading, const pdf::FixedRect& box) {
  const pdf::ObjDocument objects = CallHost(pdf::DocModel::ObjDocumentOf, document);
  const pdf::Object array = CallHost(pdf::PdfObj::NewArray, objects, false, kXyzItems);
  CallHost(pdf::PdfObj::ArrayPut, array, 0, FirstPageOf(heading));
  CallHost(pdf::PdfObj::ArrayPut, array, 1, CallHost(pdf::PdfObj::NewName, objects, false, MakeAtom("XYZ")));
  CallHost(pdf::PdfObj::ArrayPut, array, 2,
           CallHost(pdf::PdfObj::NewInteger, objects, false, RoundFixedToPoint(box.left)));
  CallHost(pdf::PdfObj::ArrayPut, array, 3,
           CallHost(pdf::PdfObj::NewInteger, objects, false, RoundFixedToPoint(box.top)));
  CallHost(pdf::PdfObj::ArrayPut, array, 4, CallHost(pdf::PdfObj::NewFixed, objects, false, 0));
  return array;
}

void RetypeKidsAsEntries(pdf::Element parent, pdf::Element toc, int32_t first, int32_t count) {
  for (int32_t n = 0; n < count; ++n) {
    const StructKid kid = ReadStructKid(parent, first);
    if (!kid.IsElement() || kid.element.IsNone() || IsNullObject(kid.element)) continue;
    CallHost(pdf::StructWrite::SetType, kid.element, GetTOCIAtom());
    CallHost(pdf::StructWrite::RemoveKid, parent, kid.element);
    CallHost(pdf::StructWrite::InsertKid, toc, kid.element, kAppendKidIndex);
  }
}

}  // namespace

void WrapLineInReference(pdf::Document document, pdf::Element line) {
  TryHostStep("WrapLineInReference", [&] {
    const pdf::Element reference = NewElement(document, "Reference");
    const InsertWhenFilled insert(line, reference, kFirstKidIndex);
    MoveStructKids(line, reference);
  });
}

void CreateTocLink(pdf::Document document, pdf::Element line, pdf::Element heading) {
  const pdf::FixedRect headingBox = BoxOf(heading);
  const pdf::FixedRect lineBox = BoxOf(line);
  if (document.IsNone()) return;
  const pdf::Destination destination =
      CallHost(pdf::DocModel::DestinationFromArray, HeadingDestinationArray(document, heading, headingBox));
  const pdf::Action action = CallHost(pdf::DocModel::NewGoToAction, document, destination, document);
  const AcquiredPage page(document, CallHost(pdf::DocModel::PageNumber, FirstPageOf(line)));
  const pdf::Annotation link =
      CallHost(pdf::DocModel::CreateAnnotation, page.Get(), kAppendKidIndex, GetLinkAtom(), &lineBox);
  ApplyLinkAppearance(link);
  CallHost(pdf::DocModel::SetAnnotationAction, link, action);
  CallHost(pdf::StructWrite::InsertObjectReferenceKid, line,
           CallHost(pdf::DocModel::PageDictionary, page.Get()),
           CallHost(pdf::DocModel::AnnotationDictionary, link), kAppendKidIndex);
  const pdf::Destination structure = CallHost(pdf::DocModel::NewStructureDestination, document, heading,
                                              MakeAtom("XYZ"), &headingBox, pdf::Fixed{0});
  CallHost(pdf::DocModel::SetStructureDestination, action, structure);
  WrapLineInReference(document, line);
}

void CHandCraftedTOCDetector::Process(int32_t /*start*/, int32_t /*end*/) {
  TryHostStep("BuildTocStructure", [&] {
    if (firstNumber == -1) return;
    const pdf::Element parent = ParentOf(firstElement);
    // Kids may have moved since the elements were numbered: the block starts where its first
    // entry stands now.
    const int32_t first = FindStructKidIndex(parent, firstElement);
    if (first < 0) return;
    const pdf::Element toc = NewElement(pdfDocument, "TOC");
    if (first > 0) elementBeforeToc = ReadStructKid(parent, first - 1).element;
    const int32_t last = FindStructKidIndex(parent, lastElement);
    {
      const InsertWhenFilled insert(parent, toc, first - 1);
      RetypeKidsAsEntries(parent, toc, first, last - first + 1);
    }
    for (const TocLink& pair : links) CreateTocLink(pdfDocument, pair.line, pair.heading);
  });
}

}  // namespace vlmx
