// The 3D control's interfaces, as the 3D annotation and the media read-back use them.
#pragma once

#include "platform/controls/three_d_control.h"

namespace vlmx {

using controls::I3DControl;
using controls::I3DCrossSection;
using controls::I3DDataStream;
using controls::I3DNode;
using controls::I3DView;
namespace three_d_control = controls::three_d_control;

}  // namespace vlmx
