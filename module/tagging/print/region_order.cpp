/*
 * Reorders a page's top-level objects by grouping them into regions, deciding for each pair of
 * regions which goes first, and sorting on those decisions. OrderPageRegions runs the stages in a
 * fixed sequence: group, merge, sort, rewrite, write back. They share the record's region list,
 * which owns its regions for the length of the pass, and the sort borrows each region's kids list
 * for predecessors. Merging has to precede sorting, because it deletes regions that predecessor
 * lists would otherwise still point to.
 */
#include "module/tagging/print/region_order.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/print/page_region.h"
#include "module/tagging/print/page_tag_record.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/page_edit_content.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/page_edit_write.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/struct_read.h"

namespace vlmx {

namespace {

constexpr pdf::ContentClientId kRegionPassClient = 0x52474E53;  // "RGNS"
constexpr int32_t kLandscape = 1;
/// Above this many regions the n(n - 1)/2 dependencies are not built.
constexpr size_t kMaxSortedRegions = 300;

// An absent element and a type without text both give the empty string, which the grouping also
// uses as the name of an untagged region.
std::string TypeName(pdf::Element element) {
  if (element.IsNone()) return {};
  const char* name = AtomText(CallHost(pdf::StructRead::Type, element));
  return name != nullptr ? name : "";
}

// Widens each unit on its own, without decoding UTF-8; Narrow cuts it back to the same byte, so a
// type name survives the round trip.
std::u16string Wide(const std::string& text) { return std::u16string(text.begin(), text.end()); }

bool IsOneOf(const std::string& name, std::initializer_list<const char*> names) {
  return std::any_of(names.begin(), names.end(), [&](const char* n) { return name == n; });
}

// The empty name covers loose objects as well as containers for which no owner was found.
bool IsShapeLike(const PageRegion& region) {
  return region.name.empty() || region.name == u"Shape" || region.name == u"TextBox" ||
         region.name == u"Frame";
}

std::string Narrow(const std::u16string& text) { return std::string(text.begin(), text.end()); }

// These regions keep their content order among themselves on a multi-column page, where comparing
// heights would mix the columns.
bool IsFlowRegion(const PageTagRecord& record, const PageRegion& region) {
  const std::string name = Narrow(region.name);
  return IsOneOf(name, {"Table", "LI", "TOCI", "TOFI"}) || IsRoleMappedParagraphType(record, name.c_str());
}

bool IsContainer(pdf::ContentObject object) {
  return CallHost(pdf::PageEditRead::Kind, object) == pdf::ContentKind::Container;
}

bool IsArtifactWithProperties(pdf::ContentObject container) {
  if (CallHost(pdf::PageEditRead::ContainerTag, container) != GetArtifactAtom()) return false;
  pdf::Object properties;
  return CallHost(pdf::PageEditRead::ContainerProperties, container, &properties, 0);
}

bool IsArtifactWithoutProperties(pdf::ContentObject container) {
  return CallHost(pdf::PageEditRead::ContainerTag, container) == GetArtifactAtom() &&
         !IsArtifactWithProperties(container);
}

/// The regions of a page while the pass runs; frees them on every path. Their objects are the
/// page content's own.
class RegionSet {
 public:
  explicit RegionSet(PageTagRecord& record) : record_(record) {}
  ~RegionSet() {
    for (PageRegion* region : record_.m_regions) delete region;
    record_.m_regions.clear();
  }
  RegionSet(const RegionSet&) = delete;
  RegionSet& operator=(const RegionSet&) = delete;

 private:
  PageTagRecord& record_;
};

/// The grouping of the page's top-level objects, in content order.
class RegionGrouping {
 public:
  explicit RegionGrouping(PageTagRecord& record)
      : record_(record), pageDictionary_(CallHost(pdf::DocModel::PageDictionary, record.m_page)) {}

  // The count can be read once, because placing an object only records it in a region and leaves
  // the page content as it is.
  void Group() {
    const int32_t count = CallHost(pdf::PageEditRead::ObjectCount, record_.m_pageContent);
    for (int32_t i = 0; i < count; ++i) Place(i, count);
  }

 private:
  pdf::ContentObject ObjectAt(int32_t index) const {
    return CallHost(pdf::PageEditRead::ObjectAt, record_.m_pageContent, index);
  }

  void Add(PageRegion& region, pdf::ContentObject object) {
    region.AddObject(object, pageDictionary_);
    region.ExtendBox(object, record_);
    // The pointer stays good while the region list grows, since the list holds pointers to
    // separately allocated regions.
    current_ = &region;
  }

  void AddToNewRegion(pdf::Element owner, std::u16string name, pdf::ContentObject object) {
    record_.m_regions.push_back(new PageRegion(owner, std::move(name)));
    Add(*record_.m_regions.back(), object);
  }

  // Sorts an object into one of three cases. An artifact with properties gets a region to itself
  // and leaves lastOwner_ alone, so the text around it still counts as belonging to the element
  // before it. Other containers go by their owner. An artifact without properties is handled like
  // an object outside a container.
  void Place(int32_t index, int32_t count) {
    const pdf::ContentObject object = ObjectAt(index);
    if (IsContainer(object) && IsArtifactWithProperties(object))
      return AddToNewRegion(lastOwner_, u"Artifact", object);
    if (IsContainer(object) && !IsArtifactWithoutProperties(object)) return PlaceContainer(object);
    PlaceLooseObject(object, index, count);
  }

  void PlaceContainer(pdf::ContentObject container) {
    pdf::Element owner;
    FindRegionOwner(record_, owner, container);
    lastOwner_ = owner;
    // Only the last region is compared, so an element whose content is interrupted gets a second
    // region: containers owned by A, A, B, A give three regions, not two.
    if (!owner.IsNone() && !record_.m_regions.empty() && record_.m_regions.back()->element == owner)
      return Add(*record_.m_regions.back(), container);
    AddToNewRegion(owner, Wide(TypeName(owner)), container);
  }

  /// An object outside a container joins the region of the flow element around it when the next
  /// container belongs to that element too.
  void PlaceLooseObject(pdf::ContentObject object, int32_t index, int32_t count) {
    // With no owner in force, neighbouring loose objects collect in one unnamed region instead of
    // getting one each.
    if (lastOwner_.IsNone()) {
      if (current_ != nullptr && current_->name.empty()) return Add(*current_, object);
      return AddToNewRegion(pdf::Element(), u"", object);
    }
    const std::string type = TypeName(lastOwner_);
    const bool flow = IsOneOf(type, {"TextBox", "Frame", "Table", "LI", "TOCI", "TOFI"}) ||
                      IsRoleMappedParagraphType(record_, type.c_str());
    if (flow && current_ != nullptr) {
      const pdf::ContentObject next = NextContainer(index, count);
      // With no container left on the page, nothing can claim the object for another element, so
      // it stays with the current region.
      if (next.IsNone()) return Add(*current_, object);
      pdf::Element nextOwner;
      if (FindRegionOwner(record_, nextOwner, next) == current_->element) return Add(*current_, object);
    }
    // Forgetting the owner sends the loose objects that follow directly into the unnamed region
    // opened here.
    lastOwner_ = pdf::Element();
    AddToNewRegion(pdf::Element(), u"", object);
  }

  pdf::ContentObject NextContainer(int32_t index, int32_t count) const {
    for (int32_t j = index + 1; j < count; ++j) {
      const pdf::ContentObject object = ObjectAt(j);
      if (IsContainer(object)) return object;
    }
    return pdf::ContentObject();
  }

  PageTagRecord& record_;
  pdf::Object pageDictionary_;
  PageRegion* current_ = nullptr;
  pdf::Element lastOwner_;
};

/// Puts the region objects into the page content in region order, in the places of the objects
/// that stood there.
/// Puts the page's own objects back into its content in region order. The objects move rather
/// than copies of them, so that each marked-content container keeps its place in the structure
/// tree.
void RewriteContent(PageTagRecord& record) {
  // Removes from the end so that the remaining indices stay valid. The page is then refilled from
  // the regions alone, which relies on the grouping having put each object into exactly one
  // region; an object in none would be lost from the content.
  for (int32_t k = CallHost(pdf::PageEditRead::ObjectCount, record.m_pageContent); k-- > 0;)
    CallHost(pdf::PageEditWrite::RemoveObject, record.m_pageContent, k);
  for (const PageRegion* region : record.m_regions)
    for (const pdf::ContentObject object : region->objects)
      CallHost(pdf::PageEditWrite::InsertObject, record.m_pageContent, pdf::kInsertLast, object);
}

/// The regions that must still come before this one; the sort's working list.
std::vector<void*>& Predecessors(PageRegion& region) { return region.kids; }

// Expects `from` at or after `to`. The regions in between move back one place and keep their
// relative order: moving 2 to 0 turns A, B, C, D into C, A, B, D. Equal positions change nothing.
void MoveRegion(std::vector<PageRegion*>& regions, size_t from, size_t to) {
  std::rotate(regions.begin() + static_cast<std::ptrdiff_t>(to),
              regions.begin() + static_cast<std::ptrdiff_t>(from),
              regions.begin() + static_cast<std::ptrdiff_t>(from) + 1);
}

/// The first region at or after `start` that may be placed next.
size_t NextPlaceable(std::vector<PageRegion*>& regions, size_t start) {
  // The normal case: the earliest region that waits for nothing, so that list order settles ties.
  for (size_t q = start; q < regions.size(); ++q)
    if (Predecessors(*regions[q]).empty()) return q;
  // Everything left waits for something, so there is a cycle. It is broken at a region that is not
  // attached to the bottom, which keeps such artifacts towards the end; if there is no other kind,
  // the first one left is taken.
  for (size_t q = start; q < regions.size(); ++q)
    if (!IsBottomAttachedArtifact(*regions[q])) return q;
  return start;
}

}  // namespace

void RotateBoxForLandscape(const PageTagRecord& record, int32_t& left, int32_t& top, int32_t& right,
                           int32_t& bottom) {
  // The caller's four values are changed in place. In points, on a page 792 wide, the box left
  // 100, top 500, right 300, bottom 450 is 200 wide and 50 high and becomes left 450, top 692,
  // right 500, bottom 492: width and height change places.
  if (record.m_orientation != kLandscape) return;
  const int32_t width = std::abs(right - left);
  const int32_t height = std::abs(top - bottom);
  const auto pageWidth = static_cast<int32_t>(static_cast<float>(record.m_pageWidth) * 65536.0f + 0.5f);
  // Kept because `left` is overwritten before the new top is derived from it.
  const int32_t oldLeft = left;
  left = bottom;
  top = pageWidth - oldLeft;
  right = left + height;
  bottom = top - width;
}

// Returns `out` itself, so that a caller can compare the result in the same expression. Only the
// first lookup is guarded; an error while climbing the tree passes to the caller.
pdf::Element& FindRegionOwner(const PageTagRecord& record, pdf::Element& out, pdf::ContentObject container) {
  out = pdf::Element();
  pdf::Element owner;
  const bool found = TryHostStep("FindRegionOwner", [&] {
    CallHost(pdf::StructRead::ElementOfMarkedContent, CallHost(pdf::DocModel::PageDictionary, record.m_page),
             container, &owner);
    out = owner;
  });
  if (!found || owner.IsNone()) return out;
  pdf::Element table;
  pdf::Element paragraph;
  // Climbs from the element to the root. A text box or frame ends the climb at once, so the
  // nearest wins, while table and paragraph are overwritten by each higher match, so the outermost
  // wins. For a Span in a P in a TD in a Table, `paragraph` becomes the P and then the TD, and
  // `table` is set last; the result is the Table.
  for (pdf::Element current = owner;;) {
    pdf::Element parent;
    if (!CallHost(pdf::StructRead::Parent, current, &parent, nullptr)) break;
    // A chain that ends in a null parent gives no owner at all, whatever was found on the way.
    if (parent.IsNone()) return out = pdf::Element();
    const std::string type = TypeName(parent);
    if (IsOneOf(type, {"TextBox", "Frame"})) return out = parent;
    if (IsOneOf(type, {"LI", "TD", "TOCI", "TOFI"}) || IsRoleMappedParagraphType(record, type.c_str()))
      paragraph = parent;
    if (type == "Table") table = parent;
    current = parent;
  }
  out = !table.IsNone() ? table : !paragraph.IsNone() ? paragraph : owner;
  return out;
}

// Goes by the role map, not by the name: a type for which the lookup finds no atom does not count,
// even if it is itself called "P". Without a tree root or a role map the answer is false for any
// type.
bool IsRoleMappedParagraphType(const PageTagRecord&, const char* typeName) {
  pdf::Element root;
  if (!CallHost(pdf::StructRead::Root, g_pConversionContext->pdfDocument, &root)) return false;
  pdf::Object roleMap;
  if (!CallHost(pdf::StructRead::RoleMap, root, &roleMap)) return false;
  const pdf::Atom mapped = CallHost(pdf::StructRead::RoleMapLookup, roleMap, MakeAtom(typeName));
  if (mapped == pdf::kInvalidAtom) return false;
  const char* name = AtomText(mapped);
  return name != nullptr && IsOneOf(name, {"P", "H1", "H2", "H3", "H4", "H5", "H6"});
}

void MergeTrailingFloatingRegions(PageTagRecord& record) {
  std::vector<PageRegion*>& regions = record.m_regions;
  // With no regions the start index wraps around to a huge value, and the second condition ends
  // the loop before it is used. After an erase the decrement still lands on the region before the
  // removed one.
  for (size_t r = regions.size() - 1; r >= 1 && r < regions.size(); --r) {
    PageRegion* trailing = regions[r];
    // The first region from the end that does not float ends the whole pass, so floating regions
    // further up the list are not merged.
    if (!IsShapeLike(*trailing)) return;
    for (size_t q = r; q-- > 0;) {
      PageRegion* earlier = regions[q];
      if (!IsShapeLike(*earlier)) break;
      // Floating regions that do not touch are stepped over, so a shape can join one further back;
      // a region of another kind in between stops the search.
      if (!RegionsOverlap(*trailing, *earlier)) continue;
      earlier->Merge(*trailing);
      trailing->objects.clear();  // now held by the earlier region
      delete trailing;
      regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(r));
      break;
    }
  }
}

// Gives each pair exactly one direction, so three regions get three entries. As pairs are judged
// one by one, the directions can form a cycle, which the sort has to resolve. Entries are appended
// to the lists, which must therefore be empty beforehand.
void BuildRegionDependencies(PageTagRecord& record) {
  std::vector<PageRegion*>& regions = record.m_regions;
  for (size_t i = 0; i < regions.size(); ++i) {
    for (size_t j = i + 1; j < regions.size(); ++j) {
      PageRegion& a = *regions[i];
      PageRegion& b = *regions[j];
      // Within the flow of a multi-column page this overrides geometry: a paragraph at the top of
      // the second column stays behind the one at the foot of the first.
      const bool listOrder = record.m_multiColumn && IsFlowRegion(record, a) && IsFlowRegion(record, b);
      if (listOrder || RegionsOverlap(a, b) || RegionPrecedes(a, b))
        Predecessors(b).push_back(static_cast<void*>(&a));
      else
        Predecessors(a).push_back(static_cast<void*>(&b));
    }
  }
}

void SortRegions(PageTagRecord& record) {
  std::vector<PageRegion*>& regions = record.m_regions;
  // Leaves before the lists are built: the pair count grows with the square of the regions, and
  // 300 of them already make 44850.
  if (regions.size() > kMaxSortedRegions) return;
  BuildRegionDependencies(record);
  // Places before `p` are final. If A waits for C, and B waits for A and C, the list A, B, C
  // becomes C, A, B in the first round; removing C frees A, and removing A then frees B.
  for (size_t p = 0; p < regions.size(); ++p) {
    MoveRegion(regions, NextPlaceable(regions, p), p);
    const PageRegion* placed = regions[p];
    for (size_t q = p + 1; q < regions.size(); ++q) {
      std::vector<void*>& before = Predecessors(*regions[q]);
      before.erase(std::remove(before.begin(), before.end(), static_cast<const void*>(placed)), before.end());
    }
  }
  // Regions placed to break a cycle still hold entries. Clearing them leaves no borrowed pointers
  // behind in the kids lists before the regions are freed.
  for (PageRegion* region : regions) Predecessors(*region).clear();
}

void OrderPageRegions(PageTagRecord& record) {
  if ((record.m_footerGraphics != 0 && record.m_printingArtifacts != 0) || record.m_pageContent.IsNone())
    return;
  // Stands outside the guarded step so that the regions are freed after a host error as well as at
  // the normal end.
  const RegionSet regions(record);
  TryHostStep("OrderPageRegions", [&] {
    RegionGrouping(record).Group();
    if (!record.m_multiColumn) MergeTrailingFloatingRegions(record);
    SortRegions(record);
    RewriteContent(record);
    CallHost(pdf::PageEditContent::WriteBack, record.m_page, kRegionPassClient, 0);
  });
}

}  // namespace vlmx
