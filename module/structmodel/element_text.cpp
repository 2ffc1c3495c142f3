/*
 * Gathers the text of a structure element in two passes: the first collects its marked-content
 * containers in kid order, the second reads the text runs out of them. Both passes append to the
 * caller's output and do not clear it.
 */
#include "module/structmodel/element_text.h"

#include <optional>

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_kid.h"
#include "module/structmodel/text_run_unicode.h"
#include "platform/pdf/page_edit_read.h"

namespace vlmx {

namespace {

void AppendRuns(pdf::ContentObject text, std::u16string& out) {
  for (int32_t run = 0; run < CallHost(pdf::PageEditRead::RunCount, text); ++run) {
    const std::optional<std::u16string> unicode = GetTextRunUnicode(text, pdf::kByRun, run);
    if (unicode) out += *unicode;
  }
}

void AppendContainerText(pdf::ContentObject container, std::u16string& out) {
  const pdf::Content content = CallHost(pdf::PageEditRead::ContainerContent, container);
  // A container whose content is of another kind contributes no text.
  if (CallHost(pdf::PageEditRead::Kind, content) != pdf::ContentKind::Content) return;
  for (int32_t i = 0; i < CallHost(pdf::PageEditRead::ObjectCount, content); ++i) {
    const pdf::ContentObject object = CallHost(pdf::PageEditRead::ObjectAt, content, i);
    // Text objects directly in the container are read; containers nested inside it are not
    // entered.
    if (CallHost(pdf::PageEditRead::Kind, object) == pdf::ContentKind::Text) AppendRuns(object, out);
  }
}

}  // namespace

void CollectMarkedContent(pdf::Element element, std::vector<pdf::ContentObject>* out) {
  int32_t count = 0;
  TryHostStep("CollectMarkedContent count", [&] { count = KidCountOf(element); });
  for (int32_t i = 0; i < count; ++i) {
    // Every kid has its own host step, at each depth of the recursion, so an error deep in one
    // branch keeps its siblings.
    TryHostStep("CollectMarkedContent", [&] {
      const StructKid kid = ReadStructKid(element, i);
      if (kid.IsMarkedContent()) out->push_back(kid.content);
      if (kid.IsElement()) CollectMarkedContent(kid.element, out);
    });
  }
}

void GetStructElemText(pdf::Element element, std::u16string* out) {
  std::vector<pdf::ContentObject> containers;
  CollectMarkedContent(element, &containers);
  TryHostStep("GetStructElemText", [&] {
    // Here one step spans all containers, so an error also drops the text of those that follow.
    for (const pdf::ContentObject container : containers) AppendContainerText(container, *out);
  });
}

}  // namespace vlmx
