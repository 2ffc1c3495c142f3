// Short reads of page contents that the walker makes many times.
#pragma once

#include <cstdint>

#include "module/include/hft_table.h"
#include "platform/pdf/page_edit_read.h"

namespace vlmx {

/// The number of objects of a content.
inline int32_t ObjectCount(pdf::Content content) { return CallHost(pdf::PageEditRead::ObjectCount, content); }

/// The object at an index; none past the end.
inline pdf::ContentObject ObjectAt(pdf::Content content, int32_t index) {
  return CallHost(pdf::PageEditRead::ObjectAt, content, index);
}

/// The kind of the object at an index.
inline pdf::ContentKind ObjectKind(pdf::Content content, int32_t index) {
  return CallHost(pdf::PageEditRead::Kind, ObjectAt(content, index));
}

/// The number of runs of a text object.
inline int32_t RunCount(pdf::ContentObject text) { return CallHost(pdf::PageEditRead::RunCount, text); }

/// The run count of the object at an index; 0 when it is not text.
inline int32_t TextRunCountAt(pdf::Content content, int32_t index) {
  return ObjectKind(content, index) == pdf::ContentKind::Text ? RunCount(ObjectAt(content, index)) : 0;
}

}  // namespace vlmx
