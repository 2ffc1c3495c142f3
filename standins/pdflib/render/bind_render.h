// The page renderer and the encoding image maker, bound to their slots.
#pragma once

namespace pdf {
class TableBuilder;
}

namespace standins::pdflib {

/// Binds CoreUtil::RenderPage and PageEditWrite::NewImage (with its filters); goes after the
/// PageEditWrite bindings, whose plain image maker it replaces.
void BindRender(pdf::TableBuilder& tables);

}  // namespace standins::pdflib
