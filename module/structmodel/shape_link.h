// CShapeLink: the "Link" element of a shape that carries a hyperlink.
#pragma once

#include <cstdint>
#include <string>

#include "module/structmodel/struct_elem.h"

namespace vlmx {

/// A shape's link: its target and, for a bookmark, the page and place it leads to.
class CShapeLink : public CStructElem {
 public:
  /// A "Link" element; no annotation and no destination page yet.
  CShapeLink();

  uint8_t m_isExternal = 0;                           ///< The target is a URL or a file, not a bookmark.
  std::u16string m_target;                            ///< The address, or the bookmark's name.
  pdf::Annotation m_annotation;                       ///< The link annotation once made.
  float m_destination[4] = {0.0f, 0.0f, 0.0f, 0.0f};  ///< The bookmark's range geometry.
  int32_t m_destinationPage = -1;                     ///< 1-based; -1 when not known.
  std::u16string m_description;  ///< What its annotation says: the screen tip (when screen tips are on), else
                                 ///< the shape's alternative text.
};

}  // namespace vlmx
