/*
 * Gathers content objects into regions with a bounding box and answers the geometric questions
 * used to order and merge them. A caller adds an object first and then extends the box by it,
 * because the box code tells the first object by the object count. Boxes are compared after
 * turning for landscape, with larger vertical values higher on the page. Artifact checks read the
 * first object's marked-content properties through the host.
 */
#include "module/tagging/print/page_region.h"

#include <algorithm>

#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/print/region_order.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/struct_read.h"
#include "platform/win/code_pages.h"

namespace vlmx {

namespace {

/// A shape's printed box reaches 2 points beyond its area at top and bottom.
constexpr pdf::Fixed kShapeInset = 2 * pdf::kFixedOne;

bool IsContainer(pdf::ContentObject object) {
  return CallHost(pdf::PageEditRead::Kind, object) == pdf::ContentKind::Container;
}

// The null element is ruled out before the host is asked, so a region without an element matches
// no type.
bool HasType(pdf::Element element, const char* type) {
  return !element.IsNone() && CallHost(pdf::StructRead::Type, element) == MakeAtom(type);
}

bool IsDropCapSpan(pdf::ContentObject object, pdf::Object pageDictionary) {
  if (!IsContainer(object) || CallHost(pdf::PageEditRead::ContainerTag, object) != MakeAtom("Span"))
    return false;
  pdf::Element owner;
  if (!CallHost(pdf::StructRead::ElementOfMarkedContent, pageDictionary, object, &owner)) return false;
  return HasType(owner, "DropCap");
}

// Top takes the larger value and bottom the smaller: 700 to 600 joined with 650 to 500 gives 700
// to 500.
pdf::FixedRect Union(const pdf::FixedRect& a, const pdf::FixedRect& b) {
  return {std::min(a.left, b.left), std::max(a.top, b.top), std::max(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

bool Within(pdf::Fixed value, pdf::Fixed low, pdf::Fixed high) { return value >= low && value <= high; }

// Shared ends count as touching, as with 10 to 20 and 20 to 30. The tests of b's ends catch a span
// that encloses the other: 10 to 50 has neither end inside 20 to 30.
bool SpansTouch(pdf::Fixed aLow, pdf::Fixed aHigh, pdf::Fixed bLow, pdf::Fixed bHigh) {
  return Within(aLow, bLow, bHigh) || Within(aHigh, bLow, bHigh) || Within(bLow, aLow, aHigh) ||
         Within(bHigh, aLow, aHigh);
}

bool IsArtifactName(const std::u16string& name) {
  return MakeAtom(win::WideToMultiByte(win::GetACP(), name).c_str()) == MakeAtom("Artifact");
}

// Only the first array entry counts, so [/Top /Bottom] gives false, as do missing properties or a
// value that is not an array.
bool FirstAttachedIsBottom(pdf::ContentObject container) {
  pdf::Object properties;
  if (!CallHost(pdf::PageEditRead::ContainerProperties, container, &properties, 0)) return false;
  const pdf::Object attached = CallHost(pdf::PdfObj::DictGet, properties, MakeAtom("Attached"));
  if (CallHost(pdf::PdfObj::Type, attached) != pdf::ObjectType::Array) return false;
  const pdf::Object first = CallHost(pdf::PdfObj::ArrayGet, attached, 0);
  return CallHost(pdf::PdfObj::Type, first) == pdf::ObjectType::Name &&
         CallHost(pdf::PdfObj::NameAtom, first) == MakeAtom("Bottom");
}

}  // namespace

PageRegion::PageRegion(pdf::Element element, std::u16string name) : element(element), name(std::move(name)) {}

// The object at the front is also the one IsBottomAttachedArtifact examines.
void PageRegion::AddObject(pdf::ContentObject object, pdf::Object pageDictionary) {
  if (IsDropCapSpan(object, pageDictionary))
    objects.insert(objects.begin(), object);
  else
    objects.push_back(object);
}

void PageRegion::ExtendBox(pdf::ContentObject object, const PageTagRecord& page) {
  pdf::FixedRect objectBox;
  CallHost(pdf::PageEditRead::BoundingBox, object, &objectBox);
  RotateBoxForLandscape(page, objectBox.left, objectBox.top, objectBox.right, objectBox.bottom);
  // The inset follows the turn so that it applies to the turned top and bottom: 500 and 400 points
  // become 498 and 402.
  if (HasType(element, "Shape")) {
    objectBox.top -= kShapeInset;
    objectBox.bottom += kShapeInset;
  }
  // Needs exactly one AddObject before each call. With two objects added before the first call,
  // the initial zero box would enter the union and stretch the region to the page origin.
  box = objects.size() == 1 ? objectBox : Union(box, objectBox);
}

// The other region's objects go behind the present ones in their own order, a drop cap included.
// Both boxes must already be set.
void PageRegion::Merge(const PageRegion& other) {
  objects.insert(objects.end(), other.objects.begin(), other.objects.end());
  box = Union(box, other.box);
}

bool RegionsOverlap(const PageRegion& a, const PageRegion& b) {
  return SpansTouch(a.box.bottom, a.box.top, b.box.bottom, b.box.top) &&
         SpansTouch(a.box.left, a.box.right, b.box.left, b.box.right);
}

// Regions with equal tops and equal right edges each precede the other, so this is not the strict
// ordering std::sort requires.
bool RegionPrecedes(const PageRegion& a, const PageRegion& b) {
  return a.box.top > b.box.top || (a.box.top == b.box.top && a.box.right <= b.box.right);
}

bool IsBottomAttachedArtifact(const PageRegion& region) {
  if (region.objects.empty()) return false;
  return SwallowOr(ErrorKinds::Host, "IsBottomAttachedArtifact", false, [&] {
    const pdf::ContentObject first = region.objects.front();
    if (!IsContainer(first) || !IsArtifactName(region.name)) return false;
    return FirstAttachedIsBottom(first);
  });
}

}  // namespace vlmx
