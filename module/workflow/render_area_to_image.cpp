/*
 * Renders the part of the scratch page under an object into pixels and wraps them in a new image
 * placed where the object stands. The object's box is taken to page space, widened, and scaled to
 * device pixels for the renderer. The packed rows are reduced to a palette if they have few
 * colours, which also decides the filter and the colour space. The image is then mapped back into
 * the space of the content that holds the object and clipped to the original box. Compression,
 * quality, tile size and resolution come from the settings in the context, with separate entries
 * for grey and colour.
 */
#include "module/workflow/render_area_to_image.h"

#include <cmath>
#include <map>
#include <vector>

#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "module/workflow/flatten_context.h"
#include "module/workflow/flatten_geometry.h"
#include "platform/pdf/core_util.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/pdf_obj.h"

namespace vlmx {
namespace {

// Indexed by quality 0 to 4. A smaller factor quantises less, so quality 4 gives the finest JPEG,
// and the middle entry also serves any quality outside the range.
constexpr double kQFactors[] = {2.4, 1.3, 0.76, 0.4, 0.15};
constexpr int32_t kJpxQualities[] = {5, 10, 15, 20, 30, 30};
// This is also the last index of kJpxQualities and the upper clamp for it, so the table and this
// level must change together.
constexpr int32_t kLosslessLevel = 5;
constexpr int32_t kNewImageFlags = 0x34;
constexpr int32_t kMaxPaletteSize = 256;

double ToDouble(pdf::Fixed value) { return FixedToDouble(value); }
pdf::Fixed ToFixed(double value) { return DoubleToFixed(value); }

// One blending component means grey. The two indexes must name the grey and colour entries of the
// same setting.
int32_t Setting(const FlattenContext& context, size_t colour, size_t grey) {
  return context.settings->values[context.blendingComponents == 1 ? grey : colour];
}

/// The object's box widened by two units and rounded out to whole units.
pdf::FixedRect WidenedBox(const pdf::FixedRect& box) {
  // For example, left 10.3 becomes 8, right 50.5 becomes 53, bottom 15.7 becomes 13 and top 20.2
  // becomes 23. The margin is clipped off again when the image is finished.
  return {ToFixed(std::floor(ToDouble(box.left)) - 2), ToFixed(std::ceil(ToDouble(box.top)) + 2),
          ToFixed(std::ceil(ToDouble(box.right)) + 2), ToFixed(std::floor(ToDouble(box.bottom)) - 2)};
}

/// The rectangle rounded out to whole pixels.
pdf::FixedRect WholePixels(const pdf::FixedRect& rect) {
  // Rounding outwards keeps the pixels that are only partly inside, and makes the differences of
  // the edges whole: 10.2 to 14.1 becomes 10 to 15, five pixels.
  return {ToFixed(std::floor(ToDouble(rect.left))), ToFixed(std::ceil(ToDouble(rect.top))),
          ToFixed(std::ceil(ToDouble(rect.right))), ToFixed(std::floor(ToDouble(rect.bottom)))};
}

// Gives the intent as the ICC number. A text object has a graphics state per run, so the first run
// speaks for the whole object. An absent or unknown name falls to 1, relative colorimetric, which
// is the PDF default.
int32_t RenderingIntent(pdf::ContentObject object) {
  pdf::GraphicsState state;
  if (CallHost(pdf::PageEditRead::Kind, object) == pdf::ContentKind::Text) {
    CallHost(pdf::PageEditRead::RunGraphicsState, object, pdf::kByRun, 0, &state);
  } else {
    CallHost(pdf::PageEditRead::GraphicsStateOf, object, &state);
  }
  if (state.renderingIntent == MakeAtom("AbsoluteColorimetric")) return 3;
  if (state.renderingIntent == MakeAtom("Saturation")) return 2;
  if (state.renderingIntent == MakeAtom("Perceptual")) return 0;
  return 1;
}

// The counts must fall into the same three cases as `components` in RenderAreaToImage, or the size
// check in RenderPixels fails.
const char* RenderSpaceName(int32_t components) {
  if (components == 1) return "DeviceGray";
  return components == 4 ? "DeviceCMYK" : "DeviceRGB";
}

/// Renders into `pixels` as packed rows; false when the renderer's size is not the row layout.
bool RenderPixels(pdf::RenderParams& params, int32_t width, int32_t height, int32_t components,
                  pdf::Page page, std::string& pixels) {
  // Rows are padded to 32 bits. Five RGB pixels take 120 bits, which round up to 4 words or 16
  // bytes, of which 15 are pixels. The 64-bit type keeps large areas from overflowing.
  const int64_t rowBytes = (int64_t{width} * components * 8 + 31) / 32 * 4;
  // The first call has no buffer yet and only asks for the size. The second one renders, and must
  // report the same size.
  const int64_t needed = CallHost(pdf::CoreUtil::RenderPage, page, pdf::Object{}, &params);
  if (needed <= 0 || needed != rowBytes * height) return false;
  std::string buffer(static_cast<size_t>(needed), '\0');
  params.buffer = buffer.data();
  params.bufferSize = needed;
  if (CallHost(pdf::CoreUtil::RenderPage, page, pdf::Object{}, &params) != needed) return false;
  // The padding is dropped because ReduceToIndexed steps through the pixels without regard to
  // rows, so a padding byte would shift every colour after it.
  const size_t packed = static_cast<size_t>(width) * static_cast<size_t>(components);
  pixels.resize(packed * static_cast<size_t>(height));
  for (int32_t y = 0; y < height; ++y)
    std::copy_n(buffer.data() + rowBytes * y, packed, pixels.data() + packed * static_cast<size_t>(y));
  return true;
}

/// The image matrix: the widened area, turned with the page so that the raster lands upright.
pdf::FixedMatrix ImageMatrix(const pdf::FixedRect& area, int16_t rotation) {
  const double l = ToDouble(area.left), b = ToDouble(area.bottom);
  const double w = ToDouble(area.right) - l, h = ToDouble(area.top) - b;
  // The matrix maps the unit square onto the area. With l=10, b=20, w=30, h=40 and a rotation of
  // 90, the corner (0,0) lands on (40,20), (1,0) on (40,60) and (0,1) on (10,20), so the image's x
  // axis runs up the page. Each case uses the translation that brings the turned square back
  // inside the area.
  switch (rotation) {
    case 90:  // raster rows run along the page's x axis, columns up its y axis
      return {0, ToFixed(h), ToFixed(-w), 0, ToFixed(l + w), ToFixed(b)};
    case 180:
      return {ToFixed(-w), 0, 0, ToFixed(-h), ToFixed(l + w), ToFixed(b + h)};
    case 270:
      return {0, ToFixed(-h), ToFixed(w), 0, ToFixed(l), ToFixed(b + h)};
    default:
      return {ToFixed(w), 0, 0, ToFixed(h), ToFixed(l), ToFixed(b)};
  }
}

pdf::Object NewDict(pdf::ObjDocument objects) {
  return CallHost(pdf::PdfObj::NewDictionary, objects, false, 8);
}
void PutInt(pdf::Object dict, const char* key, int32_t value, pdf::ObjDocument objects) {
  CallHost(pdf::PdfObj::DictPutByKey, dict, key, CallHost(pdf::PdfObj::NewInteger, objects, false, value));
}
void PutBool(pdf::Object dict, const char* key, bool value, pdf::ObjDocument objects) {
  CallHost(pdf::PdfObj::DictPutByKey, dict, key, CallHost(pdf::PdfObj::NewBoolean, objects, false, value));
}

// A result of 0 stands for no method, and the caller then leaves the entry out.
int32_t JpxMethod(int32_t components) {
  if (components == 1) return 17;
  return components == 3 ? 16 : (components == 4 ? 12 : 0);
}

void FillJpxParameters(pdf::Object dict, const pdf::ImageAttributes& a, int32_t quality, int32_t tile,
                       pdf::ObjDocument objects) {
  PutBool(dict, "ColorTransform", true, objects);
  PutInt(dict, "Height", a.height, objects);
  PutInt(dict, "Width", a.width, objects);
  PutInt(dict, "BitsPerComponent", a.bitsPerComponent, objects);
  PutInt(dict, "Colors", a.components, objects);
  // Quality 2 gives 15. Levels 4 and 5 both give 30 and differ by the lossless flag below, which
  // only an exact 5 sets; the clamp guards the table index alone.
  PutInt(dict, "Quality", kJpxQualities[std::clamp(quality, 0, kLosslessLevel)], objects);
  PutBool(dict, "EncodeLosslessly", quality == kLosslessLevel, objects);
  PutInt(dict, "ResProgressionSize", 5, objects);
  PutInt(dict, "TileWidth", tile, objects);
  PutInt(dict, "TileHeight", tile, objects);
  const pdf::Object method = NewDict(objects);
  if (JpxMethod(a.components) != 0) PutInt(method, "Method", JpxMethod(a.components), objects);
  // The method dictionary goes into a one-element array even when it stayed empty.
  const pdf::Object spaces = CallHost(pdf::PdfObj::NewArray, objects, false, 1);
  CallHost(pdf::PdfObj::ArrayInsert, spaces, 0, method);
  CallHost(pdf::PdfObj::DictPutByKey, dict, "ColorSpace", spaces);
}

/// The blending space as an object of the document, copied when it belongs to another.
pdf::Object BaseSpaceIn(pdf::Object space, pdf::ObjDocument objects) {
  // An object can't be inserted into an array of another document, so the array built by
  // ReduceToIndexed needs a space of its own document.
  if (CallHost(pdf::PdfObj::DocumentOf, space) == objects) return space;
  return CallHost(pdf::PdfObj::CopyToDocument, space, objects, false);
}

}  // namespace

bool MakeFilterRecord(const FlattenContext& context, const pdf::ImageAttributes& attributes, bool forceFlate,
                      pdf::ImageFilter& filter) {
  // Forcing Flate overrides the setting. RenderAreaToImage does so for indexed pixels, where a
  // lossy filter would change index numbers and thereby pick unrelated colours.
  const int32_t code =
      forceFlate ? 5
                 : Setting(context, FlattenSettings::kColourCompression, FlattenSettings::kGreyCompression);
  const int32_t quality = Setting(context, FlattenSettings::kColourQuality, FlattenSettings::kGreyQuality);
  const int32_t tile = Setting(context, FlattenSettings::kColourTileSize, FlattenSettings::kGreyTileSize);
  const pdf::ObjDocument objects = CallHost(pdf::DocModel::ObjDocumentOf, context.document);
  // Cleared first, so that a false return leaves an empty record behind. The caller then passes no
  // filter at all.
  filter = pdf::ImageFilter{};
  switch (code) {
    case 1:
    case 2: {
      const pdf::Object dict = NewDict(objects);
      PutInt(dict, "Columns", attributes.width, objects);
      PutInt(dict, "Rows", attributes.height, objects);
      PutInt(dict, "Colors", attributes.components, objects);
      const double q = quality >= 0 && quality <= 4 ? kQFactors[quality] : kQFactors[2];
      CallHost(pdf::PdfObj::DictPutByKey, dict, "QFactor",
               CallHost(pdf::PdfObj::NewReal, objects, false, static_cast<float>(q)));
      // One dictionary serves both directions, while the JPX and fax cases fill only the encode
      // side.
      filter.decodeParams = filter.encodeParams = dict;
      filter.name = MakeAtom("DCTDecode");
      return true;
    }
    case 3:
    case 4:
      filter.encodeParams = NewDict(objects);
      FillJpxParameters(filter.encodeParams, attributes, quality, tile, objects);
      filter.name = MakeAtom("JPXDecode");
      return true;
    case 5:
      filter.name = MakeAtom("FlateDecode");
      return true;
    case 6:
    case 7:
      filter.encodeParams = NewDict(objects);
      // In the fax filter a negative K selects Group 4 coding and 0 selects one-dimensional Group
      // 3.
      PutInt(filter.encodeParams, "K", code == 6 ? -1 : 0, objects);
      PutInt(filter.encodeParams, "Columns", attributes.width, objects);
      PutInt(filter.encodeParams, "Rows", attributes.height, objects);
      filter.name = MakeAtom("CCITTFaxDecode");
      return true;
    case 8:
      filter.name = MakeAtom("RunLengthDecode");
      return true;
    default:
      return false;
  }
}

pdf::Object ReduceToIndexed(const FlattenContext& context, std::string& pixels) {
  // The pixels must be packed with exactly this many bytes each, and the count must not be zero,
  // as it divides the size below.
  const size_t n = static_cast<size_t>(context.blendingComponents);
  std::map<std::string, uint8_t> palette;
  std::string lookup, indices;
  indices.reserve(pixels.size() / n);
  for (size_t i = 0; i + n <= pixels.size(); i += n) {
    const std::string colour = pixels.substr(i, n);
    auto found = palette.find(colour);
    if (found == palette.end()) {
      // An index must fit in one byte, so the 257th colour ends the attempt. The pixels haven't
      // been touched by then and can still be used directly.
      if (palette.size() == kMaxPaletteSize) return {};
      // Indexes follow first appearance, and `lookup` grows in step: red, blue, red gives the
      // indexes 0, 1, 0 and a table of six bytes in RGB. The map's own sorting plays no part.
      found = palette.emplace(colour, static_cast<uint8_t>(palette.size())).first;
      lookup += colour;
    }
    indices.push_back(static_cast<char>(found->second));
  }
  pdf::Object space;
  Swallow(ErrorKinds::Host, "MakeIndexedColorSpace", [&] {
    HostFrame frame;
    const pdf::ObjDocument objects = CallHost(pdf::DocModel::ObjDocumentOf, context.document);
    const pdf::Object array = CallHost(pdf::PdfObj::NewArray, objects, false, 4);
    CallHost(pdf::PdfObj::ArrayInsert, array, 0,
             CallHost(pdf::PdfObj::NewName, objects, false, MakeAtom("Indexed")));
    CallHost(pdf::PdfObj::ArrayInsert, array, 1, BaseSpaceIn(context.blendingSpace, objects));
    // The entry is the highest index, not the number of colours: 256 colours give 255.
    CallHost(pdf::PdfObj::ArrayInsert, array, 2,
             CallHost(pdf::PdfObj::NewInteger, objects, false, static_cast<int32_t>(palette.size() - 1)));
    CallHost(
        pdf::PdfObj::ArrayInsert, array, 3,
        CallHost(pdf::PdfObj::NewString, objects, false, lookup.data(), static_cast<int32_t>(lookup.size())));
    // Assigned last, so a host error halfway leaves the null object and not a half-built array.
    space = array;
  });
  // The pixels are swapped for indexes only once the space exists. Otherwise the caller would read
  // index bytes as colours of the blending space.
  if (!space.IsNone()) pixels = std::move(indices);
  return space;
}

pdf::ContentObject RenderAreaToImage(FlattenContext& context, pdf::ContentObject object, pdf::Content,
                                     const Affine& toPage) {
  const int32_t resolution =
      Setting(context, FlattenSettings::kColourResolution, FlattenSettings::kGreyResolution);
  // Pixels per page unit, with 72 units to the inch: a setting of 145 gives a scale of 2.
  const double scale = (resolution - 1) / 72.0;
  pdf::FixedMatrix pageMatrix;
  CallHost(pdf::DocModel::DefaultMatrix, context.scratchPage, &pageMatrix);
  // The page's own matrix comes first and brings in its rotation; the scale then applies to the
  // upright page.
  const Affine device = Affine::FromFixed(pageMatrix).Then({scale, 0, 0, scale, 0, 0});
  pdf::FixedRect box;
  CallHost(pdf::PageEditRead::BoundingBox, object, &box);
  // Three spaces meet here: `box` is in the space of the object's content, `area` in that of the
  // page, and the device rectangle below in pixels.
  const pdf::FixedRect area = WidenedBox(BoundsUnder(toPage, box));
  pdf::RenderParams params;
  params.colorSpace = MakeAtom(RenderSpaceName(context.blendingComponents));
  params.profile = context.blendingProfile;
  params.renderingIntent = RenderingIntent(object);
  params.smoothing = CallHost(pdf::CoreUtil::RenderSmoothing);
  params.matrix = device.ToFixed();
  params.deviceRect = WholePixels(BoundsUnder(device, area));
  const int32_t width = static_cast<int32_t>(ToDouble(params.deviceRect.right - params.deviceRect.left));
  const int32_t height = static_cast<int32_t>(ToDouble(params.deviceRect.top - params.deviceRect.bottom));
  const int32_t components = context.blendingComponents == 1 ? 1 : (context.blendingComponents == 4 ? 4 : 3);
  std::string pixels;
  if (!RenderPixels(params, width, height, components, context.scratchPage, pixels)) return {};
  pdf::ContentObject image;
  Swallow(ErrorKinds::Host, "RenderAreaToImage", [&] {
    HostFrame frame;
    const pdf::Object indexed = ReduceToIndexed(context, pixels);
    // Needs the outcome of ReduceToIndexed, because indexed pixels have a single component of 8
    // bits whatever the blending space has.
    pdf::ImageAttributes attributes{width, height, 8, indexed.IsNone() ? components : 1};
    pdf::ImageFilter filter;
    const bool filtered = MakeFilterRecord(context, attributes, !indexed.IsNone(), filter);
    const pdf::Object space =
        CallHost(pdf::PageEditWrite::NewColorSpace, indexed.IsNone() ? context.blendingSpace : indexed);
    // Placed in the space of the content that holds the object, which a form may map.
    const Affine onPage =
        Affine::FromFixed(ImageMatrix(area, CallHost(pdf::DocModel::Rotation, context.scratchPage)));
    // Undoing `toPage` cancels the form's mapping: in a form drawn at twice its size, an area 100
    // units wide on the page is placed 50 units wide.
    const pdf::FixedMatrix placed = onPage.Then(toPage.Inverse()).ToFixed();
    image = CallHost(pdf::PageEditWrite::NewImage, &attributes, &placed, kNewImageFlags, space,
                     filtered ? &filter : nullptr, pixels.data(), static_cast<int64_t>(pixels.size()));
    // The clip uses the box as it was before widening, in the same space as the placed image, so
    // the extra margin doesn't show.
    if (CallHost(pdf::PageEditRead::Kind, image) == pdf::ContentKind::Image)
      CallHost(pdf::PageEditWrite::ClipToPath, image, pdf::PageEditWrite::kClipRectangle, &box);
  });
  return image;
}

}  // namespace vlmx
