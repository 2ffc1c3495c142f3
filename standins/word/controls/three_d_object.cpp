/*
 * Holds a 3D model with its script and camera views, and converts them to and from the control's
 * property bag. A path left by OfferModelFile is taken up by the next ChooseContent call, which
 * reads the file, recognises its format, replaces the model and persists it. Load does the reverse
 * when an object is made from stored properties. Both directions share the key constants and
 * ViewKey, so stored names must change in step.
 */
#include "standins/word/controls/three_d_object.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/win/paths.h"
#include "standins/word/controls/activex_part.h"
#include "standins/word/core/errors.h"

namespace standins::word {
namespace {

namespace ids = controls::three_d_control;

constexpr char16_t kModelData[] = u"ModelData";
constexpr char16_t kDataType[] = u"DataType";
constexpr char16_t kScriptData[] = u"ScriptData";
constexpr char16_t kViewCount[] = u"ViewCount";
constexpr char16_t kCurrentView[] = u"CurrentView";
/// Models are opaque past the signature that names their format.
constexpr std::string_view kU3DSignature = "U3D";
constexpr std::string_view kPrcSignature = "PRC";
constexpr double kOrbit = 10.0;

// One offer for the whole process, not one per control: whichever control calls ChooseContent
// first takes it.
std::u16string& OfferedModel() {
  static std::u16string offered;
  return offered;
}

/// The three views a new model gets: from the front, from above and from the right.
std::vector<ThreeDViewState> StandardViews() {
  // The last three of each view's twelve numbers are the camera's position: (0, 0, 10), (0, 10, 0)
  // and (10, 0, 0), each kOrbit away from the origin.
  return {
      {u"Front", {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, kOrbit}, kOrbit},
      {u"Top", {1, 0, 0, 0, 0, 1, 0, -1, 0, 0, kOrbit, 0}, kOrbit},
      {u"Right", {0, 0, -1, 0, 1, 0, 1, 0, 0, kOrbit, 0, 0}, kOrbit},
  };
}

std::optional<std::string> ReadFile(const std::u16string& windowsPath) {
  // The Windows path must be mapped to a native one before a standard stream can open it; a path
  // with no mapping counts as unreadable.
  const std::optional<std::string> native = win::ToNativePath(windowsPath);
  if (!native) return std::nullopt;
  std::ifstream file(*native, std::ios::binary);
  if (!file) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(file), {});
}

std::u16string Number(double value) {
  std::ostringstream out;
  // Seventeen significant digits are enough for any double to read back as the same value; the
  // default of six would shift cameras slightly with each save and load.
  out.precision(17);
  out << value;
  const std::string text = out.str();
  return {text.begin(), text.end()};
}

std::u16string ViewKey(size_t index, std::u16string_view what) {
  // Stored views count from 1 while the vector counts from 0: index 0 with "Name" gives
  // "View1Name".
  const std::string number = std::to_string(index + 1);
  return u"View" + std::u16string(number.begin(), number.end()) + std::u16string(what);
}

std::u16string CameraText(const ThreeDViewState& view) {
  std::u16string text;
  // The space goes before every number but the first, so ParseView can split the text again by
  // plain stream extraction.
  for (const double value : view.cameraToWorld) text += (text.empty() ? u"" : u" ") + Number(value);
  return text;
}

// A missing key is no error: the view keeps its default for that field.
ThreeDViewState ParseView(const std::map<std::u16string, std::u16string>& values, size_t index) {
  ThreeDViewState view;
  if (const auto name = values.find(ViewKey(index, u"Name")); name != values.end()) view.name = name->second;
  if (const auto camera = values.find(ViewKey(index, u"Camera")); camera != values.end()) {
    std::istringstream in(std::string(camera->second.begin(), camera->second.end()));
    for (double& value : view.cameraToWorld) in >> value;
  }
  return view;
}

int32_t NumberOf(const std::map<std::u16string, std::u16string>& values, std::u16string_view key) {
  const auto found = values.find(std::u16string(key));
  if (found == values.end()) return 0;
  int32_t value = 0;
  // The limit is tested before each digit is added, so the result has at most six digits and
  // cannot overflow: "1234567" gives 123456. Other characters are skipped, a minus sign among
  // them, so the result is never negative.
  for (const char16_t c : found->second)
    if (c >= u'0' && c <= u'9' && value < 100000) value = value * 10 + (c - u'0');
  return value;
}

std::u16string DigitsOf(int32_t value) {
  const std::string text = std::to_string(value);
  return {text.begin(), text.end()};
}

template <typename T, typename... A>
com::Ptr<com::IDispatch> DispatchOf(A&&... args) {
  return com::Ptr<com::IDispatch>(static_cast<com::IDispatch*>(com::Make<T>(std::forward<A>(args)...).Get()));
}

}  // namespace

// A second offer before any ChooseContent call replaces the first.
void OfferModelFile(std::u16string path) { OfferedModel() = std::move(path); }

// The match is case-sensitive and at the very start. Empty text means an unknown format, which
// ChooseContent refuses.
std::u16string ModelDataType(std::string_view bytes) {
  if (bytes.starts_with(kU3DSignature)) return u"U3D";
  if (bytes.starts_with(kPrcSignature)) return u"PRC";
  return {};
}

ThreeDObject::ThreeDObject(ControlSite site, ControlProperties properties) : site_(std::move(site)) {
  Load(properties);
}

const com::MemberTable& ThreeDObject::Members() {
  using M = com::Member<ThreeDObject>;
  static const com::MemberTable table(
      u"K3DOfcCtrl", {M::Method(u"ChooseContent", ids::ChooseContent, &ThreeDObject::ChooseContent),
                      M::Get(u"PosterPicture", ids::PosterPicture, &ThreeDObject::PosterPicture),
                      M::Get(u"ModelData", ids::ModelData, &ThreeDObject::ModelData),
                      M::Get(u"ScriptData", ids::ScriptData, &ThreeDObject::ScriptData),
                      M::Get(u"CurrentView", ids::CurrentView, &ThreeDObject::CurrentView),
                      M::Get(u"ViewCount", ids::ViewCount, &ThreeDObject::ViewCount),
                      M::Method(u"ViewAt", ids::ViewAt, &ThreeDObject::ViewAt),
                      M::Method(u"Check", ids::Check, &ThreeDObject::Check)});
  return table;
}

com::HRESULT ThreeDObject::QueryInterface(const com::IID& iid, void** object) {
  // A request for the Office interface is answered as one for I3DControl, so both ids lead to the
  // same face of the object.
  const bool officeFace = iid == controls::I3DOfficeControl::Iid;
  return DispatchObject::QueryInterface(officeFace ? controls::I3DControl::Iid : iid, object);
}

int32_t ThreeDObject::ChooseContent() {
  // The offer is cleared as it is read, so it is used up even when the file then proves unusable,
  // and a repeated call returns 0.
  const std::u16string path = std::exchange(OfferedModel(), std::u16string());
  if (path.empty()) return 0;
  std::optional<std::string> bytes = ReadFile(path);
  if (!bytes || bytes->empty()) return 0;
  std::u16string type = ModelDataType(*bytes);
  if (type.empty()) return 0;
  // From here on nothing is refused. The earlier returns all come before any member changes, so a
  // failed choice leaves the present model, script and views as they were.
  model_ = std::move(*bytes);
  dataType_ = std::move(type);
  // The script and views belonged to the previous model, so they are replaced along with it.
  script_.clear();
  views_ = StandardViews();
  currentView_ = 0;
  Persist();
  return 1;
}

com::Ptr<com::IDispatch> ThreeDObject::PosterPicture() { return DispatchOf<ThreeDPicture>(); }

com::Ptr<com::IDispatch> ThreeDObject::ModelData() {
  if (model_.empty()) Fail(com::E_FAIL, "the control holds no model");
  return DispatchOf<ThreeDDataStream>(model_, dataType_);
}

// A model without a script has an empty one.
com::Ptr<com::IDispatch> ThreeDObject::ScriptData() {
  return DispatchOf<ThreeDDataStream>(script_, std::u16string());
}

// Going through ViewAt applies its range check to the stored index too.
com::Ptr<com::IDispatch> ThreeDObject::CurrentView() { return ViewAt(currentView_); }

com::Ptr<com::IDispatch> ThreeDObject::ViewAt(int32_t index) {
  if (index < 0 || index >= ViewCount()) Fail(com::E_INVALIDARG, "no such view");
  return DispatchOf<ThreeDView>(views_[static_cast<size_t>(index)]);
}

void ThreeDObject::Load(const ControlProperties& properties) {
  const auto& values = properties.values;
  if (const auto model = values.find(kModelData); model != values.end())
    model_ = BytesOfHex(model->second).value_or(std::string());
  if (const auto script = values.find(kScriptData); script != values.end())
    script_ = BytesOfHex(script->second).value_or(std::string());
  if (const auto type = values.find(kDataType); type != values.end()) dataType_ = type->second;
  const int32_t count = NumberOf(values, kViewCount);
  for (int32_t i = 0; i < count; ++i) views_.push_back(ParseView(values, static_cast<size_t>(i)));
  // Keeps the index within the loaded views: with 3 views a stored 7 becomes 2. With no views it
  // becomes 0, where the inner maximum prevents -1.
  currentView_ = std::min(NumberOf(values, kCurrentView), std::max(count - 1, 0));
}

void ThreeDObject::Persist() const {
  // The bag is built anew from the members, so keys that Load does not read are not carried over
  // into the part.
  ControlProperties properties{kClassId, {}};
  auto& values = properties.values;
  values[kModelData] = HexOfBytes(model_);
  values[kDataType] = dataType_;
  // The key is left out for an empty script; Load then leaves the script empty, so nothing is
  // lost.
  if (!script_.empty()) values[kScriptData] = HexOfBytes(script_);
  values[kViewCount] = DigitsOf(ViewCount());
  values[kCurrentView] = DigitsOf(currentView_);
  for (size_t i = 0; i < views_.size(); ++i) {
    values[ViewKey(i, u"Name")] = views_[i].name;
    values[ViewKey(i, u"Camera")] = CameraText(views_[i]);
  }
  site_.Persist(properties);
}

}  // namespace standins::word
