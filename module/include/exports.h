// The module's entry points, as the add-in (and the command line standing in for it) calls them.
#pragma once

#include <cstdint>

namespace com {
class IDispatch;
class IUnknown;
}  // namespace com

#define VLMX_EXPORT extern "C" __attribute__((visibility("default")))

/// Converts Word's active (or requested) document as the options say; the last-error code.
VLMX_EXPORT int32_t VellumixConvertUsingSettings(com::IDispatch* wordApp, com::IUnknown* options);

/// Unloads the conversion engine and the host PDF library when Word shuts down; a conversion
/// after it loads them again.
VLMX_EXPORT void VellumixAppShutdown();
