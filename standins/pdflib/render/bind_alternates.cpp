/*
 * Connects four host slots to the functions that make, label and attach alternates. Each lambda
 * resolves the host's handles to a document and nodes, converts host text to UTF-8, calls the
 * function and, where there is a result, turns the node back into a host object. Guard wraps each
 * lambda before it is bound.
 */
#include "standins/pdflib/render/bind_alternates.h"

#include "platform/pdf/doc_alternates_private.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/ft_doc_creation_private.h"
#include "platform/pdf/struct_write.h"
#include "platform/pdf/table_builder.h"
#include "standins/pdflib/documents/document.h"
#include "standins/pdflib/render/alternates.h"
#include "standins/pdflib/tables/guarded.h"
#include "standins/pdflib/tables/handle_codec.h"
#include "standins/pdflib/tables/host_texts.h"

namespace standins::pdflib {

void BindAlternates(pdf::TableBuilder& tables) {
  tables.Bind(pdf::FTDocCreationPrivate::NewSvgAlternate, Guard([](pdf::Element e, pdf::HostText name) {
                const ResolvedObject element = FromLiveObject(e);
                const NodeId alternate = NewSvgAlternate(*element.document, element.node, Utf8Of(name));
                return ToObject(*element.document, alternate);
              }));
  tables.Bind(pdf::DocAlternatesPrivate::NewRasterAlternate,
              Guard([](pdf::ContentObject c, pdf::Page p, pdf::HostText name) {
                const ResolvedPage page = FromPage(p);
                ResolvedContent container = FromPageObject(c);
                // The page's document does the rendering and owns the new file, so the container
                // is brought into it before `container.id` is used there.
                BringInto(*page.document, container);
                const NodeId alternate =
                    NewPngAlternate(*page.document, container.id, page.page, Utf8Of(name));
                return ToObject(*page.document, alternate);
              }));
  tables.Bind(pdf::DocModel::SetAlternateLabel, Guard([](pdf::Object o, pdf::HostText label) {
                const ResolvedObject alternate = FromLiveObject(o);
                LabelAlternate(*alternate.document, alternate.node, Utf8Of(label));
              }));
  tables.Bind(pdf::StructWrite::AttachAlternate, Guard([](pdf::Element e, pdf::Object o) {
                const ResolvedObject element = FromLiveObject(e);
                // The alternate is resolved against the element's document, because its node is
                // appended to an array in that document.
                AttachAlternate(*element.document, element.node, FromObjectIn(*element.document, o));
              }));
}

}  // namespace standins::pdflib
