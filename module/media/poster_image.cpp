/*
 * Turns poster pixels into an unfiltered image XObject and places that in an image element for an
 * annotation. Both CreatePosterImage methods look for a bitmap first, one through a picture handle
 * and the other through a file, and have it converted to packed RGB. When no samples come out, one
 * white pixel takes their place, so an unusable picture still gives an image. NewPosterImage then
 * builds the stream before the element, because the element is made from the finished XObject.
 */
#include "module/media/poster_image.h"

#include "module/include/hft_table.h"
#include "module/media/bitmap_file.h"
#include "module/media/c3d_data.h"
#include "module/media/cos_builders.h"
#include "module/media/host_holds.h"
#include "module/media/media_host_operations.h"
#include "module/media/required_interface.h"
#include "module/media/rich_media_data.h"
#include "module/media/three_d_control.h"
#include "module/workflow/dispatch_helpers.h"
#include "platform/com/dispatch_client.h"
#include "platform/com/variant.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/pend_support.h"
#include "platform/win/files.h"

namespace vlmx {

namespace {

float HostPoints(pdf::Fixed value) { return CallHost(pdf::PendSupport::FixedToFloat, value); }

pdf::Fixed HostFixed(float value) { return CallHost(pdf::PendSupport::FloatToFixed, value); }

/// The bitmap handle of the control's poster picture; nothing when it gives none.
std::optional<BitmapHandle> PosterPictureHandle(com::IUnknown* control) {
  const com::Dispatch face(RequireInterface<I3DControl>(control));
  com::Variant picture;
  com::DISPPARAMS none;
  // As the control's own code reads it: the result code is not checked, an empty result counts.
  face.Raw()->Invoke(three_d_control::PosterPicture, com::IID_NULL, 0, com::DISPATCH_PROPERTYGET, &none,
                     &picture, nullptr, nullptr);
  // Only an object can be asked for its Handle by name, so an empty result or any other type
  // counts as no picture.
  if (picture.vt != com::VT_DISPATCH || picture.pdispVal == nullptr) return std::nullopt;
  com::Variant handle;
  DispatchGetPropertyByName(picture.pdispVal, u"Handle", &handle, 0);
  // A handle is accepted only as a 32-bit integer; any other type leaves the caller with the
  // bitmap it already had.
  if (handle.vt != com::VT_I4) return std::nullopt;
  return BitmapHandle{handle.lVal};
}

std::optional<RgbSamples> SamplesOfHandle(BitmapHandle handle) {
  const std::optional<DibSection> section = DescribeBitmap(handle);
  return section ? BitmapToRgbSamples(*section) : std::nullopt;
}

std::optional<RgbSamples> SamplesOfFile(const std::u16string& path) {
  if (path.empty() || !win::PathFileExistsW(path)) return std::nullopt;
  const std::optional<LoadedBitmap> bitmap = LoadBitmapFile(path);
  return bitmap ? BitmapToRgbSamples(bitmap->Section()) : std::nullopt;
}

}  // namespace

pdf::Object NewPosterXObject(pdf::ObjDocument document, const RgbSamples& samples) {
  const pdf::Object dict = cos::NewDict(document, false, 6);
  cos::PutName(dict, "Subtype", "Image");
  cos::PutName(dict, "ColorSpace", "DeviceRGB");
  cos::PutInt(dict, "BitsPerComponent", 8);
  cos::PutInt(dict, "Width", samples.width);
  cos::PutInt(dict, "Height", samples.height);
  // The hold keeps the memory stream in scope until NewStream has returned. The samples are passed
  // by pointer, so they must stay unchanged for as long.
  const ReadStreamHold source(CallHost(pdf::PendSupport::NewMemoryReadStream, samples.bytes.data(),
                                       static_cast<int64_t>(samples.bytes.size())));
  return CallHost(pdf::PdfObj::NewStream, document, true, source.Get(), int64_t{0}, true, dict, pdf::Object(),
                  static_cast<int64_t>(samples.bytes.size()));
}

pdf::ContentObject NewPosterImage(pdf::ObjDocument document, const RgbSamples& samples, float a, float d) {
  const pdf::Object xobject = NewPosterXObject(document, samples);
  // The off-diagonal terms are zero, so the image is scaled by a across and d up, without rotation
  // or offset.
  const pdf::FixedMatrix matrix{HostFixed(a), 0, 0, HostFixed(d), 0, 0};
  return CallHost(media_ops::NewImageFromXObject, xobject, &matrix);
}

pdf::ContentObject C3DData::CreatePosterImage(com::IUnknown* control, pdf::ObjDocument document,
                                              const pdf::FixedRect& annotRect) {
  if (control != nullptr) {
    // A handle from the control replaces the stored one; without a control, or when it gives no
    // handle, an m_bitmap set earlier stays in use.
    if (const std::optional<BitmapHandle> handle = PosterPictureHandle(control)) m_bitmap = *handle;
  }
  if (m_bitmap != 0) {
    // Converted samples get the scale 1 by 1; only the white pixel below is stretched to the
    // annotation's size.
    if (const std::optional<RgbSamples> samples = SamplesOfHandle(m_bitmap))
      return NewPosterImage(document, *samples, 1.0f, 1.0f);
  }
  const float width = HostPoints(annotRect.right) - HostPoints(annotRect.left);
  // PDF coordinates grow upward, so the height is top minus bottom: a top of 300 and a bottom of
  // 100 give 200.
  const float height = HostPoints(annotRect.top) - HostPoints(annotRect.bottom);
  return NewPosterImage(document, WhitePixel(), width, height);
}

pdf::ContentObject CRichMediaData::CreatePosterImage() {
  const float width = m_box.right - m_box.left;
  // This box grows downward, the reverse of the rectangle above: a top of 10 and a bottom of 110
  // give 100.
  const float height = m_box.bottom - m_box.top;
  const std::optional<RgbSamples> samples = SamplesOfFile(m_posterPath);
  return NewPosterImage(m_document, samples ? *samples : WhitePixel(), width, height);
}

}  // namespace vlmx
