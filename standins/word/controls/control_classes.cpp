/*
 * Keeps one table of the hostable control classes and searches it by ProgID or by class id.
 * Inserting a control starts from the ProgID, while reading one back starts from the class id in
 * its part; both arrive at the same entry and its factory.
 */
#include "standins/word/controls/control_classes.h"

#include <array>

#include "standins/word/controls/player_control.h"
#include "standins/word/controls/three_d_object.h"

namespace standins::word {
namespace {

template <typename T>
com::Ptr<com::IDispatch> Make(ControlSite site, ControlProperties properties) {
  // One template gives both classes the factory signature that the table stores.
  return com::Ptr<com::IDispatch>(
      static_cast<com::IDispatch*>(com::Make<T>(std::move(site), std::move(properties)).Get()));
}

const std::array<ControlClass, 2>& Classes() {
  // Built on first use and never destroyed before exit, so pointers to entries can be kept, as the
  // registered class factories do.
  static const std::array<ControlClass, 2> classes = {
      ControlClass{controls::kPlayerProgId, PlayerControl::kClassId, u"TremoluxGlint", 240.0, 180.0,
                   &Make<PlayerControl>},
      ControlClass{controls::k3DControlClass, ThreeDObject::kClassId, u"K3DOfcCtrl", 144.0, 108.0,
                   &Make<ThreeDObject>},
  };
  return classes;
}

}  // namespace

const ControlClass* ControlClassOf(std::u16string_view progId) {
  for (const ControlClass& entry : Classes())
    if (entry.progId == progId) return &entry;
  return nullptr;
}

const ControlClass* ControlClassOf(const com::CLSID& classId) {
  for (const ControlClass& entry : Classes())
    if (entry.classId == classId) return &entry;
  return nullptr;
}

}  // namespace standins::word
