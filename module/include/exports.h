// The module's entry points, as the add-in (and the command line standing in for it) calls them.
#pragma once

#include <cstdint>

namespace com {
class IDispatch;
class IUnknown;
}  // namespace com

#define VLMX_EXPORT extern "C" __attribute__((visibility("default")))

/// Converts Word's active (or requested) document as the options say; the last-error code.
VLMX_EXPORT int32_t VellumixConvertUsingSettings(com::IDispatch* wordApp, com::IUnknown* options);

/// Starts a print-route request with Word and the add-in's progress, string and settings objects;
/// g_nLastError is -2 after a cancel and -1 when an object is missing.
VLMX_EXPORT void VellumixUseAppPointer(com::IDispatch* wordApp, com::IUnknown* progress,
                                       com::IUnknown* strings, com::IUnknown* settings);

/// Starts the host library and marks the request's document for the add-in's first print;
/// g_nLastError is -2 after a cancel.
VLMX_EXPORT void VellumixPrepareBeforeFirstPrint();

/// Takes the first print (a PDF file) into the request; without tags the PDF is finished and
/// saved here. g_nLastError is -2 after a cancel and -1 after a failure.
VLMX_EXPORT void VellumixPrepareAfterFirstPrint(const char16_t* printedPdfPath);

/// Builds the structure tree of the first print from the second, saves it and ends the request;
/// g_nLastError is -2 after a cancel and -1 after a failure, and nothing is saved then.
VLMX_EXPORT void VellumixCreateStructure(const char16_t* outputPath, const char16_t* secondPdfPath);

/// Does nothing: the add-in calls it to learn that the module is there.
VLMX_EXPORT void VellumixInternalDriver();

/// Unloads the conversion engine and the host PDF library when Word shuts down; a conversion
/// after it loads them again.
VLMX_EXPORT void VellumixAppShutdown();

/// Shows the add-in's conversion settings dialog; 0 when done or a conversion is running, -1 on
/// failure.
VLMX_EXPORT int32_t VellumixShowConversionSettingsDialog(com::IDispatch* wordApp);

/// Fills the add-in's style list (mode 0) or comment list (mode 1) from the active document.
VLMX_EXPORT void VellumixConfigureServer(int32_t mode);

/// Merges Word's mail-merge main document to one PDF per data record, as the add-in's mail-merge
/// options say; 0 when every record was converted, else a negative code.
VLMX_EXPORT int32_t VellumixMailMergeToPDF(com::IDispatch* application, com::IUnknown* options);

/// Shows the add-in's video settings.
VLMX_EXPORT void VellumixShowVideoSettings(com::IDispatch* wordApp);

/// Puts a 3D control at the selection of the active document; it asks the user for its model.
VLMX_EXPORT void VellumixAdd3DOfficeInsert(com::IDispatch* wordApp);

/// Puts a media player control for a clip that the add-in's media dialog chooses at the selection.
VLMX_EXPORT void VellumixAddMediaInOffice(com::IDispatch* wordApp);
