#include "module/workflow/engine_call.h"

#include "module/include/errors/swallow.h"
#include "module/include/last_error.h"
#include "module/workflow/engine_library.h"
#include "platform/engine/exports.h"

namespace vlmx {

EngineOutcome CallEngineConvert(const engine::EngineOptions& options,
                                const engine::EngineEnvironment& environment) {
  EngineOutcome outcome;
  const auto convert =
      win::ProcAs<engine::ConvertDocFunction>(win::GetProcAddress(EngineModule(), engine::kConvertDocExport));
  if (convert == nullptr) return outcome;
  Swallow(ErrorKinds::Any, "VLMXEngineConvertDoc", [&] {
    outcome.code =
        convert(engine::kConvertVersion, &options, &environment, &outcome.document, &outcome.result);
  });
  return outcome;
}

int32_t OutcomeError(const EngineOutcome& outcome) {
  if (outcome.code == engine::kConvertCancelled) return last_error::Cancelled;
  if (outcome.code != engine::kConvertSucceeded || outcome.document.IsNone()) return last_error::Failure;
  return last_error::Success;
}

}  // namespace vlmx
