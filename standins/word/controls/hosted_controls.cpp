/*
 * Links inline shapes to the control objects they host. Reading goes from the shape's w:control
 * element through its relationship id to the ActiveX part, then through the class id in that part
 * to a factory. The resulting object is cached by shape address, so that later calls meet the same
 * state. Inserting builds the same chain from the other end: part, relationship, element, then
 * shape. Parts and relationships added since loading live in the model's additions, so lookups
 * consult those as well as the loaded package.
 */
#include "standins/word/controls/hosted_controls.h"

#include <map>
#include <optional>

#include <pugixml.hpp>

#include "platform/com/class_factory.h"
#include "platform/controls/player_control.h"
#include "platform/controls/three_d_control.h"
#include "platform/win/text.h"
#include "standins/document/model/document.h"
#include "standins/document/model/shape.h"
#include "standins/document/model/story.h"
#include "standins/document/package/part_name.h"
#include "standins/document/package/part_store.h"
#include "standins/word/controls/control_classes.h"
#include "standins/word/core/errors.h"
#include "standins/word/document/document_state.h"

namespace standins::word {
namespace {

constexpr std::string_view kActiveXFolder = "word/activeX/activeX";

/// A control object, kept while its document is open so that every read meets the same state.
struct HostedEntry {
  // Weak, so that the cache does not keep a document alive; HostedControlOf drops the entry once
  // the document is gone or closed.
  std::weak_ptr<DocumentState> document;
  com::Ptr<com::IDispatch> control;
};

// The key is the shape's address, so a shape must stay at one address for as long as its entry is
// to be found.
std::map<const document::Shape*, HostedEntry>& Hosted() {
  static std::map<const document::Shape*, HostedEntry> hosted;
  return hosted;
}

/// The relationship id of the shape's w:control element; empty when it has none.
std::string ControlRelationshipOf(const document::Shape& shape) {
  if (!shape.source || shape.kind != document::ShapeKind::Ole) return {};
  // The search covers all descendants, because the w:control element sits beside the VML frame
  // inside w:object and is not the source node itself.
  const pugi::xml_node control =
      pugi::xml_node(shape.source.Node()).find_node([](const pugi::xml_node& node) {
        return std::string_view(node.name()) == "w:control";
      });
  return control ? control.attribute("r:id").value() : std::string();
}

/// The ActiveX part the shape's control persists in; empty when there is none.
std::string ControlPartOf(document::Document& model, const document::Shape& shape) {
  const std::string id = ControlRelationshipOf(shape);
  if (id.empty()) return {};
  document::PartStore& parts = model.Parts();
  // Relationships of the loaded package come first. An external one names no part in the package,
  // so it is passed over.
  if (const document::Relationship* related = parts.ById(parts.MainPart(), id); related && !related->external)
    return related->target;
  // A control inserted in this session has its relationship only here. Its target is relative to
  // the main part, so it must be resolved before it can serve as a part name.
  for (const auto& added : model.Additions().Relationships())
    if (added.id == id)
      return document::ResolvePartName(parts.MainPart(), added.target).value_or(std::string());
  return {};
}

std::optional<ControlProperties> PersistedProperties(document::Document& model, const std::string& partName) {
  // The additions must be asked first: ControlSite::Persist writes there, and the package's own
  // copy may still hold the properties from before a change.
  if (const document::AddedPart* added = model.Additions().Part(partName))
    return ParseActiveXPart(added->bytes);
  const std::optional<std::string> bytes = model.Parts().Bytes(partName);
  return bytes ? ParseActiveXPart(*bytes) : std::nullopt;
}

com::Ptr<com::IDispatch> ReadControl(const std::shared_ptr<DocumentState>& document,
                                     const document::Shape& shape) {
  document::Document& model = document->Model();
  const std::string partName = ControlPartOf(model, shape);
  if (partName.empty()) return nullptr;
  std::optional<ControlProperties> properties = PersistedProperties(model, partName);
  if (!properties) return nullptr;
  // An unknown class gives null, just as a missing or unreadable part does, so callers see one
  // result for "no control here".
  const ControlClass* known = ControlClassOf(properties->classId);
  if (known == nullptr) return nullptr;
  return known->make(ControlSite(document, partName), std::move(*properties));
}

// std::to_string writes six decimals, so 240.0 starts as "240.000000". Dropping the trailing zeros
// leaves "240.", dropping the point leaves "240", and the result is "240pt". A size of 100 keeps
// its own zeros because the search stops at the point.
std::string PointsText(double points) {
  std::string text = std::to_string(points);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text + "pt";
}

/// The element of a control as the file keeps it: a VML frame and the control's part.
pugi::xml_node ControlElement(document::Document& model, const ControlClass& known, const std::string& id,
                              const std::u16string& name, int64_t shapeNumber) {
  // The tree comes from the model's part store, not from a local variable, because the returned
  // node is only a handle into it and must stay valid after this function returns.
  pugi::xml_document& tree = model.Parts().NewXml();
  pugi::xml_node object = tree.append_child("w:object");
  object.append_attribute("xmlns:v").set_value("urn:schemas-microsoft-com:vml");
  object.append_attribute("xmlns:o").set_value("urn:schemas-microsoft-com:office:office");
  object.append_attribute("xmlns:r").set_value(
      "http://schemas.openxmlformats.org/officeDocument/2006/relationships");
  // The frame and the w:control element are tied together by this id, so both must carry the same
  // text.
  const std::string shapeId = "_x0000_i" + std::to_string(shapeNumber);
  pugi::xml_node frame = object.append_child("v:shape");
  frame.append_attribute("id").set_value(shapeId.c_str());
  frame.append_attribute("type").set_value("#_x0000_t75");
  frame.append_attribute("style").set_value(
      ("width:" + PointsText(known.width) + ";height:" + PointsText(known.height)).c_str());
  frame.append_attribute("o:ole").set_value("");
  pugi::xml_node control = object.append_child("w:control");
  control.append_attribute("r:id").set_value(id.c_str());
  control.append_attribute("w:name").set_value(win::Utf16ToUtf8(name).c_str());
  control.append_attribute("w:shapeid").set_value(shapeId.c_str());
  return object;
}

/// The part name relative to the main part's folder.
std::string RelativeToMain(const std::string& mainPart, const std::string& partName) {
  // With main part "word/document.xml" the folder is "word/", and "word/activeX/activeX1.xml"
  // becomes "activeX/activeX1.xml". A part outside that folder gets a leading slash, which makes
  // the target absolute within the package. A main part without a folder leaves the name
  // unchanged.
  const size_t slash = mainPart.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : mainPart.substr(0, slash + 1);
  return partName.starts_with(folder) ? partName.substr(folder.size()) : "/" + partName;
}

}  // namespace

// Reads the part afresh and creates no control, so asking for the ProgID adds nothing to the
// cache.
std::u16string HostedControlProgId(DocumentState& document, const document::Shape& shape) {
  document::Document& model = document.Model();
  const std::string partName = ControlPartOf(model, shape);
  if (partName.empty()) return {};
  const std::optional<ControlProperties> properties = PersistedProperties(model, partName);
  const ControlClass* known = properties ? ControlClassOf(properties->classId) : nullptr;
  return known ? std::u16string(known->progId) : std::u16string();
}

com::Ptr<com::IDispatch> HostedControlOf(const std::shared_ptr<DocumentState>& document,
                                         const document::Shape& shape) {
  // Stale entries go before the lookup: once a document's shapes are freed, a new shape can get an
  // old address and would otherwise be handed the old control.
  std::erase_if(Hosted(), [](const auto& entry) {
    const auto owner = entry.second.document.lock();
    return !owner || owner->Closed();
  });
  auto& hosted = Hosted();
  if (const auto found = hosted.find(&shape); found != hosted.end()) return found->second.control;
  com::Ptr<com::IDispatch> control = ReadControl(document, shape);
  // Only a real control is cached; after a null result the next call reads the part again.
  if (control) hosted[&shape] = {document, control};
  return control;
}

document::Shape& InsertHostedControl(const std::shared_ptr<DocumentState>& document, document::Story& story,
                                     int32_t position, std::u16string_view progId) {
  const ControlClass* known = ControlClassOf(progId);
  // Checked before the model is touched, so an unknown class leaves no stray part or relationship
  // behind.
  if (known == nullptr) Fail(com::REGDB_E_CLASSNOTREG, "the control's class is not installed");
  document::Document& model = document->Model();
  const std::string partName = model.Additions().FreePartName(model.Parts(), kActiveXFolder, ".xml");
  // The part holds the class id with no values yet, which is enough for HostedControlOf to create
  // the control.
  model.Additions().PutPart(partName, kActiveXContentType, SerialiseActiveXPart({known->classId, {}}));
  const std::string id = model.Additions().RelateFromMain(model.Parts(), kControlRelationshipType,
                                                          RelativeToMain(model.Parts().MainPart(), partName));
  document::Shape& shape = model.NewShape();
  shape.kind = document::ShapeKind::Ole;
  shape.markup = document::ShapeMarkup::Vml;
  // The list size feeds both the number and the name: with a size of 3 the id is 1027, the frame's
  // id ends in i1027 and the name ends in 3.
  shape.id = static_cast<int64_t>(model.ShapeList().size()) + 1024;
  shape.name = std::u16string(known->namePrefix) + win::Utf8ToUtf16(std::to_string(model.ShapeList().size()));
  // The model keeps sizes in EMU, 12,700 to the point, so a width of 240 points becomes 3,048,000.
  // The element's style states the same size in points.
  shape.widthEmu = static_cast<int64_t>(known->width * document::kEmuPerPoint);
  shape.heightEmu = static_cast<int64_t>(known->height * document::kEmuPerPoint);
  // Needs the relationship id, name and number set above, as the element repeats them.
  shape.source = document::RawXml(ControlElement(model, *known, id, shape.name, shape.id).internal_object());
  document->Editor().InsertInlineShape(story, position, shape);
  return shape;
}

void RegisterControlClasses() {
  for (const std::u16string_view progId : {::controls::kPlayerProgId, ::controls::k3DControlClass}) {
    const ControlClass* known = ControlClassOf(progId);
    // The lambda keeps the table entry's pointer, which outlives every call since the class table
    // is static.
    com::RegisterClassFactory(progId, known->classId, [known] {
      // The empty site makes Persist do nothing, so these instances hold their properties in
      // memory only.
      com::Ptr<com::IDispatch> control = known->make(ControlSite(), {known->classId, {}});
      return com::Ptr<com::IUnknown>(static_cast<com::IUnknown*>(control.Get()));
    });
  }
}

}  // namespace standins::word
