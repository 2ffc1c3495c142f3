// Library loading and procedure lookup by Windows module name.
//
// Stand-ins register their libraries here as tables of named exports; the module loads them as it
// would on Windows. A test can take a whole library or a single export away to see how the
// module copes with a broken install.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace win {

/// An opaque handle to a loaded module; null means "not loaded".
using HMODULE = struct ModuleTag*;
/// An exported procedure, to be cast to its real signature by the caller.
using FARPROC = void (*)();

/// The exports of a built-in library, by name.
using ExportTable = std::map<std::string, FARPROC, std::less<>>;

/// Adds (or replaces) a built-in library under its file name, e.g. "OrvelKDXL.dll".
/// Names compare without case and without folder, as the Windows loader does for a known module.
void RegisterBuiltinModule(std::u16string_view fileName, ExportTable exports);

/// Removes a library, so that loading it fails; for tests of a broken install. A library that is
/// loaded at that moment stays loaded, as a loaded Windows library outlives its deleted file.
void RemoveBuiltinModule(std::u16string_view fileName);

/// Removes one export of a library, so that looking it up gives null, also through a handle that is
/// already loaded.
void RemoveBuiltinExport(std::u16string_view fileName, std::string_view exportName);

/// Loads a library by Windows path or bare name ("\\MOX.DLL", "ZNR", "C:\\x\\OrvelKDXL.dll"); a name
/// without extension gets ".dll". Returns null (last error ERROR_MOD_NOT_FOUND) when no such library
/// is known. Each successful load counts a reference, released by FreeLibrary.
HMODULE LoadLibraryW(std::u16string_view path);

/// The handle of an already loaded library, without counting a reference; null when not loaded.
HMODULE GetModuleHandleW(std::u16string_view fileName);

/// Looks up an export; null when the library has no such export.
FARPROC GetProcAddress(HMODULE module, std::string_view exportName);

/// Releases one reference; the library is unloaded with the last one. False for a bad handle.
bool FreeLibrary(HMODULE module);

/// The Windows path or name a library was first loaded by; for a null handle, the path of the
/// process's executable. Empty for a bad handle.
std::u16string GetModuleFileNameW(HMODULE module);

/// Remembers the folder that LoadLibraryW would search first; null or empty resets it. Built-in
/// libraries are found by name wherever they are asked for, so the folder changes no result.
bool SetDllDirectoryW(const char16_t* folder);

/// The folder last given to SetDllDirectoryW, empty when none is set.
std::u16string GetDllDirectory();

/// Casts a procedure to the signature it was exported with.
template <typename Fn>
Fn* ProcAs(FARPROC proc) {
  return reinterpret_cast<Fn*>(proc);
}

}  // namespace win
