// CStructElem: the object that mirrors one structure element of the output PDF.
//
// The object knows its parent object, holds the element's handle, remembers whether the element
// was inserted under its parent, and collects the element's attribute objects and class. It
// never removes or releases anything of the PDF: elements and attribute objects belong to it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pdf/handles.h"

namespace vlmx {

/// The base of every structure-element class.
class CStructElem {
 public:
  /// No element yet: the creator of a subclass makes it.
  CStructElem() = default;
  virtual ~CStructElem() = default;
  CStructElem(const CStructElem&) = delete;
  CStructElem& operator=(const CStructElem&) = delete;

  /// Adds the collected attribute value and the class to the element, once its attributes are
  /// complete, and records the request's PdfObj document.
  void AttachAttributesAndClass();
  /// Sets the element's type from a name (through the ANSI code page), then /Type under PDF/A.
  void SetTypeFromString(std::u16string_view typeName);

  /// The object whose element is, or will become, this element's parent; not owned.
  CStructElem* m_parent = nullptr;
  /// The element; the none handle until a creator makes it.
  pdf::Element m_element;
  /// 1 once the element was inserted as a kid of its parent's element.
  uint8_t m_attached = 0;
  /// The request's PdfObj document, recorded by AttachAttributesAndClass.
  pdf::ObjDocument m_pdfDocument;
  /// An attribute object or an array of them, added by AttachAttributesAndClass; null until set.
  pdf::Object m_attributeValue;
  /// Attribute dictionaries collected for the element (they belong to the PDF).
  std::vector<pdf::Object> m_attributeObjects;
  /// The element's class name; empty for none.
  std::string m_className;
  /// Set and tested by the page tagging: the element's content is finished.
  uint8_t m_closed = 0;
  /// The 0-based Word section the element's text or anchor lies in; set by the capture.
  int32_t m_sectionIndex = 0;
};

}  // namespace vlmx
