// What the paragraph border styling hands to the bordered-paragraph grouping.
#pragma once

#include <cstdint>
#include <string>

#include "platform/pdf/handles.h"

namespace vlmx {

/// Receives box-bordered paragraphs, grouping consecutive ones into one framed block.
class BorderedGroupSink {
 public:
  virtual ~BorderedGroupSink() = default;
  /// The kid index of the last group's last paragraph; -1 when there is no group.
  virtual int32_t LastGroupEnd() const = 0;
  /// Adds a paragraph at a kid index to the last group.
  virtual void ExtendLastGroup(int32_t endIndex, pdf::Element element) = 0;
  /// Starts a group with a paragraph, its border colour and width texts.
  virtual void AddGroup(const std::string& color, const std::string& width, int32_t index,
                        pdf::Element element) = 0;
};

}  // namespace vlmx
