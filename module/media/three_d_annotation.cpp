#include "module/media/three_d_annotation.h"

#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/media/c3d_data.h"
#include "module/media/cos_builders.h"
#include "module/media/host_holds.h"
#include "module/media/media_geometry.h"
#include "module/media/required_interface.h"
#include "module/media/three_d_control.h"
#include "module/media/three_d_view.h"
#include "module/structmodel/struct_atoms.h"
#include "platform/com/dispatch_client.h"
#include "platform/com/error.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/pend_support.h"
#include "platform/pdf/positions.h"

namespace vlmx {

namespace {

/// Print and ReadOnly.
constexpr int32_t kAnnotationFlags = 0x44;

/// Takes an annotation that could not be completed off its page and out of the record, unless
/// the annotation was completed.
class IncompleteAnnotation {
 public:
  IncompleteAnnotation(C3DData& data, pdf::Page page) : data_(data), page_(page) {}
  ~IncompleteAnnotation() {
    if (completed_) return;
    TryHostStep("RemoveIncomplete3DAnnotation", [&] {
      const int32_t index = CallHost(pdf::DocModel::AnnotationIndex, page_, data_.m_annotation);
      if (index >= 0) CallHost(pdf::DocModel::RemoveAnnotation, page_, index);
    });
    data_.m_annotation = pdf::Annotation();
  }
  IncompleteAnnotation(const IncompleteAnnotation&) = delete;
  IncompleteAnnotation& operator=(const IncompleteAnnotation&) = delete;
  void Completed() { completed_ = true; }

 private:
  C3DData& data_;
  pdf::Page page_;
  bool completed_ = false;
};

/// An indirect stream of bytes that the host encodes with the filter its dictionary names; the
/// dictionary's "Length" is set from what the host reports.
pdf::Object NewFilteredStream(pdf::ObjDocument document, const std::vector<uint8_t>& bytes,
                              pdf::Object dict) {
  const ReadStreamHold source(CallHost(pdf::PendSupport::NewMemoryReadStream,
                                       reinterpret_cast<const char*>(bytes.data()),
                                       static_cast<int64_t>(bytes.size())));
  const pdf::Object stream = CallHost(pdf::PdfObj::NewStream, document, true, source.Get(), int64_t{0}, true,
                                      dict, pdf::Object(), int64_t{-1});
  cos::PutInt(dict, "Length", static_cast<int32_t>(CallHost(pdf::PdfObj::StreamLength, stream)));
  return stream;
}

pdf::Object NewScriptStream(const C3DData& data, pdf::ObjDocument document) {
  const pdf::Object dict = cos::NewDict(document, false, 2);
  cos::PutName(dict, "Filter", "FlateDecode");
  return NewFilteredStream(document, data.m_scriptData, dict);
}

pdf::Object New3DStream(C3DData& data, com::IUnknown* control, pdf::ObjDocument document) {
  const pdf::Object dict = cos::NewDict(document, false, 6);
  cos::PutName(dict, "Filter", "FlateDecode");
  cos::PutName(dict, "Type", "3D");
  if (control != nullptr) {
    const pdf::Object views = Write3DViewArray(data, control, document);
    if (!cos::IsNull(views)) cos::Put(dict, "VA", views);
  }
  cos::Put(dict, "Subtype", cos::AnsiName(document, data.m_subtype));
  const pdf::Object stream = NewFilteredStream(document, data.m_modelData, dict);
  cos::Put(dict, "OnInstantiate", NewScriptStream(data, document));
  return stream;
}

void Fill3DAnnotation(C3DData& data, com::IUnknown* control, pdf::Object annotDict) {
  const pdf::ObjDocument document = CallHost(pdf::PdfObj::DocumentOf, annotDict);
  const pdf::Object stream = New3DStream(data, control, document);
  const pdf::Object activation = cos::NewDict(document, false, 1);
  cos::PutName(activation, "DIS", "I");
  cos::Put(annotDict, "3DA", activation);
  cos::Put(annotDict, "3DD", stream);
  if (!cos::IsNull(data.m_defaultView)) cos::Put(annotDict, "3DV", data.m_defaultView);
}

/// The poster and the appearance; host errors are dropped. A COM error of the control passes on.
void AddPosterAndAppearance(C3DData& data, com::IUnknown* control, const pdf::FixedRect& rect,
                            int16_t rotation, pdf::ObjDocument document) {
  ContentObjectHold poster;
  Swallow(ErrorKinds::Host, "Write3DAnnotation", [&] {
    HostFrame frame;
    poster = ContentObjectHold(data.CreatePosterImage(control, document, rect));
    if (!poster.Get().IsNone()) data.WriteAppearance(data.m_annotation, poster.Get(), rotation);
  });
}

}  // namespace

pdf::Object Write3DViewArray(C3DData& data, com::IUnknown* object, pdf::ObjDocument document) {
  const com::Dispatch control(RequireInterface<I3DControl>(object));
  const int32_t count = control.Get<int32_t>(three_d_control::ViewCount);
  if (count <= 1) return pdf::Object();
  const pdf::Object array = cos::NewArray(document, false, count);
  int32_t written = 0;
  for (int32_t i = 1; i < count; ++i) {
    const com::Ptr<com::IDispatch> view = control.Call<com::Ptr<com::IDispatch>>(three_d_control::ViewAt, i);
    if (!view) continue;
    const pdf::Object dict = Write3DView(data, view.Get(), document);
    if (!cos::IsNull(dict)) cos::PutAt(array, written++, dict);
  }
  return written > 0 ? array : pdf::Object();
}

void Write3DAnnotation(C3DData& data, pdf::Page page, float pageHeight, com::Ptr<com::IUnknown> control) {
  if (data.m_written != 0) return;
  const int16_t rotation = CallHost(pdf::DocModel::Rotation, page);
  const pdf::FixedRect rect = AnnotRectOfWordBox(data.m_rect, pageHeight, rotation);
  data.m_annotation = CallHost(pdf::DocModel::CreateAnnotation, page, pdf::kAfterLast, MakeAtom("3D"), &rect);
  pdf::ObjDocument document;
  {
    IncompleteAnnotation incomplete(data, page);
    CallHost(pdf::DocModel::SetAnnotationFlags, data.m_annotation, kAnnotationFlags);
    const pdf::Object annotDict = CallHost(pdf::DocModel::AnnotationDictionary, data.m_annotation);
    document = CallHost(pdf::PdfObj::DocumentOf, annotDict);
    Fill3DAnnotation(data, control.Get(), annotDict);
    incomplete.Completed();
  }
  try {
    AddPosterAndAppearance(data, control.Get(), rect, rotation, document);
  } catch (...) {
    data.m_written = 1;
    throw;
  }
  data.m_written = 1;
}

}  // namespace vlmx
