// COutline: text with Word's outline effect, whose element carries the text as /ActualText.
#pragma once

#include <string>

#include "module/structmodel/span.h"

namespace vlmx {

/// An "Outline" element.
class COutline : public CSpan {
 public:
  COutline();
  /// Adds an empty Layout attribute object and writes the text as the element's /ActualText, a
  /// PDF text string, so that no character is lost to a code page.
  void WriteAttributes() override;

  /// The outline text, set by the paragraph.
  std::u16string m_outlineText;
};

}  // namespace vlmx
