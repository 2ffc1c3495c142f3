#include "module/tagging/rework_steps/page_marked_content.h"

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_kid.h"
#include "module/tagging/rework/structure_edits.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/page_edit_write.h"
#include "platform/pdf/struct_read.h"

namespace vlmx {

namespace {

/// The rework's own page-content client: the address of this value identifies it.
constexpr char kReworkClient = 0;
/// Flags of the page-content operations.
constexpr int32_t kNoFlags = 0;

/// A page and its live content, held for an edit; what is still held is let go at the end.
class HeldPageContent {
 public:
  HeldPageContent(pdf::Document document, int32_t pageIndex)
      : page_(CallHost(pdf::DocModel::AcquirePage, document, pageIndex)),
        content_(CallHost(pdf::PageEditContent::Acquire, page_, ReworkContentClientId(), kNoFlags)) {}
  ~HeldPageContent() {
    TryHostStep("HeldPageContent release", [&] {
      if (contentHeld_) CallHost(pdf::PageEditContent::Release, page_, ReworkContentClientId(), kNoFlags);
      CallHost(pdf::DocModel::ReleasePage, page_);
    });
  }
  HeldPageContent(const HeldPageContent&) = delete;
  HeldPageContent& operator=(const HeldPageContent&) = delete;

  pdf::Content Content() const { return content_; }

  /// Writes the edited content into the page and tells the page that its content changed.
  void WriteBack() {
    CallHost(pdf::PageEditContent::Release, page_, ReworkContentClientId(), kNoFlags);
    contentHeld_ = false;
    CallHost(pdf::PageEditContent::WriteBack, page_, ReworkContentClientId(), kNoFlags);
    CallHost(pdf::DocModel::NotifyContentsChanged, page_);
  }

 private:
  pdf::Page page_;
  pdf::Content content_;
  bool contentHeld_ = true;
};

/// Removes the first top-level container of `content` that is `container`.
void RemoveTopLevelContainer(pdf::Content content, pdf::ContentObject container) {
  const int32_t count = CallHost(pdf::PageEditRead::ObjectCount, content);
  for (int32_t i = 0; i < count; ++i) {
    const pdf::ContentObject object = CallHost(pdf::PageEditRead::ObjectAt, content, i);
    if (CallHost(pdf::PageEditRead::Kind, object) != pdf::ContentKind::Container || object != container)
      continue;
    CallHost(pdf::PageEditWrite::RemoveObject, content, i);
    return;
  }
}

void RemoveContainersOf(pdf::Element element, pdf::Content content) {
  const int32_t count = KidCountOf(element);
  for (int32_t i = 0; i < count; ++i) {
    const StructKid kid = ReadStructKid(element, i);
    if (!kid.IsMarkedContent()) continue;
    RemoveTopLevelContainer(content, CallHost(pdf::StructRead::ContainerOfKid, kid.content));
  }
}

}  // namespace

pdf::ContentClientId ReworkContentClientId() {
  return reinterpret_cast<pdf::ContentClientId>(&kReworkClient);
}

void RemoveMarkedContentFromPage(pdf::Element element, pdf::Document document) {
  TryHostStep("RemoveMarkedContentFromPage", [&] {
    const pdf::Object page = FirstPageOf(element);
    if (IsNullObject(page)) return;
    HeldPageContent held(document, CallHost(pdf::DocModel::PageNumber, page));
    RemoveContainersOf(element, held.Content());
    held.WriteBack();
  });
}

}  // namespace vlmx
