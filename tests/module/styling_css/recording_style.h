// A style that records every write as "property=text" or "property=number/unit", and can refuse
// the n-th write as the host would.
#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "module/styling/css_style.h"

namespace testing_css {

class RecordingStyle : public vlmx::CssStyle {
 public:
  /// Refuses the write with this zero-based number (and nothing else); -1 refuses none.
  explicit RecordingStyle(int refuseWrite = -1) : refuseWrite_(refuseWrite) {}

  void SetTextProperty(std::string_view property, std::string_view text) override {
    Record(fmt::format("{}='{}'", property, text));
  }
  void SetLengthProperty(std::string_view property, vlmx::CssLength length) override {
    Record(fmt::format("{}={}/{}", property, length.number, static_cast<int>(length.unit)));
  }

  std::vector<std::string> writes;

 private:
  void Record(std::string write) {
    if (attempts_++ == refuseWrite_) throw vlmx::StyleHostError("refused");
    writes.push_back(std::move(write));
  }

  int refuseWrite_;
  int attempts_ = 0;
};

}  // namespace testing_css
