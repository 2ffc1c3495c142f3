// CRuby with its parts CRubyTop ("RT") and CRubyBase ("RB"), built and kept by the run builder.
#pragma once

#include <cstdint>

#include "module/structmodel/span.h"

namespace vlmx {

class CRubyTop;
class CRubyBase;

/// A "Ruby" element.
class CRuby : public CSpan {
 public:
  CRuby();
  CRubyBase* m_base = nullptr;  ///< Not owned.
  CRubyTop* m_top = nullptr;    ///< Not owned.
  uint8_t m_baseDone = 0;       ///< The base's text was placed.
  uint8_t m_textDone = 0;       ///< The ruby text was placed.
};

/// An "RT" element: the ruby text.
class CRubyTop : public CSpan {
 public:
  CRubyTop();
  CRuby* m_ruby = nullptr;      ///< Not owned.
  CRubyBase* m_base = nullptr;  ///< Not owned.
};

/// An "RB" element: the ruby base.
class CRubyBase : public CSpan {
 public:
  CRubyBase();
  CRuby* m_ruby = nullptr;    ///< Not owned.
  CRubyTop* m_top = nullptr;  ///< Not owned.
};

}  // namespace vlmx
