/*
 * Gives the widget annotations that the structure tree does not yet refer to their own "Form"
 * elements. TagUntaggedWidgets finds the parent once, then goes through the pages and their
 * annotations in order, and TagWidget appends one element for each widget that passes both checks.
 * A second run skips the widgets already tagged, since their dictionaries then hold a
 * "StructParent" entry.
 */
#include "module/tagging/print/widget_elements.h"

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/structmodel/element_creation.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/rework_steps/acquired_page.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

/// Whether an element already refers to the annotation: the library marks it so.
bool IsReferenced(pdf::Object annotation) {
  return !CallHost(pdf::PdfObj::DictGetByKey, annotation, "StructParent").IsNone();
}

void TagPageWidgets(const CConversionContext& context, pdf::Element parent, pdf::Page page) {
  const int32_t count = CallHost(pdf::DocModel::AnnotationCount, page);
  for (int32_t i = 0; i < count; ++i) {
    const pdf::Object annotation =
        CallHost(pdf::DocModel::AnnotationDictionary, CallHost(pdf::DocModel::AnnotationAt, page, i));
    if (IsWidget(annotation) && !IsReferenced(annotation)) TagWidget(context, parent, page, annotation);
  }
}

}  // namespace

bool IsWidget(pdf::Object annotation) {
  const pdf::Object subtype = CallHost(pdf::PdfObj::DictGetByKey, annotation, "Subtype");
  // The type is checked before the name is read, so an entry that is missing or is not a name
  // makes the annotation no widget.
  return !subtype.IsNone() && CallHost(pdf::PdfObj::Type, subtype) == pdf::ObjectType::Name &&
         CallHost(pdf::PdfObj::NameAtom, subtype) == MakeAtom("Widget");
}

pdf::Element WidgetParent(const CConversionContext& context) {
  pdf::Element root;
  if (!CallHost(pdf::StructRead::Root, context.pdfDocument, &root)) return {};
  const int32_t kids = CallHost(pdf::StructRead::RootKidCount, root);
  // A tree without top-level elements gives no parent, and the index kids - 1 below needs at least
  // one.
  if (kids < 1) return {};
  pdf::Element top;
  CallHost(pdf::StructRead::RootKidAt, root, kids - 1, &top);
  return top;
}

void TagWidget(const CConversionContext& context, pdf::Element parent, pdf::Page page, pdf::Object widget) {
  if (parent.IsNone()) return;
  pdf::Element form;
  CreateStructElement(context.pdfDocument, &form, MakeAtom("Form"), IsDynamicPDFCreationActive(context));
  if (context.settings.conformance != 0) WriteStructElemTypeKey(form, context.pdfObjDocument);
  // The form goes in as the parent's last kid, so the elements follow page order and, within a
  // page, annotation order.
  CallHost(pdf::StructWrite::InsertKid, parent, form, pdf::kInsertLast);
  // The reference takes the page's dictionary along with the widget, so the widget has to be an
  // annotation of that same page.
  CallHost(pdf::StructWrite::InsertObjectReferenceKid, form, CallHost(pdf::DocModel::PageDictionary, page),
           widget, pdf::kInsertLast);
}

void TagUntaggedWidgets(const CConversionContext& context) {
  // The lookup stays valid for the whole loop: new elements go below this parent and not beside
  // it, so it remains the last top-level element.
  const pdf::Element parent = WidgetParent(context);
  if (parent.IsNone()) return;
  const int32_t pages = CallHost(pdf::DocModel::PageCount, context.pdfDocument);
  for (int32_t i = 0; i < pages; ++i) {
    const AcquiredPage page(context.pdfDocument, i);
    TagPageWidgets(context, parent, page.Get());
  }
}

}  // namespace vlmx
