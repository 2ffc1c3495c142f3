/*
 * Goes through the pages of a document, moves each path or image found directly in the page
 * content into a container, and links that container to a new figure element in the structure
 * tree. WrapPageGraphics checks the conversion's conditions and then runs the document walk, which
 * takes the pages in rising order. For each page, PageContent holds the page and its content while
 * the loop edits them. FindFigureInsertIndex picks the place in the tree before the page content
 * is touched, so a failed search leaves that graphic as it was.
 */
#include "module/styling/page_graphics.h"

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/element_creation.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/styling/dynamic_view_styler.h"
#include "module/styling/styler_setup.h"
#include "module/tagging/rework/structure_edits.h"
#include "module/tagging/tagging_context.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/ft_doc_creation_private.h"
#include "platform/pdf/page_edit_content.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/page_edit_write.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

/// The module's page-content client: nothing sets it.
constexpr pdf::ContentClientId kPageContentClient = 0;
/// The creation mode of FTDocCreationPrivate 4 for elements of the dynamic view.
constexpr int32_t kCreationMode = 1;
/// The first Word version whose pages' loose graphics are wrapped.
constexpr int32_t kFirstWrappingWordVersion = 16;

// Kinds other than these two, containers among them, are left alone, so graphics already inside a
// container are not wrapped again.
bool IsLooseGraphic(pdf::ContentObject object) {
  const pdf::ContentKind kind = CallHost(pdf::PageEditRead::Kind, object);
  return kind == pdf::ContentKind::Path || kind == pdf::ContentKind::Image;
}

/// A page and its content, handed back on every way out; written back only when asked.
class PageContent {
 public:
  PageContent(pdf::Document document, int32_t index)
      : page_(CallHost(pdf::DocModel::AcquirePage, document, index)) {
    if (!page_.IsNone()) content_ = CallHost(pdf::PageEditContent::Acquire, page_, kPageContentClient, 0);
  }
  // Runs on the error path too, where Finished was not reached and `changed_` is still false, so a
  // half-edited page is not written back. The host step keeps an error raised here from leaving
  // the destructor.
  ~PageContent() {
    if (page_.IsNone()) return;
    TryHostStep("WrapPageGraphicsOnPage release", [&] {
      CallHost(pdf::PageEditContent::Release, page_, kPageContentClient, 0);
      if (changed_) {
        CallHost(pdf::PageEditContent::WriteBack, page_, kPageContentClient, 0);
        CallHost(pdf::DocModel::NotifyContentsChanged, page_);
      }
      CallHost(pdf::DocModel::ReleasePage, page_);
    });
  }
  PageContent(const PageContent&) = delete;
  PageContent& operator=(const PageContent&) = delete;

  pdf::Page Page() const { return page_; }
  pdf::Content Content() const { return content_; }
  /// The page's content changed and is written back once everything went well.
  void Finished(bool changed) { changed_ = changed; }

 private:
  pdf::Page page_;
  pdf::Content content_;
  bool changed_ = false;
};

/// The object at `index` moves into a new "Figure" container standing in its place.
pdf::ContentObject WrapInContainer(pdf::Content content, int32_t index, pdf::ContentObject object) {
  const pdf::ContentObject container =
      CallHost(pdf::PageEditWrite::NewContainer, GetFigureAtom(), pdf::Object(), true);
  const pdf::Content own = CallHost(pdf::PageEditWrite::NewContent);
  CallHost(pdf::PageEditWrite::SetContainerContent, container, own);
  CallHost(pdf::PageEditWrite::InsertObject, own, pdf::kInsertLast, object);
  CallHost(pdf::PageEditWrite::RemoveObject, content, index);
  // The host inserts after the given index, so `index - 1` puts the container where the object
  // was. For index 4, the removal moves object 5 to 4, and inserting after 3 moves it back to 5
  // with the container at 4.
  CallHost(pdf::PageEditWrite::InsertObject, content, index - 1, container);
  return CallHost(pdf::PageEditRead::ObjectAt, content, index);
}

pdf::Element NewFigureElement(pdf::Document document) {
  pdf::Element figure;
  CallHost(pdf::FTDocCreationPrivate::CreateElement, document, &figure, GetFigureAtom(), kCreationMode);
  // The type key is written only when a conversion is running and its conformance setting is not
  // 0.
  const CConversionContext* context = g_pConversionContext;
  if (context != nullptr && context->settings.conformance != 0)
    WriteStructElemTypeKey(figure, context->pdfObjDocument);
  return figure;
}

}  // namespace

int32_t FindFigureInsertIndex(pdf::Element parent, int32_t pageIndex, int32_t startIndex, int32_t pageCount) {
  int32_t result = -1;
  TryHostStep("FindFigureInsertIndex", [&] {
    const int32_t count = KidCountOf(parent);
    // No kid can begin after the last page, so the search is skipped: with 5 pages, page index 4
    // gets the kid count as its place.
    if (pageIndex == pageCount - 1) {
      result = count;
      return;
    }
    // Stops at the first element that begins on a later page. For kids beginning on pages 0, 1, 1,
    // 3 and page index 1, the result is 3. Kids that are not elements are passed over, and if no
    // later page turns up the result is the kid count.
    int32_t index = startIndex;
    for (; index < count; ++index) {
      const StructKid kid = ReadStructKid(parent, index);
      if (!kid.IsElement()) continue;
      if (CallHost(pdf::DocModel::PageNumber, FirstPageOf(kid.element)) > pageIndex) break;
    }
    result = index;
  });
  return result;
}

bool WrapPageGraphicsOnPage(pdf::Document document, int32_t pageIndex, int32_t startIndex,
                            pdf::Element parent, int32_t pageCount) {
  return TryHostStep("WrapPageGraphicsOnPage", [&] {
    PageContent page(document, pageIndex);
    if (page.Page().IsNone()) return;
    const pdf::Object dictionary = CallHost(pdf::DocModel::PageDictionary, page.Page());
    const int32_t count = CallHost(pdf::PageEditRead::ObjectCount, page.Content());
    int32_t cursor = startIndex;
    bool changed = false;
    // The count read beforehand holds throughout, because wrapping takes one object out and puts
    // one in at the same index.
    for (int32_t i = 0; i < count; ++i) {
      const pdf::ContentObject object = CallHost(pdf::PageEditRead::ObjectAt, page.Content(), i);
      if (!IsLooseGraphic(object)) continue;
      const int32_t position = FindFigureInsertIndex(parent, pageIndex, cursor, pageCount);
      if (position == -1) continue;
      // The next graphic of this page searches from here, so kids before this place are not read
      // again.
      cursor = position;
      changed = true;
      const pdf::ContentObject container = WrapInContainer(page.Content(), i, object);
      const pdf::Element figure = NewFigureElement(document);
      // The figure refers to the container as read back from the page content, so the wrapping has
      // to come first.
      CallHost(pdf::StructWrite::InsertMarkedContentKid, figure, dictionary, container, pdf::kInsertLast);
      // InsertKid also inserts after the given index, while `position` names the kid to stand
      // before; hence the 1 taken off.
      CallHost(pdf::StructWrite::InsertKid, parent, figure, position - 1);
    }
    page.Finished(changed);
  });
}

void WrapPageGraphicsInDocument(pdf::Document document) {
  if (document.IsNone()) return;
  TryHostStep("WrapPageGraphicsInFigures", [&] {
    const int32_t pageCount = CallHost(pdf::DocModel::PageCount, document);
    pdf::Element root;
    if (!CallHost(pdf::StructRead::Root, document, &root) || root.IsNone()) return;
    if (CallHost(pdf::StructRead::RootKidCount, root) < 1) return;
    pdf::Element parent;
    CallHost(pdf::StructRead::RootKidAt, root, 0, &parent);
    if (parent.IsNone()) return;
    // The first page that fails ends the walk; pages done before it keep their figures.
    for (int32_t page = 0; page < pageCount; ++page)
      if (!WrapPageGraphicsOnPage(document, page, 0, parent, pageCount)) return;
  });
}

void CDynamicViewStyler::WrapPageGraphicsInFigures() { WrapPageGraphicsInDocument(pdfDocument); }

void WrapPageGraphics(TaggingContext& context) {
  CDynamicViewStyler* styler = ActiveStyler(context);
  const CConversionContext* conversion = g_pConversionContext;
  if (styler == nullptr || conversion == nullptr || !IsDynamicPDFCreationActive(*conversion)) return;
  if (conversion->settings.wordMajorVersion < kFirstWrappingWordVersion) return;
  styler->WrapPageGraphicsInFigures();
}

}  // namespace vlmx
