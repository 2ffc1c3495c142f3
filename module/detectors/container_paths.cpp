/*
 * Finds a nested container depth first and records its index path, then removes containers along
 * such a path from the bottom up. A path holds only while the indexes on it stay unchanged.
 */
#include "module/detectors/container_paths.h"

#include "module/include/hft_table.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/page_edit_write.h"

namespace vlmx {

namespace {

bool IsContainer(pdf::ContentObject object) {
  return CallHost(pdf::PageEditRead::Kind, object) == pdf::ContentKind::Container;
}

}  // namespace

bool FindContainerPath(pdf::ContentObject target, pdf::Content content, ContainerPath* path) {
  const int32_t count = CallHost(pdf::PageEditRead::ObjectCount, content);
  for (int32_t i = 0; i < count; ++i) {
    const pdf::ContentObject object = CallHost(pdf::PageEditRead::ObjectAt, content, i);
    if (!IsContainer(object)) continue;
    if (object == target) {
      path->push_back(i);
      return true;
    }
    // Collected apart, so the caller's path grows only on success, with this index before the
    // deeper ones.
    ContainerPath deeper;
    if (FindContainerPath(target, CallHost(pdf::PageEditRead::ContainerContent, object), &deeper)) {
      path->push_back(i);
      path->insert(path->end(), deeper.begin(), deeper.end());
      return true;
    }
  }
  return false;
}

void RemoveEmptyContainerPath(pdf::Content pageContent, const ContainerPath& path) {
  // Entry 0 is the page content and entry k the content of the container at path[k - 1]; path
  // 3,0,2 gives four entries.
  std::vector<pdf::Content> holders{pageContent};
  for (const int32_t index : path) {
    const pdf::ContentObject object = CallHost(pdf::PageEditRead::ObjectAt, holders.back(), index);
    if (!IsContainer(object)) return;
    holders.push_back(CallHost(pdf::PageEditRead::ContainerContent, object));
  }
  // Deepest first, because removing a container can empty the one above it.
  for (size_t level = path.size(); level > 0; --level) {
    if (CallHost(pdf::PageEditRead::ObjectCount, holders[level]) != 0) return;
    CallHost(pdf::PageEditWrite::RemoveObject, holders[level - 1], path[level - 1]);
  }
}

}  // namespace vlmx
