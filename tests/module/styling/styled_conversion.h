// A document converted with the dynamic view and reworked by the structure pass, with its
// styled tag tree.
#pragma once

#include <filesystem>
#include <string>

#include "platform/pdf/handles.h"
#include "tests/module/rework/reworked_conversion.h"

namespace styling_test {

/// Converts with the dynamic view, runs the structure pass and fails on any swallowed error.
class StyledConversion {
 public:
  /// Converts and reworks; `rendered` (when given) receives the first page rendered before and
  /// after the pass, as portable pixmaps.
  explicit StyledConversion(const std::string& docx);

  /// The tag tree with classes and style properties.
  std::string Tree() const;
  /// The first page rendered from the PDF as it stands now (a portable pixmap at 60 dpi).
  std::string RenderFirstPage(const std::string& name) const;

  rework_test::ReworkedConversion& Conversion() { return conversion_; }
  pdf::DynamicView View() const;
  /// The first page rendered before the structure pass.
  const std::string& RenderedBefore() const { return before_; }

 private:
  rework_test::ReworkedConversion conversion_;
  std::string before_;
};

}  // namespace styling_test
