// The ProgIDs under which the add-in's automation objects are created.
#pragma once

namespace addin {

/// The add-in's Word object (IAddinWord).
inline constexpr char16_t kWordProgId[] = u"OrvelVellumixX.Word";
/// The application-information object (IAddinApplicationInfo).
inline constexpr char16_t kApplicationInfoProgId[] = u"OrvelVellumixX.ApplicationInfo";
/// The status dialog (IAddinProgress).
inline constexpr char16_t kStatusDialogProgId[] = u"OrvelVellumixX.WordStatusDlg";

/// The add-in's own library, with the exports below.
inline constexpr char16_t kAddinLibrary[] = u"VLMXOfficeAddin.dll";
/// Where the add-in's library lies, relative to the converter's install folder.
inline constexpr char16_t kAddinLibraryFromConverter[] = u"\\..\\Vellumix\\Office\\x64\\VLMXOfficeAddin.dll";

}  // namespace addin
