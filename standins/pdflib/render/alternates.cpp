/*
 * Turns page content into a picture and wraps it as an embedded file. An SVG alternate starts from
 * an element, whose marked content is gathered into one page and one box; a PNG alternate is given
 * its page and takes the box of a single container. Both then render the box to RGB samples,
 * encode them as PNG and store the bytes as a file specification. Labelling and attaching are
 * separate steps that work on the node returned.
 */
#include "standins/pdflib/render/alternates.h"

#include <algorithm>
#include <cmath>

#include "standins/pdflib/content/content_cache.h"
#include "standins/pdflib/content/object_bounds.h"
#include "standins/pdflib/documents/document.h"
#include "standins/pdflib/objects/object_store.h"
#include "standins/pdflib/render/page_raster.h"
#include "standins/pdflib/render/png_encoder.h"
#include "standins/pdflib/structure/structure_tree.h"

namespace standins::pdflib {

namespace {

/// Pictures are rendered at twice the points of the area (144 dpi).
constexpr double kPixelsPerPoint = 2.0;
/// No side of a picture grows beyond this many pixels.
constexpr double kLargestSide = 4096.0;
constexpr int32_t kRgb = 3;

/// What an element shows: the page of its first marked content, and the box of its content there.
struct ShownArea {
  NodeId page = kNullNode;
  Box box;
};

// Walks the kids depth first and carries `area` through the recursion, so the first marked content
// met at whatever depth fixes the page. Content found later on another page is left out, since
// boxes from two pages share no coordinate space.
void CollectArea(Document& document, NodeId element, ShownArea& area) {
  const int32_t count = KidCountOf(document, element);
  for (int32_t i = 0; i < count; ++i) {
    const StructureKid kid = KidAt(document, element, i);
    if (kid.info.kind == KidKind::kElement) {
      CollectArea(document, kid.info.element, area);
    } else if (kid.info.kind == KidKind::kMarkedContent && kid.container != kNoPageObject) {
      if (area.page == kNullNode) area.page = kid.info.page;
      if (kid.info.page == area.page)
        area.box.Add(ObjectBounds(document.Contents(), document.Objects(), kid.container));
    }
  }
}

struct Picture {
  std::string png;
  int32_t width = 0;
  int32_t height = 0;
};

/// The area rendered into a PNG picture; empty for an empty area.
Picture RenderArea(Document& document, NodeId page, const Box& box) {
  // An empty box is turned away here, before its sides are used as divisors; callers recognise the
  // result by its empty `png`.
  if (page == kNullNode || box.IsEmpty() || box.right - box.left <= 0 || box.top - box.bottom <= 0) return {};
  // The longer side decides whether the limit applies. An area of 3000 by 1000 points gets min(2,
  // 4096 / 3000) = 1.365, giving 4096 by 1365 pixels; one of 300 by 100 keeps the scale 2 and
  // becomes 600 by 200.
  const double scale =
      std::min(kPixelsPerPoint, kLargestSide / std::max(box.right - box.left, box.top - box.bottom));
  RasterRequest request;
  request.area = box;
  // A very thin area would round to no pixels: 0.1 points at scale 2 is 0.2, which rounds to 0 and
  // is raised to 1.
  request.width = std::max(1, static_cast<int32_t>(std::lround((box.right - box.left) * scale)));
  request.height = std::max(1, static_cast<int32_t>(std::lround((box.top - box.bottom) * scale)));
  request.components = kRgb;
  const std::string samples = RenderPageArea(document, page, request);
  return {EncodePngRgb(samples, request.width, request.height), request.width, request.height};
}

// Packs three bytes into 24 bits and writes them as four digits of six bits, with '=' for a digit
// that has no input byte. The two bytes "Ma" (0x4D 0x61) make the group 0x4D6100, whose digits 19,
// 22 and 4 give "TWE=".
std::string Base64(const std::string& bytes) {
  static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    // The cast to uint8_t keeps a byte of 0x80 or more from being sign-extended over the rest of
    // the group.
    uint32_t group = static_cast<uint8_t>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) group |= static_cast<uint8_t>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) group |= static_cast<uint8_t>(bytes[i + 2]);
    text += kDigits[(group >> 18) & 63];
    text += kDigits[(group >> 12) & 63];
    text += i + 1 < bytes.size() ? kDigits[(group >> 6) & 63] : '=';
    text += i + 2 < bytes.size() ? kDigits[group & 63] : '=';
  }
  return text;
}

/// An SVG document of the area's size in points that shows the picture over it.
std::string SvgOf(const Picture& picture, const Box& box) {
  const std::string w = std::to_string(box.right - box.left);
  const std::string h = std::to_string(box.top - box.bottom);
  // The viewBox has the same numbers as the size in points, so one SVG user unit is one point and
  // the image fills the document whatever its pixel size.
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "pt\" height=\"" + h +
         "pt\" viewBox=\"0 0 " + w + " " + h + "\"><image width=\"" + w + "\" height=\"" + h +
         "\" href=\"data:image/png;base64," + Base64(picture.png) + "\"/></svg>";
}

NodeId EmbeddedFileSpec(Document& document, const std::string& bytes, const std::string& subtype,
                        const std::string& name) {
  ObjectStore& objects = document.Objects();
  const NodeId stream = objects.NewStream(bytes);
  objects.Put(stream, "Type", objects.NewName("EmbeddedFile"));
  objects.Put(stream, "Subtype", objects.NewName(subtype));
  // PDF requires streams to be indirect objects. This also lets F and UF below refer to one stream
  // instead of holding two.
  objects.MakeIndirect(stream);
  const NodeId files = objects.NewDictionary();
  objects.Put(files, "F", stream);
  objects.Put(files, "UF", stream);
  const NodeId spec = objects.NewDictionary();
  objects.Put(spec, "Type", objects.NewName("Filespec"));
  objects.Put(spec, "F", objects.NewString(name));
  objects.Put(spec, "UF", objects.NewString(name));
  objects.Put(spec, "EF", files);
  objects.MakeIndirect(spec);
  return spec;
}

}  // namespace

NodeId NewSvgAlternate(Document& document, NodeId element, const std::string& name) {
  ShownArea area;
  CollectArea(document, element, area);
  const Picture picture = RenderArea(document, area.page, area.box);
  // No picture means nothing was shown, and returning here keeps an empty file specification out
  // of the store.
  if (picture.png.empty()) return kNullNode;
  return EmbeddedFileSpec(document, SvgOf(picture, area.box), "image/svg+xml", name);
}

NodeId NewPngAlternate(Document& document, PageObjectId container, NodeId page, const std::string& name) {
  const Box box = ObjectBounds(document.Contents(), document.Objects(), container);
  const Picture picture = RenderArea(document, page, box);
  if (picture.png.empty()) return kNullNode;
  return EmbeddedFileSpec(document, picture.png, "image/png", name);
}

void LabelAlternate(Document& document, NodeId alternate, const std::string& relationship) {
  ObjectStore& objects = document.Objects();
  objects.Put(alternate, "AFRelationship", objects.NewName(relationship));
}

void AttachAlternate(Document& document, NodeId element, NodeId alternate) {
  ObjectStore& objects = document.Objects();
  NodeId files = objects.Get(element, "AF");
  // The array is created when the first alternate is attached; later ones are appended to it in
  // the order of the calls.
  if (objects.KindOf(files) != Kind::kArray) {
    files = objects.NewArray();
    objects.Put(element, "AF", files);
  }
  objects.Append(files, alternate);
}

}  // namespace standins::pdflib
