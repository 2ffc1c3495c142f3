/*
 * Edits the ordered object lists of contents, with objects and contents named by their numbers in
 * the cache. Inserting and removing change a list and then tell the cache, whose count of
 * placements shows which objects no content holds, so the two steps must stay paired. A new
 * container or a copy lies in no content until its caller places it.
 */
#include "standins/pdflib/content/content_edit.h"

#include <algorithm>

#include "standins/pdflib/content/content_cache.h"
#include "standins/pdflib/errors/host_error.h"
#include "standins/pdflib/structure/kid_array.h"

namespace standins::pdflib {
namespace {

/// Copies nest only as deep as containers do in real content.
constexpr int kMaxCopyDepth = 64;

PageObjectId Copy(ContentCache& cache, PageObjectId object, int depth) {
  if (depth > kMaxCopyDepth) Raise(ErrorCode::kBadArgument, "copy: containers nested too deeply");
  PageObject copy = cache.Object(object);
  copy.references = 0;
  if (auto* container = std::get_if<ContainerBody>(&copy.body)) {
    const ContentId inner = cache.NewContent();
    // Taken by value, as the recursion below adds objects and contents to the cache while the list
    // is walked.
    const PackedVector<PageObjectId> items = cache.ContentOf(container->content).objects;
    for (PageObjectId item : items) cache.AppendObject(inner, Copy(cache, item, depth + 1));
    container->content = inner;
    // The MCID stays with the original, so that one number on a page does not name two containers.
    container->mcid = -1;
    container->page = kNullNode;
  }
  return cache.NewObject(std::move(copy));
}

}  // namespace

int32_t ObjectCount(ContentCache& cache, ContentId content) {
  return static_cast<int32_t>(cache.ContentOf(content).objects.size());
}

PageObjectId ObjectAtIndex(ContentCache& cache, ContentId content, int32_t index) {
  const auto& objects = cache.ContentOf(content).objects;
  if (index < 0 || static_cast<size_t>(index) >= objects.size()) Raise(ErrorCode::kBadIndex, "object index");
  return objects[static_cast<size_t>(index)];
}

void InsertObject(ContentCache& cache, ContentId content, int32_t afterIndex, PageObjectId object) {
  // Only a check: an unknown number raises here, before the list is changed.
  cache.Object(object);
  auto& objects = cache.ContentOf(content).objects;
  const size_t position = InsertPosition(afterIndex, objects.size());
  objects.insert(objects.begin() + static_cast<std::ptrdiff_t>(position), object);
  cache.NoteInserted(object);
}

void RemoveObjectAt(ContentCache& cache, ContentId content, int32_t index) {
  auto& objects = cache.ContentOf(content).objects;
  if (index < 0 || static_cast<size_t>(index) >= objects.size()) Raise(ErrorCode::kBadIndex, "remove object");
  // Read before the erase, which moves later objects down to this index.
  const PageObjectId removed = objects[static_cast<size_t>(index)];
  objects.erase(objects.begin() + index);
  cache.NoteRemoved(removed);
}

// Searches from the front, so an object listed twice gives its first index.
int32_t IndexOfObject(ContentCache& cache, ContentId content, PageObjectId object) {
  const auto& objects = cache.ContentOf(content).objects;
  const auto found = std::find(objects.begin(), objects.end(), object);
  return found == objects.end() ? -1 : static_cast<int32_t>(found - objects.begin());
}

PageObjectId NewContainer(ContentCache& cache, Atom tag, NodeId properties) {
  ContainerBody container;
  container.tag = tag;
  container.properties = properties;
  container.content = cache.NewContent();
  return cache.NewObject({PageObjectKind::kContainer, Matrix{}, nullptr, container});
}

PageObjectId CopyObject(ContentCache& cache, PageObjectId object) { return Copy(cache, object, 0); }

}  // namespace standins::pdflib
