// The add-in's Word object (IAddinWord): the root of the add-in's objects, its messages and
// dialogs.
#pragma once

#include "platform/addin/setting.h"
#include "platform/com/dispatch.h"

namespace addin {

/// The add-in's Word object, created by ProgID "OrvelVellumixX.Word".
class IAddinWord : public com::IDispatch {
 public:
  static constexpr com::IID Iid = com::GuidFromText("{29405571-43FB-11D2-9758-0060979C3633}");

 protected:
  ~IAddinWord() = default;
};

/// A second child object of the Word object; no step calls it.
class IAddinChildObject2 : public com::IDispatch {
 public:
  static constexpr com::IID Iid = com::GuidFromText("{E80208C1-43FD-11D2-9758-0060979C3633}");

 protected:
  ~IAddinChildObject2() = default;
};

namespace word_object {

/// Methods giving the child objects (VT_DISPATCH, no arguments).
inline constexpr Method ChildObject2{2};
inline constexpr Method PrinterObject{3};
inline constexpr Method SettingsObject{4};
inline constexpr Method StringsObject{9};
/// Shows the conversion settings dialog: (Word tag BSTR) -> VT_BOOL.
inline constexpr Method SettingsDialog{6};
/// The output file name: (folder BSTR, show dialog VT_I4, proposed name BSTR, options
/// VT_UNKNOWN) -> the chosen path, empty when cancelled.
inline constexpr Method FileName{11};
/// The end of the add-in's set-up for a conversion (no arguments).
inline constexpr Method SetupComplete{12};
/// The language of Word's user interface.
inline constexpr Method Language{14};
/// For an existing output file: (0, folder BSTR, 0, existing path BSTR, options VT_UNKNOWN)
/// -> the path to use.
inline constexpr Method ExistingFile{21};
/// A message box: (owner VT_I4, text BSTR, caption BSTR, type VT_I4) -> the button chosen.
inline constexpr Method Message{27};
/// The video settings dialog: (Word tag BSTR, page VT_I4) -> VT_BOOL.
inline constexpr Method VideoSettings{39};
/// The XMP block the PDF's metadata needs (extension schemas): () -> BSTR.
inline constexpr Method XmpBlock{44};

}  // namespace word_object
}  // namespace addin
