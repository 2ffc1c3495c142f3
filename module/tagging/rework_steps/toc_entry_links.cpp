/*
 * Gives contents entries without a link a GoTo link to the top left corner of their target. For
 * each locator, in order, two map lookups find the target's locator and the entry's element, and
 * the tag checks then find its Reference; nothing is written to the document until all of these
 * and the target's element are there. The annotation goes on the page of the Reference and the
 * destination names the page of the target, which may be different pages. The new Link element
 * joins the annotation to the structure tree as the last step.
 */
#include "module/tagging/rework_steps/toc_entry_links.h"

#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/content_queries.h"
#include "module/structmodel/element_bbox.h"
#include "module/structmodel/element_creation.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/tagging/rework/rework_route.h"
#include "module/tagging/rework/structure_edits.h"
#include "module/tagging/rework_steps/link_appearance.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

/// Where the library puts a new annotation or kid: after the last one.
constexpr int32_t kAfterLast = 0x7FFFFFFE;
/// The half point added before a 16.16 value is cut to whole points.
constexpr pdf::Fixed kHalfPoint = 0x8000;
/// The items of an XYZ destination array: page, "XYZ", left, top, zoom.
constexpr int32_t kXyzItems = 5;

/// A page held for one entry's link: its handle, its dictionary and its 0-based number.
class EntryPage {
 public:
  explicit EntryPage(pdf::Document document, pdf::Element element)
      : page_(CallHost(pdf::DocModel::AcquirePage, document,
                       CallHost(pdf::DocModel::PageNumber, FirstPageOf(element)))) {}
  ~EntryPage() {
    // This also runs while an exception unwinds, so the release goes through TryHostStep instead
    // of a bare host call.
    TryHostStep("AddTOCEntryLinks release", [&] { CallHost(pdf::DocModel::ReleasePage, page_); });
  }
  // Each object releases its page once; a copy would release the same page a second time.
  EntryPage(const EntryPage&) = delete;
  EntryPage& operator=(const EntryPage&) = delete;

  pdf::Page Get() const { return page_; }
  pdf::Object Dictionary() const { return CallHost(pdf::DocModel::PageDictionary, page_); }

 private:
  pdf::Page page_;
};

pdf::FixedRect BoxOf(pdf::Element element) {
  pdf::FixedRect box;
  GetStructElemBBox(element, &box, ContainerFilter{}, false);
  return box;
}

/// An XYZ destination to the top left corner of `box` on `page`, keeping the viewer's zoom.
pdf::Destination TopLeftDestination(pdf::Document document, const EntryPage& page,
                                    const pdf::FixedRect& box) {
  const pdf::ObjDocument objects = CallHost(pdf::DocModel::ObjDocumentOf, document);
  const pdf::Object array = CallHost(pdf::PdfObj::NewArray, objects, false, kXyzItems);
  // The destination holds the page's dictionary, not its number, as a destination within the same
  // document requires.
  CallHost(pdf::PdfObj::ArrayPut, array, 0, page.Dictionary());
  CallHost(pdf::PdfObj::ArrayPut, array, 1, CallHost(pdf::PdfObj::NewName, objects, false, MakeAtom("XYZ")));
  // Left and top are stored as whole points: 72.5 points, 0x488000 in 16.16, becomes 73.
  CallHost(pdf::PdfObj::ArrayPut, array, 2,
           CallHost(pdf::PdfObj::NewInteger, objects, false, RoundFixedToPoint(box.left)));
  CallHost(pdf::PdfObj::ArrayPut, array, 3,
           CallHost(pdf::PdfObj::NewInteger, objects, false, RoundFixedToPoint(box.top)));
  // In an XYZ destination a zoom of 0 means that the current zoom stays.
  CallHost(pdf::PdfObj::ArrayPut, array, 4, CallHost(pdf::PdfObj::NewFixed, objects, false, 0));
  return CallHost(pdf::DocModel::DestinationFromArray, array);
}

/// A new Link element as the last kid of the entry's Reference: a link annotation belongs to a
/// Link element, not to the Reference itself.
pdf::Element LinkElementIn(pdf::Document document, pdf::Element reference) {
  pdf::Element link;
  CreateStructElement(document, &link, GetLinkAtom(), OnDynamicRoute());
  CallHost(pdf::StructWrite::InsertKid, reference, link, kAfterLast);
  return link;
}

// Both pages stay held until the annotation is tied into the tree. The boxes, destination and
// action are made first, so an error in one of them leaves no annotation without an action on the
// page.
void LinkEntry(pdf::Document document, pdf::Element reference, pdf::Element target) {
  const EntryPage targetPage(document, target);
  const EntryPage referencePage(document, reference);
  const pdf::FixedRect referenceBox = BoxOf(reference);
  const pdf::Destination destination = TopLeftDestination(document, targetPage, BoxOf(target));
  const pdf::Action action = CallHost(pdf::DocModel::NewGoToAction, document, destination, document);
  const pdf::Annotation link = CallHost(pdf::DocModel::CreateAnnotation, referencePage.Get(), kAfterLast,
                                        GetLinkAtom(), &referenceBox);
  ApplyLinkAppearance(link);
  CallHost(pdf::DocModel::SetAnnotationAction, link, action);
  // The Link element is created only here, after the annotation has its appearance and action, so
  // an earlier error adds no empty Link to the tree.
  CallHost(pdf::StructWrite::InsertObjectReferenceKid, LinkElementIn(document, reference),
           referencePage.Dictionary(), CallHost(pdf::DocModel::AnnotationDictionary, link), kAfterLast);
}

// Returns a pointer into the map, valid while that item stays in it, or null for a missing key;
// nothing is inserted.
template <typename Map>
const typename Map::mapped_type* Lookup(const Map& map, const std::u16string& key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

void LinkEntryOf(pdf::Document document, const std::u16string& locator,
                 const std::map<std::u16string, std::u16string>& entryTargets,
                 const std::map<std::u16string, pdf::Element>& elements) {
  const std::u16string* targetLocator = Lookup(entryTargets, locator);
  // An entry without a recorded target leaves this null as well, so the one test below covers both
  // misses.
  const pdf::Element* entry = targetLocator == nullptr ? nullptr : Lookup(elements, locator);
  if (entry == nullptr) return;
  pdf::Element reference;
  // Besides testing the entry, this call fills in the Reference that the link is laid over.
  if (!IsUnlinkedTOCI(*entry, &reference)) return;
  const pdf::Element* target = Lookup(elements, *targetLocator);
  if (target == nullptr || IsNullObject(*target)) return;
  LinkEntry(document, reference, *target);
}

}  // namespace

// Halves go up: 72.5 becomes 73 and -72.5 becomes -72. The sum is taken in 64 bits so that adding
// the half cannot overflow; from 32767.5 points on, the result wraps to -32768.
int16_t RoundFixedToPoint(pdf::Fixed value) {
  const int64_t rounded = (static_cast<int64_t>(value) + kHalfPoint) >> 16;
  return static_cast<int16_t>(static_cast<uint16_t>(rounded & 0xFFFF));
}

// Looks at direct kids only, and leaves the output untouched unless one matches.
bool FindReferenceKid(pdf::Element element, pdf::Element* reference) {
  return SwallowOr(ErrorKinds::Any, "FindReferenceKid", false, [&] {
    HostFrame frame;
    const int32_t count = KidCountOf(element);
    for (int32_t i = 0; i < count; ++i) {
      const StructKid kid = ReadStructKid(element, i);
      // The kid must be known to be an element before its type is read.
      if (!kid.IsElement() || TypeOf(kid.element) != GetReferenceAtom()) continue;
      *reference = kid.element;
      return true;
    }
    return false;
  });
}

// The output may be set even when the result is false, namely for an entry that already has a
// link, so callers must go by the result.
bool IsUnlinkedTOCI(pdf::Element element, pdf::Element* reference) {
  return SwallowOr(ErrorKinds::Any, "IsUnlinkedTOCI", false, [&] {
    HostFrame frame;
    if (IsNullObject(element) || TypeOf(element) != GetTOCIAtom()) return false;
    if (!FindReferenceKid(element, reference)) return false;
    // A link added by LinkEntry is found here too, so a locator listed twice, or a second run,
    // does not get a second link.
    return !ContainsObjectReference(element);
  });
}

void AddTOCEntryLinks(pdf::Document document, const std::vector<std::u16string>& entryLocators,
                      const std::map<std::u16string, std::u16string>& entryTargets,
                      const std::map<std::u16string, pdf::Element>& elements) {
  for (const std::u16string& locator : entryLocators)
    Swallow(ErrorKinds::Any, "AddTOCEntryLinks", [&] {
      // The frame lies inside the swallowed step, so each entry has its own and it is closed
      // before the next entry starts.
      HostFrame frame;
      LinkEntryOf(document, locator, entryTargets, elements);
    });
}

}  // namespace vlmx
