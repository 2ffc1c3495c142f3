// The workflow's log lines ("VBA::Step:text"), handed to the module log; a test may listen
// in their place.
#pragma once

#include <functional>
#include <string_view>

namespace vlmx {

/// Receives each workflow line.
using StepLogSink = std::function<void(std::u16string_view line)>;

/// Writes one workflow line to the installed sink.
void LogStepLine(std::u16string_view line);

/// Installs a sink while it lives and puts the previous one back afterwards.
class ScopedStepLogSink {
 public:
  explicit ScopedStepLogSink(StepLogSink sink);
  ~ScopedStepLogSink();
  ScopedStepLogSink(const ScopedStepLogSink&) = delete;
  ScopedStepLogSink& operator=(const ScopedStepLogSink&) = delete;

 private:
  StepLogSink previous_;
};

}  // namespace vlmx
