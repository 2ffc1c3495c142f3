// CoreUtil: PDF versions and stream copies.
#include "platform/pdf/core_util.h"

#include "platform/pdf/table_builder.h"
#include "standins/pdflib/documents/document.h"
#include "standins/pdflib/errors/host_error.h"
#include "standins/pdflib/objects/object_copy.h"
#include "standins/pdflib/tables/guarded.h"
#include "standins/pdflib/tables/handle_codec.h"
#include "standins/pdflib/tables/library_tables.h"

namespace standins::pdflib {
namespace {

namespace util = pdf::CoreUtil;

pdf::Object EmptyStreamCopy(pdf::Object s, pdf::ObjDocument target) {
  const ResolvedObject stream = FromLiveObject(s);
  ObjectStore& from = stream.document->Objects();
  RequireKind(from.KindOf(stream.node) == Kind::kStream, "stream expected");
  Document& document = FromObjDocument(target);
  ObjectStore& to = document.Objects();
  const NodeId copy = to.NewStream({});
  to.MakeIndirect(copy);
  to.Stream(copy).dictionary = ObjectCopier(from, to).Copy(from.Stream(stream.node).dictionary);
  to.Remove(copy, AtomOf("Filter"));
  to.Remove(copy, AtomOf("DecodeParms"));
  return ToObject(document, copy);
}

}  // namespace

void BindCoreUtil(pdf::TableBuilder& tables) {
  tables.Bind(util::SetMinorVersion, Guard([](pdf::ObjDocument d, int16_t minor) {
                Document& document = FromObjDocument(d);
                document.SetVersion(document.MajorVersion(), minor);
              }));
  tables.Bind(util::ReadVersion, Guard([](pdf::ObjDocument d, int16_t* major, int16_t* minor) {
                const Document& document = FromObjDocument(d);
                if (major != nullptr) *major = static_cast<int16_t>(document.MajorVersion());
                if (minor != nullptr) *minor = static_cast<int16_t>(document.MinorVersion());
              }));
  tables.Bind(util::SetVersion, Guard([](pdf::ObjDocument d, pdf::Fixed version) {
                const double value = FromFixed(version);
                const auto major = static_cast<int32_t>(value);
                FromObjDocument(d).SetVersion(major, static_cast<int32_t>((value - major) * 10 + 0.5));
              }));
  tables.Bind(util::EmptyStreamCopy, Guarded<&EmptyStreamCopy>);
  tables.Bind(
      util::RenderSmoothing, +[]() { return int32_t{0}; });
}

}  // namespace standins::pdflib
