// CComment: a Word comment's scope in the text, as an "Annot" element.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "module/structmodel/span.h"
#include "platform/com/variant.h"

namespace vlmx {

/// A comment. Under PDF/A it has no element of its own (an "Annot" element is not allowed
/// there): its text and the spans inside it then go to the element it lies in.
class CComment : public CSpan {
 public:
  CComment();

  bool StandsAside() const override { return m_element.IsNone(); }

  std::u16string m_author;                    ///< Filled by the comment collection.
  std::u16string m_secondText;                ///< Filled by the comment collection.
  std::u16string m_commentText;               ///< Filled by the comment collection.
  com::Variant m_date;                        ///< The comment's date; empty until set.
  int32_t m_index = -1;                       ///< The comment's index; -1 until set.
  std::array<uint8_t, 16> m_records[2] = {};  ///< Filled by the comment steps.
  int32_t m_page = -1;                        ///< 1-based page of the scope's start; -1 until set.
  float m_box[4] = {};                        ///< The annotation's box in PDF points.
  int32_t m_colorIndex = 0;                   ///< 0 black .. 7 white, as the add-in chose.
  uint8_t m_open = 0;                         ///< The annotation's pop-up starts open.
};

}  // namespace vlmx
