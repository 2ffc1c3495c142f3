// Inline shapes that the object model adds and resizes: embedded controls.
#include <pugixml.hpp>

#include <cmath>
#include <string>

#include "standins/document/edit/change.h"
#include "standins/document/model/document.h"
#include "standins/document/model/paragraph.h"
#include "standins/document/model/shape.h"
#include "standins/word/controls/hosted_controls.h"
#include "standins/word/core/errors.h"
#include "standins/word/document/document_state.h"
#include "standins/word/shapes/shapes.h"

namespace standins::word {
namespace {

/// The VML frame of an embedded object's element.
pugi::xml_node FrameOf(const document::Shape& shape) {
  // A shape without source markup gives a null node. Callers test the result or read through it,
  // since pugixml answers lookups on a null node with empty values.
  if (!shape.source) return {};
  return pugi::xml_node(shape.source.Node()).find_node([](const pugi::xml_node& node) {
    return std::string_view(node.name()) == "v:shape";
  });
}

// Rounds to hundredths and drops the padding that std::to_string adds: 12.5 becomes "12.500000",
// then "12.5", and returns as "12.5pt".
std::string PointsText(double points) {
  std::string text = std::to_string(std::round(points * 100.0) / 100.0);
  text.erase(text.find_last_not_of('0') + 1);
  // A whole number is left with a bare point once its zeros are gone: 36 gives "36." here, then
  // "36pt".
  if (text.back() == '.') text.pop_back();
  return text + "pt";
}

/// Replaces one declaration of a VML style ("width:10pt;height:5pt").
std::string WithStyleValue(std::string style, std::string_view name, const std::string& value) {
  std::string result;
  size_t start = 0;
  bool replaced = false;
  // Each pass takes the text up to the next semicolon, or to the end of the style. As start moves
  // to end + 1, the pass that reaches the end is the last, and an empty style still gets one pass.
  while (start <= style.size()) {
    const size_t end = std::min(style.find(';', start), style.size());
    const std::string declaration = style.substr(start, end - start);
    const bool same = declaration.substr(0, declaration.find(':')) == name;
    // Empty declarations are dropped, so a trailing semicolon does not end up doubled. Other
    // declarations keep their order and text.
    if (!declaration.empty())
      result += (result.empty() ? "" : ";") + (same ? std::string(name) + ":" + value : declaration);
    replaced = replaced || same;
    start = end + 1;
  }
  // A name not found goes at the end: setting height to 5pt in "width:10pt;" gives
  // "width:10pt;height:5pt".
  if (!replaced) result += (result.empty() ? "" : ";") + std::string(name) + ":" + value;
  return result;
}

void Resize(DocumentState& document, document::Shape& shape, std::string_view side, double points) {
  // The finite test comes first because NaN would pass both comparisons and reach llround. The
  // largest size accepted is 22 * 72 = 1584 points.
  if (!std::isfinite(points) || points <= 0 || points > 22 * 72) Fail(com::E_INVALIDARG, "no such size");
  (side == "width" ? shape.widthEmu : shape.heightEmu) = std::llround(points * document::kEmuPerPoint);
  // The size is held twice, in EMU on the model and as text in the VML style, and both must change
  // together. A shape without a VML frame has only the model's size.
  if (pugi::xml_node frame = FrameOf(shape)) {
    pugi::xml_attribute style = frame.attribute("style");
    if (!style) style = frame.append_attribute("style");
    style.set_value(WithStyleValue(style.value(), side, PointsText(points)).c_str());
  }
  // Sent last, so that listeners find the model and the markup already agreeing. The shape needs a
  // home paragraph here.
  document.Model().Notify({document::ChangeKind::Object, shape.home->GetStory(), shape.home, true});
}

}  // namespace

void ShapeFace::SetWidth(double points) { Resize(State(), Live(), "width", points); }
void ShapeFace::SetHeight(double points) { Resize(State(), Live(), "height", points); }

// Returns -1 for locked and 0 otherwise, including when the frame, the lock element or its
// attribute is absent.
int32_t ShapeFace::LockAspectRatio() {
  const pugi::xml_node lock = FrameOf(Live()).child("o:lock");
  return std::string_view(lock.attribute("aspectratio").value()) == "t" ? -1 : 0;
}

// Any nonzero value locks, not just -1.
void ShapeFace::SetLockAspectRatio(int32_t locked) {
  pugi::xml_node frame = FrameOf(Live());
  if (!frame) Fail(kCommandFailed, "the shape cannot lock its proportions");
  pugi::xml_node lock = frame.child("o:lock");
  if (!lock) {
    lock = frame.append_child("o:lock");
    lock.append_attribute("v:ext").set_value("edit");
  }
  pugi::xml_attribute ratio = lock.attribute("aspectratio");
  if (!ratio) ratio = lock.append_attribute("aspectratio");
  ratio.set_value(locked != 0 ? "t" : "f");
  State().Model().SetSaved(false);
}

com::Ptr<com::IDispatch> InlineShapes::AddOLEObject(std::optional<std::u16string> classType,
                                                    std::optional<std::u16string> fileName,
                                                    std::optional<int32_t> linkToFile, std::optional<int32_t>,
                                                    std::optional<std::u16string>, std::optional<int32_t>,
                                                    std::optional<std::u16string>,
                                                    std::optional<com::Ptr<com::IDispatch>> range) {
  // An empty file name and a zero link flag count as not given, but a range is refused whenever it
  // is passed, even a null one. The unnamed arguments are ignored.
  if (!classType || (fileName && !fileName->empty()) || linkToFile.value_or(0) != 0 || range)
    Fail(kCommandFailed, "only a new control of a class can be embedded here");
  return InsertControl(*classType);
}

com::Ptr<com::IDispatch> InlineShapes::AddOLEControl(std::u16string classType,
                                                     std::optional<com::Ptr<com::IDispatch>> range) {
  if (range) Fail(kCommandFailed, "a control goes at the collection's place");
  return InsertControl(classType);
}

com::Ptr<com::IDispatch> InlineShapes::InsertControl(std::u16string_view classType) {
  if (story_ == nullptr) Fail(kCommandFailed, "this collection takes no new shapes");
  State();
  document::Shape& shape = InsertHostedControl(Shared(), *story_, insertAt_, classType);
  // The collection stores a pointer to the shape, not a copy, and lists the new control first.
  shapes_.insert(shapes_.begin(), &shape);
  return com::Make<InlineShape>(Shared(), shape);
}

}  // namespace standins::word
