#include "module/tagging/rework/marked_content_move.h"

#include "module/detectors/heading_detector.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "module/styling/dynamic_view_style.h"
#include "module/styling/dynamic_view_styler.h"
#include "module/tagging/rework/number_tree_lookup.h"
#include "module/tagging/rework/rework_route.h"
#include "module/tagging/rework/structure_edits.h"
#include "module/tagging/rework_steps/acquired_page.h"
#include "module/tagging/tagging_context.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/ft_doc_creation_private.h"
#include "platform/pdf/page_edit_content.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

/// Room for the entries of a marked-content reference: MCID, Pg and Type.
constexpr int32_t kReferenceEntries = 3;
/// Room for a kid array made from a single kid and the new reference.
constexpr int32_t kKidArrayRoom = 2;
/// Objects that the move makes are direct.
constexpr bool kDirect = false;
/// Mode of the creation-time element operation.
constexpr int32_t kCreateMode = 1;
/// The page write-back of a move names no content client.
constexpr pdf::ContentClientId kNoContentClient = 0;
/// Flags of the page-content operations.
constexpr int32_t kNoFlags = 0;

bool IsNull(pdf::Object object) { return CallHost(pdf::PdfObj::Type, object) == pdf::ObjectType::Null; }

/// The destination's "K" as an array, made one when it held a single kid or nothing. An absent
/// "K" gives an empty array: the null object is no kid.
pdf::Object KidArrayOf(pdf::ObjDocument objects, pdf::Element destination) {
  const pdf::Object kids = CallHost(pdf::PdfObj::DictGetByKey, destination, "K");
  if (CallHost(pdf::PdfObj::Type, kids) == pdf::ObjectType::Array) return kids;
  const pdf::Object array = CallHost(pdf::PdfObj::NewArray, objects, kDirect, kKidArrayRoom);
  if (!IsNull(kids)) CallHost(pdf::PdfObj::ArrayPut, array, 0, kids);
  CallHost(pdf::PdfObj::DictRemoveByKey, destination, "K");
  CallHost(pdf::PdfObj::DictPutByKey, destination, "K", array);
  return array;
}

pdf::Object MarkedContentReference(pdf::ObjDocument objects, int32_t mcid, pdf::Object page) {
  const pdf::Object reference = CallHost(pdf::PdfObj::NewDictionary, objects, kDirect, kReferenceEntries);
  CallHost(pdf::PdfObj::DictPutByKey, reference, "MCID",
           CallHost(pdf::PdfObj::NewInteger, objects, kDirect, mcid));
  CallHost(pdf::PdfObj::DictPutByKey, reference, "Pg", page);
  CallHost(pdf::PdfObj::DictPutByKey, reference, "Type",
           CallHost(pdf::PdfObj::NewName, objects, kDirect, MakeAtom("MCR")));
  return reference;
}

/// The document's parent tree, read from the catalog by the first move of a structure pass.
pdf::Object ParentTree(TaggingContext& context) {
  if (context.m_parentTree.IsNone() || IsNull(context.m_parentTree)) {
    const pdf::Object catalog = CallHost(pdf::PdfObj::Catalog, context.m_pdfObjDocument);
    const pdf::Object root = CallHost(pdf::PdfObj::DictGetByKey, catalog, "StructTreeRoot");
    context.m_parentTree = IsNull(root) ? root : CallHost(pdf::PdfObj::DictGetByKey, root, "ParentTree");
  }
  return context.m_parentTree;
}

/// Names the destination as the owner of MCID `mcid` of `page` in the parent tree, when the
/// tree has an entry for the page.
void RecordOwner(TaggingContext& context, pdf::Element destination, pdf::Object page, int32_t mcid) {
  const pdf::Object tree = ParentTree(context);
  if (IsNull(tree)) return;
  const pdf::Object owners =
      LookupNumberTree(tree, CallHost(pdf::PdfObj::DictGetByKey, page, "StructParents"));
  if (IsNull(owners)) return;
  CallHost(pdf::PdfObj::ArrayPut, owners, mcid, destination);
}

void MoveWrittenDirectly(TaggingContext& context, pdf::Element destination, pdf::Element source,
                         pdf::ContentObject markedContent, pdf::Object page, uint8_t* moved) {
  if (IsNull(destination)) return;
  const int32_t mcid = CallHost(pdf::StructRead::MarkedContentId, page, markedContent);
  CallHost(pdf::StructWrite::RemoveMarkedContentKid, source, page, markedContent);
  if (moved != nullptr) *moved = 1;
  const pdf::Object kids = KidArrayOf(context.m_pdfObjDocument, destination);
  CallHost(pdf::PdfObj::ArrayPut, kids, CallHost(pdf::PdfObj::ArrayLength, kids),
           MarkedContentReference(context.m_pdfObjDocument, mcid, page));
  RecordOwner(context, destination, page, mcid);
}

/// The moved text keeps its look in the dynamic view: the span takes a copy of the source's style.
void CopyDynamicViewStyle(pdf::Element source, pdf::Element span) {
  const pdf::DynamicView view = CurrentDynamicView();
  const pdf::ViewStyle style = GetDynamicViewStyle(source, view);
  if (style.IsNone()) return;
  CallHost(pdf::FTDocCreationPrivate::AttachStyle, view,
           CallHost(pdf::FTDocCreationPrivate::CopyStyle, style), span);
}

/// Writes the content of the styler's current page back, so that the dynamic view reads the moved
/// content under its new element.
void WriteBackStylerPage(TaggingContext& context) {
  if (!context.m_styler || context.m_styler->currentPageNumber < 0) return;
  const AcquiredPage page(context.m_pdfDocument, context.m_styler->currentPageNumber);
  CallHost(pdf::PageEditContent::WriteBack, page.Get(), kNoContentClient, kNoFlags);
  CallHost(pdf::DocModel::NotifyContentsChanged, page.Get());
}

/// The dynamic view keeps live elements: the kid moves through the structure operations into a
/// new "Span" of its own under the destination, styled like the source.
void MoveIntoNewSpan(TaggingContext& context, pdf::Element destination, pdf::Element source,
                     pdf::ContentObject markedContent, pdf::Object page, uint8_t* moved) {
  pdf::Element span;
  CallHost(pdf::FTDocCreationPrivate::CreateElement, context.m_pdfDocument, &span, GetSpanAtom(),
           kCreateMode);
  CopyDynamicViewStyle(source, span);
  CallHost(pdf::StructWrite::InsertKid, destination, span, kAppendKidIndex);
  CallHost(pdf::StructWrite::RemoveMarkedContentKid, source, page, markedContent);
  CallHost(pdf::StructWrite::InsertMarkedContentKid, span, page, markedContent, kAppendKidIndex);
  WriteBackStylerPage(context);
  if (moved != nullptr) *moved = 1;
}

}  // namespace

com::HRESULT MoveMarkedContentKid(TaggingContext& context, pdf::Element destination, pdf::Element source,
                                  pdf::ContentObject markedContent, pdf::Object page, uint8_t* moved) {
  if (moved != nullptr) *moved = 0;
  const bool done = TryHostStep("MoveMarkedContentKid", [&] {
    if (OnDynamicRoute())
      MoveIntoNewSpan(context, destination, source, markedContent, page, moved);
    else
      MoveWrittenDirectly(context, destination, source, markedContent, page, moved);
  });
  if (done) return com::S_OK;
  if (moved != nullptr) *moved = 0;
  return com::E_FAIL;
}

}  // namespace vlmx
