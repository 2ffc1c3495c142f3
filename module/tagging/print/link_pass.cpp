#include "module/tagging/print/link_pass.h"

#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/tagging/print/page_tag_record.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/page_edit_write.h"

namespace vlmx {

namespace {

int32_t RunCount(pdf::ContentObject text) { return CallHost(pdf::PageEditRead::RunCount, text); }

/// Splits the run so that each of its characters is a run of its own; false when the host left
/// it as it was, so that the caller does not ask again for ever.
bool SplitIntoCharacters(pdf::ContentObject text, int32_t run) {
  const int32_t first = CallHost(pdf::PageEditRead::RunFirstChar, text, run);
  const int32_t count = CallHost(pdf::PageEditRead::RunCharCount, text, run);
  for (int32_t c = first + 1; c < first + count; ++c) CallHost(pdf::PageEditWrite::SplitRunAt, text, c);
  return CallHost(pdf::PageEditRead::RunCharCount, text, run) < count;
}

void HandleTextRuns(PageTagRecord& record, pdf::ContentObject text) {
  for (int32_t run = 0; run < RunCount(text);) {
    pdf::FixedQuad quad;
    CallHost(pdf::PageEditRead::RunQuad, text, pdf::kByRun, run, &quad);
    if (!HandleRunMarkers(record, text, run, quad)) {
      ++run;
      continue;
    }
    if (!record.m_runsChanged) {
      CallHost(pdf::PageEditWrite::RemoveRuns, text, pdf::kByRun, run, 1);
      continue;
    }
    record.m_runsChanged = false;
    if (!SplitIntoCharacters(text, run)) ++run;
  }
}

pdf::ContentKind KindOf(pdf::ContentObject object) { return CallHost(pdf::PageEditRead::Kind, object); }

/// The text objects directly inside a container; deeper levels are not looked at.
void HandleContainerText(PageTagRecord& record, pdf::ContentObject container) {
  const pdf::Content inner = CallHost(pdf::PageEditRead::ContainerContent, container);
  for (int32_t i = 0, n = CallHost(pdf::PageEditRead::ObjectCount, inner); i < n; ++i) {
    const pdf::ContentObject object = CallHost(pdf::PageEditRead::ObjectAt, inner, i);
    if (object.IsNone()) return;
    if (KindOf(object) == pdf::ContentKind::Text) HandleTextRuns(record, object);
  }
}

/// An open page of the pass, written back and released when it goes.
class LinkPassPage {
 public:
  explicit LinkPassPage(int32_t index) { record_.SetPageIndex(index); }
  ~LinkPassPage() {
    if (opened_) Swallow(ErrorKinds::Host, "RunLinkPass", [&] { record_.ClosePage(); });
  }
  LinkPassPage(const LinkPassPage&) = delete;
  LinkPassPage& operator=(const LinkPassPage&) = delete;

  void Tag() {
    opened_ = true;
    record_.OpenPage();
    TagPageLinks(record_);
  }

 private:
  PageTagRecord record_;
  bool opened_ = false;
};

}  // namespace

void RunLinkPass(int32_t pageCount) {
  ResetLinkPassState();
  ResetSectionCursor();
  for (int32_t page = 0; page < pageCount; ++page) {
    LinkPassPage open(page);
    TryHostStep("RunLinkPass", [&] { open.Tag(); });
  }
}

void TagPageLinks(PageTagRecord& record) {
  const int32_t count = CallHost(pdf::PageEditRead::ObjectCount, record.m_pageContent);
  for (int32_t i = 0; i < count; ++i) {
    const pdf::ContentObject object = CallHost(pdf::PageEditRead::ObjectAt, record.m_pageContent, i);
    if (object.IsNone()) break;
    const pdf::ContentKind kind = KindOf(object);
    if (kind == pdf::ContentKind::Text) HandleTextRuns(record, object);
    if (kind == pdf::ContentKind::Container) HandleContainerText(record, object);
  }
  FinishPendingLink(record);
}

}  // namespace vlmx
