/*
 * Guards the way into the engine: conversion is refused until the library's tables have been
 * adopted, and again after unloading clears them. A conversion call checks its arguments, notes
 * the owner window, runs the conversion and turns an exception into a result code.
 */
#include "standins/engine/exports/engine_exports.h"

#include "platform/engine/environment.h"
#include "platform/engine/options.h"
#include "platform/engine/result.h"
#include "standins/engine/convert/conversion.h"
#include "standins/engine/host/engine_tables.h"

namespace standins::engine {
namespace {

// Keeps its value after a conversion fails, until the next call with usable arguments.
void* g_lastOwner = nullptr;

bool ArgumentsUsable(int32_t version, const ::engine::EngineOptions* options,
                     const ::engine::EngineEnvironment* environment, const pdf::Document* document,
                     const ::engine::EngineResult* result) {
  // The null tests must come before the sizes are read. Larger sizes pass, so a caller may use
  // longer structures.
  return version == ::engine::kConvertVersion && options != nullptr && environment != nullptr &&
         document != nullptr && result != nullptr && options->size >= sizeof(::engine::EngineOptions) &&
         result->size >= sizeof(::engine::EngineResult) && Tables().Ready();
}

}  // namespace

void* LastConversionOwner() { return g_lastOwner; }

int32_t EngineInitLibs(const pdf::EngineHftSet* tables) {
  if (tables == nullptr || !Tables().Adopt(*tables)) return ::engine::kInitFailed;
  return ::engine::kInitSucceeded;
}

int32_t EngineConvertDoc(int32_t version, const ::engine::EngineOptions* options,
                         const ::engine::EngineEnvironment* environment, pdf::Document* document,
                         ::engine::EngineResult* result) {
  // A refused call leaves the document handle and the noted owner untouched.
  if (!ArgumentsUsable(version, options, environment, document, result))
    return ::engine::kConvertBadArguments;
  *document = pdf::Document();
  g_lastOwner = environment->window;
  // No exception leaves the export: a failure of the library or of the document is a result.
  try {
    return Convert(*options, *environment, document, result);
  } catch (...) {
    *document = pdf::Document();
    // The handle has been reset, so the caller does not receive a half-made document.
    return ::engine::kConvertFailed;
  }
}

void EngineUnloadLibs() { Tables().Clear(); }

}  // namespace standins::engine
