#include "module/workflow/remove_covered_images.h"

#include "module/include/hft_table.h"
#include "module/workflow/flatten_context.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/page_edit_write.h"

namespace vlmx {
namespace {

bool Contains(const pdf::FixedRect& outer, const pdf::FixedRect& inner) {
  return outer.left <= inner.left && outer.right >= inner.right && outer.bottom <= inner.bottom &&
         outer.top >= inner.top;
}

bool MarkCovered(FlattenContext& context) {
  bool any = false;
  auto& records = context.replacements;
  for (size_t i = 0; i < records.size(); ++i) {
    for (size_t later = i + 1; later < records.size() && !records[i].covered; ++later) {
      if (Contains(records[later].box, records[i].box) && !Contains(records[i].box, records[later].box))
        records[i].covered = any = true;
    }
  }
  return any;
}

void RemoveFrom(pdf::Content content, pdf::ContentObject object) {
  const int32_t count = CallHost(pdf::PageEditRead::ObjectCount, content);
  for (int32_t i = count - 1; i >= 0; --i) {
    if (CallHost(pdf::PageEditRead::ObjectAt, content, i) == object) {
      CallHost(pdf::PageEditWrite::RemoveObject, content, i);
      return;
    }
  }
}

void RemoveImage(const ReplacementRecord& record) {
  RemoveFrom(record.content, record.image);
  if (record.container.IsNone()) return;
  if (CallHost(pdf::PageEditRead::ObjectCount, record.content) == 0)
    RemoveFrom(record.containerHolder, record.container);
}

}  // namespace

void RemoveCoveredImages(FlattenContext& context) {
  if (!MarkCovered(context)) return;
  for (auto it = context.replacements.rbegin(); it != context.replacements.rend(); ++it) {
    if (it->covered) RemoveImage(*it);
  }
}

}  // namespace vlmx
