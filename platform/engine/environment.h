// The second input block of the engine's conversion: where the document comes from, where the PDF
// goes, and whom to call back (64 bytes).
#pragma once

#include <cstddef>
#include <cstdint>

namespace com {
class IDispatch;
}  // namespace com

namespace engine {

class IVLMXEngineListener;

/// Reports progress: (unused, the overall progress from 0 to 1, a status text or null). Returns 1
/// to go on, 0 to cancel.
using ProgressCallback = int32_t (*)(void* unused, float progress, const char16_t* text);

/// The progress callback's answer that goes on.
inline constexpr int32_t kProgressGoOn = 1;
/// The progress callback's answer that cancels.
inline constexpr int32_t kProgressCancel = 0;

/// Window modes (`EngineEnvironment::windowMode`).
inline constexpr int32_t kWindowModeSilent = 3;
inline constexpr int32_t kWindowModeShown = 2;

/// Where the engine works.
struct EngineEnvironment {
  /// Word's main window, or null.
  void* window = nullptr;
  /// kWindowModeSilent or kWindowModeShown.
  int32_t windowMode = kWindowModeShown;
  /// Setting 0x4d, as 1 or 0.
  uint8_t dialogRecord = 0;
  uint8_t padding0d[3] = {};
  /// Word's Application.
  com::IDispatch* application = nullptr;
  /// The Word document to convert; borrowed.
  com::IDispatch* document = nullptr;
  /// The add-in's Word object; borrowed.
  com::IDispatch* addinWord = nullptr;
  /// The output path (a zero-terminated Windows path).
  const char16_t* outputPath = nullptr;
  /// Called with the engine's progress; may be null.
  ProgressCallback progress = nullptr;
  /// The listener, or null for a conversion without callbacks.
  IVLMXEngineListener* listener = nullptr;
};

static_assert(sizeof(EngineEnvironment) == 64);
static_assert(offsetof(EngineEnvironment, application) == 0x10);
static_assert(offsetof(EngineEnvironment, outputPath) == 0x28);
static_assert(offsetof(EngineEnvironment, listener) == 0x38);

}  // namespace engine
