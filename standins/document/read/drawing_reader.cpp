/*
 * Turns one drawing element, DrawingML or VML, into a Shape of the document, with its members when
 * it is a group or canvas. ReadDrawnObject picks the format; each path creates the shape, keeps
 * its source markup, reads name, size and placement, and then settles the kind from the content
 * found. Groups recurse up to a fixed depth, and text-box content goes back to the caller through
 * the readTextBox callback. Pictures and charts are resolved through the relationships of the part
 * being read, and boxes that belong to a chain are noted in the context for joining later.
 */
#include "standins/document/read/drawing_reader.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "standins/document/model/document.h"
#include "standins/document/package/limits.h"
#include "standins/document/package/part_store.h"
#include "standins/document/read/alternate_content.h"
#include "standins/document/read/kept_xml.h"
#include "standins/document/read/read_context.h"
#include "standins/document/read/relative_placement.h"
#include "standins/document/read/vml_points.h"
#include "standins/document/read/vml_style.h"
#include "standins/document/read/xml_values.h"

namespace standins::document {
namespace {

using xml::Attr;

constexpr std::string_view kPictureUri = "http://schemas.openxmlformats.org/drawingml/2006/picture";
// Both formats read the members of sixteen groups inside one another. A seventeenth DrawingML
// group is still a Group, but has no members.
constexpr int32_t kGroupNesting = 16;

// Holds references alone, so it must not outlive the call that builds it. Relationship ids have
// meaning only within `part`, which is why it travels with the context.
struct Reader {
  ReadContext& context;
  const std::string& part;
  const TextBoxReader& readTextBox;

  /// Points the shape at its image part, or at the address of a linked picture (never fetched).
  void ReadBlip(const pugi::xml_node& blip, Shape& shape) {
    // The first id that resolves wins, so an embedded image is preferred to a linked one. Empty or
    // unknown ids fall through: with an empty r:embed and an r:link to an external target,
    // linkedTarget is set and imagePart stays as it was. The list serves a:blip and v:imagedata
    // alike.
    for (const char* attribute : {"r:embed", "r:link", "r:id", "o:relid"}) {
      const std::string_view id = Attr(blip, attribute);
      if (id.empty()) continue;
      const Relationship* relationship = context.parts.ById(part, id);
      if (!relationship) continue;
      if (relationship->external) {
        shape.linkedTarget = xml::Utf16(relationship->target);
      } else {
        shape.imagePart = relationship->target;
      }
      return;
    }
  }

  void ReadChartPart(const pugi::xml_node& chart, Shape& shape) {
    const Relationship* relationship = context.parts.ById(part, Attr(chart, "r:id"));
    // An external chart leaves chartPart empty, which sends ReadChartPicture straight to the
    // fallback.
    if (relationship != nullptr && !relationship->external) shape.chartPart = relationship->target;
  }

  /// The picture an mc:AlternateContent offers in place of the drawing that its chosen branch
  /// holds: the first picture of its mc:Fallback.
  void ReadFallbackPicture(const pugi::xml_node& drawing, Shape& shape) {
    const pugi::xml_node branch = drawing.parent();
    // Applies only when the drawing is a direct child of mc:Choice; the fallback is then a sibling
    // of that branch.
    if (std::string_view(branch.name()) != "mc:Choice") return;
    const pugi::xml_node fallback = branch.parent().child("mc:Fallback");
    const pugi::xml_node picture = fallback.find_node([](const pugi::xml_node& node) {
      const std::string_view name = node.name();
      return name == "a:blip" || name == "v:imagedata";
    });
    if (!picture) return;
    // Read into a scratch shape so that just the image part is taken over; a linked address in the
    // fallback is dropped.
    Shape found;
    ReadBlip(picture, found);
    shape.imagePart = found.imagePart;
  }

  /// A picture of the chart that its part holds beside its data, else the fallback picture of the
  /// markup around it.
  void ReadChartPicture(const pugi::xml_node& drawing, Shape& shape) {
    if (!shape.chartPart.empty()) {
      // The relationship is looked up from the chart's own part, not from the part that holds the
      // drawing.
      const Relationship* image = context.parts.FirstOfType(shape.chartPart, "image");
      if (image != nullptr && !image->external) {
        shape.imagePart = image->target;
        return;
      }
    }
    ReadFallbackPicture(drawing, shape);
  }

  // Overwrites id, name, texts and the hidden flag together. Callers that read an inner element
  // therefore first check that the shape has no name yet, so that the properties of the drawing
  // itself win.
  void ReadProperties(const pugi::xml_node& docPr, Shape& shape) {
    if (!docPr) return;
    shape.id = xml::Integer(Attr(docPr, "id")).value_or(0);
    shape.name = xml::Text(docPr, "name");
    shape.alternativeText = xml::Text(docPr, "descr");
    shape.title = xml::Text(docPr, "title");
    const std::string_view hidden = Attr(docPr, "hidden");
    shape.hidden = hidden == "1" || hidden == "true";
    ReadClickLink(docPr.child("a:hlinkClick"), shape);
  }

  void ReadClickLink(const pugi::xml_node& click, Shape& shape) {
    if (!click) return;
    SetClickLink(context.document.ExternalTarget(part, Attr(click, "r:id")), xml::Text(click, "tooltip"),
                 shape);
  }

  /// A target of "#place" names a bookmark; "address#place" names both, as a link field does.
  static void SetClickLink(const std::u16string& target, std::u16string screenTip, Shape& shape) {
    ShapeLink link;
    // The split is at the first hash: "a.htm#top" gives "a.htm" and "top", "#top" gives an empty
    // address, and "a#b#c" gives "a" and "b#c". Without a hash, npos makes the first substr take
    // the whole target.
    const size_t hash = target.find(u'#');
    link.address = target.substr(0, hash);
    if (hash != std::u16string::npos) link.subAddress = target.substr(hash + 1);
    link.screenTip = std::move(screenTip);
    // A screen tip alone makes no link, and a link set earlier is then left in place.
    if (!link.address.empty() || !link.subAddress.empty()) shape.link = std::move(link);
  }

  /// Keeps a box that names a chain of linked boxes, to be joined with the others of its chain.
  void NoteChainLink(const pugi::xml_node& box, int32_t sequence, Shape& shape) {
    const std::optional<int32_t> chain = xml::Int32(Attr(box, "id"));
    // A negative sequence is the caller's sign for a missing or unreadable number; such a box
    // joins no chain.
    if (!chain || sequence < 0) return;
    // The entry keeps a raw pointer until the chains are joined, so the shape must stay at its
    // address. Group members meet this because each is allocated on its own and their vector moves
    // just the owning pointers.
    context.linkedTextBoxes.push_back(LinkedTextBox{part, *chain, sequence, &shape});
  }

  /// A shape of a group or canvas, or the graphic of an inline or anchored drawing.
  void ReadGraphicObject(const pugi::xml_node& object, Shape& shape, int32_t depth) {
    // The element name decides the kind, and a name not matched below leaves the kind unchanged,
    // which ReadDrawingMl relies on for its own fallback.
    const std::string_view name = object.name();
    if (name == "pic:pic") {
      shape.kind = ShapeKind::Picture;
      ReadBlip(object.child("pic:blipFill").child("a:blip"), shape);
      const pugi::xml_node pictureProperties = object.child("pic:nvPicPr").child("pic:cNvPr");
      if (shape.name.empty()) ReadProperties(pictureProperties, shape);
      // Some writers put a picture's click link on the picture alone, not on the drawing.
      if (!shape.link) ReadClickLink(pictureProperties.child("a:hlinkClick"), shape);
    } else if (name == "wps:wsp") {
      const pugi::xml_node box = object.child("wps:txbx");
      const pugi::xml_node content = box.child("w:txbxContent");
      const pugi::xml_node continuation = object.child("wps:linkedTxbx");
      // A box that only continues a chain has no content of its own but still counts as a text
      // box.
      shape.kind = content || continuation ? ShapeKind::TextBox : ShapeKind::Shape;
      if (content) readTextBox(content, shape);
      // The box that holds the text takes place 0 in its chain; a continuation takes its seq, so
      // seq 2 is noted as 2. A missing seq becomes -1 and is turned away by NoteChainLink.
      if (content) NoteChainLink(box, 0, shape);
      if (continuation)
        NoteChainLink(continuation, xml::Int32(Attr(continuation, "seq")).value_or(-1), shape);
      if (shape.name.empty()) ReadProperties(object.child("wps:cNvPr"), shape);
    } else if (name == "wpg:wgp" || name == "wpg:grpSp" || name == "wpc:wpc") {
      shape.kind = name == "wpc:wpc" ? ShapeKind::Canvas : ShapeKind::Group;
      if (shape.name.empty()) ReadProperties(object.child("wpg:cNvPr"), shape);
      // The depth grows by one per group: the outermost calls with 1, a group inside it with 2.
      ReadMembers(object, shape, depth + 1);
    } else if (name == "c:chart") {
      shape.kind = ShapeKind::Chart;
      ReadChartPart(object, shape);
    } else if (name.substr(0, 4) == "dgm:") {
      shape.kind = ShapeKind::Diagram;
    }
  }

  void ReadMembers(const pugi::xml_node& group, Shape& shape, int32_t depth) {
    if (depth > kGroupNesting) return;
    for (const pugi::xml_node& child : group.children()) {
      const std::string_view name = child.name();
      // Other children, such as the group's own properties, are not members.
      if (name != "pic:pic" && name != "wps:wsp" && name != "wpg:grpSp" && name != "wpg:wgp") continue;
      // The group owns its members, so they are made here and not through NewShape, but their
      // identities come from the same document. The member points back at its group without owning
      // it.
      auto member = std::make_unique<Shape>();
      member->identity = context.document.NewShapeIdentity();
      member->group = &shape;
      member->isInline = false;
      // A member's own element holds its geometry, fill and outline.
      member->source = context.kept.Whole(child);
      ReadGraphicObject(child, *member, depth);
      shape.members.push_back(std::move(member));
    }
  }

  void ReadAnchorPlacement(const pugi::xml_node& anchor, Shape& shape) {
    // A missing attribute reads as empty, so the tests are written around the defaults: behindText
    // is false unless stated, while allowOverlap and layoutInCell are true unless denied.
    shape.behindText = Attr(anchor, "behindDoc") == "1" || Attr(anchor, "behindDoc") == "true";
    shape.allowOverlap = Attr(anchor, "allowOverlap") != "0" && Attr(anchor, "allowOverlap") != "false";
    shape.layoutInCell = Attr(anchor, "layoutInCell") != "0" && Attr(anchor, "layoutInCell") != "false";
    shape.zOrder = xml::Integer(Attr(anchor, "relativeHeight")).value_or(0);
    shape.wrap.distanceTopEmu = xml::Emu(Attr(anchor, "distT")).value_or(0);
    shape.wrap.distanceBottomEmu = xml::Emu(Attr(anchor, "distB")).value_or(0);
    shape.wrap.distanceLeftEmu = xml::Emu(Attr(anchor, "distL")).value_or(0);
    shape.wrap.distanceRightEmu = xml::Emu(Attr(anchor, "distR")).value_or(0);
    const pugi::xml_node h = AnchorChild(anchor, "wp:positionH"), v = AnchorChild(anchor, "wp:positionV");
    shape.position.horizontalFrom = Attr(h, "relativeFrom");
    shape.position.verticalFrom = Attr(v, "relativeFrom");
    // Offsets get no default, unlike the distances above, so an anchor placed by alignment can be
    // told from one with an offset of 0.
    shape.position.horizontalOffsetEmu = xml::Emu(h.child("wp:posOffset").text().get());
    shape.position.verticalOffsetEmu = xml::Emu(v.child("wp:posOffset").text().get());
    shape.position.horizontalAlign = h.child("wp:align").text().get();
    shape.position.verticalAlign = v.child("wp:align").text().get();
    ReadDrawingRelativePlacement(anchor, shape);
    for (const pugi::xml_node& child : anchor.children()) {
      const std::string_view name = child.name();
      if (name.substr(0, 7) != "wp:wrap") continue;
      // Drops the seven characters of "wp:wrap" and lowers the first letter: "wp:wrapTopAndBottom"
      // becomes "topAndBottom". The arithmetic expects a capital there, and the empty check guards
      // type[0].
      std::string type(name.substr(7));
      if (!type.empty()) type[0] = static_cast<char>(type[0] - 'A' + 'a');
      shape.wrap.type = type;
      shape.wrap.side = Attr(child, "wrapText");
    }
  }

  Shape* ReadDrawingMl(const pugi::xml_node& drawing) {
    pugi::xml_node placement = drawing.child("wp:inline");
    const bool isInline = static_cast<bool>(placement);
    if (!placement) placement = drawing.child("wp:anchor");
    // Tested before NewShape, so a drawing without a placement adds no shape to the document.
    if (!placement) return nullptr;
    Shape& shape = context.document.NewShape();
    shape.source = context.kept.Whole(drawing);
    shape.isInline = isInline;
    // Missing or unreadable sizes become 0, and negative ones are raised to 0.
    shape.widthEmu = std::max<int64_t>(0, xml::Emu(Attr(placement.child("wp:extent"), "cx")).value_or(0));
    shape.heightEmu = std::max<int64_t>(0, xml::Emu(Attr(placement.child("wp:extent"), "cy")).value_or(0));
    // Read before the graphic, because the inner readers take a name from their own element only
    // when this one gave none.
    ReadProperties(placement.child("wp:docPr"), shape);
    if (!isInline) ReadAnchorPlacement(placement, shape);
    const pugi::xml_node data = placement.child("a:graphic").child("a:graphicData");
    for (const pugi::xml_node& object : data.children()) {
      if (object.type() == pugi::node_element) ReadGraphicObject(object, shape, 0);
    }
    // Covers picture data in which no known object element was found.
    if (shape.kind == ShapeKind::Other && std::string_view(Attr(data, "uri")) == kPictureUri) {
      shape.kind = ShapeKind::Picture;
    }
    // Waits until the objects are read, since it needs chartPart.
    if (shape.kind == ShapeKind::Chart) ReadChartPicture(drawing, shape);
    return &shape;
  }

  /// A line, curve or polyline stands where its points lie, from the position its style gives.
  static void ApplyVmlPointFrame(const pugi::xml_node& element, Shape& shape) {
    if (!IsVmlPointShape(element)) return;
    // Without bounds the frame that the style gave stays.
    const std::optional<VmlBounds> bounds = BoundsOf(VmlOutlinePoints(element));
    if (!bounds) return;
    // Converting a double beyond the range of int64_t is undefined, so the value is limited before
    // the cast.
    const auto clamped = [](double emu) {
      const double largest = static_cast<double>(xml::kLargestEmu);
      return static_cast<int64_t>(std::clamp(emu, -largest, largest));
    };
    auto& position = shape.position;
    // The bounds shift the position but replace the size: an offset of 914400 with points starting
    // at 457200 gives 1371600, whatever width the style named. An unset offset counts as 0.
    position.horizontalOffsetEmu = clamped(position.horizontalOffsetEmu.value_or(0) + bounds->x);
    position.verticalOffsetEmu = clamped(position.verticalOffsetEmu.value_or(0) + bounds->y);
    shape.widthEmu = clamped(bounds->width);
    shape.heightEmu = clamped(bounds->height);
  }

  void ReadVmlElement(const pugi::xml_node& element, Shape& shape, int32_t depth) {
    const std::string_view name = element.name();
    shape.name = xml::Text(element, "id");
    shape.alternativeText = xml::Text(element, "alt");
    // The style must be applied before the point frame, which adds to the offsets already set.
    // Group members skip the relative placement and the point frame.
    ApplyVmlStyle(Attr(element, "style"), shape);
    if (shape.group == nullptr) ReadVmlRelativePlacement(Attr(element, "style"), shape);
    if (shape.group == nullptr) ApplyVmlPointFrame(element, shape);
    SetClickLink(xml::Text(element, "href"), xml::Text(element, "title"), shape);
    if (const pugi::xml_node image = element.child("v:imagedata")) {
      shape.kind = ShapeKind::Picture;
      ReadBlip(image, shape);
      shape.title = xml::Text(image, "o:title");
    }
    if (const pugi::xml_node path = element.child("v:textpath")) shape.textPath = xml::Text(path, "string");
    // The same names as DrawingML's wrap elements: square, tight, through, topAndBottom, none.
    if (const pugi::xml_node wrap = element.child("w10:wrap")) {
      shape.wrap.type = Attr(wrap, "type");
      shape.wrap.side = Attr(wrap, "side");
    }
    if (const pugi::xml_node content = element.child("v:textbox").child("w:txbxContent")) {
      // Comes after the image test, so an element with both is a text box that keeps its
      // imagePart.
      shape.kind = ShapeKind::TextBox;
      readTextBox(content, shape);
    }
    // The outermost element has depth 0, so depths 0 to 15 are opened. A group at depth 16 is not,
    // and as a member it keeps the kind Shape unless an image or text box changed it.
    if (name == "v:group" && depth < kGroupNesting) {
      shape.kind = ShapeKind::Group;
      for (const pugi::xml_node& child : element.children()) {
        const std::string_view childName = child.name();
        // v:shapetype defines a form for other shapes to refer to and is not drawn itself.
        if (childName.substr(0, 2) != "v:" || childName == "v:shapetype") continue;
        auto member = std::make_unique<Shape>();
        member->identity = context.document.NewShapeIdentity();
        member->markup = ShapeMarkup::Vml;
        member->group = &shape;
        member->isInline = false;
        member->kind = ShapeKind::Shape;
        // A member's own element holds its place in the group, its geometry, fill and outline.
        member->source = context.kept.Whole(child);
        ReadVmlElement(child, *member, depth + 1);
        shape.members.push_back(std::move(member));
      }
    } else if (shape.kind == ShapeKind::Other) {
      // Reached by outermost elements that nothing above has classified; members start out as
      // Shape.
      shape.kind = ShapeKind::Shape;
    }
  }

  Shape* ReadVml(const pugi::xml_node& pict) {
    for (const pugi::xml_node& element : pict.children()) {
      const std::string_view name = element.name();
      // The first v: element that is not a shapetype becomes the shape, and the loop returns
      // there, so later siblings are not read.
      if (name.substr(0, 2) != "v:" || name == "v:shapetype") continue;
      Shape& shape = context.document.NewShape();
      shape.source = context.kept.Whole(pict);
      shape.markup = ShapeMarkup::Vml;
      ReadVmlElement(element, shape, 0);
      // Set last, because the preview image of an embedded object has made the shape a Picture by
      // now; its imagePart remains.
      if (std::string_view(pict.name()) == "w:object") shape.kind = ShapeKind::Ole;
      return &shape;
    }
    return nullptr;
  }
};

}  // namespace

// Nodes other than w:drawing are read as VML, which covers w:pict and w:object. The result is null
// when there is nothing to draw, so callers must test it; otherwise it points at the shape that
// NewShape gave, which the caller does not own.
Shape* ReadDrawnObject(ReadContext& context, const std::string& partName, const pugi::xml_node& node,
                       const TextBoxReader& readTextBox) {
  Reader reader{context, partName, readTextBox};
  if (std::string_view(node.name()) == "w:drawing") return reader.ReadDrawingMl(node);
  return reader.ReadVml(node);
}

}  // namespace standins::document
