// Where the installed products appear to be, as Windows paths.
//
// The folders lie under the folder "vellumix" beside the platform library (in a build, the
// platform's build folder; once installed, the library folder), so that an installation and a
// build tree each answer for themselves. Only files that a caller looks for need to exist there.
#pragma once

#include <string>
#include <string_view>

namespace win {

/// The folder that stands for "Program Files".
std::u16string ProgramFilesFolder();

/// The install folder of the host PDF product.
std::u16string HostProductFolder();

/// The install folder of the host's converter; its parent is the host product's folder.
std::u16string ConverterFolder();

/// The converter's folder of an installation whose platform library lies in `libraryFolder`
/// (a Windows path), for the step that installs the converter's files.
std::u16string ConverterFolderBeside(std::u16string_view libraryFolder);

/// The executable of the process that hosts the module: Word, in an Office install folder.
std::u16string WordExecutablePath();

}  // namespace win
