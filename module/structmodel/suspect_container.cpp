#include "module/structmodel/suspect_container.h"

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/marking/doc_prep_context.h"
#include "module/structmodel/element_context.h"
#include "module/structmodel/paragraph.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/print/page_tag_record.h"
#include "platform/com/error.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/page_edit_write.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/positions.h"

namespace vlmx {

namespace {

constexpr bool kDirect = false;
constexpr bool kInlineProperties = true;

pdf::Content PageBeingTagged() {
  const CConversionContext* context = g_pConversionContext;
  if (context == nullptr || !context->docPrep || context->docPrep->currentPage == nullptr)
    throw com::Error(com::E_POINTER, "no page being tagged");
  // The print route rebuilds the page from its output content, which replaces the printed
  // objects at the end of the walk: the wrapper goes there, in walking order.
  return context->docPrep->currentPage->m_outputContent;
}

pdf::Object OrderingProperties() {
  const pdf::ObjDocument document = CurrentObjDocument();
  const pdf::Object properties = CallHost(pdf::PdfObj::NewDictionary, document, kDirect, 1);
  CallHost(pdf::PdfObj::DictPut, properties, MakeAtom("TagSuspect"),
           CallHost(pdf::PdfObj::NewName, document, kDirect, MakeAtom("Ordering")));
  return properties;
}

void CloseSuspectContainer(CParagraph& paragraph) {
  CallHost(pdf::PageEditRead::Release, paragraph.m_suspectContent);
  paragraph.m_suspectContent = {};
  paragraph.m_container = {};
  paragraph.m_textObject = {};
}

void OpenSuspectContainer(CParagraph& paragraph) {
  const pdf::Content page = PageBeingTagged();
  // The properties go in at creation: the library files a new container under the document of
  // its property dictionary.
  const pdf::ContentObject container = CallHost(pdf::PageEditWrite::NewContainer, MakeAtom("TagSuspect"),
                                                OrderingProperties(), kInlineProperties);
  paragraph.m_suspectContent = CallHost(pdf::PageEditWrite::NewContent);
  CallHost(pdf::PageEditWrite::SetContainerContent, container, paragraph.m_suspectContent);
  CallHost(pdf::PageEditWrite::InsertObject, page, pdf::kInsertLast, container);
  paragraph.m_container = {};
  paragraph.m_textObject = {};
}

}  // namespace

void ToggleSuspectContainer(CParagraph& paragraph) {
  if (!paragraph.m_suspectContent.IsNone())
    CloseSuspectContainer(paragraph);
  else
    OpenSuspectContainer(paragraph);
}

}  // namespace vlmx
