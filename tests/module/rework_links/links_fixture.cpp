/*
 * Builds the links, outline items and marked content that the tests of this directory work on, and
 * reads back what the steps made of them. Each item is appended last on the page or under its
 * outline parent, so the order of calls in a test decides the indexes. Heights given from the top
 * of the page are turned into PDF coordinates, which grow upwards, before they reach the host. The
 * readers look at the action dictionaries and the page content itself, so they see the stored
 * result and not a step's own bookkeeping.
 */
#include "tests/module/rework_links/links_fixture.h"

#include "module/include/hft_table.h"
#include "module/structmodel/struct_atoms.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/page_edit_write.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/struct_write.h"

namespace rework_test {

// The height is measured from the bottom here, unlike in the other helpers, so callers that count
// from the top convert first. Only the top of the rectangle carries a value.
pdf::Action LinksTest::NewGoTo(float top) {
  const pdf::FixedRect at{0, Points(top), 0, 0};
  const pdf::Destination destination =
      vlmx::CallHost(pdf::DocModel::NewViewDestination, pdfDocument, page, vlmx::MakeAtom("XYZ"), &at, 0, 0);
  return vlmx::CallHost(pdf::DocModel::NewGoToAction, pdfDocument, destination, pdfDocument);
}

// With top 100 and bottom 112 the rectangle runs from 742 down to 730 on the page of 842 points.
// The x range is always 72 to 200.
pdf::Action LinksTest::AddGoToLink(float top, float bottom) {
  const pdf::FixedRect rect{Points(72), Points(kPageHeight - top), Points(200), Points(kPageHeight - bottom)};
  const pdf::Annotation link =
      vlmx::CallHost(pdf::DocModel::CreateAnnotation, page, pdf::kInsertLast, vlmx::MakeAtom("Link"), &rect);
  const pdf::Action action = NewGoTo(400);
  vlmx::CallHost(pdf::DocModel::SetAnnotationAction, link, action);
  // The action is read back from the annotation, so a test checks the one the link really carries.
  return vlmx::CallHost(pdf::DocModel::AnnotationAction, link);
}

// The rectangle is the same on each call, so these annotations serve to shift indexes and change
// the count, not to be matched by position.
void LinksTest::AddOtherAnnotation(const char* subtype) {
  const pdf::FixedRect rect{Points(10), Points(20), Points(20), Points(10)};
  vlmx::CallHost(pdf::DocModel::CreateAnnotation, page, pdf::kInsertLast, vlmx::MakeAtom(subtype), &rect);
}

// A top of 100 becomes a destination at 842 - 100 = 742. Without a parent the item goes under the
// outline root, after those already there.
pdf::Bookmark LinksTest::AddOutlineItem(float top, pdf::Bookmark parent, bool withAction) {
  if (parent.IsNone()) parent = vlmx::CallHost(pdf::DocModel::BookmarkRoot, pdfDocument);
  const pdf::Bookmark item = vlmx::CallHost(pdf::DocModel::AddBookmarkChild, parent, "item", 4);
  if (withAction) vlmx::CallHost(pdf::DocModel::SetBookmarkAction, item, NewGoTo(kPageHeight - top));
  return item;
}

// Only the presence of the SD key is tested; PointsAt looks at what it holds.
bool LinksTest::HasStructureDestination(pdf::Action action) const {
  const pdf::Object dictionary = vlmx::CallHost(pdf::DocModel::ActionDictionary, action);
  return vlmx::CallHost(pdf::PdfObj::DictHas, dictionary, vlmx::MakeAtom("SD"));
}

// The check for the key comes first so that an action without a structure destination gives false
// before its array is read. The first entry of that array is the structure element.
bool LinksTest::PointsAt(pdf::Action action, pdf::Element element) const {
  if (!HasStructureDestination(action)) return false;
  const pdf::Object dictionary = vlmx::CallHost(pdf::DocModel::ActionDictionary, action);
  const pdf::Object target = vlmx::CallHost(pdf::PdfObj::DictGet, dictionary, vlmx::MakeAtom("SD"));
  return vlmx::CallHost(pdf::PdfObj::Equal, vlmx::CallHost(pdf::PdfObj::ArrayGet, target, 0), element);
}

// The index starts at 0 and counts annotations of all subtypes, not only links.
pdf::Action LinksTest::ActionOfAnnotation(int32_t index) const {
  return vlmx::CallHost(pdf::DocModel::AnnotationAction,
                        vlmx::CallHost(pdf::DocModel::AnnotationAt, page, index));
}

int32_t LinksTest::AnnotationCount() const { return vlmx::CallHost(pdf::DocModel::AnnotationCount, page); }

// The inner content is filled first, then set into the container, which is then appended to the
// page; only after that is it made a kid of the element. An empty `objects` gives an empty
// container, which tests use as a marker around the one they examine.
pdf::ContentObject LinksTest::AddContainerOf(pdf::Element element, const char* tag,
                                             const std::string& objects, const std::string& box) {
  const pdf::Content inner = vlmx::CallHost(pdf::PageEditWrite::NewContent);
  for (const char letter : objects) {
    pdf::ContentObject object;
    if (letter == 't') object = vlmx::CallHost(pdf::PageEditWrite::NewText);
    if (letter == 'p') {
      // The box becomes the data of one rectangle operator, so the default gives "10 10 100 50
      // re".
      const std::string data = box + " re";
      object = vlmx::CallHost(pdf::PageEditWrite::NewPath, data.c_str(), static_cast<int32_t>(data.size()),
                              pdf::PageEditRead::kPaintFill);
    }
    if (letter == 'c')
      object = vlmx::CallHost(pdf::PageEditWrite::NewContainer, vlmx::MakeAtom("Span"), pdf::Object(), true);
    vlmx::CallHost(pdf::PageEditWrite::InsertObject, inner, pdf::kInsertLast, object);
  }
  const pdf::ContentObject container =
      vlmx::CallHost(pdf::PageEditWrite::NewContainer, vlmx::MakeAtom(tag), pdf::Object(), true);
  vlmx::CallHost(pdf::PageEditWrite::SetContainerContent, container, inner);
  vlmx::CallHost(pdf::PageEditWrite::InsertObject, content, pdf::kInsertLast, container);
  // The container was just appended, so it is the last object of the page. The object read back
  // from there is the one tied to the element and returned to the caller.
  const int32_t index = vlmx::CallHost(pdf::PageEditRead::ObjectCount, content) - 1;
  const pdf::ContentObject placed = vlmx::CallHost(pdf::PageEditRead::ObjectAt, content, index);
  vlmx::CallHost(pdf::StructWrite::InsertMarkedContentKid, element, pageDictionary, placed, pdf::kInsertLast);
  return placed;
}

// Nested containers are described by recursion: a "P" container built from "tpc" reads as
// "[P:tp[Span:]]", since the nested container gets no content of its own. Other kinds of object
// show up as "?" rather than being dropped, so an unexpected one fails the comparison.
std::string LinksTest::Describe(pdf::Content of) const {
  std::string text;
  for (int32_t i = 0; i < vlmx::CallHost(pdf::PageEditRead::ObjectCount, of); ++i) {
    const pdf::ContentObject object = vlmx::CallHost(pdf::PageEditRead::ObjectAt, of, i);
    switch (vlmx::CallHost(pdf::PageEditRead::Kind, object)) {
      case pdf::ContentKind::Text:
        text += "t";
        break;
      case pdf::ContentKind::Path:
        text += "p";
        break;
      case pdf::ContentKind::Container:
        text += "[" + TagOf(object) + ":" +
                Describe(vlmx::CallHost(pdf::PageEditRead::ContainerContent, object)) + "]";
        break;
      default:
        text += "?";
        break;
    }
  }
  return text;
}

}  // namespace rework_test
