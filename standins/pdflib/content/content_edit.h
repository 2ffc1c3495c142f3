// Editing contents: the objects of a page, a container or a new content.
#pragma once

#include <cstdint>

#include "standins/pdflib/content/page_object.h"

namespace standins::pdflib {

class ContentCache;

/// The number of objects of a content.
int32_t ObjectCount(ContentCache& cache, ContentId content);
/// The object at an index; raises kBadIndex.
PageObjectId ObjectAtIndex(ContentCache& cache, ContentId content, int32_t index);
/// Inserts an object after a position (-1 first, past the end last).
void InsertObject(ContentCache& cache, ContentId content, int32_t afterIndex, PageObjectId object);
/// Removes the object at an index; the object stays valid.
void RemoveObjectAt(ContentCache& cache, ContentId content, int32_t index);
/// The index of an object in a content, or -1.
int32_t IndexOfObject(ContentCache& cache, ContentId content, PageObjectId object);

/// A new container with a tag and a property dictionary (or the null object), holding a new
/// empty content.
PageObjectId NewContainer(ContentCache& cache, Atom tag, NodeId properties);
/// A deep copy of an object: a container's content is copied too, without its MCID.
PageObjectId CopyObject(ContentCache& cache, PageObjectId object);

}  // namespace standins::pdflib
