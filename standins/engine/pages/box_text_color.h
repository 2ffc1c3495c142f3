// The colour that a text box's text takes where its runs state none, set while the box's text is
// drawn and put back after it.
#pragma once

#include <optional>

#include "standins/engine/content/content_stream.h"

namespace standins::engine {

/// Sets `slot` to the box's text colour for the scope's life, then puts back what it held.
class BoxTextColorScope {
 public:
  BoxTextColorScope(std::optional<Rgb>& slot, std::optional<Rgb> color) : slot_(slot), saved_(slot) {
    slot_ = color;
  }
  ~BoxTextColorScope() { slot_ = saved_; }
  BoxTextColorScope(const BoxTextColorScope&) = delete;
  BoxTextColorScope& operator=(const BoxTextColorScope&) = delete;

 private:
  std::optional<Rgb>& slot_;
  std::optional<Rgb> saved_;
};

}  // namespace standins::engine
