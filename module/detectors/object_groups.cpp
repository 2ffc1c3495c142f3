#include "module/detectors/object_groups.h"

#include <algorithm>
#include <optional>

#include "module/structmodel/element_overlap.h"

namespace vlmx {

namespace {

/// Two objects belong together when more than this share of either box lies inside the other.
constexpr float kObjectShare = 0.15f;
/// A paragraph belongs to an object when more than this share of its box lies inside the object.
constexpr float kParagraphShare = 0.85f;

bool GroupBelongsWith(const AssociableGroup& group, const AssociableObject& o) {
  return std::any_of(group.begin(), group.end(),
                     [&](const AssociableObject& m) { return BelongTogether(o, m); });
}

}  // namespace

bool BelongTogether(const AssociableObject& o, const AssociableObject& m) {
  if (o.paragraph && m.paragraph) return false;
  if (o.paragraph) return RectOverlapRatioExceeds(o.entry.box, m.entry.box, kParagraphShare);
  if (m.paragraph) return RectOverlapRatioExceeds(m.entry.box, o.entry.box, kParagraphShare);
  return RectOverlapRatioExceeds(o.entry.box, m.entry.box, kObjectShare) ||
         RectOverlapRatioExceeds(m.entry.box, o.entry.box, kObjectShare);
}

std::list<AssociableGroup> GroupAssociableObjects(const std::vector<AssociableObject>& objects) {
  std::list<AssociableGroup> groups;
  for (const AssociableObject& o : objects) {
    std::optional<std::list<AssociableGroup>::iterator> own;
    for (auto group = groups.begin(); group != groups.end();) {
      if (!GroupBelongsWith(*group, o)) {
        ++group;
        continue;
      }
      if (!own) {
        group->insert(group->begin(), o);
        own = group++;
        continue;
      }
      (*own)->insert((*own)->end(), group->begin(), group->end());
      group = groups.erase(group);
    }
    if (!own) groups.push_back({o});
  }
  return groups;
}

}  // namespace vlmx
