// The add-in's objects of one conversion: created before it, released after it.
#pragma once

namespace vlmx {

/// Creates the add-in's objects into the request globals; false when one is missing.
bool InitializeVellumixDLL();
/// InitializeVellumixDLL and, with a context, hands the status dialog and the strings to it and
/// reads the settings; starts the repair of the add-in's install when the objects are missing.
void InitEverything(bool withContext);
/// Releases the add-in's objects.
void ShutdownVellumixDLL();
/// Asks the add-in's library to repair its installation; whether it says it did.
bool RepairAddinInstallation();

}  // namespace vlmx
