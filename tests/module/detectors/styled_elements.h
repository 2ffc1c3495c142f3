// Structure elements of a new PDF document with the dynamic-view styles that the heading
// detection reads: font size and weight as the style queries answer them, and "text-align".
#pragma once

#include <optional>
#include <string>

#include "module/include/host_frame.h"
#include "platform/pdf/handles.h"
#include "tests/module/rework/reworked_conversion.h"

namespace detectors_test {

/// What an element's style says of its text.
struct TextLook {
  double size = 0.0;
  bool bold = false;
  std::optional<std::string> align;
};

/// A new document over the real library, whose elements are made with styles.
class StyledElements {
 public:
  StyledElements();
  ~StyledElements();
  StyledElements(const StyledElements&) = delete;
  StyledElements& operator=(const StyledElements&) = delete;

  /// A new element of a type whose style has the look.
  pdf::Element Add(const char* type, const TextLook& look);
  /// A new element of a type without a style.
  pdf::Element AddPlain(const char* type);
  /// A new styled element of a type appended to `parent`'s kids.
  pdf::Element AddKid(pdf::Element parent, const char* type, const TextLook& look = {});
  /// The type of an element.
  std::string TypeOf(pdf::Element element) const;
  /// The element types below an element, one a line, kids indented by two spaces.
  std::string Tree(pdf::Element element, int depth = 0) const;
  /// A text-valued property of an element's style; empty when it has none.
  std::string TextProperty(pdf::Element element, const char* name) const;

  pdf::Document Document() const { return document_; }
  pdf::DynamicView View() const { return view_; }

 private:
  rework_test::ReworkedConversion tables_;
  vlmx::HostFrame frame_;
  pdf::Document document_;
  pdf::DynamicView view_;
};

/// Writes an element's "text-align", as the element styling does from Word's alignment.
void SetTextAlign(pdf::DynamicView view, pdf::Element element, const std::string& align);

}  // namespace detectors_test
