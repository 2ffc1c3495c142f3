/*
 * Computes the boxes of page objects by kind, in user space. Bounds picks the method for an
 * object's kind; for a container it calls ContentBox, which calls Bounds for each object of the
 * content, so the two recurse through nested containers on one depth count. ObjectBounds and
 * ContentBounds start that count at zero. PathBounds needs neither cache nor store, as it reads
 * the path's operators itself.
 */
#include "standins/pdflib/content/object_bounds.h"

#include <cstdlib>
#include <vector>

#include "standins/pdflib/content/content_cache.h"
#include "standins/pdflib/content/content_words.h"
#include "standins/pdflib/content/text_layout.h"
#include "standins/pdflib/objects/object_store.h"

namespace standins::pdflib {
namespace {

/// Containers nest only so deep; deeper ones add nothing to the box.
constexpr int kMaxDepth = 64;

Box Bounds(ContentCache& cache, ObjectStore& objects, PageObjectId id, int depth);

Box ContentBox(ContentCache& cache, ObjectStore& objects, ContentId content, int depth) {
  Box box;
  // Depth grows by one per content, in this method alone: contents at depths 0 to 64 are read, one
  // at 65 gives a default box.
  if (depth > kMaxDepth) return box;
  for (PageObjectId id : cache.ContentOf(content).objects) box.Add(Bounds(cache, objects, id, depth + 1));
  return box;
}

Box TextBox(ContentCache& cache, const TextBody& text) {
  Box box;
  // A run's matrix already includes the CTM, so the object's own is left out; applying it here
  // would count it twice.
  for (const TextRun& run : text.runs) box.Add(BoxOf(RunQuad(cache.Metrics(run.font.font), run)));
  return box;
}

Box FormBox(ObjectStore& objects, const XObjectBody& form, const Matrix& ctm) {
  Box box;
  const NodeId bbox = objects.Get(form.xobject, "BBox");
  if (objects.KindOf(bbox) != Kind::kArray || objects.Length(bbox) != 4) return box;
  // Stays as constructed when the form has no Matrix or one without exactly six entries.
  Matrix matrix;
  const NodeId m = objects.Get(form.xobject, "Matrix");
  if (objects.KindOf(m) == Kind::kArray && objects.Length(m) == 6) {
    const auto& v = objects.Items(m);
    matrix = {objects.NumberOf(v[0]), objects.NumberOf(v[1]), objects.NumberOf(v[2]),
              objects.NumberOf(v[3]), objects.NumberOf(v[4]), objects.NumberOf(v[5])};
  }
  const auto& b = objects.Items(bbox);
  // BBox holds two opposite corners, not a corner and a size. The form's matrix applies first,
  // then the CTM.
  return BoxOf(TransformRect(matrix.Then(ctm), objects.NumberOf(b[0]), objects.NumberOf(b[1]),
                             objects.NumberOf(b[2]), objects.NumberOf(b[3])));
}

Box Bounds(ContentCache& cache, ObjectStore& objects, PageObjectId id, int depth) {
  const PageObject& object = cache.Object(id);
  switch (object.kind) {
    case PageObjectKind::kText:
      return TextBox(cache, std::get<TextBody>(object.body));
    case PageObjectKind::kPath:
      return PathBounds(std::get<PathBody>(object.body).Construction(), object.ctm);
    case PageObjectKind::kForm:
      return FormBox(objects, std::get<XObjectBody>(object.body), object.ctm);
    case PageObjectKind::kContainer:
      return ContentBox(cache, objects, std::get<ContainerBody>(object.body).content, depth);
    case PageObjectKind::kImage:
    case PageObjectKind::kShading:
      return BoxOf(TransformRect(object.ctm, 0, 0, 1, 1));
  }
  return {};
}

}  // namespace

// Numbers gather until a word that is not one, which then uses them up. Control points of curves
// count like end points, so the box can be larger than the curve drawn.
Box PathBounds(std::string_view construction, const Matrix& ctm) {
  Box box;
  ContentWords tokens(construction);
  std::vector<double> numbers;
  for (std::string token; tokens.Next(token);) {
    if (const std::optional<double> value = WordNumber(token)) {
      numbers.push_back(*value);
      continue;
    }
    if (token == "re" && numbers.size() >= 4) {
      // The last four numbers count: "10 20 30 40 re" spans the corners (10, 20) and (40, 60)
      // before the matrix applies.
      const size_t n = numbers.size();
      box.Add(BoxOf(TransformRect(ctm, numbers[n - 4], numbers[n - 3], numbers[n - 4] + numbers[n - 2],
                                  numbers[n - 3] + numbers[n - 1])));
    } else {
      // Numbers are taken in pairs, and an odd one at the end is left out; "h", without operands,
      // adds nothing.
      for (size_t i = 0; i + 1 < numbers.size(); i += 2) box.Add(ctm.Apply({numbers[i], numbers[i + 1]}));
    }
    numbers.clear();
  }
  return box;
}

Box ObjectBounds(ContentCache& cache, ObjectStore& objects, PageObjectId object) {
  return Bounds(cache, objects, object, 0);
}

Box ContentBounds(ContentCache& cache, ObjectStore& objects, ContentId content) {
  return ContentBox(cache, objects, content, 0);
}

}  // namespace standins::pdflib
