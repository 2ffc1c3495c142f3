// PageEditWrite: extended graphics states, made apart from any document and copied into one.
#include "platform/pdf/page_edit_write.h"
#include "platform/pdf/table_builder.h"
#include "standins/pdflib/content/floating_objects.h"
#include "standins/pdflib/documents/document.h"
#include "standins/pdflib/documents/handles.h"
#include "standins/pdflib/errors/host_error.h"
#include "standins/pdflib/objects/object_copy.h"
#include "standins/pdflib/tables/guarded.h"
#include "standins/pdflib/tables/handle_codec.h"
#include "standins/pdflib/tables/library_tables.h"

namespace standins::pdflib {
namespace {

namespace write = pdf::PageEditWrite;

NodeId StateNode(pdf::ExtGState handle) {
  const HandleParts parts = SplitHandle(handle.Value());
  if (parts.space != HandleSpace::kExtGState || parts.serial != FloatingDocument().Serial()) {
    Raise(ErrorCode::kWrongType, "extended graphics state expected");
  }
  return parts.index;
}

void Put(pdf::ExtGState handle, const char* key, NodeId value) {
  FloatingDocument().Objects().Put(StateNode(handle), key, value);
}

}  // namespace

void BindExtGStates(pdf::TableBuilder& tables) {
  tables.Bind(
      write::NewExtGState, Guard([]() {
        ObjectStore& objects = FloatingDocument().Objects();
        const NodeId state = objects.NewDictionary();
        objects.Put(state, "Type", objects.NewName("ExtGState"));
        return pdf::ExtGState(MakeHandle(FloatingDocument().Serial(), HandleSpace::kExtGState, state));
      }));
  tables.Bind(write::SetBlendMode, Guard([](pdf::ExtGState state, pdf::Atom mode) {
                Put(state, "BM", FloatingDocument().Objects().NewNameAtom(FromAtom(mode)));
              }));
  tables.Bind(write::SetFillOpacity, Guard([](pdf::ExtGState state, pdf::Fixed opacity) {
                Put(state, "ca", FloatingDocument().Objects().NewReal(FromFixed(opacity)));
              }));
  tables.Bind(write::SetStrokeOpacity, Guard([](pdf::ExtGState state, pdf::Fixed opacity) {
                Put(state, "CA", FloatingDocument().Objects().NewReal(FromFixed(opacity)));
              }));
  tables.Bind(write::SetExtGStateFlag, Guard([](pdf::ExtGState state, pdf::Atom key, bool value) {
                Put(state, AtomText(FromAtom(key)).c_str(), FloatingDocument().Objects().NewBoolean(value));
              }));
  tables.Bind(write::ExtGStateObject, Guard([](pdf::ExtGState state, pdf::ObjDocument target) {
                Document& document = FromObjDocument(target);
                const NodeId copy =
                    ObjectCopier(FloatingDocument().Objects(), document.Objects()).Copy(StateNode(state));
                return ToObject(document, copy);
              }));
}

}  // namespace standins::pdflib
