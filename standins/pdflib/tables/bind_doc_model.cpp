// DocModel: documents, pages and saving.
#include "platform/pdf/doc_model.h"

#include <map>
#include <mutex>
#include <optional>

#include "platform/pdf/table_builder.h"
#include "platform/win/paths.h"
#include "standins/pdflib/documents/document.h"
#include "standins/pdflib/documents/document_registry.h"
#include "standins/pdflib/documents/document_save.h"
#include "standins/pdflib/documents/handles.h"
#include "standins/pdflib/documents/page_insertion.h"
#include "standins/pdflib/documents/page_tree.h"
#include "standins/pdflib/errors/host_error.h"
#include "standins/pdflib/security/security_store.h"
#include "standins/pdflib/tables/guarded.h"
#include "standins/pdflib/tables/handle_codec.h"
#include "standins/pdflib/tables/host_streams.h"
#include "standins/pdflib/tables/library_tables.h"

namespace standins::pdflib {
namespace {

namespace model = pdf::DocModel;

/// The mode of AuthorizeDocument that tries an open password.
constexpr int32_t kOpenPassword = 1;

/// Documents whose open waits for a password: the callback gets their handle and authorises it.
struct PendingOpen {
  std::string path;
  std::optional<std::string> password;
};

std::map<uint32_t, PendingOpen>& PendingOpens() {
  static auto* pending = new std::map<uint32_t, PendingOpen>;
  return *pending;
}

pdf::Document HandleOfSerial(uint32_t serial) {
  return pdf::Document(MakeHandle(serial, HandleSpace::kDocument, 1));
}

/// Removes the pending entry when the open ends, however it ends.
class PendingOpenGuard {
 public:
  PendingOpenGuard(uint32_t serial, std::string path) : serial_(serial) {
    PendingOpens()[serial] = PendingOpen{std::move(path), std::nullopt};
  }
  ~PendingOpenGuard() { PendingOpens().erase(serial_); }
  PendingOpenGuard(const PendingOpenGuard&) = delete;
  PendingOpenGuard& operator=(const PendingOpenGuard&) = delete;

 private:
  uint32_t serial_;
};

pdf::Document Open(pdf::HostPath path, pdf::FileSystem, pdf::PasswordCallback callback, bool) {
  const std::string native = NativePathOf(path);
  const uint32_t serial = NextDocumentSerial();
  PendingOpenGuard pending(serial, native);
  bool asked = false;
  auto prompt = [&](std::string& password) {
    if (callback == nullptr || asked) return false;
    asked = true;
    if (!callback(HandleOfSerial(serial))) return false;
    const auto& chosen = PendingOpens()[serial].password;
    if (!chosen) return false;
    password = *chosen;
    return true;
  };
  return ToDocument(RegisterDocument(Document::Open(serial, native, prompt)));
}

bool Authorize(pdf::Document handle, int32_t mode, const char* password) {
  auto found = PendingOpens().find(SplitHandle(handle.Value()).serial);
  if (found == PendingOpens().end()) {
    FromDocument(handle);  // an open document is authorised already; a stale handle raises
    return true;
  }
  if (mode != kOpenPassword) return false;
  const std::string candidate = password ? password : "";
  if (!Document::OpensWithPassword(found->second.path, candidate)) return false;
  found->second.password = candidate;
  return true;
}

void Save(pdf::Document handle, const pdf::SaveParams* params) {
  Document& document = FromDocument(handle);
  if (params == nullptr) Raise(ErrorCode::kBadArgument, "save: no parameters");
  const std::string path = params->target.IsNone() ? document.Path() : NativePathOf(params->target);
  if (path.empty()) Raise(ErrorCode::kBadArgument, "save: a new document needs a target");
  if (params->majorVersion != 0) document.SetVersion(params->majorVersion, params->minorVersion);
  SaveOptions options;
  options.linearize = (params->flags & pdf::kSaveLinearized) != 0;
  options.security = SecurityOf(document.Serial());
  SaveDocument(document, path, options);
}

pdf::Page NewPage(pdf::Document handle, int32_t afterIndex, const pdf::FixedRect* box) {
  Document& document = FromDocument(handle);
  PageBox mediaBox;
  if (box != nullptr) {
    const Box b = FromFixedRect(*box);
    mediaBox = {b.left, b.bottom, b.right, b.top};
  }
  return ToPage(document, InsertNewPage(document, afterIndex, mediaBox));
}

void DeletePages(pdf::Document handle, int32_t first, int32_t last) {
  Document& document = FromDocument(handle);
  if (first < 0 || last < first || last >= PageCount(document)) Raise(ErrorCode::kBadIndex, "delete pages");
  for (int32_t i = last; i >= first; --i) RemovePage(document, i);
}

/// A page box entry as a rectangle; false when the page has no such entry.
bool ReadBox(const ResolvedPage& page, const char* key, pdf::FixedRect* rect) {
  ObjectStore& objects = page.document->Objects();
  const NodeId array = objects.Get(page.page, key);
  if (objects.KindOf(array) != Kind::kArray || objects.Length(array) != 4) return false;
  Box box;
  box.Add(Point{objects.NumberOf(objects.Item(array, 0)), objects.NumberOf(objects.Item(array, 1))});
  box.Add(Point{objects.NumberOf(objects.Item(array, 2)), objects.NumberOf(objects.Item(array, 3))});
  if (rect != nullptr) *rect = ToFixedRect(box);
  return true;
}

void WriteBox(const ResolvedPage& page, const char* key, const pdf::FixedRect* rect) {
  if (rect == nullptr) Raise(ErrorCode::kBadArgument, "page box: no rectangle");
  ObjectStore& objects = page.document->Objects();
  const Box box = FromFixedRect(*rect);
  const NodeId array = objects.NewArray(4);
  for (double value : {box.left, box.bottom, box.right, box.top})
    objects.Append(array, objects.NewReal(value));
  objects.Put(page.page, key, array);
}

int16_t RotationOf(pdf::Page handle) {
  const ResolvedPage page = FromPage(handle);
  ObjectStore& objects = page.document->Objects();
  const NodeId rotate = objects.Get(page.page, "Rotate");
  const int64_t degrees = objects.KindOf(rotate) == Kind::kInteger ? objects.IntegerOf(rotate) : 0;
  return static_cast<int16_t>(((degrees % 360) + 360) % 360);
}

void DefaultMatrix(pdf::Page handle, pdf::FixedMatrix* matrix) {
  const ResolvedPage page = FromPage(handle);
  if (matrix == nullptr) Raise(ErrorCode::kBadArgument, "default matrix: no record");
  pdf::FixedRect rect;
  if (!ReadBox(page, "MediaBox", &rect)) rect = ToFixedRect(Box{0, 0, 612, 792});
  const Box box = FromFixedRect(rect);
  Matrix m = Matrix::Translation(-box.left, -box.bottom);
  switch (RotationOf(handle)) {
    case 90:
      m = m.Then(Matrix{0, -1, 1, 0, 0, box.right - box.left});
      break;
    case 180:
      m = m.Then(Matrix{-1, 0, 0, -1, box.right - box.left, box.top - box.bottom});
      break;
    case 270:
      m = m.Then(Matrix{0, 1, -1, 0, box.top - box.bottom, 0});
      break;
    default:
      break;
  }
  *matrix = ToFixedMatrix(m);
}

void BindDocuments(pdf::TableBuilder& tables) {
  tables.Bind(model::Open, Guarded<&Open>);
  tables.Bind(model::Create, Guard([]() { return ToDocument(CreateDocument()); }));
  tables.Bind(model::Close, Guard([](pdf::Document d) { CloseDocument(FromDocument(d).Serial()); }));
  tables.Bind(model::AuthorizeDocument, Guarded<&Authorize>);
  tables.Bind(model::SetFlags, Guard([](pdf::Document d, int32_t) { FromDocument(d); }));
  tables.Bind(model::SetSaveFlags, Guard([](pdf::Document d, int32_t) { FromDocument(d); }));
  tables.Bind(model::Save, Guarded<&Save>);
  tables.Bind(model::ObjDocumentOf, Guard([](pdf::Document d) { return ToObjDocument(FromDocument(d)); }));
  tables.Bind(model::DocumentOfObjDocument,
              Guard([](pdf::ObjDocument d) { return ToDocument(FromObjDocument(d)); }));
  tables.Bind(model::Version, Guard([](pdf::Document d, int16_t* major, int16_t* minor) {
                const Document& document = FromDocument(d);
                if (major != nullptr) *major = static_cast<int16_t>(document.MajorVersion());
                if (minor != nullptr) *minor = static_cast<int16_t>(document.MinorVersion());
              }));
  tables.Bind(model::DocumentPath, Guard([](pdf::Document d) {
                const Document& document = FromDocument(d);
                return document.Path().empty() ? pdf::HostPath() : NewHostPath(document.Path());
              }));
}

void BindPages(pdf::TableBuilder& tables) {
  tables.Bind(model::PageCount, Guard([](pdf::Document d) { return PageCount(FromDocument(d)); }));
  tables.Bind(model::AcquirePage, Guard([](pdf::Document d, int32_t index) {
                Document& document = FromDocument(d);
                return ToPage(document, PageAt(document, index));
              }));
  tables.Bind(model::ReleasePage, Guard([](pdf::Page p) { FromPage(p); }));
  tables.Bind(model::NotifyContentsChanged, Guard([](pdf::Page p) { FromPage(p); }));
  tables.Bind(model::NewPage, Guarded<&NewPage>);
  tables.Bind(model::DeletePages, Guarded<&DeletePages>);
  tables.Bind(model::InsertPages,
              Guard([](pdf::Document t, int32_t after, pdf::Document s, int32_t first, int32_t count,
                       int32_t) { InsertPages(FromDocument(t), after, FromDocument(s), first, count); }));
  tables.Bind(model::PageDictionary, Guard([](pdf::Page p) {
                const ResolvedPage page = FromPage(p);
                return ToObject(*page.document, page.page);
              }));
  tables.Bind(model::PageNumber, Guard([](pdf::Object o) {
                const ResolvedObject page = FromLiveObject(o);
                return PageIndexOf(*page.document, page.node);
              }));
  tables.Bind(model::DocumentOfPage, Guard([](pdf::Page p) { return ToDocument(*FromPage(p).document); }));
  tables.Bind(model::Rotation, Guarded<&RotationOf>);
  tables.Bind(model::SetRotation, Guard([](pdf::Page p, int16_t degrees) {
                if (degrees % 90 != 0) Raise(ErrorCode::kBadArgument, "rotation: not a multiple of 90");
                const ResolvedPage page = FromPage(p);
                page.document->Objects().Put(
                    page.page, "Rotate", page.document->Objects().NewInteger(((degrees % 360) + 360) % 360));
              }));
  tables.Bind(model::MediaBox, Guard([](pdf::Page p, pdf::FixedRect* rect) {
                if (!ReadBox(FromPage(p), "MediaBox", rect) && rect != nullptr)
                  *rect = ToFixedRect(Box{0, 0, 612, 792});
              }));
  tables.Bind(model::PageBox, Guard([](pdf::Page p, pdf::Atom box, pdf::FixedRect* rect) {
                return ReadBox(FromPage(p), AtomText(FromAtom(box)).c_str(), rect);
              }));
  tables.Bind(model::SetPageBox, Guard([](pdf::Page p, pdf::Atom box, const pdf::FixedRect* rect) {
                WriteBox(FromPage(p), AtomText(FromAtom(box)).c_str(), rect);
              }));
  tables.Bind(model::DefaultMatrix, Guarded<&DefaultMatrix>);
  tables.Bind(model::SetTabOrder, Guard([](pdf::Page p, pdf::Atom order) {
                const ResolvedPage page = FromPage(p);
                page.document->Objects().Put(page.page, "Tabs",
                                             page.document->Objects().NewNameAtom(FromAtom(order)));
              }));
}

}  // namespace

void BindDocModel(pdf::TableBuilder& tables) {
  BindDocuments(tables);
  BindPages(tables);
  BindAnnotations(tables);
  BindBookmarks(tables);
  BindDocumentParts(tables);
}

}  // namespace standins::pdflib
