// CStrikeout and CUnderline: decorated text with a "TextDecorationType" layout attribute.
#pragma once

#include "module/structmodel/span.h"
#include "platform/pdf/fixed.h"

namespace vlmx {

/// A "Strikeout" element: TextDecorationType LineThrough.
class CStrikeout : public CSpan {
 public:
  CStrikeout();
  void WriteAttributes() override;
};

/// An "Underline" element: TextDecorationType Underline and the run's colour.
class CUnderline : public CSpan {
 public:
  /// The first three components of the run's fill colour, in 16.16.
  CUnderline(pdf::Fixed red, pdf::Fixed green, pdf::Fixed blue);
  void WriteAttributes() override;

  pdf::Fixed m_color[3];
};

}  // namespace vlmx
