#include "standins/engine/structure/page_tags.h"

#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/struct_write.h"
#include "standins/engine/host/engine_tables.h"

namespace standins::engine {

int32_t PageTags::AddContainer(pdf::Element owner) {
  const bool behind = layer_ == ContentLayer::BehindText;
  const int32_t ordinal = behind ? behindTextCount_++ : ContainerCount() - behindTextCount_;
  placements_.push_back({layer_, ordinal});
  owners_.push_back(owner);
  const int32_t index = static_cast<int32_t>(owners_.size()) - 1;
  if (owner != pdf::Element()) {
    operations_.push_back({KidOperation::Kind::MarkedContent, owner, pdf::Element(), index, pdf::Object()});
  }
  return index;
}

int32_t PageTags::PositionOf(int32_t container) const {
  if (container < 0 || container >= ContainerCount()) return container;
  const Placement& placement = placements_[static_cast<size_t>(container)];
  if (placement.layer == ContentLayer::BehindText) return slot_ + placement.ordinal;
  return placement.ordinal < slot_ ? placement.ordinal : placement.ordinal + behindTextCount_;
}

void PageTags::AddElement(pdf::Element parent, pdf::Element kid) {
  if (parent == pdf::Element() || kid == pdf::Element()) return;
  operations_.push_back({KidOperation::Kind::Element, parent, kid, -1, pdf::Object()});
}

void PageTags::AddObjectReference(pdf::Element element, pdf::Object annotation) {
  if (element == pdf::Element()) return;
  operations_.push_back({KidOperation::Kind::ObjectReference, element, pdf::Element(), -1, annotation});
}

void PageTags::Apply(pdf::Object pageDictionary, pdf::Content content) const {
  for (const KidOperation& operation : operations_) {
    switch (operation.kind) {
      case KidOperation::Kind::Element:
        Tables().Call(pdf::StructWrite::InsertKid, operation.parent, operation.kid, pdf::kInsertLast);
        break;
      case KidOperation::Kind::MarkedContent: {
        const pdf::ContentObject container =
            Tables().Call(pdf::PageEditRead::ObjectAt, content, PositionOf(operation.container));
        Tables().Call(pdf::StructWrite::InsertMarkedContentKid, operation.parent, pageDictionary, container,
                      pdf::kInsertLast);
        break;
      }
      case KidOperation::Kind::ObjectReference:
        Tables().Call(pdf::StructWrite::InsertObjectReferenceKid, operation.parent, pageDictionary,
                      operation.object, pdf::kInsertLast);
        break;
    }
  }
}

void SectionOrder::Attach(pdf::Element element) const {
  Tables().Call(pdf::StructWrite::InsertKid, sect_, element, pdf::kInsertLast);
}

void SectionOrder::AttachPage(const std::vector<TopLevelElement>& page) {
  size_t next = 0;
  if (!carried_.empty() && !page.empty()) Attach(page[next++].element);
  for (pdf::Element element : carried_) Attach(element);
  carried_.clear();
  // Without interposing, the notes, figures and text boxes after a cut last element wait for
  // that element's second half.
  size_t keep = page.size();
  if (!interposeAllowed_) {
    size_t last = page.size();
    while (last > next && page[last - 1].interposed) --last;
    if (last > next && page[last - 1].continues) keep = last;
  }
  for (; next < keep; ++next) Attach(page[next].element);
  for (; next < page.size(); ++next) carried_.push_back(page[next].element);
}

void SectionOrder::AttachAtEnd(const std::vector<pdf::Element>& elements) {
  atEnd_.insert(atEnd_.end(), elements.begin(), elements.end());
}

void SectionOrder::Finish() {
  for (pdf::Element element : carried_) Attach(element);
  carried_.clear();
  for (pdf::Element element : atEnd_) Attach(element);
  atEnd_.clear();
}

}  // namespace standins::engine
