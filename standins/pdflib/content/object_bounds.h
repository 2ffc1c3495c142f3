// The boxes of page objects in user space.
#pragma once

#include <string_view>

#include "standins/pdflib/content/geometry.h"
#include "standins/pdflib/content/page_object.h"

namespace standins::pdflib {

class ContentCache;
class ObjectStore;

/// The box of an object: text from its fonts' metrics, paths from their points, images as the
/// unit square, forms from their BBox, containers and contents from what they hold.
Box ObjectBounds(ContentCache& cache, ObjectStore& objects, PageObjectId object);
/// The box of everything a content holds.
Box ContentBounds(ContentCache& cache, ObjectStore& objects, ContentId content);
/// The box of a path's points under a matrix.
Box PathBounds(std::string_view construction, const Matrix& ctm);

}  // namespace standins::pdflib
