// C3DData: the record of one 3D object of the Word document while its 3D annotation is made.
#pragma once

#include <cstdint>
#include <vector>

#include "module/media/bitmap_handles.h"
#include "module/media/media_geometry.h"
#include "platform/com/unknown.h"
#include "platform/pdf/fixed.h"
#include "platform/pdf/handles.h"

namespace vlmx {

/// One 3D object: its box, the model and script bytes the control delivered, the poster bitmap,
/// and the PDF objects of its annotation once they exist.
class C3DData {
 public:
  /// The box in points from the page's top-left corner. With an element, creates the "Annot"
  /// structure element in the request's PDF (with /Type /StructElem under a conformance level).
  C3DData(float left, float top, float right, float bottom, bool withElement);
  /// Deletes the poster bitmap; the PDF objects belong to the document.
  ~C3DData();
  C3DData(const C3DData&) = delete;
  C3DData& operator=(const C3DData&) = delete;

  /// Makes the default view from the control's current view (dispatch member 14). A missing
  /// view, or one without I3DView, raises E_POINTER and leaves the default view as it was.
  void CreateDefaultView(com::IUnknown* view);

  /// Sets the annotation's rectangle to one the structure pass measured. With checkSize, only
  /// when its width and height each differ from the object's by less than 5 points.
  void UpdateAnnotRect(const pdf::FixedRect& rect, pdf::Page page, float pageHeight, int32_t checkSize);

  /// The poster as an image element in a document: the control's picture (dispatch member 3),
  /// or a white pixel stretched over the annotation rectangle. The caller releases it.
  pdf::ContentObject CreatePosterImage(com::IUnknown* control, pdf::ObjDocument document,
                                       const pdf::FixedRect& annotRect);

  /// Installs a normal appearance that shows the poster over the annotation, turned by the page
  /// rotation. False when it could not be installed (host errors are caught).
  bool WriteAppearance(pdf::Annotation annotation, pdf::ContentObject poster, int16_t rotation);

  /// Puts /F 68 and /AP /N (the form, copied into the annotation's document when it lies in
  /// another). False, with nothing written, for an annotation without dictionary or a non-stream.
  bool SetAppearance(pdf::Annotation annotation, pdf::Object form);

  /// The object's box, in points from the page's top-left corner.
  WordBox m_rect;
  /// The model as the control delivers it.
  std::vector<uint8_t> m_modelData;
  /// The instantiation script; may be empty.
  std::vector<uint8_t> m_scriptData;
  /// The poster bitmap that the control handed over; 0 for none. Deleted with the record.
  BitmapHandle m_bitmap = 0;
  /// The model's format ("U3D" when the control names none).
  std::u16string m_subtype;
  /// The annotation once written; none until then.
  pdf::Annotation m_annotation;
  /// The default view dictionary; the null object until CreateDefaultView ran.
  pdf::Object m_defaultView;
  /// 0 until Write3DAnnotation finished, then 1.
  int32_t m_written = 0;
  /// The "Annot" structure element; none without one.
  pdf::Element m_element;
};

}  // namespace vlmx
