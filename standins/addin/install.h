// Makes the add-in present in the process: its classes by ProgID and its library.
#pragma once

namespace standins::addin {

/// Registers the add-in's automation objects and its library "VLMXOfficeAddin.dll", and loads
/// the library as the add-in's host does.
void Install();

/// Takes the add-in away again, for tests of a broken install.
void Uninstall();

}  // namespace standins::addin
