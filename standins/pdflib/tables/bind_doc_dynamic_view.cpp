// DocDynamicViewPrivate: the dynamic-view handle of a document.
#include "platform/pdf/doc_dynamic_view_private.h"

#include "platform/pdf/table_builder.h"
#include "standins/pdflib/tables/guarded.h"
#include "standins/pdflib/tables/handle_codec.h"
#include "standins/pdflib/tables/library_tables.h"

namespace standins::pdflib {

void BindDocDynamicView(pdf::TableBuilder& tables) {
  tables.Bind(pdf::DocDynamicViewPrivate::DocumentDynamicView,
              Guard([](pdf::Document document) { return DynamicViewOf(FromDocument(document)); }));
}

}  // namespace standins::pdflib
