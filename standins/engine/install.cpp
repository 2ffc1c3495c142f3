/*
 * Builds a table from export names to function addresses and registers it as a built-in module, so
 * the engine's entry points can be found by name. The addresses are cast to the table's one
 * generic pointer type, so a caller must cast each back to its real signature.
 */
#include "standins/engine/install.h"

#include <string>

#include "platform/engine/exports.h"
#include "platform/win/module_table.h"
#include "standins/engine/exports/engine_exports.h"

namespace standins::engine {

void Install() {
  win::ExportTable exports;
  exports[std::string(::engine::kInitLibsExport)] = reinterpret_cast<win::FARPROC>(&EngineInitLibs);
  exports[std::string(::engine::kConvertDocExport)] = reinterpret_cast<win::FARPROC>(&EngineConvertDoc);
  exports[std::string(::engine::kUnloadLibsExport)] = reinterpret_cast<win::FARPROC>(&EngineUnloadLibs);
  win::RegisterBuiltinModule(::engine::kEngineModuleName, std::move(exports));
}

}  // namespace standins::engine
