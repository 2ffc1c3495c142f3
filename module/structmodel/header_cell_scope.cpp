/*
 * Turns a cell into a table header cell by building a Table attribute object, storing the scope
 * name in it, attaching it and then changing the cell's type. The host calls share one frame
 * inside Swallow, so an error ends the sequence there and the caller gets no sign of it.
 */
#include "module/structmodel/header_cell_scope.h"

#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

pdf::Atom ScopeKey() {
  static const pdf::Atom atom = MakeAtom("Scope");
  return atom;
}

}  // namespace

pdf::Atom RowScope() {
  static const pdf::Atom atom = MakeAtom("Row");
  return atom;
}

pdf::Atom ColumnScope() {
  static const pdf::Atom atom = MakeAtom("Column");
  return atom;
}

void SetHeaderCellScope(pdf::Document document, pdf::Element cell, pdf::Atom scope) {
  Swallow(ErrorKinds::Any, "SetHeaderCellScope", [&] {
    HostFrame frame;
    pdf::Object attributes;
    CallHost(pdf::StructWrite::CreateAttributeObject, document, GetTableAtom(), true, &attributes);
    const pdf::ObjDocument objects = CallHost(pdf::DocModel::ObjDocumentOf, document);
    CallHost(pdf::PdfObj::DictPut, attributes, ScopeKey(),
             CallHost(pdf::PdfObj::NewName, objects, false, scope));
    CallHost(pdf::StructWrite::AddAttributeObject, cell, attributes);
    // Changed last: when an earlier host call fails, the cell keeps the type it had.
    CallHost(pdf::StructWrite::SetType, cell, GetTHAtom());
  });
}

}  // namespace vlmx
