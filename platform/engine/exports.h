// The engine library: its file name, its exports and their results.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/pdf/engine_hft_set.h"
#include "platform/pdf/handles.h"

namespace engine {

struct EngineEnvironment;
struct EngineOptions;
struct EngineResult;

/// The engine's file, as the module table knows it.
inline constexpr std::u16string_view kEngineModuleName = u"VLMXEngine.dll";

/// Export names.
inline constexpr std::string_view kInitLibsExport = "VLMXEngineInitLibs";
inline constexpr std::string_view kConvertDocExport = "VLMXEngineConvertDoc";
inline constexpr std::string_view kUnloadLibsExport = "VLMXEngineUnloadLibs";

/// Starts the engine with the PDF library's tables; 0 or more is success.
using InitLibsFunction = int32_t(const pdf::EngineHftSet* tables);
/// Converts the document (version, options, environment, out PDF document, out result).
using ConvertDocFunction = int32_t(int32_t version, const EngineOptions* options,
                                   const EngineEnvironment* environment, pdf::Document* document,
                                   EngineResult* result);
/// Lets go of the tables before the engine is unloaded.
using UnloadLibsFunction = void();

/// The only version of the conversion call.
inline constexpr int32_t kConvertVersion = 1;

/// Results of the conversion call.
inline constexpr int32_t kConvertSucceeded = 0;
/// A bad argument: a null or short block, an unknown version, no tables.
inline constexpr int32_t kConvertBadArguments = 1;
/// The document could not be read or drawn.
inline constexpr int32_t kConvertFailed = 2;
/// The user cancelled through the progress callback.
inline constexpr int32_t kConvertCancelled = 4;

/// InitLibs results.
inline constexpr int32_t kInitSucceeded = 0;
inline constexpr int32_t kInitFailed = -1;

}  // namespace engine
