/*
 * Gathers figures, text boxes and, if enabled, paragraphs of a page that belong together, and
 * wraps each group in one Figure. Collection filters the records, sorts them from top to bottom,
 * has them grouped and stores each group, proposing its range of element numbers as a candidate.
 * Process finds a stored group by exactly that range, so it does nothing for a range that was not
 * collected before. The taken flag in the shared records keeps a member from being collected
 * again.
 */
#include "module/detectors/object_associator.h"

#include <algorithm>
#include <optional>

#include "module/detectors/construct_candidate.h"
#include "module/detectors/element_list_removal.h"
#include "module/detectors/object_groups.h"
#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/logging/feature_flag.h"
#include "module/logging/feature_flags.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/whitespace_queries.h"
#include "module/styling/struct_kid_index.h"
#include "module/tagging/rework/structure_edits.h"

namespace vlmx {

namespace {

/// A group needs more members than this.
constexpr size_t kFewestMembers = 1;

// Figures and text boxes qualify even when the record is blank. Other elements need the paragraph
// switch and must carry text.
bool IsAssociableObject(const CHandcraftedObjectAssociator& associator, const ElementRecord& record) {
  if (record.taken) return false;
  const pdf::Atom type = TypeOf(record.element);
  if (type == GetFigureAtom() || type == GetTextBoxAtom()) return true;
  return associator.EnableParaOA != 0 && record.textElement && !record.blank;
}

AssociationRecord RecordOf(const AssociableGroup& group, uint32_t page) {
  AssociationRecord record;
  record.page = page;
  // The group must not be empty. Its members need not come in element order, so the range is the
  // minimum and maximum: numbers 7, 5 and 9 give 5 to 9, even if 6 and 8 are not members.
  record.first = group.front().entry.elementNumber;
  record.last = record.first;
  for (const AssociableObject& member : group) {
    record.members.push_back(member.entry);
    record.first = std::min(record.first, member.entry.elementNumber);
    record.last = std::max(record.last, member.entry.elementNumber);
  }
  return record;
}

/// The member with the largest box; of equal areas the earlier one.
const ElementBoxEntry& MainMember(const std::vector<ElementBoxEntry>& members) {
  const ElementBoxEntry* main = &members.front();
  for (const ElementBoxEntry& member : members)
    if (BoxArea(member.box) > BoxArea(main->box)) main = &member;
  return *main;
}

}  // namespace

CHandcraftedObjectAssociator::CHandcraftedObjectAssociator(HandcraftedConstructManager* manager)
    : IHandcraftedConstructProcessor(construct_type::AssociatedObject, manager) {
  EnableParaOA = IsFeatureEnabled(flags::EnableParaOA) ? 1 : 0;
}

void CHandcraftedObjectAssociator::AddAssociationCandidate(const AssociationRecord& record,
                                                           std::vector<ElementRecord>& records) {
  // A lone object is dropped before it is marked, so its record stays free for other use.
  if (record.members.size() <= kFewestMembers) return;
  associations.push_back(record);
  // Each recordIndex must refer to this same vector, in the order it had when the entries were
  // built; reordering the records in between would mark the wrong ones.
  for (const ElementBoxEntry& member : record.members)
    records[static_cast<size_t>(member.recordIndex)].taken = true;
  Propose(record.first, record.last, kStrongCandidateScore);
}

void CHandcraftedObjectAssociator::Process(int32_t start, int32_t end) {
  TryHostStep("CHandcraftedObjectAssociator::Process", [&] {
    const auto found =
        std::find_if(associations.begin(), associations.end(),
                     [&](const AssociationRecord& r) { return r.first == start && r.last == end; });
    if (found == associations.end()) return;
    const std::vector<ElementBoxEntry> members = found->members;
    // The largest member stands for the group: its parent is passed on for the new figure, and its
    // place in the element lists decides where the figure is entered.
    const pdf::Element main = MainMember(members).element;
    const pdf::Element parent = ParentOf(main);
    std::vector<pdf::Element> elements;
    for (const ElementBoxEntry& member : members) elements.push_back(member.element);
    // Stays empty when the main member was in no list; the new figure is then not entered in any
    // either.
    std::optional<std::u16string> mainKey;
    if (elementLists != nullptr && !elementLists->empty())
      RemoveFromElementLists(*elementLists, elements,
                             [&](const std::u16string& key, const pdf::Element& element) {
                               if (element == main) mainKey = key;
                             });
    pdf::Element group;
    GroupElementsIntoFigure(start, found->page, elements, pdfDocument, dynamicView, parent, &group,
                            GetFigureAtom(), nullptr, kNoAlignment);
    // The figure joins the end of the list that held the main member, and only if grouping
    // delivered a real element.
    if (elementLists != nullptr && mainKey && !group.IsNone() && !IsNullObject(group))
      (*elementLists)[*mainKey].push_back(group);
  });
}

void CollectAssociatedObjectCandidates(CHandcraftedObjectAssociator& associator,
                                       std::vector<ElementRecord>& records, uint32_t pageIndex) {
  std::vector<AssociableObject> objects;
  // Each record has a host step of its own, so a host error skips that record and the loop goes on
  // with the next.
  for (size_t i = 0; i < records.size(); ++i)
    TryHostStep("CollectAssociatedObjectCandidates", [&] {
      if (!IsAssociableObject(associator, records[i])) return;
      const bool paragraph = associator.EnableParaOA != 0 && IsParagraphOrHeading(records[i].element);
      objects.push_back({BoxEntryOf(records, i), paragraph});
    });
  if (objects.empty()) return;
  // PDF coordinates grow upwards, so the larger top comes first. The stable sort keeps record
  // order among equal tops: 700, 500, 700 becomes the first, the third, then the second record.
  std::stable_sort(objects.begin(), objects.end(), [](const AssociableObject& a, const AssociableObject& b) {
    return a.entry.box.top > b.entry.box.top;
  });
  for (const AssociableGroup& group : GroupAssociableObjects(objects))
    associator.AddAssociationCandidate(RecordOf(group, pageIndex), records);
}

}  // namespace vlmx
