// The seven sibling libraries that start before the host library: each with its init and
// terminate entries, registered in the module table under its file name.
#pragma once

namespace standins::pdflib {

/// Registers MOX.DLL, QLV.DLL, ZNR.DLL, ZNRUtils.DLL, Fontwick.DLL, JPXKit.DLL and VRN.DLL.
void RegisterSiblingLibraries();

/// Whether every sibling has been started and not yet terminated.
bool SiblingsStarted();

}  // namespace standins::pdflib
