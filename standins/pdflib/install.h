// Puts the PDF library and its sibling libraries into the module table, where the module's loader
// finds them by file name.
#pragma once

namespace standins::pdflib {

/// Registers "OrvelKDXL.dll" (KDXLGetCoreHFT, KDXLInitFriends, KDXLTermFriends) and the seven
/// sibling libraries. Calling it again replaces the registrations.
void Install();

/// Whether the library's friends were started (KDXLInitFriends) and not stopped since.
bool LibraryStarted();

}  // namespace standins::pdflib
