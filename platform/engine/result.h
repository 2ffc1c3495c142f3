// The output record of the engine's conversion (72 bytes): how to save the PDF and what to do after.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/com/variant.h"

namespace engine {

/// What the engine tells the caller beside the PDF document.
struct EngineResult {
  /// The size of the record: sizeof(EngineResult), set by the caller.
  uint32_t size = sizeof(EngineResult);
  /// Save flags for the PDF library's save.
  uint16_t saveFlags = 0;
  uint16_t padding06 = 0;
  /// A second save option for the PDF library's save.
  uint32_t saveOption = 0;
  /// The PDF version to save as.
  uint16_t majorVersion = 0;
  uint16_t minorVersion = 0;
  /// Non-zero asks for the Word document to be reopened at the end.
  int32_t reopen = 0;
  uint32_t padding14 = 0;
  /// Initialised to VT_EMPTY by the caller; nothing is read from it.
  com::VARIANT reserved{};
  /// Non-zero: the viewer opens with two pages side by side.
  int32_t twoPageLayout = 0;
  /// Non-zero: the caller prints the document once more through the PDF printer.
  int32_t printerRoute = 0;
  /// Non-zero: the dynamic view could not be made.
  int32_t dynamicViewFailed = 0;
  uint32_t padding3c = 0;
  /// The engine's dynamic-view data of the PDF, or 0 when none was made.
  uint64_t engineObject = 0;
};

static_assert(sizeof(EngineResult) == 72);
static_assert(offsetof(EngineResult, reopen) == 0x10);
static_assert(offsetof(EngineResult, reserved) == 0x18);
static_assert(offsetof(EngineResult, twoPageLayout) == 0x30);
static_assert(offsetof(EngineResult, engineObject) == 0x40);

}  // namespace engine
