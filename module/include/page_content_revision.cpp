#include "module/include/page_content_revision.h"

#include "platform/pdf/doc_model.h"
#include "platform/pdf/ft_doc_creation_private.h"
#include "platform/pdf/page_edit_content.h"
#include "platform/pdf/pdf_obj.h"

namespace vlmx {

namespace detail {
std::atomic<uint64_t> g_pageContentRevision{0};
}  // namespace detail

namespace {

template <typename... Signatures>
bool IsOneOf(pdf::Slot slot, pdf::Operation<Signatures>... ops) {
  return ((slot == ops.slot) || ...);
}

/// Of the document's operations, those that make, drop, move or save pages or say that a page's
/// content changed.
bool ChangesPages(pdf::Slot slot) {
  namespace model = pdf::DocModel;
  return IsOneOf(slot, model::Open, model::Create, model::Close, model::NewPage, model::DeletePages,
                 model::InsertPages, model::NotifyContentsChanged, model::Save, model::SetRotation,
                 model::SetPageBox);
}

}  // namespace

bool KeepsPageContents(pdf::Table table, pdf::Slot slot) {
  switch (table) {
    case pdf::Table::Core:
    case pdf::Table::PendSupport:
    case pdf::Table::PageEditRead:
    case pdf::Table::StructRead:
    case pdf::Table::StructWrite:
    case pdf::Table::BaseExtra:
    case pdf::Table::DocMetadata:
    case pdf::Table::DocSysFont:
    case pdf::Table::PendColorHFT:
      return true;
    case pdf::Table::DocModel:
      return !ChangesPages(slot);
    case pdf::Table::PdfObj:
      // New bytes for a stream may be a page's content stream.
      return slot != pdf::PdfObj::SetStreamData.slot;
    case pdf::Table::PageEditContent:
      return slot != pdf::PageEditContent::ReleaseParsedPages.slot;
    case pdf::Table::FTDocCreationPrivate:
      return !IsOneOf(slot, pdf::FTDocCreationPrivate::FinishDocument,
                      pdf::FTDocCreationPrivate::FinishDynamicView);
    default:
      return false;
  }
}

}  // namespace vlmx
