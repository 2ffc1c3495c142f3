#include "module/structmodel/border_style_name.h"

namespace vlmx {

const char* BorderStyleName(int32_t lineStyle) {
  switch (lineStyle) {
    case 1:   // single
    case 18:  // single wavy
    case 20:  // dash-dot stroked
      return "Solid";
    case 2:  // dot
    case 6:  // dash-dot-dot
      return "Dotted";
    case 3:  // dash, small gap
    case 4:  // dash, large gap
    case 5:  // dash-dot
      return "Dashed";
    case 21:
      return "Ridge";  // emboss 3D
    case 22:
      return "Groove";  // engrave 3D
    case 23:
      return "Outset";
    case 24:
      return "Inset";
    default:
      // Double, triple, the thin-thick combinations and double wavy.
      return (lineStyle >= 7 && lineStyle <= 17) || lineStyle == 19 ? "Double" : "None";
  }
}

}  // namespace vlmx
