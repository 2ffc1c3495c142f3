#include "module/tagging/rework_steps/text_path_split.h"

#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/include/page_content_client.h"
#include "module/logging/feature_flag.h"
#include "module/logging/feature_flags.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/tagging/rework/structure_edits.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/page_edit_content.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/page_edit_write.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

using pdf::ContentKind;

/// The index after which PageEditWrite appends an object.
constexpr int32_t kAppendObjectIndex = 0x7FFFFFFE;

/// One byte per page: set when the page's content was split.
using ChangedPages = std::vector<uint8_t>;

ContentKind KindOf(pdf::ContentObject object) { return CallHost(pdf::PageEditRead::Kind, object); }

/// Whether a content holds text and paths and nothing else.
bool HoldsOnlyTextAndPaths(pdf::Content inner) {
  if (KindOf(inner) != ContentKind::Content) return false;
  bool text = false;
  bool path = false;
  const int32_t count = CallHost(pdf::PageEditRead::ObjectCount, inner);
  for (int32_t i = 0; i < count; ++i) {
    const ContentKind kind = KindOf(CallHost(pdf::PageEditRead::ObjectAt, inner, i));
    if (kind == ContentKind::Text) {
      text = true;
    } else if (kind == ContentKind::Path) {
      path = true;
    } else {
      return false;
    }
  }
  return text && path;
}

/// Cuts one container into runs of text objects, which stay marked content of the element at
/// the container's place among its kids, and runs of paths, which become artifacts.
class ContainerSplit {
 public:
  ContainerSplit(pdf::Page page, pdf::Element element, pdf::Content content, pdf::ContentObject container,
                 int32_t contentIndex, int32_t kidIndex)
      : page_(page),
        pageDictionary_(CallHost(pdf::DocModel::PageDictionary, page)),
        element_(element),
        content_(content),
        container_(container),
        tag_(CallHost(pdf::PageEditRead::ContainerTag, container)),
        contentIndex_(contentIndex),
        kidIndex_(kidIndex) {}

  /// Splits the container and takes it off the page; returns how far the kid index moves on.
  int32_t Run() {
    CallHost(pdf::StructWrite::RemoveMarkedContentKid, element_, pageDictionary_, container_);
    textRun_ = CallHost(pdf::PageEditWrite::NewContent);
    pathRun_ = CallHost(pdf::PageEditWrite::NewContent);
    DistributeObjects();
    CallHost(pdf::PageEditRead::Release, textRun_);
    CallHost(pdf::PageEditRead::Release, pathRun_);
    int32_t index = 0;
    if (FindContentContainerIndex(container_, content_, &index))
      CallHost(pdf::PageEditWrite::RemoveObject, content_, index);
    return runCounter_;
  }

 private:
  void DistributeObjects() {
    const pdf::Content inner = CallHost(pdf::PageEditRead::ContainerContent, container_);
    const int32_t count = CallHost(pdf::PageEditRead::ObjectCount, inner);
    ContentKind previous = ContentKind::Content;
    for (int32_t i = 0; i < count; ++i) {
      const pdf::ContentObject object = CallHost(pdf::PageEditRead::ObjectAt, inner, i);
      const ContentKind kind = KindOf(object);
      CallHost(pdf::PageEditWrite::InsertObject, kind == ContentKind::Text ? textRun_ : pathRun_,
               kAppendObjectIndex, object);
      if (i > 0 && kind != previous) PlaceRun(previous == ContentKind::Text);
      previous = kind;
    }
    if (count > 0) PlaceRun(previous == ContentKind::Text);
  }

  void PlaceRun(bool isText) {
    pdf::Content& run = isText ? textRun_ : pathRun_;
    const pdf::ContentObject container =
        CallHost(pdf::PageEditWrite::NewContainer, isText ? tag_ : GetArtifactAtom(), pdf::Object(), true);
    if (isText) {
      CallHost(pdf::StructWrite::InsertMarkedContentKid, element_, pageDictionary_, container,
               kidIndex_ + runCounter_);
      ++runCounter_;
    }
    CallHost(pdf::PageEditWrite::SetContainerContent, container, run);
    CallHost(pdf::PageEditWrite::InsertObject, content_, contentIndex_++, container);
    CallHost(pdf::PageEditRead::Release, run);
    run = CallHost(pdf::PageEditWrite::NewContent);
  }

  pdf::Page page_;
  pdf::Object pageDictionary_;
  pdf::Element element_;
  pdf::Content content_;
  pdf::ContentObject container_;
  pdf::Atom tag_;
  int32_t contentIndex_;
  int32_t kidIndex_;
  int32_t runCounter_ = -1;
  pdf::Content textRun_;
  pdf::Content pathRun_;
};

void SplitMarkedContentKid(pdf::Content content, pdf::ContentObject container, pdf::Element element,
                           int32_t* kidIndex, uint8_t* changed, pdf::Page page) {
  if (page.IsNone() || KindOf(container) != ContentKind::Container) return;
  if (!HoldsOnlyTextAndPaths(CallHost(pdf::PageEditRead::ContainerContent, container))) return;
  int32_t contentIndex = 0;
  if (!FindContentContainerIndex(container, content, &contentIndex)) return;
  *changed = 1;
  *kidIndex += ContainerSplit(page, element, content, container, contentIndex, *kidIndex).Run();
}

/// The walk over one element's kids; each kid has a frame of its own.
class SplitWalk {
 public:
  SplitWalk(const SplitPageTable& pages, ChangedPages& changed) : pages_(pages), changed_(changed) {}

  /// True when `element` left its parent because only artifacts were in it.
  bool Walk(pdf::Element element) {
    for (int32_t i = 0; i < KidCountOf(element); ++i) {
      bool removed = false;
      Swallow(ErrorKinds::Any, "WalkAndSplitElement", [&] {
        HostFrame frame;
        removed = WalkKid(element, i);
      });
      if (removed) return true;
    }
    return false;
  }

 private:
  /// True when `element` itself left its parent.
  bool WalkKid(pdf::Element element, int32_t& index) {
    const StructKid kid = ReadStructKid(element, index);
    if (kid.IsMarkedContent()) {
      SplitKidOfPage(element, kid.content, index);
      return false;
    }
    if (!kid.IsElement()) return false;
    pdf::Element parent;
    CallHost(pdf::StructRead::Parent, element, &parent, nullptr);
    if (TypeOf(kid.element) == GetArtifactAtom()) return RemoveArtifact(element, kid.element, parent, index);
    if (!parent.IsNone() && kid.element == parent) return false;
    // A kid that removed itself brings the next one to its index.
    if (Walk(kid.element)) --index;
    return false;
  }

  static bool RemoveArtifact(pdf::Element element, pdf::Element artifact, pdf::Element parent,
                             int32_t& index) {
    RemoveElementKid(element, artifact);
    if (KidCountOf(element) == 0 && !parent.IsNone()) {
      RemoveElementKid(parent, element);
      return true;
    }
    --index;
    return false;
  }

  /// Marked content is looked up on the element's first page, where a kid of a later page is
  /// not found and stays as it is.
  void SplitKidOfPage(pdf::Element element, pdf::ContentObject container, int32_t& index) {
    const pdf::Object firstPage = FirstPageOf(element);
    if (IsNullObject(firstPage)) return;
    const int32_t number = CallHost(pdf::DocModel::PageNumber, firstPage);
    const auto found = pages_.find(number);
    if (found == pages_.end()) return;
    SplitMarkedContentKid(found->second.content, container, element, &index,
                          &changed_[static_cast<size_t>(number)], found->second.page);
  }

  const SplitPageTable& pages_;
  ChangedPages& changed_;
};

/// Every page of the document with its live content, held for one pass. The pages are let go
/// when the pass ends, and the changed ones written back.
class HeldPages {
 public:
  explicit HeldPages(pdf::Document document) : document_(document) {}
  ~HeldPages() { ReleaseAll(); }
  HeldPages(const HeldPages&) = delete;
  HeldPages& operator=(const HeldPages&) = delete;

  /// False when a page or its content could not be had; then nothing will be written back.
  bool AcquireAll() {
    const bool acquired = TryHostStep("SplitTextPathElements pages", [&] {
      const int32_t count = CallHost(pdf::DocModel::PageCount, document_);
      changed_.assign(static_cast<size_t>(count), 0);
      for (int32_t i = 0; i < count; ++i) Acquire(i);
    });
    if (!acquired) changed_.assign(changed_.size(), 0);
    return acquired;
  }

  const SplitPageTable& Pages() const { return pages_; }
  ChangedPages& Changed() { return changed_; }

 private:
  void Acquire(int32_t index) {
    SplitPage& held = pages_[index];
    held.page = CallHost(pdf::DocModel::AcquirePage, document_, index);
    held.content = CallHost(pdf::PageEditContent::Acquire, held.page, g_pageContentClientId, 0);
  }

  void ReleaseAll() {
    // A named pair, not a structured binding: clang 14, which builds the fuzz targets, cannot
    // capture bindings in a lambda.
    for (const auto& page : pages_)
      TryHostStep("SplitTextPathElements release", [&] { Release(page.first, page.second); });
  }

  void Release(int32_t index, const SplitPage& held) {
    if (held.page.IsNone()) return;
    if (!held.content.IsNone()) CallHost(pdf::PageEditContent::Release, held.page, g_pageContentClientId, 0);
    if (static_cast<size_t>(index) < changed_.size() && changed_[static_cast<size_t>(index)] != 0) {
      CallHost(pdf::PageEditContent::WriteBack, held.page, g_pageContentClientId, 0);
      CallHost(pdf::DocModel::NotifyContentsChanged, held.page);
    }
    CallHost(pdf::DocModel::ReleasePage, held.page);
  }

  pdf::Document document_;
  SplitPageTable pages_;
  ChangedPages changed_;
};

}  // namespace

bool IsSplitTextPathElemsEnabled() {
  static CachedFeatureFlag flag{flags::EnableVellumixSplitTextPathElemsFeature};
  return flag.Enabled();
}

bool FindContentContainerIndex(pdf::ContentObject container, pdf::Content content, int32_t* index) {
  const int32_t count = CallHost(pdf::PageEditRead::ObjectCount, content);
  for (int32_t i = 0; i < count; ++i) {
    const pdf::ContentObject object = CallHost(pdf::PageEditRead::ObjectAt, content, i);
    if (object != container || KindOf(object) != ContentKind::Container) continue;
    *index = i;
    return true;
  }
  return false;
}

void SplitTextPathElements(pdf::Document document, pdf::Element section) {
  if (document.IsNone()) return;
  HeldPages pages(document);
  if (!pages.AcquireAll()) return;
  SplitWalk(pages.Pages(), pages.Changed()).Walk(section);
}

}  // namespace vlmx
