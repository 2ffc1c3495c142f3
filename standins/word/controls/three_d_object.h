// The 3D control: it keeps a model (opaque bytes and their format), an optional instantiation
// script, its views and which of them is current. Nothing here draws the model.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/dispatch_object.h"
#include "platform/controls/three_d_control.h"
#include "standins/word/controls/control_site.h"
#include "standins/word/controls/three_d_parts.h"

namespace standins::word {

/// Offers the model file (a Windows path) that the next control asking for content takes, as the
/// control's own file dialog would; an empty path withdraws the offer.
void OfferModelFile(std::u16string path);

/// The format of a model as the control reads it, from its first bytes: "U3D" (a U3D file
/// header block) or "PRC"; empty for anything else, which the control does not take.
std::u16string ModelDataType(std::string_view bytes);

class ThreeDObject : public com::DispatchObject<ThreeDObject, controls::I3DControl> {
 public:
  static constexpr com::CLSID kClassId = com::GuidFromText("{6E3D0C01-59A7-4B8E-9C2D-3D0F1A7C2B00}");

  explicit ThreeDObject(ControlSite site = {}, ControlProperties properties = {kClassId, {}});
  static const com::MemberTable& Members();
  /// Also answers I3DOfficeControl, which adds no method to IDispatch: both faces are one.
  com::HRESULT QueryInterface(const com::IID& iid, void** object) override;

  /// Takes the offered model file: 1 when a model was loaded, 0 when none was offered or it
  /// cannot be read. A new model gets the three standard views, the first one current.
  int32_t ChooseContent();
  /// The picture shown before the control is activated.
  com::Ptr<com::IDispatch> PosterPicture();
  com::Ptr<com::IDispatch> ModelData();
  com::Ptr<com::IDispatch> ScriptData();
  com::Ptr<com::IDispatch> CurrentView();
  int32_t ViewCount() const { return static_cast<int32_t>(views_.size()); }
  com::Ptr<com::IDispatch> ViewAt(int32_t index);
  /// Whether the content can be converted: when the control holds a model.
  bool Check(int32_t) { return !model_.empty(); }

 private:
  void Load(const ControlProperties& properties);
  void Persist() const;

  ControlSite site_;
  std::string model_;
  std::u16string dataType_;
  std::string script_;
  std::vector<ThreeDViewState> views_;
  int32_t currentView_ = 0;
};

}  // namespace standins::word
